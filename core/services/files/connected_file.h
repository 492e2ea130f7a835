// One file connected to a unit of the file layer (file_units.h): its name,
// form and access, and the stream that reads and writes it, either the file
// itself or the replacement being written for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/files/file_units.h"
#include "platform/replacement_file.h"
#include "platform/stream.h"

namespace ovt {

// The file name in a name field: without trailing blanks and NULs; nothing
// when that leaves no name or one holding a NUL.
std::optional<std::string_view> fileNameOf(std::string_view field);

// The existing file (not a folder) that a name means.
std::optional<std::filesystem::path> findExistingFile(std::string_view name);

class ConnectedFile {
public:
    // Opens the file; on success `file` holds it.
    static int32_t open(std::string_view name, const FileOpen& how,
                        std::unique_ptr<ConnectedFile>& file);

    const std::string& name() const { return name_; }

    int32_t readLine(std::string& line);
    int32_t writeLine(std::string_view line, bool endLine);
    int32_t readRecord(std::vector<std::byte>& record);
    int32_t writeRecord(std::span<const std::byte> record);
    int32_t readBytes(std::span<std::byte> bytes);
    int32_t writeBytes(std::span<const std::byte> bytes);
    int32_t readDirect(int32_t record, std::span<std::byte> bytes);
    int32_t writeDirect(int32_t record, std::span<const std::byte> bytes);
    int32_t readStatement(std::span<std::byte> bytes);
    int32_t writeStatement(std::span<const std::byte> bytes);
    int32_t rewind();
    int32_t close(CloseStatus how);

private:
    enum class Direction { None, Reading, Writing };

    ConnectedFile(std::string name, const FileOpen& how);
    int32_t openInPlace(const std::filesystem::path& path, bool exists);
    int32_t openReplacement(const std::filesystem::path& target);

    std::FILE* stream() const;
    // Checks that the unit has this form (and, to write, write access) and
    // turns the stream to the direction of the transfer.
    int32_t begin(FileForm form, Direction direction);
    int32_t failedWrite();
    int32_t seekRecord(int32_t record);

    std::string name_;
    FileOpen how_;
    std::filesystem::path path_;
    platform::Stream ownStream_;
    std::optional<platform::ReplacementFile> replacement_;
    Direction direction_ = Direction::None;
    bool fileMarkRead_ = false;
    int32_t damage_ = kIoOk;  // a damaged record file stays refused until rewound
    int32_t writeFailure_ = kIoOk;
};

}  // namespace ovt

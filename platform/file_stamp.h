// What tells whether a file changed since it was read, without reading it:
// the file it is (device and inode), its size and its times of change.
//
// A file's times have the grain of the system's clock tick, so a change
// made in the same tick as the read may leave them as they were: a stamp
// only stands for the content when its last change (the change time, which
// every write and every change of the other stamps moves, and which no
// program can set back) lies well before the moment the stamp was taken.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace ovt::platform {

struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified = 0;  // ns
    std::int64_t changed = 0;   // ns
    bool settled = false;       // last changed long enough before the stamp was taken

    // The same file with the same content, as far as the stamps tell.
    bool sameAs(const FileStamp& other) const {
        return device == other.device && inode == other.inode && size == other.size &&
               modified == other.modified && changed == other.changed;
    }
};

// The stamp of the regular file at `path`, taken before its content is
// read; none when there is no such file.
std::optional<FileStamp> fileStamp(const std::filesystem::path& path);

// Whether content read after `kept` was taken is still the file's content
// now: `kept` settled, and the file's stamp now the same.
bool unchangedSince(const FileStamp& kept, const std::filesystem::path& path);

}  // namespace ovt::platform

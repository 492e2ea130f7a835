/*
 * Connects one file to a stream and moves lines, records or bytes through it, returning a status
 * from each call. open decides whether the stream is the file itself or a replacement for it. Each
 * transfer first passes through begin, which checks form and access and prepares the stream for
 * the direction. A failed write is remembered in writeFailure_, and close then discards the
 * replacement instead of committing it, so a sequential file that is rewritten takes effect as a
 * whole or not at all.
 */
#include "core/services/files/connected_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <utility>

#include "core/services/files/record_container.h"
#include "platform/paths.h"
#include "platform/text_lines.h"
#include "platform/write_permission.h"

namespace fs = std::filesystem;

namespace ovt {

std::optional<std::string_view> fileNameOf(std::string_view field) {
    // The length 2 is needed for the NUL to belong to the set; from the bare literal the view
    // would end before it.
    const std::size_t last = field.find_last_not_of(std::string_view(" \0", 2));
    if (last == std::string_view::npos) return std::nullopt;
    const std::string_view name = field.substr(0, last + 1);
    // A NUL inside the name would end it early in C calls such as fopen, which would then open a
    // different file.
    if (name.find('\0') != std::string_view::npos) return std::nullopt;
    return name;
}

std::optional<fs::path> findExistingFile(std::string_view name) {
    std::optional<fs::path> found = platform::resolveExisting(name);
    std::error_code error;
    if (found && !fs::is_regular_file(*found, error)) found.reset();
    return found;
}

// Refuses impossible requests before touching the disk. `file` is assigned only on success; after
// a failure it keeps what it held, and the half-opened object is destroyed.
int32_t ConnectedFile::open(std::string_view field, const FileOpen& how,
                            std::unique_ptr<ConnectedFile>& file) {
    const std::optional<std::string_view> name = fileNameOf(field);
    if (!name) return kIoBadFileName;
    const bool direct = how.form == FileForm::Direct;
    if (direct && (how.recordLength < 1 || how.recordLength > kMaxDirectRecordBytes)) {
        return kIoBadRequest;
    }
    if (how.status == OpenStatus::New && how.access == FileAccess::Read) return kIoBadRequest;

    const std::optional<fs::path> existing = findExistingFile(*name);
    if (how.status == OpenStatus::Old && !existing) return kIoFileNotFound;

    std::unique_ptr<ConnectedFile> opened(new ConnectedFile(std::string(*name), how));
    // Sequential files opened for writing start as an empty replacement, even with status Old.
    // Direct files are changed record by record, so they are opened in place unless a new one is
    // asked for.
    const bool replace =
        how.access == FileAccess::ReadWrite && (!direct || how.status == OpenStatus::New);
    // The last branch is reached only when the file is missing and the status is neither Old nor
    // New; openInPlace then creates it.
    const int32_t status =
        replace    ? opened->openReplacement(platform::resolveForWriting(*name))
        : existing ? opened->openInPlace(*existing, true)
                   : opened->openInPlace(platform::resolveForWriting(*name), false);
    if (status == kIoOk) file = std::move(opened);
    return status;
}

ConnectedFile::ConnectedFile(std::string name, const FileOpen& how)
    : name_(std::move(name)), how_(how) {}

int32_t ConnectedFile::openInPlace(const fs::path& path, bool exists) {
    path_ = path;
    // Permissions are tested before fopen because a null stream could only be reported as
    // kIoCannotOpen.
    if (how_.access == FileAccess::ReadWrite && exists && !platform::permitsWriting(path)) {
        return kIoFileReadOnly;
    }
    std::error_code error;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (!exists && fs::is_directory(folder, error) && !platform::permitsWriting(folder)) {
        return kIoFolderReadOnly;
    }
    // Neither "rb" nor "r+b" creates a file, so a missing one is first created empty and closed
    // again.
    if (!exists && !platform::Stream(std::fopen(path.c_str(), "wb"))) return kIoCannotOpen;
    ownStream_.reset(std::fopen(path.c_str(), how_.access == FileAccess::Read ? "rb" : "r+b"));
    return ownStream_ ? kIoOk : kIoCannotOpen;
}

int32_t ConnectedFile::openReplacement(const fs::path& target) {
    path_ = target;
    platform::ReplacementRefusal refusal{};
    replacement_ = platform::ReplacementFile::begin(target, &refusal);
    switch (refusal) {
        case platform::ReplacementRefusal::None: break;
        case platform::ReplacementRefusal::ReadOnlyFile: return kIoFileReadOnly;
        case platform::ReplacementRefusal::ReadOnlyFolder: return kIoFolderReadOnly;
        case platform::ReplacementRefusal::NotCreated: return kIoCannotOpen;
    }
    // A new replacement starts out as writing, so the first write needs no repositioning.
    direction_ = Direction::Writing;
    if (how_.form != FileForm::Unformatted) return kIoOk;
    // An unformatted file begins with a file mark. It is written here, ahead of the first record,
    // and counts as already passed.
    fileMarkRead_ = true;
    return record_container::writeFileMark(stream());
}

std::FILE* ConnectedFile::stream() const {
    return replacement_ ? replacement_->stream() : ownStream_.get();
}

int32_t ConnectedFile::begin(FileForm form, Direction direction) {
    if (how_.form != form) return kIoBadRequest;
    if (direction == Direction::Writing && how_.access == FileAccess::Read) return kIoReadOnly;
    // A C stream must be repositioned between reading and writing.
    if (direction_ != Direction::None && direction_ != direction) std::fseek(stream(), 0, SEEK_CUR);
    direction_ = direction;
    return kIoOk;
}

int32_t ConnectedFile::failedWrite() {
    // The failure stays set even if later writes succeed, so close knows that the replacement has
    // a gap.
    writeFailure_ = kIoWriteError;
    return kIoWriteError;
}

int32_t ConnectedFile::readLine(std::string& line) {
    if (const int32_t status = begin(FileForm::Formatted, Direction::Reading); status != kIoOk) {
        return status;
    }
    switch (platform::readLine(stream(), line, kMaxLineBytes)) {
        case platform::LineRead::Line: return kIoOk;
        case platform::LineRead::EndOfFile: return kIoEndOfFile;
        case platform::LineRead::TooLong: return kIoRecordTooLong;
        case platform::LineRead::Failed: break;
    }
    return kIoReadError;
}

int32_t ConnectedFile::writeLine(std::string_view line, bool endLine) {
    if (const int32_t status = begin(FileForm::Formatted, Direction::Writing); status != kIoOk) {
        return status;
    }
    // The line is refused before anything is written, so this does not count as a failed write and
    // the file can still be committed.
    if (line.size() > kMaxLineBytes) return kIoRecordTooLong;
    return platform::writeLine(stream(), line, endLine) ? kIoOk : failedWrite();
}

int32_t ConnectedFile::readRecord(std::vector<std::byte>& record) {
    if (const int32_t status = begin(FileForm::Unformatted, Direction::Reading); status != kIoOk) {
        return status;
    }
    if (damage_ != kIoOk) return damage_;
    // The file mark is read once, before the first record. If that fails, fileMarkRead_ stays
    // false and no record is read.
    int32_t status = fileMarkRead_ ? kIoOk : record_container::readFileMark(stream());
    fileMarkRead_ = status == kIoOk;
    if (status == kIoOk) status = record_container::readRecord(stream(), record);
    // Only a damaged file is remembered; end of file and other failures are not, so a later call
    // tries the stream again.
    if (status == kIoBadRecordFile) damage_ = status;
    return status;
}

int32_t ConnectedFile::writeRecord(std::span<const std::byte> record) {
    if (const int32_t status = begin(FileForm::Unformatted, Direction::Writing); status != kIoOk) {
        return status;
    }
    if (record.size() > record_container::kMaxRecordBytes) return kIoRecordTooLong;
    return record_container::writeRecord(stream(), record) == kIoOk ? kIoOk : failedWrite();
}

int32_t ConnectedFile::readBytes(std::span<std::byte> bytes) {
    if (const int32_t status = begin(FileForm::Binary, Direction::Reading); status != kIoOk) {
        return status;
    }
    // Reading into a separate buffer leaves the caller's bytes untouched when fewer arrive than
    // were asked for.
    std::vector<std::byte> read(bytes.size());
    if (std::fread(read.data(), 1, read.size(), stream()) != read.size()) {
        return std::ferror(stream()) ? kIoReadError : kIoEndOfFile;
    }
    std::copy(read.begin(), read.end(), bytes.begin());
    return kIoOk;
}

int32_t ConnectedFile::writeBytes(std::span<const std::byte> bytes) {
    if (const int32_t status = begin(FileForm::Binary, Direction::Writing); status != kIoOk) {
        return status;
    }
    return std::fwrite(bytes.data(), 1, bytes.size(), stream()) == bytes.size() ? kIoOk
                                                                                 : failedWrite();
}

int32_t ConnectedFile::seekRecord(int32_t record) {
    if (record < 1) return kIoNoSuchRecord;
    // Records count from 1: with a length of 128, record 3 starts at byte 256. The subtraction's
    // result is widened first, so the product is formed in off_t and not in int32_t.
    const off_t offset = off_t{record - 1} * how_.recordLength;
    return ::fseeko(stream(), offset, SEEK_SET) == 0 ? kIoOk : kIoNoSuchRecord;
}

int32_t ConnectedFile::readDirect(int32_t record, std::span<std::byte> bytes) {
    if (const int32_t status = begin(FileForm::Direct, Direction::Reading); status != kIoOk) {
        return status;
    }
    if (bytes.size() > std::size_t(how_.recordLength)) return kIoRecordTooShort;
    if (const int32_t status = seekRecord(record); status != kIoOk) return status;
    std::vector<std::byte> read(bytes.size());
    if (std::fread(read.data(), 1, read.size(), stream()) != read.size()) {
        // Seeking beyond the end succeeds, so a record that is missing or cut short shows only
        // here, as a short read.
        return std::ferror(stream()) ? kIoReadError : kIoNoSuchRecord;
    }
    std::copy(read.begin(), read.end(), bytes.begin());
    return kIoOk;
}

int32_t ConnectedFile::writeDirect(int32_t record, std::span<const std::byte> bytes) {
    if (const int32_t status = begin(FileForm::Direct, Direction::Writing); status != kIoOk) {
        return status;
    }
    if (bytes.size() > std::size_t(how_.recordLength)) return kIoRecordTooLong;
    if (const int32_t status = seekRecord(record); status != kIoOk) return status;
    // A whole record is written each time, to keep the next one at its computed offset. Ten bytes
    // in a record of 128 are followed by 118 zeros, which also overwrite what stood there.
    std::vector<std::byte> padded(std::size_t(how_.recordLength), std::byte{0});
    std::copy(bytes.begin(), bytes.end(), padded.begin());
    return std::fwrite(padded.data(), 1, padded.size(), stream()) == padded.size() ? kIoOk
                                                                                   : failedWrite();
}

// Binary files have no record boundaries, so exactly the requested bytes are read. An unformatted
// read consumes a whole record: a longer one loses its tail, and a shorter one is refused, though
// the stream has already moved past it.
int32_t ConnectedFile::readStatement(std::span<std::byte> bytes) {
    if (how_.form == FileForm::Binary) return readBytes(bytes);
    std::vector<std::byte> record;
    if (const int32_t status = readRecord(record); status != kIoOk) return status;
    if (record.size() < bytes.size()) return kIoRecordTooShort;
    std::copy_n(record.begin(), bytes.size(), bytes.begin());
    return kIoOk;
}

int32_t ConnectedFile::writeStatement(std::span<const std::byte> bytes) {
    return how_.form == FileForm::Binary ? writeBytes(bytes) : writeRecord(bytes);
}

int32_t ConnectedFile::rewind() {
    // Sequential files open for writing are unfinished replacements, so they cannot be rewound.
    if (how_.access == FileAccess::ReadWrite && how_.form != FileForm::Direct) return kIoBadRequest;
    if (std::fseek(stream(), 0, SEEK_SET) != 0) return kIoReadError;
    std::clearerr(stream());
    // The stream is back in front of the file mark, which must be read again; remembered damage is
    // forgotten too. Direction None is right because the seek itself allows either direction next.
    fileMarkRead_ = false;
    damage_ = kIoOk;
    direction_ = Direction::None;
    return kIoOk;
}

int32_t ConnectedFile::close(CloseStatus how) {
    if (replacement_) {
        if (how == CloseStatus::Delete) {
            replacement_->discard();
            return kIoOk;
        }
        // The end mark completes an unformatted file. It is skipped after an earlier failure, and
        // failing to write it counts as a failed write, so the replacement is discarded below.
        if (writeFailure_ == kIoOk && how_.form == FileForm::Unformatted &&
            record_container::writeEndMark(stream()) != kIoOk) {
            failedWrite();
        }
        if (writeFailure_ != kIoOk) {
            replacement_->discard();
            return writeFailure_;
        }
        return replacement_->commit() ? kIoOk : kIoWriteError;
    }
    // release gives up ownership so that the stream is closed once, here, where the result of
    // fclose can be seen; buffered data may fail to reach the disk only at this point.
    const bool closed = std::fclose(ownStream_.release()) == 0;
    if (how == CloseStatus::Delete) {
        std::error_code error;
        fs::remove(path_, error);
        // Removing a file that is already gone sets no error, so it counts as deleted.
        if (error) return kIoWriteError;
    }
    return closed ? kIoOk : kIoWriteError;
}

}  // namespace ovt

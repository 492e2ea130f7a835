// The core's file layer: files opened on numbered units.
//
// A unit number (the channels kept in LUNTAB of DEVICE, or a number a
// routine fixes) names one open file at a time. A file is opened with a
// status, a form and an access:
//  - status Old: the file must exist; New: the file is created, or replaced
//    when it exists; Unknown: an existing file is used, a missing one created.
//  - form Formatted: text lines (CR LF written, CR LF or LF read);
//    Unformatted: the record container (record_container.h), one record per
//    read or write; Binary: a plain byte stream without marks; Direct:
//    records of a fixed length, read and written by number.
//  - access Read, or ReadWrite.
// Names are stored paths (platform/paths.h) without their trailing blanks;
// an existing file is found without regard to letter case.
//
// Writing a sequential file (Formatted, Unformatted or Binary with ReadWrite
// access, whatever the status) always writes it afresh, as every writer of
// the core does, and writes it as a replacement: the previous file stays
// untouched until the unit is closed and kept. Closing with Delete, or after
// a failed write, drops what was written and leaves the previous file as it
// was. A Direct file opened New is a replacement too; otherwise a Direct
// file is updated in place, and Delete removes it.
//
// A file marked read-only is never written (kIoFileReadOnly), nor is a file
// created in a folder marked read-only (kIoFolderReadOnly), whoever runs the
// program; the refusal is reported to the user (FILERR) by the open.
// Writing through a symbolic link replaces the file it leads to.
//
// Every operation answers an I/O status (io_status.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/files/io_status.h"
#include "core/services/files/record_items.h"

namespace ovt {

enum class OpenStatus { Old, New, Unknown };
enum class FileForm { Formatted, Unformatted, Binary, Direct };
enum class FileAccess { Read, ReadWrite };
enum class CloseStatus { Keep, Delete };

struct FileOpen {
    OpenStatus status = OpenStatus::Unknown;
    FileForm form = FileForm::Formatted;
    FileAccess access = FileAccess::ReadWrite;
    int32_t recordLength = 0;  // Direct only: bytes per record, 1..kMaxDirectRecordBytes
};

// Limits on what a file can make the layer hold.
inline constexpr std::size_t kMaxLineBytes = 65536;
inline constexpr int32_t kMaxDirectRecordBytes = 1 << 20;

// Opens the named file on the unit; a file already open there is closed and
// kept first. New with Read access is refused (it could only empty the file).
int32_t openUnit(int32_t unit, std::string_view name, const FileOpen& how);

// Closing a unit without a file does nothing and succeeds.
int32_t closeUnit(int32_t unit, CloseStatus how = CloseStatus::Keep);

bool isUnitOpen(int32_t unit);

// The name the unit's file was opened with (trailing blanks removed), or
// an empty text when the unit has no file.
std::string unitFileName(int32_t unit);

// Back to the first line, record or byte. Only for units that read: a unit
// writing a sequential file answers kIoBadRequest.
int32_t rewindUnit(int32_t unit);

// Whether a file of that name exists (a folder does not count). The status
// is kIoBadFileName for a name that cannot name a file, else 0.
int32_t inquireFileExists(std::string_view name, bool& exists);

// Formatted units. A line longer than kMaxLineBytes is refused with
// kIoRecordTooLong. endLine false leaves the line open for the next write.
int32_t readLine(int32_t unit, std::string& line);
int32_t writeLine(int32_t unit, std::string_view line, bool endLine = true);

// Unformatted units: one whole record per call.
int32_t readRecord(int32_t unit, std::vector<std::byte>& record);
int32_t writeRecord(int32_t unit, std::span<const std::byte> record);

// Binary units: exactly bytes.size() bytes, else kIoEndOfFile (the bytes are
// then left as they were).
int32_t readBytes(int32_t unit, std::span<std::byte> bytes);
int32_t writeBytes(int32_t unit, std::span<const std::byte> bytes);

// Direct units, records numbered from 1. A read may take fewer bytes than
// the record length, never more (kIoRecordTooShort); a record past the end
// is kIoNoSuchRecord. A write shorter than the record length is padded with
// zero bytes; a longer one is kIoRecordTooLong.
int32_t readDirect(int32_t unit, int32_t record, std::span<std::byte> bytes);
int32_t writeDirect(int32_t unit, int32_t record, std::span<const std::byte> bytes);

// One read or write statement of items on an Unformatted unit (one record:
// a record holding fewer bytes than asked is kIoRecordTooShort, the rest of
// a longer one is skipped) or a Binary unit (the next bytes).
int32_t readStatement(int32_t unit, std::span<std::byte> bytes);
int32_t writeStatement(int32_t unit, std::span<const std::byte> bytes);

// A statement of record items, each a record field, a plain number or a span
// of them: writeItems(unit, tag, version) writes a C5 then an I2. After a
// failed read the items are left as they were.
template <typename... Items>
int32_t readItems(int32_t unit, Items&&... items) {
    std::vector<std::byte> bytes((itemBytes(items) + ... + std::size_t{0}));
    if (const int32_t status = readStatement(unit, bytes); status != kIoOk) return status;
    ItemReader in(bytes);
    (in.get(items), ...);
    return in.status();
}

template <typename... Items>
int32_t writeItems(int32_t unit, const Items&... items) {
    ItemWriter out;
    (out.put(items), ...);
    return writeStatement(unit, out.bytes());
}

}  // namespace ovt

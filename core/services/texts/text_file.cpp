/*
 * Opens a file of fixed 256-byte records, counts them and reads them by number. Opening closes the
 * previous file first because both use the same unit, and closing clears the count, so a failed
 * open leaves the object closed with no records.
 */
#include "core/services/texts/text_file.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <system_error>

#include "core/records/device.h"
#include "core/services/files/file_units.h"
#include "core/services/path_helpers.h"
#include "platform/paths.h"

namespace ovt::texts {
namespace {

enum { kDirectRecords = 2 };  // OPNFIL mode
constexpr int32_t kRecordLength = 256;
constexpr int kTextFileChannel = 7;  // LUNTAB(7): the channel the text file keeps

}  // namespace

int32_t TextFile::open(std::string_view path) {
    close();
    const int32_t unit = DEVICE.LUNTAB(kTextFileChannel);
    int32_t status = 0;
    OPNFIL(kDirectRecords, unit, path, status);
    if (status != 0) return status;
    open_ = true;
    unit_ = unit;
    std::error_code error;
    const auto found = platform::resolveExisting(path);
    const auto bytes = found ? std::filesystem::file_size(*found, error) : 0;
    // Rounds up, so a partly filled last record counts: 513 bytes give (513 + 255) / 256 = 3. A
    // file whose size cannot be found counts 0 records, although open still returns 0.
    const std::uintmax_t records = error ? 0 : (bytes + kRecordLength - 1) / kRecordLength;
    records_ = int32_t(std::min<std::uintmax_t>(records, INT32_MAX));
    return 0;
}

void TextFile::close() {
    if (open_) closeUnit(unit_);
    open_ = false;
    records_ = 0;
}

int32_t TextFile::read(int32_t record, std::span<char, 256> line) const {
    if (!open_) return kIoNotConnected;
    return readDirect(unit_, record, std::as_writable_bytes(std::span<char>(line)));
}

}  // namespace ovt::texts

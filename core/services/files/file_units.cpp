/*
 * Keeps one process-wide table from unit number to the ConnectedFile open on it, and turns each
 * unit call into a call on that file. openUnit adds an entry and closeUnit takes it out. The
 * reads, writes and rewinds in between go through onUnit, which answers kIoNotConnected when the
 * table has no entry. Form and access are not checked here: the file's own status is passed back
 * as it is.
 */
#include "core/services/files/file_units.h"

#include <map>
#include <memory>

#include "core/services/alerts/abnormal_end.h"
#include "core/services/files/connected_file.h"

namespace ovt {
namespace {

// The table is built on first use, so a static object elsewhere may open a unit in its constructor
// and still find it ready.
std::map<int32_t, std::unique_ptr<ConnectedFile>>& units() {
    static std::map<int32_t, std::unique_ptr<ConnectedFile>> table;
    return table;
}

// The operation runs before onUnit returns, which is why the callers' lambdas can capture their
// arguments by reference.
template <typename Operation>
int32_t onUnit(int32_t unit, Operation operation) {
    const auto found = units().find(unit);
    return found == units().end() ? kIoNotConnected : operation(*found->second);
}

}  // namespace

int32_t openUnit(int32_t unit, std::string_view name, const FileOpen& how) {
    if (unit < 0) return kIoBadRequest;
    // The close comes first so that output still pending on this unit is saved before the same
    // name may be opened again. If it fails, its status ends the open and the unit is left empty.
    if (const int32_t closed = closeUnit(unit); closed != kIoOk) return closed;
    std::unique_ptr<ConnectedFile> file;
    const int32_t status = ConnectedFile::open(name, how, file);
    // Only a successful open enters the table, so after a refused one the unit has no file, even
    // if it had one before the call.
    if (status == kIoOk) units()[unit] = std::move(file);
    // A refused write is told to the user whichever routine saves: the
    // system the core was made for refused such a file with an error.
    if (status == kIoFileReadOnly || status == kIoFolderReadOnly) FILERR(name, status);
    return status;
}

int32_t closeUnit(int32_t unit, CloseStatus how) {
    const auto found = units().find(unit);
    if (found == units().end()) return kIoOk;
    const int32_t status = found->second->close(how);
    // The entry goes even when the close failed. The status is then the only report of the
    // failure, since a second closeUnit finds nothing and answers kIoOk.
    units().erase(found);
    return status;
}

bool isUnitOpen(int32_t unit) { return units().contains(unit); }

std::string unitFileName(int32_t unit) {
    const auto found = units().find(unit);
    return found == units().end() ? std::string() : found->second->name();
}

int32_t rewindUnit(int32_t unit) {
    return onUnit(unit, [](ConnectedFile& file) { return file.rewind(); });
}

int32_t inquireFileExists(std::string_view field, bool& exists) {
    // Set before the name is checked, so the caller has a definite answer with kIoBadFileName too.
    exists = false;
    const std::optional<std::string_view> name = fileNameOf(field);
    if (!name) return kIoBadFileName;
    exists = findExistingFile(*name).has_value();
    return kIoOk;
}

int32_t readLine(int32_t unit, std::string& line) {
    return onUnit(unit, [&](ConnectedFile& file) { return file.readLine(line); });
}

int32_t writeLine(int32_t unit, std::string_view line, bool endLine) {
    return onUnit(unit, [&](ConnectedFile& file) { return file.writeLine(line, endLine); });
}

int32_t readRecord(int32_t unit, std::vector<std::byte>& record) {
    return onUnit(unit, [&](ConnectedFile& file) { return file.readRecord(record); });
}

int32_t writeRecord(int32_t unit, std::span<const std::byte> record) {
    return onUnit(unit, [&](ConnectedFile& file) { return file.writeRecord(record); });
}

int32_t readBytes(int32_t unit, std::span<std::byte> bytes) {
    return onUnit(unit, [&](ConnectedFile& file) { return file.readBytes(bytes); });
}

int32_t writeBytes(int32_t unit, std::span<const std::byte> bytes) {
    return onUnit(unit, [&](ConnectedFile& file) { return file.writeBytes(bytes); });
}

int32_t readDirect(int32_t unit, int32_t record, std::span<std::byte> bytes) {
    return onUnit(unit, [&](ConnectedFile& file) { return file.readDirect(record, bytes); });
}

int32_t writeDirect(int32_t unit, int32_t record, std::span<const std::byte> bytes) {
    return onUnit(unit, [&](ConnectedFile& file) { return file.writeDirect(record, bytes); });
}

int32_t readStatement(int32_t unit, std::span<std::byte> bytes) {
    return onUnit(unit, [&](ConnectedFile& file) { return file.readStatement(bytes); });
}

int32_t writeStatement(int32_t unit, std::span<const std::byte> bytes) {
    return onUnit(unit, [&](ConnectedFile& file) { return file.writeStatement(bytes); });
}

}  // namespace ovt

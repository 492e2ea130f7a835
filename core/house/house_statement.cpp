/*
 * Gathers the byte spans of a statement's items and moves them as one block in either direction.
 * Items are walked in the order they were added, so an item's place in the block is the sum of the
 * sizes before it. A count found bad while the statement is built waits in its status until
 * transfer, which returns it before the unit is touched.
 */
#include "core/house/house_statement.h"

#include <cstring>

#include "core/house/house_file_format.h"
#include "core/services/files/file_units.h"

namespace ovt::house {
namespace {

// The first failure is kept, so a bad count never replaces an earlier status. With a limit of 24,
// 24 passes, 25 gives 0 and kCountOutOfRange, and -3 gives 0 without failing.
int32_t checkedCount(int32_t value, int32_t limit, int32_t& status) {
    if (value > limit) {
        if (status == kIoOk) status = kCountOutOfRange;
        return 0;
    }
    return value < 0 ? 0 : value;
}

}  // namespace

Statement& Statement::add(std::span<std::byte> bytes, bool reals) {
    items_.push_back({bytes, reals});
    return *this;
}

int32_t Statement::count(int32_t value, int32_t limit) { return checkedCount(value, limit, status_); }

int32_t HouseStream::count(int32_t value, int32_t limit) { return checkedCount(value, limit, status_); }

bool HouseStream::moveBlock(BlockRoutine block) {
    if (!ok()) return false;
    block(reading() ? kReadBlock : kWriteBlock, unit_, location_, status_);
    return ok();
}

std::size_t Statement::size() const {
    std::size_t total = 0;
    for (const Item& item : items_) total += item.bytes.size();
    return total;
}

// Whether every real item's bytes in `read`, the statement as read, are
// finite numbers.
bool Statement::realsFinite(std::span<const std::byte> read) const {
    std::size_t at = 0;
    for (const Item& item : items_) {
        if (item.reals && !finiteReals(read.subspan(at, item.bytes.size()))) return false;
        at += item.bytes.size();
    }
    return true;
}

int32_t Statement::transfer(int32_t unit, Direction direction) const {
    if (status_ != kIoOk) return status_;
    std::vector<std::byte> bytes;
    bytes.reserve(size());
    if (direction == Direction::Write) {
        for (const Item& item : items_) bytes.insert(bytes.end(), item.bytes.begin(), item.bytes.end());
        if (!realsFinite(bytes)) return kRealNotFinite;
        return writeStatement(unit, bytes);
    }
    bytes.resize(size());
    if (const int32_t status = readStatement(unit, bytes); status != kIoOk) return status;
    if (!realsFinite(bytes)) return kRealNotFinite;
    std::size_t at = 0;
    for (const Item& item : items_) {
        // An empty span may have a null pointer, which memcpy must not be given even for no bytes.
        if (!item.bytes.empty()) std::memcpy(item.bytes.data(), bytes.data() + at, item.bytes.size());
        at += item.bytes.size();
    }
    return kIoOk;
}

}  // namespace ovt::house

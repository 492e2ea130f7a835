#include "core/house/house_statement.h"

#include <cstring>

#include "core/house/house_file_format.h"
#include "core/services/files/file_units.h"

namespace ovt::house {
namespace {

int32_t checkedCount(int32_t value, int32_t limit, int32_t& status) {
    if (value > limit) {
        if (status == kIoOk) status = kCountOutOfRange;
        return 0;
    }
    return value < 0 ? 0 : value;
}

}  // namespace

Statement& Statement::add(std::span<std::byte> bytes) {
    items_.push_back(bytes);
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
    for (const auto& item : items_) total += item.size();
    return total;
}

int32_t Statement::transfer(int32_t unit, Direction direction) const {
    if (status_ != kIoOk) return status_;
    std::vector<std::byte> bytes;
    bytes.reserve(size());
    if (direction == Direction::Write) {
        for (const auto& item : items_) bytes.insert(bytes.end(), item.begin(), item.end());
        return writeStatement(unit, bytes);
    }
    bytes.resize(size());
    if (const int32_t status = readStatement(unit, bytes); status != kIoOk) return status;
    std::size_t at = 0;
    for (const auto& item : items_) {
        if (!item.empty()) std::memcpy(item.data(), bytes.data() + at, item.size());
        at += item.size();
    }
    return kIoOk;
}

}  // namespace ovt::house

// Items of the core's binary records and streams, composed and taken apart
// one by one.
//
// Items follow each other without padding: numbers little-endian (I2, I4,
// R4), texts blank-padded without terminators, arrays whole with the first
// index fastest. The record field types (core/records/fields.h) already hold
// exactly these bytes, so an item is its object's bytes; a plain int32_t,
// int16_t or float goes the same way on the little-endian hosts the records
// require.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

#include "core/services/files/io_status.h"

namespace ovt {

// A record field (I2, I4, R4, Chars<N>, Array<...>, or a whole record made
// of them) or a plain number.
template <typename T>
concept RecordItem = std::is_trivially_copyable_v<T> &&
                     (alignof(T) == 1 || std::is_arithmetic_v<T>) && !std::is_same_v<T, bool>;

// The number of bytes an item or a run of items takes.
template <RecordItem T>
constexpr std::size_t itemBytes(const T&) {
    return sizeof(T);
}
template <typename T>
    requires RecordItem<std::remove_const_t<T>>
constexpr std::size_t itemBytes(std::span<T> items) {
    return items.size_bytes();
}

class ItemWriter {
public:
    template <RecordItem T>
    ItemWriter& put(const T& item) {
        return raw(std::as_bytes(std::span<const T, 1>(&item, 1)));
    }
    template <typename T>
        requires RecordItem<std::remove_const_t<T>>
    ItemWriter& put(std::span<T> items) {
        return raw(std::as_bytes(items));
    }
    ItemWriter& raw(std::span<const std::byte> bytes) {
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
        return *this;
    }

    std::span<const std::byte> bytes() const { return bytes_; }
    void clear() { bytes_.clear(); }

private:
    std::vector<std::byte> bytes_;
};

// A bounds-checked cursor over one record. A get that asks for more bytes
// than are left fails with kIoRecordTooShort and leaves its item as it was;
// after a failure every later get does nothing, so a caller can take a run
// of items and test status() once.
class ItemReader {
public:
    explicit ItemReader(std::span<const std::byte> record) : record_(record) {}

    template <RecordItem T>
    ItemReader& get(T& item) {
        return raw(std::as_writable_bytes(std::span<T, 1>(&item, 1)));
    }
    template <typename T>
        requires RecordItem<T>
    ItemReader& get(std::span<T> items) {
        return raw(std::as_writable_bytes(items));
    }
    ItemReader& raw(std::span<std::byte> out) {
        if (status_ != kIoOk) return *this;
        if (out.size() > remaining()) {
            status_ = kIoRecordTooShort;
            return *this;
        }
        if (!out.empty()) std::memcpy(out.data(), record_.data() + at_, out.size());
        at_ += out.size();
        return *this;
    }
    ItemReader& skip(std::size_t count) {
        if (status_ == kIoOk && count > remaining()) status_ = kIoRecordTooShort;
        if (status_ == kIoOk) at_ += count;
        return *this;
    }

    int32_t status() const { return status_; }
    std::size_t remaining() const { return record_.size() - at_; }

private:
    std::span<const std::byte> record_;
    std::size_t at_ = 0;
    int32_t status_ = kIoOk;
};

}  // namespace ovt

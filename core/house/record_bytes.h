// Parts of the shared records named by byte position, as items of a house
// file statement. The house file carries many ranges of other subsystems'
// records whose inner layout it does not interpret; naming them by their
// first and last byte keeps the statements checkable against the layout,
// and the compile-time bounds keep every range inside its record. A range
// the records declare as reals is named as reals, so that a reader checks
// them; the rest are bytes (integers, texts, unused slots).
#pragma once

#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <span>

#include "core/records/fields.h"

namespace ovt::house {

// Record items that hold reals: R4 and arrays of R4.
template <typename T>
inline constexpr bool kRealItem = false;
template <>
inline constexpr bool kRealItem<R4> = true;
template <std::size_t... Dims>
inline constexpr bool kRealItem<Array<R4, Dims...>> = true;

// Whether the bytes, reals one after another, are all finite numbers.
inline bool finiteReals(std::span<const std::byte> bytes) {
    for (std::size_t at = 0; at + sizeof(float) <= bytes.size(); at += sizeof(float)) {
        float value = 0.0f;
        std::memcpy(&value, bytes.data() + at, sizeof value);
        if (!std::isfinite(value)) return false;
    }
    return true;
}

// Bytes First..Last (inclusive) of the record.
template <std::size_t First, std::size_t Last, typename Record>
std::span<std::byte> bytes(Record& record) {
    static_assert(First <= Last && Last < sizeof(Record), "the range lies outside the record");
    return {reinterpret_cast<std::byte*>(&record) + First, Last - First + 1};
}

// The reals (R4) at bytes First..Last of the record: a statement checks
// them when it reads them (house_statement.h).
template <std::size_t First, std::size_t Last, typename Record>
std::span<R4> reals(Record& record) {
    static_assert((Last + 1 - First) % sizeof(R4) == 0, "the range holds whole reals");
    const std::span<std::byte> range = bytes<First, Last>(record);
    return {reinterpret_cast<R4*>(range.data()), range.size() / sizeof(R4)};
}

// A single 1-, 2- or 4-byte value at byte At.
template <std::size_t At, typename Record>
std::span<std::byte> c1(Record& record) { return bytes<At, At>(record); }
template <std::size_t At, typename Record>
std::span<std::byte> i2(Record& record) { return bytes<At, At + 1>(record); }
template <std::size_t At, typename Record>
std::span<R4> r4(Record& record) { return reals<At, At + 3>(record); }

// `size` bytes from byte `at` of the record, for positions that a loop
// works out.
template <typename Record>
std::span<std::byte> bytesAt(Record& record, std::size_t at, std::size_t size) {
    assert(at + size <= sizeof(Record));
    return {reinterpret_cast<std::byte*>(&record) + at, size};
}

// `count` reals from byte `at` of the record.
template <typename Record>
std::span<R4> realsAt(Record& record, std::size_t at, std::size_t count) {
    const std::span<std::byte> range = bytesAt(record, at, count * sizeof(R4));
    return {reinterpret_cast<R4*>(range.data()), count};
}

// Elements first..last (1-based, in storage order) of an array.
template <typename T, std::size_t... Dims>
std::span<T> elements(Array<T, Dims...>& array, std::size_t first, std::size_t last) {
    assert((first >= 1 && first <= last + 1 && last <= Array<T, Dims...>::count));
    return {array.v + (first - 1), last + 1 - first};
}

}  // namespace ovt::house

// Values read and written at a byte position of a shared record, where a
// field is known only by the byte it starts at (the case images of ECODAT,
// values kept past the named fields of RAWDAT).
#pragma once

#include <cassert>
#include <cstddef>
#include <cstring>

namespace ovt {

// The value of type T at byte `at` of a record.
template <typename T, typename Record>
T peek(const Record& record, std::size_t at) {
    assert(at + sizeof(T) <= sizeof(Record));
    T value;
    std::memcpy(static_cast<void*>(&value), reinterpret_cast<const std::byte*>(&record) + at, sizeof(T));
    return value;
}

template <typename T, typename Record>
void poke(Record& record, std::size_t at, const T& value) {
    assert(at + sizeof(T) <= sizeof(Record));
    std::memcpy(reinterpret_cast<std::byte*>(&record) + at, static_cast<const void*>(&value), sizeof(T));
}

}  // namespace ovt

// Byte-position access to the shared records, for the readers of older house
// files: their layouts name every destination by its byte position in a
// record, and those readers only place bytes there.
//
// A position and length always come from the reader's own layout tables,
// never from the file; the assertions pin that they stay inside the record.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstring>
#include <span>
#include <type_traits>

#include "core/services/files/record_items.h"

namespace ovt {

template <typename Record>
std::span<std::byte> recordBytes(Record& record, std::size_t at, std::size_t count) {
    static_assert(std::is_trivially_copyable_v<Record>);
    assert(at + count <= sizeof(Record));
    return {reinterpret_cast<std::byte*>(&record) + at, count};
}

// The value of type T at byte `at` of a record.
template <typename T, typename Record>
T peek(const Record& record, std::size_t at) {
    assert(at + sizeof(T) <= sizeof(Record));
    T value;
    std::memcpy(&value, reinterpret_cast<const std::byte*>(&record) + at, sizeof(T));
    return value;
}

template <typename T, typename Record>
void poke(Record& record, std::size_t at, T value) {
    assert(at + sizeof(T) <= sizeof(Record));
    std::memcpy(reinterpret_cast<std::byte*>(&record) + at, &value, sizeof(T));
}

// Takes one record of a file apart into the shared records: each `to` copies
// the next `count` bytes of the record to byte `at` of a shared record. A
// record too short for what is asked fails with kIoRecordTooShort; the bytes
// placed before that stay placed.
class RecordPlacer {
public:
    explicit RecordPlacer(std::span<const std::byte> record) : in_(record) {}

    template <typename Record>
    RecordPlacer& to(Record& record, std::size_t at, std::size_t count) {
        in_.raw(recordBytes(record, at, count));
        return *this;
    }
    // Several runs of the same length, one from each position.
    template <typename Record>
    RecordPlacer& each(Record& record, std::size_t count, std::initializer_list<std::size_t> positions) {
        for (const std::size_t at : positions) to(record, at, count);
        return *this;
    }
    template <RecordItem T>
    RecordPlacer& get(T& item) {
        in_.get(item);
        return *this;
    }
    RecordPlacer& skip(std::size_t count) {
        in_.skip(count);
        return *this;
    }

    int32_t status() const { return in_.status(); }

private:
    ItemReader in_;
};

}  // namespace ovt

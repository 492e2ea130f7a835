// Taking one record of an older house file apart into the shared records:
// the layouts of those files name every destination by its byte position,
// and their readers only place bytes there (record_bytes.h pins the ranges
// inside their records).
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>

#include "core/house/record_bytes.h"
#include "core/services/files/record_items.h"

namespace ovt::house {

// Each `to` copies the next `count` bytes of the record to byte `at` of a
// shared record. A record too short for what is asked fails with
// kIoRecordTooShort; the bytes placed before that stay placed.
class RecordPlacer {
public:
    explicit RecordPlacer(std::span<const std::byte> record) : in_(record) {}

    template <typename Record>
    RecordPlacer& to(Record& record, std::size_t at, std::size_t count) {
        in_.raw(bytesAt(record, at, count));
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

}  // namespace ovt::house

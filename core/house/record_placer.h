// Taking one record of an older house file apart into the shared records:
// the layouts of those files name every destination by its byte position,
// and their readers only place bytes there (record_bytes.h pins the ranges
// inside their records).
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

#include "core/house/house_file_format.h"
#include "core/house/record_bytes.h"
#include "core/services/files/record_items.h"

namespace ovt::house {

// Each `to` copies the next `count` bytes of the record to byte `at` of a
// shared record. A record too short for what is asked fails with
// kIoRecordTooShort; the bytes placed before that stay placed. Reals (those
// placed by `reals` and `eachReal`, and R4 items) must be finite numbers:
// a NaN or an infinity is not placed and fails with kRealNotFinite.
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
    // `count` reals to byte `at`, and single reals to each position.
    template <typename Record>
    RecordPlacer& reals(Record& record, std::size_t at, std::size_t count) {
        return checkedReals(bytesAt(record, at, count * sizeof(R4)));
    }
    template <typename Record>
    RecordPlacer& eachReal(Record& record, std::initializer_list<std::size_t> positions) {
        for (const std::size_t at : positions) reals(record, at, 1);
        return *this;
    }
    template <RecordItem T>
    RecordPlacer& get(T& item) {
        if constexpr (kRealItem<T>) return checkedReals(std::as_writable_bytes(std::span<T, 1>(&item, 1)));
        in_.get(item);
        return *this;
    }
    RecordPlacer& skip(std::size_t count) {
        in_.skip(count);
        return *this;
    }

    int32_t status() const { return in_.status() == kIoOk && notFinite_ ? kRealNotFinite : in_.status(); }

private:
    RecordPlacer& checkedReals(std::span<std::byte> out) {
        std::vector<std::byte> read(out.size());
        in_.raw(read);
        if (in_.status() != kIoOk) return *this;
        if (!finiteReals(read)) {
            notFinite_ = true;
            return *this;
        }
        std::memcpy(out.data(), read.data(), read.size());
        return *this;
    }

    ItemReader in_;
    bool notFinite_ = false;
};

}  // namespace ovt::house

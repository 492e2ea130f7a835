// One statement of the house file and the stream of them on an open unit.
//
// A statement is the list of record items it carries, in file order. The
// same list serves both directions: writing concatenates the items' bytes
// into one binary write; reading takes exactly that many bytes in one binary
// read and only then hands them to the items, so a failed or short read
// changes no item. The writer and the readers therefore describe every
// statement once (house_items.h) and differ only in what they do between
// statements.
//
// Counts that size a statement are taken from the records while it is
// built. Each is checked against the table it runs over before any item is
// added: a count beyond the table spoils the statement with
// kCountOutOfRange, and nothing is read or written.
//
// An item the records declare as reals (R4, or an array of them) is checked
// when it is read: a statement holding a NaN or an infinity is refused with
// kRealNotFinite before any of its items changes, as a damaged count is: no
// house holds such a value, and the calculation cannot work with one. The
// writer checks it as well, so that no file is written its reader refuses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/house/house_file_format.h"
#include "core/house/record_bytes.h"
#include "core/records/fields.h"
#include "core/services/files/record_items.h"

namespace ovt::house {

enum class Direction { Write, Read };

// How much of the tables of 64 entries and of 24 foundations a generation
// of the house file holds: the current one holds them whole, older ones the
// first entries and foundations only; the rest keep their values on reading.
struct HeldTables {
    int entries = 64;
    int foundations = 24;
};

// The op of the block routines (FndBufs, RoomBufs) that reads, and the one
// that writes.
inline constexpr int32_t kReadBlock = 1;
inline constexpr int32_t kWriteBlock = 2;

class Statement {
public:
    explicit Statement(HeldTables held = {}) : held_(held) {}

    // Adds an item: a record field, an element, a whole array, or a span of
    // elements or record bytes.
    template <RecordItem T>
    Statement& operator<<(T& item) {
        return add(std::as_writable_bytes(std::span<T, 1>(&item, 1)), kRealItem<T>);
    }
    template <typename T>
        requires RecordItem<T>
    Statement& operator<<(std::span<T> items) {
        return add(std::as_writable_bytes(items), kRealItem<T>);
    }

    // The count `value` as a loop bound over a table of `limit` entries: a
    // negative count is 0; one beyond the table spoils the statement and
    // gives 0.
    int32_t count(int32_t value, int32_t limit);

    // The part of the long tables the file holds.
    const HeldTables& held() const { return held_; }

    std::size_t size() const;
    int32_t transfer(int32_t unit, Direction direction) const;

private:
    struct Item {
        std::span<std::byte> bytes;
        bool reals;
    };

    Statement& add(std::span<std::byte> bytes, bool reals);
    bool realsFinite(std::span<const std::byte> read) const;

    HeldTables held_;
    std::vector<Item> items_;
    int32_t status_ = kIoOk;
};

// The statements of one house file, moved in one direction on an open unit.
// The first failure is kept: later statements are not moved, the error
// location stays on the part that failed, and the caller decides how the
// file ends.
class HouseStream {
public:
    HouseStream(int32_t unit, Direction direction) : unit_(unit), direction_(direction) {}

    // The part of the long tables the statements move (whole by default).
    void hold(HeldTables held) { held_ = held; }

    int32_t unit() const { return unit_; }
    Direction direction() const { return direction_; }
    bool reading() const { return direction_ == Direction::Read; }
    int32_t status() const { return status_; }
    bool ok() const { return status_ == kIoOk; }
    void fail(int32_t status) { status_ = status; }

    // The error location: a number naming the part of the file in hand,
    // printed in failure lines.
    int32_t location() const { return location_; }
    void at(int32_t location) {
        if (ok()) location_ = location;
    }

    // A count that runs over several statements, checked as
    // Statement::count does; one beyond its table fails the stream.
    int32_t count(int32_t value, int32_t limit);

    // Builds a statement with `items(Statement&)` and moves it, unless the
    // stream already failed; true when it was moved.
    template <typename Items>
    bool move(Items&& items) {
        if (!ok()) return false;
        status_ = moveAlone(items);
        return ok();
    }

    // The same for a statement whose failure is its own: the status is
    // returned and the stream goes on as it was.
    template <typename Items>
    int32_t moveAlone(Items&& items) const {
        Statement statement(held_);
        items(statement);
        return statement.transfer(unit_, direction_);
    }

    // Moves a block of statements with its routine (FndBufs, RoomBufs),
    // which sets the error location itself.
    using BlockRoutine = void (*)(int32_t op, int32_t unit, int32_t& errloc, int32_t& status);
    bool moveBlock(BlockRoutine block);

private:
    int32_t unit_;
    Direction direction_;
    HeldTables held_;
    int32_t status_ = kIoOk;
    int32_t location_ = 0;
};

}  // namespace ovt::house

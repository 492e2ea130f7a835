// The members of a record class: one Field per bound column.
//
// A Field holds its column's value in the member type of the column type
// (Text a UTF-8 string, Integer a 16-bit integer, Single a float, Double a
// double, DateTime an OLE date), whether the stored value was empty (NULL),
// and whether the program set it since the row was loaded. That last mark is
// the field cache: an update writes only the fields set since AddNew or Edit,
// so a new row leaves every other column empty. A whole number given to an
// Integer field, or a real to a Single field, that its type cannot hold is
// refused (kValueOutOfRange), never wrapped.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <variant>

#include "platform/database/database_error.h"

namespace ovt::database {

enum class ColumnType { Text, Integer, Single, Double, DateTime };

// A date and time as the OLE day number: whole days since 30 December 1899
// 00:00, the fraction the time of day. An invalid date is stored empty.
struct OleDateTime {
    enum class Status { Valid, Invalid, Null };
    double days = 0.0;
    Status status = Status::Valid;

    bool operator==(const OleDateTime&) const = default;
};

// A column value outside a record: empty, a whole number, a real, a text.
// A date travels as its day number.
using Value = std::variant<std::monostate, int64_t, double, std::string>;

using TextValue = std::string;
using IntegerValue = int16_t;
using SingleValue = float;
using DoubleValue = double;
using DateTimeValue = OleDateTime;

class FieldExchange;

template <class T>
class Field {
public:
    Field() = default;
    Field(const Field&) = default;

    Field& operator=(const T& value) {
        value_ = value;
        null_ = false;
        set_ = true;
        return *this;
    }
    template <std::integral U>
        requires std::same_as<T, IntegerValue>
    Field& operator=(U value) {
        if (!std::in_range<IntegerValue>(value)) refuse("lies outside -32768 to 32767");
        return *this = IntegerValue(value);
    }
    template <std::floating_point U>
        requires(std::same_as<T, SingleValue> && !std::same_as<U, SingleValue>)
    Field& operator=(U value) {
        if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<SingleValue>::max()) {
            refuse("lies outside the range of a single-precision number");
        }
        return *this = SingleValue(value);
    }
    // Copying a field from another record sets this one, empty or not.
    Field& operator=(const Field& other) {
        value_ = other.value_;
        null_ = other.null_;
        set_ = true;
        return *this;
    }

    operator const T&() const { return value_; }
    const T& value() const { return value_; }
    bool isNull() const { return null_; }
    bool isSet() const { return set_; }

private:
    friend class FieldExchange;
    [[noreturn]] static void refuse(const char* why) {
        throw DatabaseError(kValueOutOfRange, std::string("A value given to a field ") + why + ".");
    }
    T value_{};
    bool null_ = false;
    bool set_ = false;
};

}  // namespace ovt::database

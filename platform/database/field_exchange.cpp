/*
 * Moves values between the fields of a record and a list of column values. A record names its
 * columns through the field overloads, which all lead to exchange, and the current operation
 * decides what that one visit does. Columns are matched by the order of the calls, so a record
 * must name them in the same order in every pass. Stored values are checked on their way into the
 * member types, and a misfit throws kValueOutOfRange with the column's name.
 */
#include "platform/database/field_exchange.h"

#include <cmath>
#include <limits>

#include "platform/database/database_error.h"

namespace ovt::database {

namespace {

[[noreturn]] void outOfRange(std::string_view column, std::string_view what) {
    throw DatabaseError(kValueOutOfRange,
                        "The value of column " + std::string(column) + " " + std::string(what) + ".");
}

// Text is refused even when it spells a number, and so is an empty value; the callers deal with
// empty before they come here.
double numberFrom(const Value& value, std::string_view column) {
    if (const auto* whole = std::get_if<int64_t>(&value)) return double(*whole);
    if (const auto* real = std::get_if<double>(&value)) return *real;
    outOfRange(column, "is not a number");
}

Value valueOf(const TextValue& v) { return v; }
Value valueOf(IntegerValue v) { return int64_t{v}; }
Value valueOf(SingleValue v) { return double{v}; }
Value valueOf(DoubleValue v) { return v; }
Value valueOf(const DateTimeValue& v) {
    // Both an invalid and a null date become an empty value, so neither reaches the file as a day
    // number.
    if (v.status != OleDateTime::Status::Valid) return std::monostate{};
    return v.days;
}

void assign(TextValue& to, const Value& v, std::string_view) { to = textFrom(v); }
void assign(IntegerValue& to, const Value& v, std::string_view c) { to = integerFrom(v, c); }
void assign(SingleValue& to, const Value& v, std::string_view c) { to = singleFrom(v, c); }
void assign(DoubleValue& to, const Value& v, std::string_view c) { to = doubleFrom(v, c); }
void assign(DateTimeValue& to, const Value& v, std::string_view c) { to = dateTimeFrom(v, c); }

// The member value that goes with an empty column: a date carries the Null status, since a plain
// OleDateTime{} would be a valid day 0; other types get their zero or empty text.
template <class T>
T emptyValue() {
    if constexpr (std::is_same_v<T, DateTimeValue>) {
        return OleDateTime{0.0, OleDateTime::Status::Null};
    } else {
        return T{};
    }
}

}  // namespace

// Accepts any stored type, so unlike the numeric conversions it needs no column name for an error.
// Reals come out with six decimals: 2.5 gives "2.500000".
TextValue textFrom(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* whole = std::get_if<int64_t>(&value)) return std::to_string(*whole);
    if (const auto* real = std::get_if<double>(&value)) return std::to_string(*real);
    return {};
}

IntegerValue integerFrom(const Value& value, std::string_view column) {
    if (std::holds_alternative<std::monostate>(value)) return 0;
    const double number = numberFrom(value, column);
    // A stored real passes if it is whole: 3.0 gives 3, while 3.5 is refused. NaN fails here too,
    // as it is unequal to itself.
    if (number != std::trunc(number)) outOfRange(column, "is not a whole number");
    // The range is tested before the cast, because converting a real that does not fit an integer
    // type is undefined. 40000 and the infinities end here.
    if (number < std::numeric_limits<IntegerValue>::min() ||
        number > std::numeric_limits<IntegerValue>::max()) {
        outOfRange(column, "lies outside -32768 to 32767");
    }
    return IntegerValue(number);
}

SingleValue singleFrom(const Value& value, std::string_view column) {
    if (std::holds_alternative<std::monostate>(value)) return 0.0f;
    const double number = numberFrom(value, column);
    // Only the range is enforced; a number within it is rounded to the nearest float without
    // complaint.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        outOfRange(column, "lies outside the range of a single-precision number");
    }
    return float(number);
}

DoubleValue doubleFrom(const Value& value, std::string_view column) {
    if (std::holds_alternative<std::monostate>(value)) return 0.0;
    return numberFrom(value, column);
}

DateTimeValue dateTimeFrom(const Value& value, std::string_view column) {
    if (std::holds_alternative<std::monostate>(value)) return emptyValue<DateTimeValue>();
    const double days = numberFrom(value, column);
    if (!std::isfinite(days)) outOfRange(column, "is not a date");
    return OleDateTime{days, OleDateTime::Status::Valid};
}

void FieldExchange::field(const char* c, Field<TextValue>& m) { exchange(c, ColumnType::Text, m); }
void FieldExchange::field(const char* c, Field<IntegerValue>& m) { exchange(c, ColumnType::Integer, m); }
void FieldExchange::field(const char* c, Field<SingleValue>& m) { exchange(c, ColumnType::Single, m); }
void FieldExchange::field(const char* c, Field<DoubleValue>& m) { exchange(c, ColumnType::Double, m); }
void FieldExchange::field(const char* c, Field<DateTimeValue>& m) { exchange(c, ColumnType::DateTime, m); }

template <class T>
void FieldExchange::exchange(const char* column, ColumnType type, Field<T>& member) {
    // Counted in every operation, whether or not it uses the position, so a column's number is its
    // place among the calls.
    const std::size_t position = position_++;
    switch (operation_) {
    case Operation::ListBindings:
        bindings.push_back({column, type});
        break;
    case Operation::Load: {
        // Fewer values than bound columns makes at() throw instead of reading past the end.
        const Value& stored = values.at(position);
        assign(member.value_, stored, column);
        member.null_ = std::holds_alternative<std::monostate>(stored);
        // A loaded value counts as unchanged, so a later CollectSet passes over it until the
        // program assigns the field.
        member.set_ = false;
        break;
    }
    case Operation::CollectSet:
        if (member.set_) {
            // The two lists grow together: entry k of values belongs to the column numbered by
            // entry k of setColumns. If only the third column was set, they hold 2 and its value.
            setColumns.push_back(position);
            values.push_back(member.null_ ? Value{} : valueOf(member.value_));
        }
        break;
    case Operation::ClearSet:
        member.set_ = false;
        break;
    case Operation::Reset:
        // Unlike MakeNull, this leaves the field not null: a date becomes the valid day 0.
        member.value_ = T{};
        member.null_ = false;
        member.set_ = false;
        break;
    case Operation::MakeNull:
        member.value_ = emptyValue<T>();
        member.null_ = true;
        member.set_ = false;
        break;
    case Operation::Read:
        values.push_back(member.null_ ? Value{} : valueOf(member.value_));
        break;
    case Operation::AssignByName:
        // A column that the lookup does not find keeps its value and its marks; one found empty is
        // still marked as set, so CollectSet passes the emptiness on.
        if (const Value* found = lookup(column)) {
            assign(member.value_, *found, column);
            member.null_ = std::holds_alternative<std::monostate>(*found);
            member.set_ = true;
        }
        break;
    }
}

}  // namespace ovt::database

// Field exchange: what a record class's doFieldExchange is given. It makes
// one call per bound column, in binding order, with the column's name and
// its member; the layer uses the same calls to list the bindings, load a row
// into the members, collect the members set since AddNew or Edit, reset the
// members, and copy members between records by column name.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/field.h"

namespace ovt::database {

struct BoundColumn {
    std::string name;
    ColumnType type;
};

class FieldExchange {
public:
    enum class Operation {
        ListBindings,  // fills `bindings`
        Load,          // members from `values` (binding order), nothing marked set
        CollectSet,    // fills `setColumns` and `values` with the members set
        ClearSet,      // forgets which members were set
        Reset,         // members to their initial values (empty, 0, date 0)
        MakeNull,      // members empty, as on a new row, nothing marked set
        Read,          // fills `values` with every member, in binding order
        AssignByName,  // sets each member whose column `lookup` finds
    };

    explicit FieldExchange(Operation operation) : operation_(operation) {}

    void field(const char* column, Field<TextValue>& member);
    void field(const char* column, Field<IntegerValue>& member);
    void field(const char* column, Field<SingleValue>& member);
    void field(const char* column, Field<DoubleValue>& member);
    void field(const char* column, Field<DateTimeValue>& member);

    std::vector<BoundColumn> bindings;
    std::vector<Value> values;
    std::vector<std::size_t> setColumns;  // binding positions, for CollectSet
    std::function<const Value*(std::string_view column)> lookup;

private:
    template <class T>
    void exchange(const char* column, ColumnType type, Field<T>& member);

    Operation operation_;
    std::size_t position_ = 0;
};

// The value a member takes from a stored value; throws DatabaseError
// (kValueOutOfRange) for a value its type cannot hold, naming the column.
TextValue textFrom(const Value& value);
IntegerValue integerFrom(const Value& value, std::string_view column);
SingleValue singleFrom(const Value& value, std::string_view column);
DoubleValue doubleFrom(const Value& value, std::string_view column);
DateTimeValue dateTimeFrom(const Value& value, std::string_view column);

}  // namespace ovt::database

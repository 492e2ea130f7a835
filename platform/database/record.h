// What every record class is: members bound to columns by name through its
// doFieldExchange, m_nFields of them.
#pragma once

#include <string_view>
#include <vector>

#include "platform/database/field_exchange.h"

namespace ovt::database {

class Record {
public:
    virtual ~Record() = default;

    // The number of columns the class binds; opening checks the exchange
    // against it.
    int m_nFields = 0;

    virtual void doFieldExchange(FieldExchange& exchange) = 0;

    std::vector<BoundColumn> bindings();
    // Every member's value, in binding order (an empty column as empty).
    std::vector<Value> values();
    // Sets each member whose column the source binds too, by column name
    // (letter case aside), to the source's value: a copy of one row into a
    // row of another table that shares columns with it.
    void copyFieldsFrom(Record& source);

protected:
    void run(FieldExchange& exchange) { doFieldExchange(exchange); }
    // The bindings, checked against m_nFields.
    std::vector<BoundColumn> checkedBindings();
};

bool sameColumnName(std::string_view a, std::string_view b);

}  // namespace ovt::database

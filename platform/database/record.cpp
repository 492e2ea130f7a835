/*
 * Runs the derived class's doFieldExchange under different operations and returns what a run
 * gathered. The list of bindings and the list of values pair up by index, which holds only while
 * doFieldExchange makes the same calls in the same order each time.
 */
#include "platform/database/record.h"

#include <stdexcept>
#include <string>

namespace ovt::database {

bool sameColumnName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds ASCII letters only, 'A' (65) to 'a' (97); other bytes must match exactly.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::vector<BoundColumn> Record::bindings() {
    FieldExchange exchange(FieldExchange::Operation::ListBindings);
    run(exchange);
    return exchange.bindings;
}

std::vector<BoundColumn> Record::checkedBindings() {
    std::vector<BoundColumn> bound = bindings();
    if (bound.size() != std::size_t(m_nFields)) {
        throw std::logic_error("a record class binds " + std::to_string(bound.size()) +
                               " columns where its field count says " + std::to_string(m_nFields));
    }
    return bound;
}

std::vector<Value> Record::values() {
    FieldExchange exchange(FieldExchange::Operation::Read);
    run(exchange);
    return exchange.values;
}

void Record::copyFieldsFrom(Record& source) {
    const std::vector<BoundColumn> names = source.bindings();
    const std::vector<Value> sourceValues = source.values();
    FieldExchange exchange(FieldExchange::Operation::AssignByName);
    // The returned pointers refer into sourceValues, which outlives the run below; a column the
    // source lacks yields null.
    exchange.lookup = [&](std::string_view column) -> const Value* {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (sameColumnName(names[i].name, column)) return &sourceValues[i];
        }
        return nullptr;
    };
    run(exchange);
}

}  // namespace ovt::database

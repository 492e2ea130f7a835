// The record a report prints: the rows of each of its layout's tables
// whose key column equals the selection, in stored order. The key is bound
// as a value, never pasted into the query, so any text selects exactly the
// rows of that key.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/connection.h"
#include "platform/report/layout.h"

namespace ovt::report {

struct SelectedRecord {
    using Row = std::map<std::string, database::Value, std::less<>>;
    std::map<std::string, std::vector<Row>, std::less<>> tables;

    // The rows of a table (none when it has none of the key).
    const std::vector<Row>& rows(std::string_view table) const;
    // A value of the first row of its table; empty when there is none.
    database::Value value(const ValueSource& source) const;
};

// Throws database::DatabaseError.
SelectedRecord selectRecord(database::Connection& connection, const Layout& layout, std::string_view key);

}  // namespace ovt::report

/*
 * Turns a link's column and value rows into one loaded record. open matches the stored names
 * against the class's bindings, lays the values out in binding order and hands them to the
 * exchange in a single Load; moveNext then only steps from that record to the end.
 */
#include "platform/database/linked_recordset.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/database/database_error.h"

namespace ovt::database {

void LinkedRecordset::open(std::string_view link) {
    if (database_ == nullptr) throw DatabaseError(kNoCurrentRow, "A linked table needs its database object.");
    std::vector<std::pair<std::string, Value>> stored;
    {
        Statement row = database_->connection().prepare("SELECT \"column\", \"value\" FROM " + quoteName(link) +
                                                        " WHERE \"row\" = 1");
        while (row.step()) stored.emplace_back(std::get<std::string>(row.column(0)), row.column(1));
    }
    FieldExchange exchange(FieldExchange::Operation::Load);
    for (const BoundColumn& column : checkedBindings()) {
        const Value* found = nullptr;
        for (const auto& [name, value] : stored) {
            if (sameColumnName(name, column.name)) found = &value;
        }
        // An empty link is no error: it opens with BOF and EOF both true and the members
        // untouched, so a missing column counts only when rows came back.
        if (found == nullptr && !stored.empty()) {
            throw DatabaseError(kUnknownColumn, "Item not found in this collection: column " + column.name +
                                                    " of " + std::string(link) + ".");
        }
        exchange.values.push_back(found != nullptr ? *found : Value{});
    }
    bof_ = eof_ = stored.empty();
    if (!stored.empty()) run(exchange);
    open_ = true;
}

void LinkedRecordset::moveNext() {
    if (eof_) throw DatabaseError(kNoCurrentRow, "No current record.");
    eof_ = true;
}

}  // namespace ovt::database

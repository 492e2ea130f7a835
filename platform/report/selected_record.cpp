/*
 * Reads the rows of one key from each of a layout's tables into memory, where later lookups find
 * them without another query.
 */
#include "platform/report/selected_record.h"

namespace ovt::report {

const std::vector<SelectedRecord::Row>& SelectedRecord::rows(std::string_view table) const {
    // One shared empty list lets a missing table return a reference that stays valid.
    static const std::vector<Row> none;
    const auto found = tables.find(table);
    return found == tables.end() ? none : found->second;
}

database::Value SelectedRecord::value(const ValueSource& source) const {
    const std::vector<Row>& all = rows(source.table);
    if (all.empty()) return std::monostate{};
    const auto found = all.front().find(source.column);
    return found == all.front().end() ? database::Value{} : found->second;
}

SelectedRecord selectRecord(database::Connection& connection, const Layout& layout, std::string_view key) {
    SelectedRecord record;
    for (std::string_view table : layout.tables) {
        // Names cannot be bound as parameters, so they are quoted into the text. Each table must
        // have the layout's key column and a rowid.
        database::Statement select = connection.prepare("SELECT * FROM " + database::quoteName(table) + " WHERE " +
                                                        database::quoteName(layout.keyColumn) + " = ?1 ORDER BY rowid");
        select.bind(1, std::string(key));
        // The entry is made before the first step, so a table without matching rows is still
        // present, with an empty list.
        std::vector<SelectedRecord::Row>& rows = record.tables[std::string(table)];
        while (select.step()) {
            SelectedRecord::Row row;
            for (int c = 0; c < select.columnCount(); ++c) row.emplace(select.columnName(c), select.column(c));
            rows.push_back(std::move(row));
        }
    }
    return record;
}

}  // namespace ovt::report

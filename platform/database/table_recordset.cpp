/*
 * Implements the cursor as a series of one-row SELECTs instead of a statement held open. A move
 * builds its query with orderedSelect and passes it to land, which on success stores the row's
 * rowid and key as the new position and loads the members; when no row comes, the plain moves call
 * landNowhere to set BOF and EOF. addNew and edit prepare the members and set a mode, and update
 * turns the members set since then into an INSERT or UPDATE. open must succeed before anything
 * that reaches the connection.
 */
#include "platform/database/table_recordset.h"

#include "platform/database/database_error.h"

namespace ovt::database {

namespace {

[[noreturn]] void noCurrentRow() { throw DatabaseError(kNoCurrentRow, "No current record."); }

}  // namespace

Connection& TableRecordset::connection() const {
    if (!connection_) throw DatabaseError(kNoCurrentRow, "The record object is not open.");
    return *connection_;
}

// Closes first and hands the connection over only after the table and its columns have passed the
// checks, so an open that throws there leaves the object closed.
void TableRecordset::open(std::string_view table) {
    close();
    std::shared_ptr<Connection> connection;
    if (database_ != nullptr) {
        database_->connection();  // throws when the database object is closed
        connection = database_->sharedConnection();
    } else {
        const DatabaseFile file = defaultDatabase();
        connection = Connection::open(existingFile(file.name), file.identity);
    }
    {
        Statement exists =
            connection->prepare("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
        exists.bind(1, std::string(table));
        if (!exists.step()) {
            throw DatabaseError(kUnknownColumn, "Could not find table '" + std::string(table) + "'.");
        }
    }
    std::vector<std::string> columns;
    {
        Statement info = connection->prepare("SELECT name FROM pragma_table_info(?1)");
        info.bind(1, std::string(table));
        while (info.step()) columns.push_back(std::get<std::string>(info.column(0)));
    }
    bound_ = checkedBindings();
    selectList_.clear();
    for (const BoundColumn& column : bound_) {
        bool found = false;
        for (const std::string& name : columns) found = found || sameColumnName(name, column.name);
        if (!found) {
            throw DatabaseError(kUnknownColumn, "Item not found in this collection: column " + column.name +
                                                    " of table " + std::string(table) + ".");
        }
        selectList_ += ", " + quoteName(column.name);
    }
    connection_ = std::move(connection);
    table_ = table;
    keyColumn_.clear();
    moveFirst();
}

void TableRecordset::close() {
    connection_.reset();
    bof_ = eof_ = true;
    deleted_ = false;
    mode_ = Mode::None;
}

void TableRecordset::setCurrentIndex(std::string_view index) {
    // Index K of table T is looked up in the file as T_K.
    const std::string fileIndex = table_ + "_" + std::string(index);
    std::string key;
    {
        Statement list = connection().prepare("SELECT 1 FROM pragma_index_list(?1) WHERE name = ?2");
        list.bind(1, table_).bind(2, fileIndex);
        if (list.step()) {
            // Of an index over several columns only the first becomes the key; rowid orders the
            // rows that tie on it.
            Statement info = connection().prepare("SELECT name FROM pragma_index_info(?1) ORDER BY seqno");
            info.bind(1, fileIndex);
            if (info.step()) key = std::get<std::string>(info.column(0));
        }
    }
    if (key.empty()) {
        throw DatabaseError(kUnknownColumn,
                            "'" + std::string(index) + "' is not an index in table " + table_ + ".");
    }
    keyColumn_ = key;
    moveFirst();
}

std::string TableRecordset::rowKey() const {
    return keyColumn_.empty() ? "(rowid)" : "(" + quoteName(keyColumn_) + ", rowid)";
}

// Result columns have fixed places: rowid at 0, the key or a NULL placeholder at 1, bound columns
// from 2, as land expects. Going backward, both sort terms get DESC, so the order is the exact
// mirror: with key K, ORDER BY "K" DESC, rowid DESC LIMIT 1.
std::string TableRecordset::orderedSelect(const std::string& where, Direction direction) const {
    const char* order = direction == Direction::Forward ? "" : " DESC";
    std::string sql = "SELECT rowid, " + (keyColumn_.empty() ? std::string("NULL") : quoteName(keyColumn_)) +
                      selectList_ + " FROM " + quoteName(table_);
    if (!where.empty()) sql += " WHERE " + where;
    sql += " ORDER BY ";
    if (!keyColumn_.empty()) sql += quoteName(keyColumn_) + order + ", ";
    return sql + "rowid" + order + " LIMIT 1";
}

// Returns before changing anything when no row comes, which is how seek can fail with the position
// unchanged. A landing drops a pending addNew or edit.
bool TableRecordset::land(Statement& statement) {
    if (!statement.step()) return false;
    rowid_ = statement.wholeColumn(0);
    key_ = statement.column(1);
    bof_ = eof_ = deleted_ = false;
    mode_ = Mode::None;
    FieldExchange exchange(FieldExchange::Operation::Load);
    for (std::size_t i = 0; i < bound_.size(); ++i) exchange.values.push_back(statement.column(int(i) + 2));
    run(exchange);
    return true;
}

// Only the flag of the travel direction is set, unless the table is empty; then both are.
void TableRecordset::landNowhere(Direction direction) {
    mode_ = Mode::None;
    deleted_ = false;
    const bool empty = recordCount() == 0;
    bof_ = direction == Direction::Backward || empty;
    eof_ = direction == Direction::Forward || empty;
}

void TableRecordset::moveFirst() {
    Statement first = connection().prepare(orderedSelect("", Direction::Forward));
    if (!land(first)) landNowhere(Direction::Forward);
}

void TableRecordset::moveLast() {
    Statement last = connection().prepare(orderedSelect("", Direction::Backward));
    if (!land(last)) landNowhere(Direction::Backward);
}

// From BOF the next row is the first one. After deleteRow neither flag is set, so the move goes by
// the kept key and rowid.
void TableRecordset::moveNext() {
    if (eof_) noCurrentRow();
    if (bof_) return moveFirst();
    moveBeside(Direction::Forward);
}

void TableRecordset::movePrev() {
    if (bof_) noCurrentRow();
    if (eof_) return moveLast();
    moveBeside(Direction::Backward);
}

// Row values compare left to right: with key "a" and rowid 7, (K, rowid) > (?1, ?2) takes rows of
// key "a" with a rowid above 7, then later keys. Without an index the rowid still uses ?2, so
// bindPosition binds it at the same number in both forms.
std::string TableRecordset::beside(Direction direction) const {
    return rowKey() + (direction == Direction::Forward ? " > " : " < ") +
           (keyColumn_.empty() ? "(?2)" : "(?1, ?2)");
}

void TableRecordset::bindPosition(Statement& statement) const {
    if (!keyColumn_.empty()) statement.bind(1, key_);
    statement.bind(2, rowid_);
}

void TableRecordset::moveBeside(Direction direction) {
    Statement row = connection().prepare(orderedSelect(beside(direction), direction));
    bindPosition(row);
    if (!land(row)) landNowhere(direction);
}

// Running off an end throws: from the first of three rows, move(4) passes the other two, reaches
// EOF and fails on the fourth step, leaving the position at EOF.
void TableRecordset::move(long rows) {
    for (; rows > 0; --rows) moveNext();
    for (; rows < 0; ++rows) movePrev();
}

bool TableRecordset::seek(std::string_view comparison, std::string_view key) {
    if (comparison != "=") {
        throw DatabaseError(kUnknownColumn, "Seek supports the comparison \"=\" only.");
    }
    if (keyColumn_.empty()) throw DatabaseError(kUnknownColumn, "Seek needs a current index.");
    Statement found = connection().prepare(orderedSelect(quoteName(keyColumn_) + " = ?1", Direction::Forward));
    found.bind(1, std::string(key));
    return land(found);
}

void TableRecordset::requireCurrentRow() const {
    if (!isOpen() || !onRow()) noCurrentRow();
}

Bookmark TableRecordset::bookmark() const {
    requireCurrentRow();
    return {rowid_};
}

void TableRecordset::setBookmark(const Bookmark& bookmark) {
    Statement row = connection().prepare(orderedSelect("rowid = ?1", Direction::Forward));
    row.bind(1, bookmark.rowid);
    if (!land(row)) throw DatabaseError(kNoCurrentRow, "Not a valid bookmark.");
}

Bookmark TableRecordset::lastModifiedBookmark() const {
    if (lastModified_ == 0) noCurrentRow();
    return {lastModified_};
}

long TableRecordset::recordCount() {
    Statement count = connection().prepare("SELECT count(*) FROM " + quoteName(table_));
    count.step();
    return long(count.wholeColumn(0));
}

bool TableRecordset::canUpdate() const { return isOpen() && !connection_->isReadOnly(); }

long TableRecordset::position() {
    requireCurrentRow();
    Statement before = connection().prepare("SELECT count(*) FROM " + quoteName(table_) + " WHERE " +
                                            beside(Direction::Backward));
    bindPosition(before);
    before.step();
    return long(before.wholeColumn(0));
}

// Leaves the position alone, so the row that was current can be reloaded afterwards. It needs an
// open object but no current row, so it works on an empty table.
void TableRecordset::addNew() {
    connection();
    FieldExchange exchange(FieldExchange::Operation::MakeNull);
    run(exchange);
    mode_ = Mode::Adding;
}

void TableRecordset::edit() {
    requireCurrentRow();
    // Forgets earlier assignments, so update writes only the columns set after this call.
    FieldExchange exchange(FieldExchange::Operation::ClearSet);
    run(exchange);
    mode_ = Mode::Editing;
}

void TableRecordset::update() {
    if (mode_ == Mode::None) {
        throw DatabaseError(kNoCurrentRow, "Update without AddNew or Edit.");
    }
    FieldExchange collected(FieldExchange::Operation::CollectSet);
    run(collected);
    std::string sql;
    if (mode_ == Mode::Adding) {
        std::string names, places;
        for (std::size_t i = 0; i < collected.setColumns.size(); ++i) {
            names += (i ? ", " : "") + quoteName(bound_[collected.setColumns[i]].name);
            places += (i ? ", ?" : "?") + std::to_string(i + 1);
        }
        sql = "INSERT INTO " + quoteName(table_) +
              (names.empty() ? " DEFAULT VALUES" : " (" + names + ") VALUES (" + places + ")");
    } else {
        // An edit that set nothing writes nothing and leaves lastModified_ as it was.
        if (collected.setColumns.empty()) {
            mode_ = Mode::None;
            return;
        }
        std::string assignments;
        for (std::size_t i = 0; i < collected.setColumns.size(); ++i) {
            assignments += (i ? ", " : "") + quoteName(bound_[collected.setColumns[i]].name) + " = ?" +
                           std::to_string(i + 1);
        }
        // The rowid takes the number after the last assignment: two set columns use ?1 and ?2, the
        // rowid ?3.
        sql = "UPDATE " + quoteName(table_) + " SET " + assignments + " WHERE rowid = ?" +
              std::to_string(collected.setColumns.size() + 1);
    }
    {
        // A write that throws leaves mode_ as it is, so the update can be repeated or cancelled.
        Statement write = connection().prepare(sql);
        for (std::size_t i = 0; i < collected.values.size(); ++i) write.bind(int(i) + 1, collected.values[i]);
        if (mode_ == Mode::Editing) write.bind(int(collected.values.size()) + 1, rowid_);
        write.run();
    }
    lastModified_ = mode_ == Mode::Adding ? connection().lastInsertRowid() : rowid_;
    mode_ = Mode::None;
    // After an insert this returns to the row that was current before addNew; the new row is
    // reached through lastModifiedBookmark. After an edit it also refreshes key_, which the edit
    // may have changed.
    if (onRow()) {
        setBookmark({rowid_});
    } else {
        FieldExchange cleared(FieldExchange::Operation::ClearSet);
        run(cleared);
    }
}

void TableRecordset::cancelUpdate() {
    if (mode_ == Mode::None) return;
    mode_ = Mode::None;
    if (onRow()) setBookmark({rowid_});
}

void TableRecordset::deleteRow() {
    requireCurrentRow();
    mode_ = Mode::None;
    Statement remove = connection().prepare("DELETE FROM " + quoteName(table_) + " WHERE rowid = ?1");
    remove.bind(1, rowid_);
    remove.run();
    // rowid_ and key_ stay, so the next move starts from where the row was; until then
    // requireCurrentRow refuses.
    deleted_ = true;
}

}  // namespace ovt::database

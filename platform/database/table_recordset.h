// A table-type record object: a cursor over one table in the order of its
// current index, as the report program moves through its tables.
//
// The order is the index key, then the order of insertion (rowid), so the
// rows of one key follow each other as they were added and Seek("=", key)
// lands on the first of them. Without a current index the order is that of
// insertion. The position is kept as the current row's key and rowid, so a
// move from a deleted row lands on the row that followed it. BOF and EOF are
// both true on an empty table. A record class derives from this class,
// binds its members in doFieldExchange and names the file it opens when it
// was given no database object.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/database/database.h"
#include "platform/database/record.h"

namespace ovt::database {

struct Bookmark {
    int64_t rowid = 0;
    bool operator==(const Bookmark&) const = default;
};

// A database file by the name a record class opens it by, and the identity
// that file must carry.
struct DatabaseFile {
    std::filesystem::path name;
    DatabaseIdentity identity;
};

class TableRecordset : public Record {
public:
    // Works in the database object's file; without one, opening reaches the
    // class's default file (by its name, from the current folder) over the
    // connection the process shares for that file.
    explicit TableRecordset(Database* database) : database_(database) {}
    ~TableRecordset() override = default;
    TableRecordset(const TableRecordset&) = delete;
    TableRecordset& operator=(const TableRecordset&) = delete;

    // Opens the table by name and moves to its first row.
    void open(std::string_view table);
    void close();
    bool isOpen() const { return connection_ != nullptr; }

    // The index of that name of this table becomes the order; first row.
    void setCurrentIndex(std::string_view index);
    // Only "=": the first row of the key in the current index becomes
    // current; false (the position unchanged) when no row has it.
    bool seek(std::string_view comparison, std::string_view key);

    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrev();
    void move(long rows);
    bool isBOF() const { return bof_; }
    bool isEOF() const { return eof_; }

    Bookmark bookmark() const;
    void setBookmark(const Bookmark& bookmark);
    Bookmark lastModifiedBookmark() const;
    long recordCount();
    bool canUpdate() const;
    // The place of the current row in the current order, from 0.
    long position();

    void addNew();
    void edit();
    void update();
    void cancelUpdate();
    void deleteRow();

protected:
    virtual DatabaseFile defaultDatabase() const = 0;

private:
    enum class Mode { None, Adding, Editing };
    enum class Direction { Forward, Backward };

    Connection& connection() const;
    std::string orderedSelect(const std::string& where, Direction direction) const;
    std::string rowKey() const;  // "(key, rowid)" or "(rowid)"
    // The rows after (or before) the current position, whose key and rowid
    // bindPosition binds.
    std::string beside(Direction direction) const;
    void bindPosition(Statement& statement) const;
    void moveBeside(Direction direction);
    // Runs a select of one row; true when a row came and became current.
    bool land(Statement& statement);
    void landNowhere(Direction direction);
    void requireCurrentRow() const;
    bool onRow() const { return !bof_ && !eof_ && !deleted_; }

    Database* database_;
    std::shared_ptr<Connection> connection_;
    std::string table_;
    std::string keyColumn_;  // empty: insertion order
    std::string selectList_;
    std::vector<BoundColumn> bound_;

    bool bof_ = true;
    bool eof_ = true;
    bool deleted_ = false;
    Value key_;
    int64_t rowid_ = 0;
    int64_t lastModified_ = 0;
    Mode mode_ = Mode::None;
};

}  // namespace ovt::database

// One SQLite connection to a database file, shared in the process.
//
// Every database object and record object of a process that opens the same
// file gets the same connection, so one transaction covers all of them; a
// connection closes when its last user lets go of it. A file is opened only
// when it exists and carries the identity its caller expects (the
// application id and the schema version in its header); anything else,
// including a file that is not SQLite, is refused with kNotAReportsDatabase.
// Every statement is prepared once per connection and run with bound
// values; names of tables, columns and indexes enter SQL only through
// quoteName.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/field.h"

struct sqlite3;
struct sqlite3_stmt;

namespace ovt::database {

struct DatabaseIdentity {
    int32_t applicationId = 0;
    int32_t version = 0;
    bool operator==(const DatabaseIdentity&) const = default;
};

// A name quoted for SQL ("OrigSp+DHW"), its own quotes doubled.
std::string quoteName(std::string_view name);

class Connection;

// A prepared statement borrowed from its connection's cache: reset and
// cleared when it goes.
class Statement {
public:
    Statement(Connection& connection, sqlite3_stmt* statement);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int position, const Value& value);  // positions from 1
    // Steps once: true when a row came, false when done; throws on an error.
    bool step();
    Value column(int index) const;  // from 0
    int columnCount() const;
    std::string columnName(int index) const;  // from 0
    int64_t wholeColumn(int index) const;
    void run();  // steps to the end, ready to run again with new values

private:
    Connection& connection_;
    sqlite3_stmt* statement_;
};

class Connection {
public:
    // The connection to the file, shared with every other user of it in the
    // process; throws DatabaseError when the file does not exist, cannot be
    // opened or has another identity.
    static std::shared_ptr<Connection> open(const std::filesystem::path& file,
                                            const DatabaseIdentity& identity);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Statement prepare(const std::string& sql);
    void execute(const std::string& sql);

    void begin();
    void commit();
    void rollback();
    bool inTransaction() const;
    bool isReadOnly() const;
    int64_t lastInsertRowid() const;

    [[noreturn]] void fail(int resultCode, std::string_view context) const;
    const std::filesystem::path& file() const { return file_; }

private:
    Connection(sqlite3* handle, std::filesystem::path file);
    void checkIdentity(const DatabaseIdentity& identity);

    sqlite3* handle_;
    std::filesystem::path file_;
    std::map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace ovt::database

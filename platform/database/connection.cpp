/*
 * Opens SQLite files once per process and runs cached statements on them. A table of weak pointers
 * by absolute path lets open hand out a live connection again without keeping it alive. Each
 * connection owns its prepared statements; a Statement only borrows one and gives it back reset,
 * so it must not outlive its connection. Engine errors from binding, stepping and preparing go
 * through fail, which turns them into DatabaseError.
 */
#include "platform/database/connection.h"

#include <sqlite3.h>

#include "platform/database/database_error.h"

namespace ovt::database {

namespace fs = std::filesystem;

namespace {

// Several instances of the program may work on one file: a locked file is
// waited for this long before the step fails.
constexpr int kBusyTimeoutMilliseconds = 5000;

// The connections open in this process, by the absolute path of their file.
std::map<std::string, std::weak_ptr<Connection>>& openConnections() {
    static std::map<std::string, std::weak_ptr<Connection>> connections;
    return connections;
}

int32_t pragmaNumber(sqlite3* handle, const char* sql, int& resultCode) {
    sqlite3_stmt* statement = nullptr;
    resultCode = sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr);
    int32_t number = 0;
    if (resultCode == SQLITE_OK) {
        resultCode = sqlite3_step(statement);
        if (resultCode == SQLITE_ROW) {
            number = sqlite3_column_int(statement, 0);
            resultCode = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    return number;
}

}  // namespace

std::string quoteName(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name) {
        quoted += c;
        // A quote inside the name is doubled so that it cannot end the name early: a"b becomes
        // "a""b".
        if (c == '"') quoted += '"';
    }
    return quoted + "\"";
}

Statement::Statement(Connection& connection, sqlite3_stmt* statement)
    : connection_(connection), statement_(statement) {}

Statement::~Statement() {
    // The reset ends the statement's read, which could otherwise keep a lock on the file. Clearing
    // the bindings stops old values from reaching the next user of the same cached statement.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

Statement& Statement::bind(int position, const Value& value) {
    int rc = SQLITE_OK;
    if (const auto* whole = std::get_if<int64_t>(&value)) {
        rc = sqlite3_bind_int64(statement_, position, *whole);
    } else if (const auto* real = std::get_if<double>(&value)) {
        rc = sqlite3_bind_double(statement_, position, *real);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the value may go away before the
        // statement is stepped.
        rc = sqlite3_bind_text(statement_, position, text->data(), int(text->size()), SQLITE_TRANSIENT);
    } else {
        rc = sqlite3_bind_null(statement_, position);
    }
    if (rc != SQLITE_OK) connection_.fail(rc, "binding a value");
    return *this;
}

bool Statement::step() {
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    connection_.fail(rc, sqlite3_sql(statement_));
}

Value Statement::column(int index) const {
    switch (sqlite3_column_type(statement_, index)) {
    case SQLITE_INTEGER: return int64_t{sqlite3_column_int64(statement_, index)};
    case SQLITE_FLOAT: return sqlite3_column_double(statement_, index);
    case SQLITE_NULL: return std::monostate{};
    default: {
        // The text is fetched before its byte count, because the fetch may convert the value and
        // so change its length.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
        return std::string(text, std::size_t(sqlite3_column_bytes(statement_, index)));
    }
    }
}

int Statement::columnCount() const { return sqlite3_column_count(statement_); }

std::string Statement::columnName(int index) const {
    const char* name = sqlite3_column_name(statement_, index);
    return name != nullptr ? name : "";
}

int64_t Statement::wholeColumn(int index) const { return sqlite3_column_int64(statement_, index); }

void Statement::run() {
    // Rows are discarded. The reset keeps the bound values, so a second run needs new binds only
    // for what changes.
    while (step()) {
    }
    sqlite3_reset(statement_);
}

std::shared_ptr<Connection> Connection::open(const fs::path& file, const DatabaseIdentity& identity) {
    std::error_code error;
    const fs::path absolute = fs::absolute(file, error).lexically_normal();
    if (error || !fs::is_regular_file(absolute, error)) {
        throw DatabaseError(SQLITE_CANTOPEN, "Could not find file '" + file.string() + "'.");
    }
    auto& connections = openConnections();
    // The lookup leaves an empty entry for a new path. If opening fails below, the destructor of
    // the connection finds that entry expired and removes it.
    if (auto shared = connections[absolute.string()].lock()) {
        // A shared connection is checked again, since this caller may expect another identity than
        // the first one did.
        shared->checkIdentity(identity);
        return shared;
    }
    sqlite3* handle = nullptr;
    const int rc = sqlite3_open_v2(absolute.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite can return a handle even when opening fails, and it still has to be closed, so the
    // connection takes ownership before the result is tested.
    std::shared_ptr<Connection> connection(new Connection(handle, absolute));
    if (rc != SQLITE_OK) connection->fail(rc, "opening the file");
    sqlite3_extended_result_codes(handle, 1);
    sqlite3_busy_timeout(handle, kBusyTimeoutMilliseconds);
    connection->checkIdentity(identity);
    connections[absolute.string()] = connection;
    return connection;
}

Connection::Connection(sqlite3* handle, fs::path file) : handle_(handle), file_(std::move(file)) {}

Connection::~Connection() {
    // Statements go first: sqlite3_close refuses to close a handle that still has unfinalized
    // ones.
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(handle_);
    auto& connections = openConnections();
    const auto entry = connections.find(file_.string());
    // Only an expired entry is erased, so a newer connection registered under the same path stays.
    if (entry != connections.end() && entry->second.expired()) connections.erase(entry);
}

void Connection::checkIdentity(const DatabaseIdentity& identity) {
    int rc = SQLITE_OK;
    const int32_t applicationId = pragmaNumber(handle_, "PRAGMA application_id", rc);
    const int32_t version = rc == SQLITE_OK ? pragmaNumber(handle_, "PRAGMA user_version", rc) : 0;
    if (rc != SQLITE_OK || DatabaseIdentity{applicationId, version} != identity) {
        throw DatabaseError(kNotAReportsDatabase,
                            "'" + file_.string() + "' is not a reports database of version " +
                                std::to_string(identity.version) + ".");
    }
}

Statement Connection::prepare(const std::string& sql) {
    // The cache is keyed by the exact SQL text. Two live Statements with the same text share one
    // cursor and disturb each other, so finish the first before preparing it again.
    sqlite3_stmt*& statement = statements_[sql];
    if (statement == nullptr) {
        const int rc = sqlite3_prepare_v3(handle_, sql.c_str(), int(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                          &statement, nullptr);
        if (rc != SQLITE_OK) {
            // Removes the null entry made by the lookup above, so that the cache holds only usable
            // statements.
            statements_.erase(sql);
            fail(rc, sql);
        }
    }
    return Statement(*this, statement);
}

void Connection::execute(const std::string& sql) { prepare(sql).run(); }

// IMMEDIATE takes the write lock at once, so a conflict with another process appears here, after
// the busy timeout, and not at the first write inside the transaction.
void Connection::begin() { execute("BEGIN IMMEDIATE"); }
void Connection::commit() { execute("COMMIT"); }
void Connection::rollback() {
    // SQLite ends a transaction by itself after some errors, and a ROLLBACK without one is an
    // error, so this does nothing then.
    if (inTransaction()) execute("ROLLBACK");
}
bool Connection::inTransaction() const { return sqlite3_get_autocommit(handle_) == 0; }
bool Connection::isReadOnly() const { return sqlite3_db_readonly(handle_, "main") == 1; }
int64_t Connection::lastInsertRowid() const { return sqlite3_last_insert_rowid(handle_); }

void Connection::fail(int resultCode, std::string_view context) const {
    // The handle is null when SQLite could not allocate one; the message then comes from the
    // result code alone.
    std::string description = handle_ != nullptr ? sqlite3_errmsg(handle_) : sqlite3_errstr(resultCode);
    if (resultCode == SQLITE_NOTADB) {
        throw DatabaseError(kNotAReportsDatabase, "'" + file_.string() + "' is not a reports database.");
    }
    const int number = handle_ != nullptr ? sqlite3_extended_errcode(handle_) : resultCode;
    throw DatabaseError(number, description + " (" + std::string(context) + ")");
}

}  // namespace ovt::database

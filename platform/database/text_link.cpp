#include "platform/database/text_link.h"

#include <string>

#include "platform/database/database_error.h"
#include "platform/database/text_table.h"

namespace ovt::database {

void linkTextTable(Database& database, std::string_view name, const std::filesystem::path& file,
                   const std::vector<BoundColumn>& bound) {
    const std::vector<Value> values = readTextTable(file, bound);
    Connection& connection = database.connection();
    const std::string table = quoteName(name);
    // All or nothing, inside a transaction of the caller's too.
    connection.execute("SAVEPOINT link");
    try {
        connection.execute("CREATE TABLE " + table +
                           " (\"row\" INTEGER NOT NULL, \"column\" TEXT NOT NULL, \"value\")");
        Statement insert = connection.prepare("INSERT INTO " + table + " VALUES (1, ?1, ?2)");
        for (std::size_t i = 0; i < bound.size(); ++i) {
            insert.bind(1, bound[i].name).bind(2, values[i]);
            insert.run();
        }
    } catch (const DatabaseError&) {
        // A full disk or an I/O error has rolled the whole transaction back
        // already, the savepoint with it: the first error is the one to tell.
        if (connection.inTransaction()) {
            connection.execute("ROLLBACK TO link");
            connection.execute("RELEASE link");
        }
        throw;
    }
    connection.execute("RELEASE link");
}

void unlinkTextTable(Database& database, std::string_view name) {
    database.connection().execute("DROP TABLE " + quoteName(name));
}

bool textTableLinked(Database& database, std::string_view name) {
    Statement exists =
        database.connection().prepare("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1");
    exists.bind(1, std::string(name));
    return exists.step();
}

}  // namespace ovt::database

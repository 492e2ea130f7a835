/*
 * Holds a shared connection and forwards transactions to it, after finding the file by its given
 * name or by a lookup of its 1252 form.
 */
#include "platform/database/database.h"

#include "platform/database/database_error.h"
#include "platform/cp1252.h"
#include "platform/paths.h"

namespace ovt::database {

std::filesystem::path existingFile(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::exists(file, error)) return file;
    const platform::Cp1252Text stored = platform::utf8ToCp1252(file.string());
    // A name that 1252 cannot hold would be looked up with question marks in it, so it goes back
    // unchanged and Connection::open reports it missing.
    if (stored.unmapped != 0) return file;
    const auto found = platform::resolveExisting(stored.bytes);
    return found ? *found : file;
}

void Database::open(const std::filesystem::path& file, const DatabaseIdentity& identity) {
    // If opening throws, the assignment does not happen and the previous connection stays in
    // place.
    connection_ = Connection::open(existingFile(file), identity);
}

void Database::beginTrans() { connection().begin(); }
void Database::commitTrans() { connection().commit(); }
void Database::rollback() { connection().rollback(); }

Connection& Database::connection() const {
    if (!connection_) throw DatabaseError(kNoCurrentRow, "The database is not open.");
    return *connection_;
}

}  // namespace ovt::database

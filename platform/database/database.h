// A database object: the program's handle on one open database file, with
// its transactions. Record objects opened on it, or opened by the same file
// name without one, share its connection.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/database/connection.h"

namespace ovt::database {

class Database {
public:
    Database() = default;

    // Opens the file, which must exist with the identity given; a relative
    // name resolves against the current folder, each component matched
    // without regard to case. Throws DatabaseError.
    void open(const std::filesystem::path& file, const DatabaseIdentity& identity);
    void close() { connection_.reset(); }
    bool isOpen() const { return connection_ != nullptr; }

    void beginTrans();
    void commitTrans();
    void rollback();

    // The open connection; throws DatabaseError when closed.
    Connection& connection() const;
    const std::shared_ptr<Connection>& sharedConnection() const { return connection_; }

private:
    std::shared_ptr<Connection> connection_;
};

// The existing file a stored or relative name names, letter case aside; the
// name unchanged when nothing matches.
std::filesystem::path existingFile(const std::filesystem::path& file);

}  // namespace ovt::database

// Linked text tables: the report program links a results or supplementary
// file of the core into its database under a name ("Import Data"), reads it
// through a record object and unlinks it again.
//
// A link is a table of that name in the database file holding the bound
// columns of the file's first data row, one row per column: ("row",
// "column", "value"), the value already of its column's type. Linking reads
// the whole file first, so a refused file links nothing; a name already
// linked cannot be linked again until it is unlinked, and a link left by an
// earlier run stays in the file until it is.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/database/database.h"
#include "platform/database/field_exchange.h"

namespace ovt::database {

// Throws DatabaseError: the file's refusal (see text_table.h) or the
// engine's, as for a name already taken.
void linkTextTable(Database& database, std::string_view name, const std::filesystem::path& file,
                   const std::vector<BoundColumn>& bound);
void unlinkTextTable(Database& database, std::string_view name);
bool textTableLinked(Database& database, std::string_view name);

}  // namespace ovt::database

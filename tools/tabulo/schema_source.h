// The readable schema source of the reports database (data/tabulo/schema.txt):
// its tables, the linked tables' bound columns, and the application id.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/database/field.h"

namespace ovt::tools {

struct SourceColumn {
    std::string name;
    database::ColumnType type;
    bool sinceVersion5 = false;  // missing from the version-4 file
};

struct SourceTable {
    std::string name;
    bool linked = false;  // a linked text table, not a table of the file
    std::string index;
    std::string indexColumn;
    bool unique = false;
    std::vector<SourceColumn> columns;
};

struct SchemaSource {
    int32_t applicationId = 0;
    std::vector<SourceTable> tables;
};

// Throws std::runtime_error naming the line of a malformed source.
SchemaSource readSchemaSource(const std::filesystem::path& source);

const char* typeName(database::ColumnType type);      // as the source spells it
const char* declaredType(database::ColumnType type);  // as the database file declares it

// The name of a column as a member name: "+" becomes "_".
std::string memberName(const std::string& column);

// The header of the record classes' column lists (X-macros).
std::string columnListsHeader(const SchemaSource& schema);

// Writes the empty database of that version (4 or 5) under that path,
// replacing a file there. Throws std::runtime_error.
void writeEmptyReportsDatabase(const SchemaSource& schema, const std::filesystem::path& file, int version);

}  // namespace ovt::tools

// The window property tables of index record 2 (items 24-29), read from
// their CSV sources (data/windows/): one row per element in storage order
// (first index fastest), with the element's indices, its value and its unit.
//
// A table is refused, with a problem naming the file and line, when an
// element is missing, repeated or out of order, when a unit is not the
// table's, when a value lies outside the table's range, or when a
// centre-of-glass U of a horizontal window lies below the vertical one of
// the same glazing.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ovt::texts_tool {

// Reads the six tables into PARM; a table with problems, or every table when
// no folder is named, is left zero.
void putWindowTables(const std::filesystem::path& folder, std::vector<std::string>& problems);

}  // namespace ovt::texts_tool

// The reader of the tab-separated tables the core writes for the report
// program, in place of the original engine's text driver.
//
// Line 1 names the columns, each name in one pair of double quotes (removed
// here), separated by TAB; line 2 holds the values; lines end with CR LF or
// LF; the bytes are Windows-1252 and become UTF-8. A record class binds
// columns by name, letter case aside (AIR50P fills Air50P); further columns
// and further rows are not read. Values:
// - a quoted value loses its quotes and its trailing blanks (the core pads a
//   text to its width inside the quotes); leading blanks stay;
// - an unquoted value loses the blanks around it; a value of asterisks (the
//   core's mark of a number too wide for its field) or of nothing is empty;
// - a number is read in the C locale; a column bound as Text keeps the
//   file's characters ("12.5").
// A file is refused, with a description naming it, when it is missing or
// unreadable, a line is longer than kLongestTextLine, the header has an
// empty or repeated name or lacks a bound column (kUnknownColumn), there is
// no data row, the data row has another number of fields than the header,
// or a bound number does not parse or lies outside its type
// (kValueOutOfRange).
#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "platform/database/field_exchange.h"

namespace ovt::database {

// The longest line the core writes into a results table.
inline constexpr std::size_t kLongestTextLine = 2038;

// The bound columns of the file's first data row, in binding order. Throws
// DatabaseError.
std::vector<Value> readTextTable(const std::filesystem::path& file, const std::vector<BoundColumn>& bound);

}  // namespace ovt::database

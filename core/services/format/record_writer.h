// Applies a parsed format to a list of values, the engine behind write and
// check.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/services/format/format.h"
#include "core/services/format/program.h"

namespace ovt::format::detail {

// Writes the items into out.records (and out.noLineEnd); on failure `why`
// says what is wrong. `format` is the program's text, quoted in problems.
Status writeRecords(const Program& program, std::string_view format, std::span<const Value> items,
                    Output& out, std::string& why);

// The problem text of an item whose kind does not fit its descriptor.
std::string mismatch(std::string_view format, const Node& node, std::size_t item, Kind kind);

}  // namespace ovt::format::detail

// What the numbered texts must satisfy before they ship: both languages
// given, formats that parse and take the items their callers pass, list items
// and alert lines that fit, no number used twice, and tables that fit the
// store. Every problem is reported with its source place.
#pragma once

#include <string>
#include <vector>

#include "tools/texts/text_sources.h"

namespace ovt::texts_tool {

std::vector<std::string> checkEntries(const std::vector<TextEntry>& entries);

}  // namespace ovt::texts_tool

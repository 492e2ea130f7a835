// The commands that set up a house through the quick-entry model: a new
// house with the default quick-entry house, and a quick-entry description
// read into it.
#pragma once

#include <filesystem>
#include <string>

namespace ovt::host {

// The new house with the default quick-entry model.
std::string newQuickEntryHouse();

// A new house with the description FILE applied: the selectors the library
// defaults read first, then the library record's defaults when the file
// gives one, then the other lines in order, so the file wins.
std::string quickEntryHouse(const std::filesystem::path& file);

}  // namespace ovt::host

// The commands that generate the detailed house: from the quick-entry model
// in memory, or from house wizard answers.
#pragma once

#include <filesystem>
#include <string>

namespace ovt::host {

// The data fix and the full build of the quick-entry model; prints the
// geometry summary of the house generated (as the geometry check does).
std::string buildHouse();

// Reads wizard answers (and optionally a library record) from a
// quick-entry description FILE and runs the wizard's first function:
// OVTWIZARD with the file's library record, OVTWIZ without one.
std::string runWizard(const std::filesystem::path& file);

}  // namespace ovt::host

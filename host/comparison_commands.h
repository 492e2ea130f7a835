// The comparison of houses from the plain host:
//   compare FILE          adds the house file FILE (its base case) to the
//                         houses to compare, at most four
//   compare-upgrade FILE  adds the upgrade case of FILE (a file the
//                         interactive program saved with one, compared as
//                         such with --type 2001)
//   comparison OUT        compares them (every section, in the units chosen
//                         by `units`; metric for `house`) and writes the
//                         listing's text into OUT, as `report` writes its file
#pragma once

#include <filesystem>
#include <string>

namespace ovt::host {

std::string addToComparison(const std::filesystem::path& file, bool upgrade);
std::string writeComparison(const std::filesystem::path& out);

}  // namespace ovt::host

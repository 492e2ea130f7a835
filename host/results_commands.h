// The results tables of the report program from the plain host:
//   results FILE          the basic report's table of the house file FILE
//                         (HOMRPT 1 with CASFIL(1) = FILE's absolute path)
//   results-upgrade FILE  the upgrade report's two tables, the base and the
//                         upgrade case of FILE (HOMRPT 2)
// Each prints the status and the lines of the pass file the report program
// would read; the tables lie beside FILE.
//   export-row OUT        the selected-variable export's row of the house in
//                         memory into OUT (FILEXP), printing its status;
//                         the house is calculated first, as calc does, and
//                         the row refused when the calculation fails
//   export FILE           the upgrade database export (UPGRPT) of FILE's base
//                         case against its upgrade case, or against itself
//                         when it has none: FILE with "TSV" for its last
//                         three characters; prints the status and that path
//                         once written, and neither when refused
#pragma once

#include <filesystem>
#include <string>

namespace ovt::host {

std::string writeResults(const std::filesystem::path& file);
std::string writeUpgradeResults(const std::filesystem::path& file);
std::string writeExportRow(const std::filesystem::path& file);
std::string writeUpgradeExport(const std::filesystem::path& file);

}  // namespace ovt::host

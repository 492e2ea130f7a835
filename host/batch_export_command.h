// The batch export for the high-efficiency house standard from the plain
// host:
//   export-batch FILE   Z7KEXPORT on the base case of the house file FILE
//                       (CASFIL(1) = FILE's absolute path): the header and
//                       row of selection list 1078 beside FILE, its last
//                       three characters replaced by "Tsv"
// It prints the status and, when the file was written, its path.
#pragma once

#include <filesystem>
#include <string>

namespace ovt::host {

std::string exportForHouseStandard(const std::filesystem::path& file);

}  // namespace ovt::host

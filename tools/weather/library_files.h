// Writes a library's directory and data file (layout in
// core/services/weather/library_format.h): the main library under the core's
// default names, the energy-code library under its own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/weather/library_records.h"
#include "tools/weather/library_source.h"

namespace ovt::weather_tool {

// The core's default names of the main library's directory and data file.
std::string mainDirectoryName();
std::string mainDataName();

// The I/O status of the first write that failed, else 0. The directory
// names `dataName` as its data file.
int32_t writeLibraryFiles(const std::vector<Region>& regions,
                          const std::vector<LibraryStation>& stations,
                          const std::filesystem::path& folder, const std::string& directoryName,
                          const std::string& dataName);

}  // namespace ovt::weather_tool

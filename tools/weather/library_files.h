// Writes the library's directory and data file (layout in
// core/services/weather/library_format.h) under the core's default names.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/weather/library_records.h"
#include "tools/weather/library_source.h"

namespace ovt::weather_tool {

// The I/O status of the first write that failed, else 0.
int32_t writeLibraryFiles(const std::vector<Region>& regions,
                          const std::vector<LibraryStation>& stations,
                          const std::filesystem::path& folder);

}  // namespace ovt::weather_tool

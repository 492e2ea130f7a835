// The report of how the library was completed: its locations, the values
// that stand in for missing data (the station's own substitutes, the values
// taken from other stations, each with its source, and those worked out from
// the station's own monthly data), and the stations left out with the
// reason. UTF-8 text.
#pragma once

#include <string>
#include <vector>

#include "tools/weather/completion.h"
#include "tools/weather/library_records.h"
#include "tools/weather/library_source.h"

namespace ovt::weather_tool {

std::string completionReport(const LibrarySource& source, const Completion& completion,
                             const std::vector<LibraryStation>& stations);

}  // namespace ovt::weather_tool

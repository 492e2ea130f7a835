// The data-file records of the completed stations, computed by the core's
// own routines: the wet-bulb series from the humidity, the check of the
// station, the diffuse series of a station without one, the radiation on
// the vertical orientations and the station coefficient, as the core
// derives them for a user weather file.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/services/weather/library_format.h"
#include "tools/weather/completion.h"

namespace ovt::weather_tool {

struct LibraryStation {
    std::string key;
    std::string english;  // Windows-1252
    std::string french;
    int region = 0;
    bool diffuseDerived = false;  // SOLDIF worked out from the global radiation
    std::array<std::byte, weather::kRecordBytes> record{};
};

// Works in PARM and needs the start-up constants of CONDAT. A station the
// core's check finds incomplete is left out and added to `exclusions`.
std::vector<LibraryStation> libraryStations(const std::vector<CompleteStation>& stations,
                                            std::vector<Exclusion>& exclusions);

}  // namespace ovt::weather_tool

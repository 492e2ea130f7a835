// Completes the stations of the library source: a station that lacks a
// field takes it from the nearest station that has it in its own data (the
// same region first; great-circle distance), global radiation scaled by the
// ratio of the two stations' extraterrestrial radiation of the month. A
// station without degree-days gets its own, worked out from its monthly
// temperatures and spreads with the calculation's degree-day method: a
// neighbour's differ by the climate between the two places. A station that
// lacks what nothing can stand in for (its names, region, position or
// temperatures), or whose names the library cannot hold, is left out. The
// diffuse series is not filled: the records derive it from the station's
// own global radiation.
#pragma once

#include <string>
#include <vector>

#include "tools/weather/library_source.h"

namespace ovt::weather_tool {

struct CompleteStation {
    std::string key;
    std::string english;  // Windows-1252
    std::string french;
    int region = 0;
    float latitude = 0, longitude = 0, elevation = 0;
    std::array<Monthly, kSeriesCount> series{};  // SOLDIF all zero when the station has none
    std::array<float, kValueCount> values{};
};

// A value a station took from another station.
struct Fill {
    std::string station;  // key
    std::string field;
    std::string donor;  // key
    double distanceKm = 0;
    bool sameRegion = false;
    bool scaled = false;  // radiation scaled by the extraterrestrial ratio
    std::vector<float> values;
};

// A value worked out from the station's own monthly data.
struct WorkedValue {
    std::string station;  // key
    std::string field;
    float value = 0;
};

struct Exclusion {
    std::string station;  // key
    std::string reason;
};

struct Completion {
    std::vector<CompleteStation> stations;  // in the source's order, without those left out
    std::vector<Fill> fills;
    std::vector<WorkedValue> worked;
    std::vector<Exclusion> exclusions;
};

// The base of the library's degree-days, C.
inline constexpr float kDegreeDayBase = 18.0f;

// Needs the start-up constants of CONDAT (the extraterrestrial radiation and
// the days of the months).
Completion completeStations(const LibrarySource& source);

// Great-circle distance between two points given in degrees, km.
double greatCircleKm(double latitude1, double longitude1, double latitude2, double longitude2);

}  // namespace ovt::weather_tool

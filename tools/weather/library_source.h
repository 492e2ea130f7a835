// The readable source of the weather library (data/weather/stations.txt):
// its regions, the constraints the library must meet, and its stations with
// the values the station data gives them. The grammar is described at the
// head of the source itself.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/texts/source_lines.h"

namespace ovt::weather_tool {

using Monthly = std::array<float, 12>;

// Monthly series of a station, in the order the source lists them. The
// relative humidity is the input of the wet-bulb series TMPMN2.
enum Series : std::size_t { TMPMON, TDIFM1, TDIFM2, WNDSPD, SOLHOR, SOLDIF, HUMIDITY, kSeriesCount };
inline constexpr std::array<const char*, kSeriesCount> kSeriesNames = {
    "TMPMON", "TDIFM1", "TDIFM2", "WNDSPD", "SOLHOR", "SOLDIF", "HUMIDITY"};

// Station values, in the order the source lists them.
enum Value : std::size_t { DHDBT, TGRND, DEGDAY, DCDBT, DCWBT, kValueCount };
inline constexpr std::array<const char*, kValueCount> kValueNames = {"DHDBT", "TGRND", "DEGDAY",
                                                                      "DCDBT", "DCWBT"};

struct Region {
    int number = 0;
    std::string code;
    std::string english;  // Windows-1252
    std::string french;
};

// A field holding a substitute from the station's own data, and why.
struct Origin {
    std::string field;
    std::string note;  // Windows-1252
};

struct SourceStation {
    texts_tool::SourcePlace place;
    std::string key;
    std::string english;  // location names, Windows-1252
    std::string french;
    std::string region;  // region code
    std::optional<float> latitude, longitude, elevation;
    std::array<std::optional<Monthly>, kSeriesCount> series;
    std::array<std::optional<float>, kValueCount> values;
    std::vector<Origin> origins;
};

struct PinnedLocation {
    int number = 0;
    std::string key;
};

struct LibrarySource {
    std::vector<Region> regions;
    int fewestLocations = 1;
    int mostLocations = 256;
    std::vector<PinnedLocation> pinned;
    std::vector<SourceStation> stations;  // in location-number order
};

// Reads the source; what cannot be read goes to `problems`.
LibrarySource readLibrarySource(const std::filesystem::path& file,
                                std::vector<std::string>& problems);
LibrarySource parseLibrarySource(const std::vector<texts_tool::SourceLine>& lines,
                                 std::vector<std::string>& problems);

}  // namespace ovt::weather_tool

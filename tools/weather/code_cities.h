// The energy-code application's weather library (WTHECOD.DIR, WTHECOD.DAT):
// the 34 code cities of data/energy-code/code-cities.csv, each written from
// the same station record as its location of the main library, and the two
// maps between the numbering of the main library and the code cities that the
// energy-code mode switch uses: a code city goes to its own location; a
// location goes to the code city of its own climate zone nearest by
// great-circle distance, or to the nearest code city when its zone has none.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/weather/completion.h"
#include "tools/weather/library_records.h"

namespace ovt::weather_tool {

inline constexpr int kCodeCityCount = 34;

struct CodeCity {
    int number = 0;
    std::string station;  // key of the station source
    std::string zone;     // climate zone: 4, 5, 6, 7A, 7B or 8
};

// The climate zone of the heating degree-days below 18 C.
std::string climateZone(float degreeDays);

// Reads the code-city list; what cannot be read goes to `problems`.
std::vector<CodeCity> readCodeCities(const std::filesystem::path& file,
                                     std::vector<std::string>& problems);

// One location of the main library with its code city.
struct MappedLocation {
    int location = 0;
    std::string name;
    std::string zone;
    int codeCity = 0;
    double distanceKm = 0;
};

struct CityMaps {
    std::vector<int> codeToHouse;             // code city 1..34 -> location
    std::vector<MappedLocation> houseToCode;  // location 1..N -> code city
};

// The maps over the main library's locations (in location order, the
// completed stations by key). A code city whose station is not a location,
// or whose zone does not follow from its degree-days, goes to `problems`.
CityMaps cityMaps(const std::vector<CodeCity>& cities, const std::vector<LibraryStation>& library,
                  const std::vector<CompleteStation>& complete, std::vector<std::string>& problems);

// The code cities' stations in code-city order.
std::vector<LibraryStation> codeCityStations(const std::vector<CodeCity>& cities,
                                             const std::vector<LibraryStation>& library);

// The review list: every location with its zone, code city and distance.
std::string cityMapReview(const CityMaps& maps, const std::vector<LibraryStation>& library);

}  // namespace ovt::weather_tool

/*
 * Reads and checks the list of code cities, then links it with the main library's numbering in
 * both directions. readCodeCities yields the cities in file order, cityMaps turns them into the
 * two maps, and codeCityStations and cityMapReview rely on the same order to pick the stations and
 * print the maps. Stations are matched by key; cities and locations are numbered from 1 but stored
 * from index 0, so many index steps add or subtract one. Reading and mapping report errors as text
 * in `problems`, which a caller must look at before using the result, since it may be short or
 * empty.
 */
#include "tools/weather/code_cities.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

namespace ovt::weather_tool {

namespace {

// The result points into `complete`, so it is good only while that vector stays unchanged; null
// means that no station has the key.
const CompleteStation* findComplete(const std::vector<CompleteStation>& complete,
                                    const std::string& key) {
    const auto it = std::find_if(complete.begin(), complete.end(),
                                 [&](const CompleteStation& s) { return s.key == key; });
    return it == complete.end() ? nullptr : &*it;
}

// Locations count from 1, which leaves 0 free to mean that the key was not found. Callers subtract
// one to index `library` again.
int locationOf(const std::vector<LibraryStation>& library, const std::string& key) {
    for (std::size_t n = 0; n < library.size(); ++n) {
        if (library[n].key == key) return int(n + 1);
    }
    return 0;
}

// Splits at every comma, without regard to quotes. getline yields nothing after a final comma, so
// "7,ABC," gives two fields, and readCodeCities then refuses a row with an empty zone as not
// having three.
std::vector<std::string> splitCsv(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, ',')) fields.push_back(field);
    return fields;
}

}  // namespace

// Each limit belongs to the zone above it: 3999.5 gives 5 and exactly 4000 gives 6. The strings
// must match the zone column of the code-city list letter for letter, because cityMaps compares
// them as text.
std::string climateZone(float degreeDays) {
    if (degreeDays < 3000.0f) return "4";
    if (degreeDays < 4000.0f) return "5";
    if (degreeDays < 5000.0f) return "6";
    if (degreeDays < 6000.0f) return "7A";
    if (degreeDays < 7000.0f) return "7B";
    return "8";
}

std::vector<CodeCity> readCodeCities(const std::filesystem::path& file,
                                     std::vector<std::string>& problems) {
    std::ifstream in(file);
    if (!in) {
        problems.push_back(file.string() + ": cannot be read");
        return {};
    }
    std::vector<CodeCity> cities;
    std::string line;
    bool header = true;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        // In a file with CRLF line ends the carriage return can stay on the line. It must go
        // before the blank test and the header comparison, and it would otherwise end up in the
        // zone.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> fields = splitCsv(line);
        const std::string where = file.filename().string() + ":" + std::to_string(lineNumber);
        // The first line that is neither blank nor a comment is taken as the header, even when its
        // text is wrong, so it never becomes a city.
        if (header) {
            header = false;
            if (line != "code_city,station,zone") problems.push_back(where + ": unknown header");
            continue;
        }
        if (fields.size() != 3) {
            problems.push_back(where + ": not three fields");
            continue;
        }
        // atoi gives 0 for text that is no number, and the order test below then refuses it, as
        // the lowest number expected is 1.
        CodeCity city{.number = std::atoi(fields[0].c_str()), .station = fields[1], .zone = fields[2]};
        if (city.number != int(cities.size()) + 1) {
            problems.push_back(where + ": the code cities must stand in order from 1");
        }
        // A city with a wrong number is still stored, so that later rows keep their places: 1, 5,
        // 3 gives one problem, for the 5. A row without three fields is not stored, so the rows
        // after it are reported as out of order too.
        cities.push_back(city);
    }
    if (int(cities.size()) != kCodeCityCount) {
        problems.push_back(file.string() + ": " + std::to_string(cities.size()) +
                           " code cities, not " + std::to_string(kCodeCityCount));
    }
    return cities;
}

CityMaps cityMaps(const std::vector<CodeCity>& cities, const std::vector<LibraryStation>& library,
                  const std::vector<CompleteStation>& complete, std::vector<std::string>& problems) {
    CityMaps maps;
    std::vector<const CompleteStation*> cityStations;
    for (const CodeCity& city : cities) {
        const int location = locationOf(library, city.station);
        const CompleteStation* station = findComplete(complete, city.station);
        if (location == 0 || station == nullptr) {
            problems.push_back("code city " + std::to_string(city.number) + ": station " +
                               city.station + " is not a location of the library");
            // An unknown station ends the work with empty maps, since a gap would shift every
            // later city. A wrong zone, below, is only noted, so one run can report several.
            return {};
        }
        const std::string zone = climateZone(station->values[DEGDAY]);
        if (zone != city.zone) {
            problems.push_back("code city " + std::to_string(city.number) + " (" + city.station +
                               "): zone " + city.zone + ", but its " +
                               std::to_string(int(station->values[DEGDAY])) +
                               " degree-days make zone " + zone);
        }
        // Both lists grow by one entry per city, so index c means the same city in codeToHouse,
        // cityStations and `cities`.
        maps.codeToHouse.push_back(location);
        cityStations.push_back(station);
    }
    for (std::size_t n = 0; n < library.size(); ++n) {
        const CompleteStation* station = findComplete(complete, library[n].key);
        MappedLocation mapped{.location = int(n + 1),
                              .name = library[n].english,
                              .zone = climateZone(station->values[DEGDAY])};
        // The nearest code city of the same zone; the nearest of all when
        // the zone has none.
        const bool zoneHasCity = std::any_of(cities.begin(), cities.end(),
                                             [&](const CodeCity& c) { return c.zone == mapped.zone; });
        double best = std::numeric_limits<double>::max();
        for (std::size_t c = 0; c < cities.size(); ++c) {
            if (zoneHasCity && cities[c].zone != mapped.zone) continue;
            const double km = greatCircleKm(station->latitude, station->longitude,
                                            cityStations[c]->latitude, cityStations[c]->longitude);
            // The strict comparison keeps the earlier city when two are equally near. A code
            // city's own location lies 0 km from it, so no other city can be nearer.
            if (km < best) {
                best = km;
                mapped.codeCity = cities[c].number;
            }
        }
        mapped.distanceKm = best;
        maps.houseToCode.push_back(mapped);
    }
    return maps;
}

std::vector<LibraryStation> codeCityStations(const std::vector<CodeCity>& cities,
                                             const std::vector<LibraryStation>& library) {
    std::vector<LibraryStation> stations;
    for (const CodeCity& city : cities) {
        if (const int location = locationOf(library, city.station); location > 0) {
            stations.push_back(library[std::size_t(location - 1)]);
        }
    }
    return stations;
}

std::string cityMapReview(const CityMaps& maps, const std::vector<LibraryStation>& library) {
    std::string text =
        "Energy-code city maps (generated from data/energy-code/code-cities.csv)\n\n"
        "Code city to location:\n";
    // The widths in the formats are minimums: a longer name pushes its columns to the right, and
    // snprintf cuts a line that would not fit the buffer.
    char line[160];
    for (std::size_t c = 0; c < maps.codeToHouse.size(); ++c) {
        const int location = maps.codeToHouse[c];
        std::snprintf(line, sizeof line, "  %2d -> %3d  %s\n", int(c + 1), location,
                      library[std::size_t(location - 1)].english.c_str());
        text += line;
    }
    text += "\nLocation, zone, code city, distance (km):\n";
    for (const MappedLocation& m : maps.houseToCode) {
        // Goes back from code city to name in two steps: if code city 2 stands at location 15,
        // codeToHouse[1] is 15 and the name comes from library[14].
        const std::string& city = library[std::size_t(maps.codeToHouse[std::size_t(m.codeCity - 1)] - 1)].english;
        std::snprintf(line, sizeof line, "  %3d %-20s %-2s -> %2d %-20s %7.1f\n", m.location,
                      m.name.c_str(), m.zone.c_str(), m.codeCity, city.c_str(), m.distanceKm);
        text += line;
    }
    return text;
}

}  // namespace ovt::weather_tool

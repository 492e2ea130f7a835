// Writes the weather library (WTH910.DIR, WTH910.DAT) from its readable
// source, and the report of how its stations were completed; with a list of
// code cities also the energy-code library (WTHECOD.DIR, WTHECOD.DAT) and
// the review list of its city maps. Fails, listing every problem, when a
// source cannot be read or breaks its constraints.
//
//   ovt_weather SOURCE OUT REPORT [CODE_CITIES REVIEW]
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "tools/weather/generator.h"

int main(int argc, char** argv) {
    if (argc != 4 && argc != 6) {
        std::fprintf(stderr, "usage: %s SOURCE OUT REPORT [CODE_CITIES REVIEW]\n", argv[0]);
        return 2;
    }
    std::optional<ovt::weather_tool::CodeCityFiles> codeCities;
    if (argc == 6) codeCities = ovt::weather_tool::CodeCityFiles{argv[4], argv[5]};
    const std::vector<std::string> problems =
        ovt::weather_tool::generateWeatherLibrary(argv[1], argv[2], argv[3], codeCities);
    for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
    return problems.empty() ? 0 : 1;
}

// Writes the weather library (WTH910.DIR, WTH910.DAT) from its readable
// source, and the report of how its stations were completed; fails, listing
// every problem, when the source cannot be read or breaks its constraints.
//
//   ovt_weather SOURCE OUT REPORT
#include <cstdio>
#include <string>
#include <vector>

#include "tools/weather/generator.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SOURCE OUT REPORT\n", argv[0]);
        return 2;
    }
    const std::vector<std::string> problems =
        ovt::weather_tool::generateWeatherLibrary(argv[1], argv[2], argv[3]);
    for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
    return problems.empty() ? 0 : 1;
}

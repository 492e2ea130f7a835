// The weather library generator: reads the library source, completes its
// stations, computes their records with the core's routines, checks the
// constraints the source states and writes the directory, the data file and
// the completion report.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ovt::weather_tool {

// The energy-code library's list of code cities and where the review list
// of its city maps goes.
struct CodeCityFiles {
    std::filesystem::path cities;
    std::filesystem::path review;
};

// The problems found; empty when the library (WTH910.DIR and WTH910.DAT
// in `out`, and with `codeCities` WTHECOD.DIR and WTHECOD.DAT) was
// written. The report is written whenever the source could be read. Works
// in PARM and CONDAT.
std::vector<std::string> generateWeatherLibrary(const std::filesystem::path& source,
                                                const std::filesystem::path& out,
                                                const std::filesystem::path& report,
                                                const std::optional<CodeCityFiles>& codeCities = {});

}  // namespace ovt::weather_tool

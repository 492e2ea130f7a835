#include "tools/weather/generator.h"

#include <fstream>

#include "core/records/dirwth.h"
#include "core/services/startup/startup_constants.h"
#include "tools/weather/completion.h"
#include "tools/weather/completion_report.h"
#include "tools/weather/library_files.h"
#include "tools/weather/library_records.h"
#include "tools/weather/library_source.h"

namespace ovt::weather_tool {

namespace {

// The source's requirements, and the room of the directory's lists.
void checkConstraints(const LibrarySource& source, const std::vector<LibraryStation>& stations,
                      std::vector<std::string>& problems) {
    const int count = int(stations.size());
    if (count < source.fewestLocations || count > source.mostLocations) {
        problems.push_back("the library has " + std::to_string(count) + " locations, not " +
                           std::to_string(source.fewestLocations) + " to " +
                           std::to_string(source.mostLocations));
    }
    if (count > int(maxLocations)) problems.push_back("more locations than the directory holds");
    if (source.regions.size() >= regionSlots) {
        problems.push_back("more regions than the directory holds");
    }
    for (const PinnedLocation& pin : source.pinned) {
        if (pin.number < 1 || pin.number > count || stations[pin.number - 1].key != pin.key) {
            problems.push_back(pin.key + " is not location " + std::to_string(pin.number));
        }
    }
}

}  // namespace

std::vector<std::string> generateWeatherLibrary(const std::filesystem::path& source,
                                                const std::filesystem::path& out,
                                                const std::filesystem::path& report) {
    std::vector<std::string> problems;
    const LibrarySource library = readLibrarySource(source, problems);
    if (!problems.empty()) return problems;

    setStartupConstants();
    Completion completion = completeStations(library);
    const std::vector<LibraryStation> stations =
        libraryStations(completion.stations, completion.exclusions);
    checkConstraints(library, stations, problems);

    std::ofstream reportFile(report, std::ios::binary);
    reportFile << completionReport(library, completion, stations);
    if (!reportFile.flush()) problems.push_back(report.string() + ": cannot be written");

    if (problems.empty()) {
        if (const int32_t status = writeLibraryFiles(library.regions, stations, out); status != 0) {
            problems.push_back(out.string() + ": the library cannot be written, status " +
                               std::to_string(status));
        }
    }
    return problems;
}

}  // namespace ovt::weather_tool

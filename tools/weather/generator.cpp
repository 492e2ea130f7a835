/*
 * Runs the whole generation: reads the source, completes the stations, checks the counts and pins,
 * writes the report and the main library, and then, if asked, the energy-code library with its
 * review list. Every step adds its errors to one `problems` list, and the later steps go ahead
 * only while that list is empty. The caller gets the list back, and an empty one means success.
 */
#include "tools/weather/generator.h"

#include <fstream>

#include "core/records/dirwth.h"
#include "core/services/startup/startup_constants.h"
#include "tools/weather/code_cities.h"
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
    // Exactly regionSlots regions are already too many, whereas the locations may fill
    // maxLocations completely.
    if (source.regions.size() >= regionSlots) {
        problems.push_back("more regions than the directory holds");
    }
    for (const PinnedLocation& pin : source.pinned) {
        // Pins count from 1. The range tests come first so that the index is valid: with 60
        // locations, a pin at 61 is reported without reading stations[60].
        if (pin.number < 1 || pin.number > count || stations[pin.number - 1].key != pin.key) {
            problems.push_back(pin.key + " is not location " + std::to_string(pin.number));
        }
    }
}

constexpr const char* kCodeDirectoryName = "WTHECOD.DIR";
constexpr const char* kCodeDataName = "WTHECOD.DAT";

void writeText(const std::filesystem::path& file, const std::string& text,
               std::vector<std::string>& problems) {
    // Binary mode keeps the line ends as plain newlines on Windows too.
    std::ofstream out(file, std::ios::binary);
    out << text;
    // The flush pushes out buffered text so that a late write error shows here. A file that could
    // not be opened is caught as well, because the stream stays in its failed state.
    if (!out.flush()) problems.push_back(file.string() + ": cannot be written");
}

// The energy-code library of the code cities, and the review list of the
// city maps between the two libraries.
void writeCodeCityLibrary(const CodeCityFiles& files, const LibrarySource& library,
                          const Completion& completion, const std::vector<LibraryStation>& stations,
                          const std::filesystem::path& out, std::vector<std::string>& problems) {
    const std::vector<CodeCity> cities = readCodeCities(files.cities, problems);
    // This test looks at the whole list, not only at what the reading added, so the function must
    // be called with `problems` empty. It also ensures that cityMaps gets the full set of cities,
    // numbered in order.
    if (!problems.empty()) return;
    const CityMaps maps = cityMaps(cities, stations, completion.stations, problems);
    if (!problems.empty()) return;
    writeText(files.review, cityMapReview(maps, stations), problems);
    // After cityMaps has passed, every city has a location, so codeCityStations drops none and a
    // station's place in this library equals its code-city number.
    if (const int32_t status = writeLibraryFiles(library.regions, codeCityStations(cities, stations),
                                                 out, kCodeDirectoryName, kCodeDataName);
        status != 0) {
        problems.push_back(out.string() + ": the energy-code library cannot be written, status " +
                           std::to_string(status));
    }
}

}  // namespace

std::vector<std::string> generateWeatherLibrary(const std::filesystem::path& source,
                                                const std::filesystem::path& out,
                                                const std::filesystem::path& report,
                                                const std::optional<CodeCityFiles>& codeCities) {
    std::vector<std::string> problems;
    const LibrarySource library = readLibrarySource(source, problems);
    if (!problems.empty()) return problems;

    // Must come before completeStations, whose extraterrestrial radiation and degree-day
    // calculations read these constants.
    setStartupConstants();
    Completion completion = completeStations(library);
    const std::vector<LibraryStation> stations =
        libraryStations(completion.stations, completion.exclusions);
    checkConstraints(library, stations, problems);

    // Written even when the constraints have failed, so that the stations left out and their
    // reasons can be looked up. If the report itself cannot be written, the library is not written
    // either.
    writeText(report, completionReport(library, completion, stations), problems);

    if (problems.empty()) {
        if (const int32_t status = writeLibraryFiles(library.regions, stations, out,
                                                     mainDirectoryName(), mainDataName());
            status != 0) {
            problems.push_back(out.string() + ": the library cannot be written, status " +
                               std::to_string(status));
        }
    }
    // The energy-code files follow only after the main library has been written without a problem,
    // as their maps refer to its location numbers.
    if (problems.empty() && codeCities) {
        writeCodeCityLibrary(*codeCities, library, completion, stations, out, problems);
    }
    return problems;
}

}  // namespace ovt::weather_tool

/*
 * Opens structure libraries, lists what they hold and copies one record into the core's library
 * record. Listing and transfer both go through openLibrary, which turns a failed opening into a
 * message; showLibraryRecord goes on through transferLibraryRecord, which fills LIBREC1 and
 * LIBREC2, and prints from those. The opening, transfer and show functions return a failure as
 * text and an empty string for success. Library text is Windows-1252 and is converted on its way
 * to the console.
 */
#include "host/library_commands.h"

#include <cstdio>
#include <map>
#include <vector>

#include "app/structure_library/library_transfer.h"
#include "app/structure_library/structure_library.h"
#include "core/include/ovtcore.h"
#include "platform/cp1252.h"
#include "platform/paths.h"

namespace ovt::host {
namespace {

// The lookup's question on an old library, as the interactive program asks it.
const structlib::LibraryMessages kMessages{
    "ovthost", "The current Structure Default Library is an old version Library. \rConvert it to new version?"};

// Indexed by the library's own Units, 0 to 2; LibOpt(20) of a transferred record counts the same
// units from 1.
const char* const kUnitNames[] = {"metric", "imperial", "US"};

std::string shown(const std::string& text) { return platform::cp1252ToUtf8(text); }

const char* locationsWord(int32_t count) { return count == 1 ? "location" : "locations"; }

// Padding blanks must go before a file name is joined on. For an all-blank field the search gives
// npos, which plus 1 wraps to 0, so the whole text is erased and the result is empty.
std::string homeFolder() {
    std::string home(FILNAM.HOMDIR.view());
    home.erase(home.find_last_not_of(' ') + 1);
    return home;
}

}  // namespace

std::string openLibrary(const std::filesystem::path& file, structlib::StructureLibrary& library) {
    if (library.OnOpenDocument(file, kMessages)) return {};
    const std::string named = "the structure library " + file.string();
    if (library.Refusal) return named + " is refused: " + structlib::describe(*library.Refusal);
    return named + " cannot be read: it is missing, damaged or not a library";
}

// A bare "A.SLB" becomes the home folder followed by "Dat/A.SLB", so the home folder must already
// end in a slash. When no such file is found the path is still returned, so that a later failure
// can name it. A name with a slash is joined to callerFolder, and an absolute path replaces that
// folder entirely.
std::filesystem::path libraryFile(std::string_view name, const std::filesystem::path& callerFolder) {
    if (name.find_first_of("/\\") == std::string_view::npos) {
        const std::string stored = homeFolder() + "Dat/" + std::string(name);
        if (auto found = platform::resolveExisting(stored)) return *found;
        return platform::nativePath(stored);
    }
    return callerFolder / std::filesystem::path(std::string(name));
}

// The location must come in Windows-1252 bytes. The result is tested for a refusal first, then for
// zero, which means there was no record to transfer; any other value counts as success.
std::string transferLibraryRecord(const std::filesystem::path& file, const std::string& location, int32_t year) {
    structlib::StructureLibrary library(1);
    if (std::string failure = openLibrary(file, library); !failure.empty()) return failure;
    structlib::AppliedRecord applied;
    const int32_t transferred = structlib::TransferRecord(library, location, year, kMessages, applied);
    if (transferred == structlib::kTransferRefused) {
        return "the record of the structure library " + file.string() + " is refused until library-fix repairs it";
    }
    if (transferred == 0) return "the structure library " + file.string() + " holds no record to transfer";
    std::printf("Library record %s, year limit %d, for %s built in %d\n", shown(applied.AppliedRecordKey).c_str(),
                applied.AppliedRecordYear, shown(location).c_str(), year);
    return {};
}

std::string showLibrary(const std::filesystem::path& file) {
    structlib::StructureLibrary library(1);
    if (std::string failure = openLibrary(file, library); !failure.empty()) return failure;
    const int32_t units = library.Units;
    std::printf("Structure library %s: version %d, %s units, %zu records, %d %s\n", file.c_str(), library.Version,
                units >= 0 && units <= 2 ? kUnitNames[units] : "unknown", library.Records.size(), library.LocationCount,
                locationsWord(library.LocationCount));
    // Zones in the order of their first record.
    std::vector<std::string> zones;
    // The maps sort by key, so the vector beside them keeps the order in which the zones first
    // appear.
    std::map<std::string, std::vector<int32_t>> limits;
    std::map<std::string, int32_t> locations;
    for (const structlib::CLibRecord& r : library.Records) {
        if (!limits.count(r.ZoneKey)) zones.push_back(r.ZoneKey);
        limits[r.ZoneKey].push_back(r.YearLimit);
    }
    for (const structlib::CLibLocation& l : library.Locations) ++locations[l.ZoneKey];
    for (const std::string& zone : zones) {
        // A zone without locations gets a zero entry from operator[] and is printed with 0
        // locations.
        std::printf("  %-24s %3d %s, year limits", shown(zone).c_str(), locations[zone], locationsWord(locations[zone]));
        for (int32_t year : limits[zone]) std::printf(" %d", year);
        std::printf("\n");
    }
    if (locations.count(structlib::kUnassignedZone)) {
        const int32_t unassigned = locations[structlib::kUnassignedZone];
        std::printf("  %-24s %3d %s\n", structlib::kUnassignedZone, unassigned, locationsWord(unassigned));
    }
    return {};
}

std::string showLibraryRecord(const std::filesystem::path& file, const std::string& location, int32_t year) {
    // The lookup takes the name in the library's code page; one that cannot be written in it is
    // refused before the file is opened.
    const platform::Cp1252Text name = platform::utf8ToCp1252(location);
    if (name.unmapped != 0) return "the location " + location + " has no Windows-1252 form";
    if (std::string failure = transferLibraryRecord(file, name.bytes, year); !failure.empty()) return failure;
    const auto& o = LIBREC1.LibOpt;
    const auto& r = LIBREC1.LibRel;
    // The record holds its values in the library's units (metric 1, imperial 2, US 3).
    const bool metric = o(20) == 1;
    const char* const degrees = metric ? "C" : "F";
    const char* const resistance = metric ? "RSI" : "R";
    std::printf("  heating %.1f %s main floor, %.1f %s basement\n", double(r(1)), degrees, double(r(2)), degrees);
    // The precision bounds how many characters printf reads, so these fixed-width texts need no
    // terminating null.
    std::printf("  ceiling code %.10s %s %.2f, main wall code %.10s %s %.2f, door %s %.2f\n", LIBREC2.LIBSTR(1).data(),
                resistance, double(r(4)), LIBREC2.LIBSTR(3).data(), resistance, double(r(12)), resistance,
                double(r(13)));
    std::printf("  window code %.6s, air tightness %d at %.2f air changes at 50 Pa\n", LIBREC2.LIBSTR(9).data(),
                int32_t(o(15)), double(r(64)));
    std::printf("  heating fuel %d type %d, hot water fuel %d type %d, units %d\n", int32_t(o(16)), int32_t(o(17)),
                int32_t(o(18)), int32_t(o(19)), int32_t(o(20)));
    return {};
}

}  // namespace ovt::host

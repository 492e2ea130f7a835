/*
 * Builds the surroundings of a house test: generated text files, a made-up weather library on
 * disk, and the records that point to it. libraryNamed makes up the names, directoryLines lays
 * them out in fixed columns, and writeLibraryFiles stores them with a matching data file. SetUp
 * then reads the directory back through the names and units it has just set, so those steps must
 * keep their order.
 */
#include "house_fixture.h"

#include <cstdio>

#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/services/files/file_units.h"
#include "core/services/texts/text_store.h"
#include "core/services/weather/weather.h"
#include "tools/texts/generator.h"

namespace ovt::testing {
namespace {

constexpr int32_t kLocations = 80;
constexpr int32_t kRegions = 14;

// Makes the name exactly 20 characters: a shorter one is filled with blanks, a longer one loses
// its end.
std::string padded(const std::string& name) {
    std::string field = name;
    field.resize(20, ' ');
    return field;
}

// Names four to a line, as "(4A20)" reads them.
void addNames(std::vector<std::string>& lines, const std::vector<std::string>& names) {
    for (std::size_t k = 0; k < names.size(); k += 4) {
        std::string line;
        for (std::size_t j = k; j < names.size() && j < k + 4; ++j) line += padded(names[j]);
        lines.push_back(line);
    }
}

// The sections carry no labels, so only their order and the two counts in the header tell them
// apart. For 80 locations in 14 regions that is 1 header line, 4 of regions, 6 of region numbers,
// 20 of names, 4 of French regions and 20 of French names, 55 in all.
std::vector<std::string> directoryLines(const LibraryFiles& library) {
    char header[64];
    std::snprintf(header, sizeof header, "%5zu%5zu     %s", library.locations.size(),
                  library.regions.size(), library.data.c_str());
    std::vector<std::string> lines{header};
    std::vector<std::string> regions = library.regions, frenchRegions, names, frenchNames;
    for (const std::string& region : regions) frenchRegions.push_back(region + " (fr)");
    addNames(lines, regions);
    std::string numbers;
    for (std::size_t i = 0; i < library.locations.size(); ++i) {
        char number[8];
        std::snprintf(number, sizeof number, "%5d", library.locations[i].region);
        numbers += number;
        // Ends a line after 15 numbers, and also after the last location so that a short line is
        // not lost: 80 numbers make five full lines and one of 5.
        if ((i + 1) % 15 == 0 || i + 1 == library.locations.size()) {
            lines.push_back(numbers);
            numbers.clear();
        }
    }
    for (const LibraryLocation& location : library.locations) {
        names.push_back(location.name);
        frenchNames.push_back(location.frenchName);
    }
    addNames(lines, names);
    addNames(lines, frenchRegions);
    addNames(lines, frenchNames);
    return lines;
}

}  // namespace

LibraryFiles programLibrary() { return libraryNamed("Dat", "WTH910.DIR", "WTH910.DAT"); }

LibraryFiles libraryNamed(const std::string& folder, const std::string& directory,
                          const std::string& data) {
    LibraryFiles library{folder, directory, data, {}, {}};
    for (int32_t k = 1; k <= kRegions; ++k)
        library.regions.push_back("REGION " + std::to_string(k));
    // The regions are dealt out in turn starting from 1: location 14 is in region 14, 15 is in
    // region 1 again, and 72 is in region 1 + 71 % 14 = 2.
    for (int32_t i = 1; i <= kLocations; ++i) {
        const std::string name = i == 72 ? "IQALUIT" : "CITY " + std::to_string(i);
        library.locations.push_back({name, 1 + (i - 1) % kRegions, name + " (fr)"});
    }
    return library;
}

void HouseTest::SetUp() {
    WeatherTest::SetUp();
    // Taken before the assertions below, because TearDown runs even when one of them ends SetUp
    // early, and it uses this pointer unchecked.
    savedHouse_ = std::make_unique<HouseSnapshot>();

    const std::vector<std::string> problems =
        texts_tool::generateTextFiles(OVT_TEXT_SOURCES, home / "Dat", OVT_WINDOW_SOURCES);
    ASSERT_TRUE(problems.empty()) << problems.front();
    resetTextStore();
    ASSERT_EQ(load(), 1);

    writeLibraryFiles(programLibrary());
    FILNAM.OVTFIL(2).assign("WTH910.DIR");
    FILNAM.OVTFIL(4).assign("WTH910.DAT");
    FILNAM.CFGPTH.assign(pathOf("CONFIG.OVT"));
    DEVICE.LUNTAB(4) = kDirectoryUnit;
    DEVICE.LUNTAB(5) = kDataUnit;
    ASSERT_EQ(readDirectory(), 0);
    ASSERT_EQ(DIRWTH.NUMCTY, kLocations);
}

void HouseTest::TearDown() {
    // Undoes the set-up in reverse: the snapshot was taken after the base class's SetUp, so it
    // goes back before the base class cleans up.
    savedHouse_->restore();
    WeatherTest::TearDown();
}

void HouseTest::writeLibraryFiles(const LibraryFiles& library) const {
    std::string directory;
    for (const std::string& line : directoryLines(library)) directory += line + "\r\n";
    home.write(library.folder + "/" + library.directory, directory);
    std::string data;
    // Every location gets the same record, so the data file has one for each directory entry but
    // the weather does not depend on the location chosen.
    for (std::size_t i = 0; i < library.locations.size(); ++i) data += dataRecord(ottawa());
    home.write(library.folder + "/" + library.data, data);
}

std::string HouseTest::pathOf(const std::string& name) const { return (home / name).native(); }

bool HouseTest::homeHas(const std::string& name) const {
    return std::filesystem::exists(home / name);
}

}  // namespace ovt::testing

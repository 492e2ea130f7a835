// WFDIR: reads the weather directory into DIRWTH and DIRWTHC and opens the
// data file it names (layout in library_format.h).
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/services/alerts/compose.h"
#include "core/services/files/file_units.h"
#include "core/services/files/formatted_io.h"
#include "core/services/path_helpers.h"
#include "core/services/weather/kept_directory.h"
#include "core/services/weather/library_format.h"
#include "core/services/weather/weather.h"
#include "core/services/weather/weather_lines.h"
#include "platform/paths.h"

namespace ovt {

namespace {

constexpr int32_t kSearchAlternateFolders = 1;
constexpr int32_t kOpenTextLines = 4;
constexpr int32_t kOpenWeatherRecords = 5;

constexpr int32_t kDirectoryProblemMessage = 1222;
constexpr int32_t kOpenProblemMessage = 1223;
constexpr int32_t kDirectoryLoadedMessage = 1221;
constexpr int32_t kDataFileOpenedMessage = 1224;

// A count or region number of the directory that the lists cannot hold is
// reported as a number that does not fit where it is read.
constexpr int32_t kCountDoesNotFit = format::kBadNumber;
// The last region slot belongs to a user-defined station.
constexpr int32_t kMostRegions = int32_t(regionSlots) - 1;

std::string_view textOf(std::span<const char> field) { return {field.data(), field.size()}; }

template <std::size_t N, std::size_t S>
int32_t readNames(int32_t unit, Array<Chars<N>, S>& names, int32_t count) {
    std::vector<format::Target> targets;
    for (int32_t i = 1; i <= count; ++i) targets.emplace_back(names(i));
    return readFormatted(unit, weather::kNameListFormat, targets);
}

int32_t readRegionNumbers(int32_t unit, int32_t count) {
    std::vector<format::Target> targets;
    for (int32_t i = 1; i <= count; ++i) targets.emplace_back(DIRWTH.LOCREG(i));
    const int32_t status = readFormatted(unit, weather::kRegionNumberFormat, targets);
    if (status != kIoOk) return status;
    for (int32_t i = 1; i <= count; ++i) {
        if (DIRWTH.LOCREG(i) < 1 || DIRWTH.LOCREG(i) > DIRWTH.NUMREG) return kCountDoesNotFit;
    }
    return kIoOk;
}

template <std::size_t N, std::size_t S>
void fixAccents(Array<Chars<N>, S>& names, int32_t count) {
    for (int32_t i = 1; i <= count; ++i) ACCFIX(names(i).c);
}

// The data file name of the header, as a name alone: a folder in it is not
// followed, and the data file is searched like the directory.
std::string_view dataFileName(const Chars<weather::kDataFileNameLength>& field) {
    const std::string_view name = platform::namePart(trimmed(field.view()));
    return name == "." || name == ".." ? std::string_view{} : name;
}

// Reads the lists; a read that fails, or counts the lists cannot hold, leave
// no library. The data file name of the header goes to dataName.
int32_t readLists(int32_t dirUnit, Chars<weather::kDataFileNameLength>& dataName) {
    int32_t locations = 0;
    int32_t regions = 0;
    int32_t status =
        readFormatted(dirUnit, weather::kDirectoryHeaderFormat, {locations, regions, dataName});
    if (status != kIoOk) return status;
    weather::diagnostic("(2i5,a,a)", {locations, regions, "  WFDIR, NewDat--> ", dataName});
    if (locations < 0 || locations > int32_t(maxLocations) || regions < 0 ||
        regions > kMostRegions) {
        return kCountDoesNotFit;
    }
    DIRWTH.NUMCTY = locations;
    DIRWTH.NUMREG = regions;
    status = readNames(dirUnit, DIRWTHC.REGNAM, regions);
    if (status == kIoOk && locations > 0) {
        status = readRegionNumbers(dirUnit, locations);
        if (status == kIoOk) status = readNames(dirUnit, DIRWTHC.CTYNAM, locations);
    }
    return status;
}

void readFrenchLists(int32_t dirUnit) {
    const int32_t locations = DIRWTH.NUMCTY;
    const int32_t regions = DIRWTH.NUMREG;
    int32_t status = readNames(dirUnit, DIRWTHC.REGNMF, regions);
    if (status == kIoOk && locations > 0) status = readNames(dirUnit, DIRWTHC.CTYNMF, locations);
    if (status == kIoOk) {
        fixAccents(DIRWTHC.REGNMF, regions);
        fixAccents(DIRWTHC.CTYNMF, locations);
        return;
    }
    for (int32_t i = 1; i <= regions; ++i) DIRWTHC.REGNMF(i) = DIRWTHC.REGNAM(i);
    for (int32_t i = 1; i <= locations; ++i) DIRWTHC.CTYNMF(i) = DIRWTHC.CTYNAM(i);
}

// Opens the data file on dataUnit and makes sure it holds a record for
// every location.
int32_t openDataFile(int32_t dataUnit, std::span<const char> directoryFolder,
                     std::span<char> fullName) {
    std::array<char, 256> folder;
    std::copy_n(directoryFolder.begin(), std::min(folder.size(), directoryFolder.size()),
                folder.begin());
    int32_t status = 0;
    GETFIL(kSearchAlternateFolders, trimmed(FILNAM.CURFIL(4).view()), folder, fullName, status);
    if (status == 0) OPNFIL(kOpenWeatherRecords, dataUnit, textOf(fullName), status);
    if (status == 0 && DIRWTH.NUMCTY > 0) {
        std::array<std::byte, weather::kStoredBytes> lastRecord;
        status = readDirect(dataUnit, DIRWTH.NUMCTY, lastRecord);
    }
    return status;
}

void loadedDirectory(std::span<const char> fullName) {
    FILNAM.WDRPTH.assign(platform::spelledAsOnDisk(trimmed(textOf(fullName))));
    weather::diagnosticMessage(kDirectoryLoadedMessage,
                               {trimmed(textOf(fullName)), DIRWTH.NUMCTY, DIRWTH.NUMREG});
}

// Reads the directory file `fullName` into the lists, and keeps them for
// the next read of the same file; false when it cannot be read (status set,
// no library).
bool readDirectory(int32_t dirUnit, int32_t dataUnit, std::span<const char> fullName,
                   Chars<weather::kDataFileNameLength>& dataName, int32_t& status) {
    const std::optional<platform::FileStamp> stamp = weather::directoryStamp(trimmed(textOf(fullName)));
    OPNFIL(kOpenTextLines, dirUnit, textOf(fullName), status);
    if (status != 0) {
        weather::diagnosticMessage(kOpenProblemMessage,
                                   {FILNAM.CURFIL(2).view().substr(0, 12), status});
        return false;
    }
    status = readLists(dirUnit, dataName);
    if (status != kIoOk) {
        closeUnit(dirUnit);
        closeUnit(dataUnit);
        DIRWTH.NUMCTY = 0;
        return false;
    }
    loadedDirectory(fullName);
    fixAccents(DIRWTHC.REGNAM, DIRWTH.NUMREG);
    fixAccents(DIRWTHC.CTYNAM, DIRWTH.NUMCTY);
    readFrenchLists(dirUnit);
    closeUnit(dirUnit);
    if (stamp) weather::keepDirectory(trimmed(textOf(fullName)), *stamp, dataName);
    return true;
}

}  // namespace

void WFDIR(int32_t dirUnit, int32_t dataUnit, std::span<char> folder, std::span<char> fullName,
           int32_t& status) {
    const std::string_view directoryName = trimmed(FILNAM.CURFIL(2).view());
    GETFIL(kSearchAlternateFolders, directoryName, folder, fullName, status);
    if (status != 0) {
        weather::diagnosticMessage(kDirectoryProblemMessage, {directoryName, status});
        weather::diagnostic("(3a)", {" errWFDIR DrPath=", textOf(folder)});
        for (int32_t i = 1; i <= 2; ++i) {
            weather::diagnostic("(a,i1,2a)", {" AltPath(", i, ")=", FILNAM.AltPath(i)});
        }
        closeUnit(dirUnit);
        return;
    }
    weather::diagnostic("(' WFDIR, FullName = ',A)", {trimmed(textOf(fullName))});
    Chars<weather::kDataFileNameLength> dataName = blanks<weather::kDataFileNameLength>();
    if (weather::restoreKeptDirectory(trimmed(textOf(fullName)), dataName)) {
        weather::diagnostic("(2i5,a,a)", {DIRWTH.NUMCTY, DIRWTH.NUMREG, "  WFDIR, NewDat--> ", dataName});
        loadedDirectory(fullName);
        closeUnit(dirUnit);
    } else if (!readDirectory(dirUnit, dataUnit, fullName, dataName, status)) {
        return;
    }
    closeUnit(dataUnit);
    if (dataName(1) != ' ' && !dataFileName(dataName).empty()) {
        FILNAM.CURFIL(4).assign(dataFileName(dataName));
    }
    status = openDataFile(dataUnit, folder, fullName);
    if (status != 0) {
        closeUnit(dataUnit);
        DIRWTH.NUMCTY = 0;
        weather::diagnosticMessage(kOpenProblemMessage, {trimmed(FILNAM.CURFIL(4).view()), status});
        return;
    }
    FILNAM.weatherDataPath.assign(platform::spelledAsOnDisk(trimmed(textOf(fullName))));
    weather::diagnosticMessage(kDataFileOpenedMessage, {trimmed(textOf(fullName)), dataUnit});
}

}  // namespace ovt

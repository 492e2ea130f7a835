/*
 * Moves the house between two location numberings by a pair of maps and changes its file extension
 * to match. The switch to code cities saves the region and location in RAWDAT before replacing the
 * location, and the switch back reads them to restore the same place where it can. Both end in
 * finish, which traces the outcome and resets the results flag. A location outside the maps is
 * logged and kept.
 */
#include "core/runs/energy_code/mode_switch.h"

#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/energy_code.h"
#include "core/records/energy_code_city_maps.h"
#include "core/records/filnam.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"

namespace ovt::energy_code {

namespace {

// GenDes entries where the switch back keeps the region and code city it is leaving.
enum : int32_t { kRegionBeforeBack = 76, kCityBeforeBack = 77 };
constexpr int32_t kFrench = 1;

// Sets number and name together so that they agree. The location counts from 1 and must exist in
// the library in use, whose name table is read here.
void setLocation(int32_t location) {
    RAWDAT.WTHRF = int16_t(location);
    RAWCHR.WTHCTY = DIRWTHC.CTYNAM(std::size_t(location));
}

void clearLocation() {
    RAWDAT.WTHRF = 0;
    RAWCHR.WTHCTY.blank();
}

// Option flags outside 1..3 become 1.
void correctOptions() {
    for (auto& option : ECODEA.ECOPT.v) {
        if (option < 1 || option > 3) option = 1;
    }
}

// HFILE1 with the extension, or nothing when its name has no extension.
bool renameHouseFile(const std::string& extension) {
    // Also false when the extension is already right, so the callers then leave their second file
    // name alone. The comparison is case-sensitive: "house.ecd" still becomes "house.ECD".
    const std::string path(trimmed(FILNAM.HFILE1.view()));
    const std::string renamed = withExtension(path, extension);
    if (renamed == path) return false;
    FILNAM.HFILE1.assign(renamed);
    return true;
}

// Whether the switch to code numbering brought the house to code city
// `city` from a location of the main library: a round trip puts it back
// there, where the map would give every house of the city one location.
bool cameFromLocationOf(int32_t city) {
    // The range tests must come before the map lookup, since a saved location of 0 would index
    // below its start. If another code city was chosen meanwhile, the map no longer gives that
    // city and the saved location is not used.
    const int32_t location = RAWDAT.locationBeforeCodeCity();
    return location >= 1 && location <= kMainLibraryLocations && location <= DIRWTH.NUMCTY &&
           kHouseToCodeCity[std::size_t(location - 1)] == city;
}

void finish() {
    const int32_t location = RAWDAT.WTHRF;
    const bool french = DEVICE.IODFLT(6) == kFrench && location >= 1 && location <= DIRWTH.NUMCTY;
    const std::string name(french ? DIRWTHC.CTYNMF(std::size_t(location)).view() : RAWCHR.WTHCTY.view());
    ROUTSTR(composeLine("(a,i5,2x,a,2i5)", {" Mode switch ", location, name, int32_t(RAWDAT.WTHREG),
                                             int32_t(DIRWTH.NUMREG)}));
    // Reset on every switch, even when the location stayed the same.
    RAWDAT.resultsFlag() = 0;
    RAWDAT.GenDat(57) = 0.0f;
}

}  // namespace

// For example, "runs/house.v2.HDF" becomes "runs/house.v2.ECD", while "runs/a.b/house" is
// unchanged because its last dot lies before the start of the name.
std::string withExtension(const std::string& path, const std::string& extension) {
    const std::size_t separator = path.find_last_of("/\\");
    const std::size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || dot <= nameStart) return path;
    return path.substr(0, dot + 1) + extension;
}

void switchToCodeCities() {
    RAWDAT.regionBeforeCodeCity() = RAWDAT.WTHREG;
    RAWDAT.locationBeforeCodeCity() = RAWDAT.WTHRF;
    const int32_t location = RAWDAT.WTHRF;
    if (location < 1) {
        ECODEC.cityName = FILNAM.ALTWTH();
        clearLocation();
    } else {
        // The name has to be copied before setLocation overwrites WTHCTY with the code city's.
        ECODEC.cityName.assign(RAWCHR.WTHCTY.view());
        if (location <= kMainLibraryLocations) {
            setLocation(kHouseToCodeCity[std::size_t(location - 1)]);
        } else {
            ROUTSTR(composeLine("(a,i5,a)", {" Mode switch: location", location, " lies outside the city map"}));
        }
    }
    correctOptions();
    if (renameHouseFile("ECD")) FILNAM.ECFILE() = FILNAM.HFILE1;
    finish();
}

void switchToHouseLocations() {
    RAWDAT.GenDes(kRegionBeforeBack) = RAWDAT.WTHREG;
    RAWDAT.GenDes(kCityBeforeBack) = RAWDAT.WTHRF;
    const int32_t city = RAWDAT.WTHRF;
    if (city < 1) {
        clearLocation();
    } else if (cameFromLocationOf(city)) {
        setLocation(RAWDAT.locationBeforeCodeCity());
        RAWDAT.WTHREG = RAWDAT.regionBeforeCodeCity();
    } else if (city <= kCodeCityLocations) {
        // The saved region belongs to another location in this case, so the region is taken from
        // the library for the mapped one.
        const int32_t location = kCodeCityToHouse[std::size_t(city - 1)];
        setLocation(location);
        RAWDAT.WTHREG = int16_t(DIRWTH.LOCREG(std::size_t(location)).get());
    } else {
        ROUTSTR(composeLine("(a,i5,a)", {" Mode switch: code city", city, " lies outside the city map"}));
    }
    if (renameHouseFile("HDF")) FILNAM.LSTHSE = FILNAM.HFILE1;
    finish();
}

}  // namespace ovt::energy_code

// The load operation of HSEHND: read the house file, then bring the loaded
// house into line with the program's libraries.
#include <string>

#include "core/calc/air/as_operated.h"
#include "core/codes/interior_wall_details.h"
#include "core/house/handler_steps.h"
#include "core/house/house_file_handler.h"
#include "core/house/house_load.h"
#include "core/house/keep_user_codes.h"
#include "core/house/stored_paths.h"
#include "core/house/weather_mapping.h"
#include "core/include/rate_picks_in_use.h"
#include "core/quickentry/ceiling_height_check.h"
#include "core/records/caldat.h"
#include "core/records/codat.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/qem001.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/files/file_units.h"
#include "core/services/format/format.h"
#include "core/services/fuel/fuel_load.h"
#include "core/services/fuel/rate_picks.h"
#include "core/services/fuel/rate_setup.h"
#include "core/services/path_helpers.h"
#include "core/services/text_helpers.h"
#include "core/services/texts/text_store.h"
#include "core/services/units/units.h"
#include "core/services/weather/weather.h"
#include "platform/paths.h"

namespace ovt {
namespace {

constexpr int kHouseChannel = 6;    // LUNTAB entry of the house-file unit
constexpr int32_t kOpenBinary = 1;  // OPNFIL mode
constexpr int32_t kUnreadableAlert = 112;
constexpr int32_t kMissingWeatherLibraryAlert = 9113;
constexpr int32_t kLocationRenamedAlert = 179;
constexpr int32_t kLocationRenamedMessage = 1039;
constexpr int32_t kCostFileDroppedMessage = 1079;
constexpr int32_t kLocationNamedMessage = 1080;
// IODFLT(11) when the house wizard suppressed the fuel library.
constexpr int32_t kFuelSuppressedByWizard = 234;
// Files of this version keep their fuel-rate picks as they are.
constexpr int32_t kVersionWithPicks = 606;
// Files tagged below this edition are reported with the diagnostics on.
constexpr float kFirstCurrentEdition = 2.51f;
constexpr std::string_view kRetiredCostFile = ".CST";
constexpr int32_t kLibraryStation = 1;  // LODWTH ops
constexpr int32_t kUserStation = 2;

void showAndRoute(const std::string& line) {
    COREMB(line);
    ROUTSTR(line);
}

// A failure the reader did not report itself: a read error, a file that
// ends too soon, or a house made with a weather library this machine does
// not have (named to the user: the file itself is sound).
void reportUnreadable(int32_t status, const house::HouseRead& read) {
    if (status <= 0 && status != kIoEndOfFile) return;
    int32_t answer = 0;
    if (status == kWeatherLibraryUnavailable) {
        REPTCHC.MSGTXT.assign(read.unavailableWeatherLibrary);
        ALERT(kMissingWeatherLibraryAlert, -kAlertOk, answer);
        return;
    }
    ALERT(kUnreadableAlert, kAlertOk, answer);
}

void reportOlderEdition() {
    if (DEVICE.IODFLT(23) != kInteractiveProgram) return;
    float edition = 0.0f;
    if (format::read(FILNAM.OSNAME.view(), "(f5.1)", {edition}) != format::kOk) return;
    if (edition < kFirstCurrentEdition && diagnosticsOn()) {
        showAndRoute(composeLine(
            "(2a,2i10)", {"File read, Ver=", FILNAM.OSNAME, DEVICE.IVERRD, DEVICE.IODFLT(23)}));
    }
}

void checkLoadedHouse() {
    SETIWD();
    CHECK_AS_OP();
    if (DEVICE.IODFLT(23) == kInteractiveProgram && QEM001.QemOpt(63) <= 0) return;
    float height = 0.0f;
    int32_t ok = 1;
    CHECK_CEILING_HT(1, QEM001.QemRel(241), height, ok);
    if (ok == 0) RAWDAT.BLDGHT() = height;
}

// The house's folder becomes the third search folder, so that files kept
// beside the house are found.
void rememberHouseFolder() {
    SPLPTH(FILNAM.HFILE1, FILNAM.HOMPTH, FILNAM.HFILN);
    FILNAM.AltPath(3) = FILNAM.HOMPTH;
}

// The fuel-cost file named in the house: where the house says, else found
// by its name beside the house or in the alternate folders, else handed
// over as a bare name for the fuel-cost reader to search.
Chars<256> costFileToLoad(const Chars<256>& houseFile) {
    Chars<256> found;
    if (!findCostFile(FUELC02.FCFiln.view(), houseFile.view(), found)) {
        found.assign(platform::namePart(trimmed(FUELC02.FCFiln.view())));
    }
    return found;
}

// A core-only host drops a .CST file it cannot use; one it finds is the
// house's own rates, which its calculations and comparisons keep.
bool costFileDropped(const Chars<256>& houseFile) {
    Chars<256> found;
    return DEVICE.IODFLT(23) == kPlainHost && RAWDAT.GenDes(86) > 0 &&
           FUELC02.FCFiln.view().find(kRetiredCostFile) != std::string_view::npos &&
           !findCostFile(FUELC02.FCFiln.view(), houseFile.view(), found);
}

// The picks of the fuel-cost table just loaded, from the ids the file kept.
// A house priced from its quick-entry picks, one for the year, also kept
// them as the blocks' places, which tell apart blocks of a fuel that share
// an id: its picks follow their blocks from there. Answers the rate
// periods, 0 when the rates were dropped.
int32_t picksFromKeptIds(int32_t rows) {
    if (RAWDAT.GenDes(86) <= 0 || rows != 1 || ratePicksInUse(houseRatePicks()) == FuelRatePicks{}) {
        FRLOAD(kIdsToPicks, rows);
        return rows;
    }
    PickedBlockIds kept;
    for (int32_t k = 1; k <= kFuelTypes; ++k) kept[std::size_t(k - 1)] = FRSelID(k, 1);
    return followPickedBlocks(kept) == 0 ? 0 : rows;
}

void reloadFuelRates(const Chars<256>& houseFile) {
    Fuelc01Record& fuel = FUELC01;
    Chars<256>& costFile = FUELC02.FCFiln;
    int32_t rows = RAWDAT.GenDes(21);
    if (fuel.FRSet != 0 && DEVICE.IODFLT(11) == kFuelSuppressedByWizard) {
        ROUTSTR("FuelLD suppressed by Wizard");
        fuel.FRSet = 0;
    }
    if (costFileDropped(houseFile)) {
        showAndRoute(composeLine(messageText(kCostFileDroppedMessage), {trimmed(costFile.view())}));
        costFile.blank();
        fuel.FCFLdd = fuel.FRSet = fuel.FCCalc = 0;
        rows = 0;
    }
    if (fuel.FRSet != 0 && costFile(1) != ' ' && costFile(1) != '\0' && fuel.FCCalc != 0) {
        Chars<256> name = costFileToLoad(houseFile);
        int32_t loaded = 0;
        FuelLD(name, DEVICE.IODFLT(7) != 0 ? 1 : 0, loaded);
        fuel.FCFLdd = int16_t(loaded);
        if (loaded != 0 && rows > 0) {
            costFile = FILNAM.HFILE1;
            FILNAM.FCPTH = FILNAM.HFILE1;
            if (DEVICE.IVERRD != kVersionWithPicks) rows = picksFromKeptIds(rows);
        } else {
            costFile.blank();
        }
    }
    RAWDAT.GenDes(21) = int16_t(rows);
    if (rows < 1) fuel.FRSet = 0;
}

// The library's name of the location, in the user's language.
std::string_view libraryName(int32_t location) {
    const bool french = DEVICE.IODFLT(6) == 1 && location > 0 && location <= int32_t(maxLocations);
    return (french ? DIRWTHC.CTYNMF(location) : RAWCHR.WTHCTY).view();
}

void reloadWeather() {
    I2& location = RAWDAT.WTHRF;
    int32_t mode = kLibraryStation;
    if (location < 0) {
        mode = kUserStation;
        FILNAM.HFILE1 = FILNAM.WTHPTH;
    } else if (trimmed(RAWCHR.WTHCTY.view()).empty() && location > 0 && location <= DIRWTH.NUMCTY) {
        RAWCHR.WTHCTY = DIRWTHC.CTYNAM(location);
        RAWDAT.WTHREG = int16_t(DIRWTH.LOCREG(location));
        showAndRoute(composeLine(messageText(kLocationNamedMessage), {int32_t(location)}));
    }
    const Chars<20> stored = RAWCHR.WTHCTY;
    int32_t status = 0;
    LODWTH(mode, status);
    if (mode == kLibraryStation && stored.view() != RAWCHR.WTHCTY.view()) {
        const std::string line = composeLine(messageText(kLocationRenamedMessage),
                                             {stored.view(), libraryName(location)});
        REPTCHC.MSGTXT.assign(trimmed(line));
        int32_t answer = 0;
        ALERT(kLocationRenamedAlert, -kAlertOk, answer);
        status = 1;
    }
    if (status != 0) location = 0;
}

}  // namespace

void loadHouse(int32_t& success, int32_t& status) {
    const int32_t unit = DEVICE.LUNTAB(kHouseChannel);
    OPNFIL(kOpenBinary, unit, trimmed(FILNAM.HFILE1.view()), status);
    if (status == kIoOk) {
        const bool keep = DEVICE.IODFLT(35) != 0 || DEVICE.IODFLT(40) != 0;
        if (keep) KEEPUDC(-1);
        house::HouseRead read;
        house::loadHouseFile(unit, status, read);
        const Chars<256> houseFile = FILNAM.HFILE1;
        closeUnit(unit);
        if (status == kIoOk) {
            success = 1;
            FUELC01.FCFLdd = 0;
            if (keep) KEEPUDC(CALDAT.UWNUM);
            reportOlderEdition();
            checkLoadedHouse();
            rememberHouseFolder();
            METSET(RAWCHR.IUNITS(1) == 'M' ? 1 : 0, RAWCHR.IUNITS.view());
            reloadFuelRates(houseFile);
            reloadWeather();
            FILNAM.HFILE1 = houseFile;
        } else {
            reportUnreadable(status, read);
        }
    } else {
        closeUnit(unit);
    }
    if (diagnosticsOn()) {
        ROUTSTR(composeLine("(a,2i9,2a)", {"HseHnd: End of File Load ", status, CODAT1.nUsrCod,
                                           "   File=", trimmed(FILNAM.HFILE1.view())}));
    }
}

}  // namespace ovt

/*
 * Finds which column of the energy-code tables applies to the house in a given city, and which
 * table entries apply to each checked foundation. houseColumn drives the work: it corrects the
 * fuel, derives the fuel case for the column lookup, then classifies the foundations from their
 * kind, switches and radiant heating. Inputs come from shared records, and correctedFuel may write
 * one of them. LocECode hands the result to callers as a flat array, while PCTDIF separately
 * judges a percentage difference.
 */
#include "core/codes/energy_code/location_column.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/records/bsmt96.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/energy_code.h"
#include "core/records/filnam.h"
#include "core/records/foundation_kinds.h"
#include "core/records/heating_entries.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"

namespace ovt::energy_code {

namespace {

constexpr int32_t kRadiantSwitchOn = 2;
constexpr float kRadiantThreshold = 0.001f;
constexpr std::array<int32_t, 5> kRadiantValue = {319, 323, 327, 331, 339};  // GenDat by place
constexpr int32_t kSystemType = 323;                                          // GenDes
constexpr std::string_view kCodeLibrary = "WTHECOD.DIR";
constexpr int32_t kParameterSlots = 256;  // sets of PARM.PRMFLG

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char x, char y) { return std::toupper(static_cast<unsigned char>(x)) ==
                                                  std::toupper(static_cast<unsigned char>(y)); });
}

// The file-name part of a path written with either separator.
std::string_view fileNamePart(std::string_view path) {
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

// iFloor packs two choices into 1..4 for slabs, crawl spaces and basements with switch 4 at 0:
// radiant floors take 1 or 2, others 3 or 4. A non-radiant floor with switch 1 at 0 has position
// 2, hence 2 + 2 = 4. Other basements use switch 5 instead of the position. A kind matching no
// branch keeps the default nameCase.
FoundationCase classify(int32_t f, int32_t fuel) {
    FoundationCase c;
    c.iFuel = fuel;
    const int32_t kind = BSMT96.iFndatn(f, 1);
    const int32_t position = foundationSwitch(f, 1) == 1 ? 1 : 2;
    if (kind >= kSlabOnGrade && kind <= kOpenCrawlSpace) {
        const bool radiant = kind == kSlabOnGrade ? radiantIn(kRadiantSlabs) : radiantIn(kRadiantCrawlFloors);
        c.iFloor = (radiant ? 0 : 2) + position;
        c.inPlace = foundationSwitch(f, 2) + 1;
        c.nameCase = 3;
    } else if (isBasement(kind) && foundationSwitch(f, 4) == 0) {
        c.iFloor = (radiantIn(kRadiantBasementFloors) ? 0 : 2) + position;
        c.inPlace = foundationSwitch(f, 2) + 1;
        c.nameCase = 1;
    } else if (isBasement(kind)) {
        c.inPlace = foundationSwitch(f, 2) + 1;
        c.iFloor = radiantIn(kRadiantBasementFloors) ? 1 : foundationSwitch(f, 5) == 1 ? 4 : 3;
        c.nameCase = 2;
    }
    return c;
}

// A column the four-column tables cannot hold (5) sends a fuel without a
// configuration name to the fuel-7 entries.
void fallBackToFuelSeven(int32_t iWth, FoundationCase& c) {
    if (c.iFloor < 1 || c.iFloor > 4 || c.inPlace < 1 || c.inPlace > 2) return;
    // City 2 has its own name table, without a city index and with two name cases, so case 3 is
    // read as case 2.
    const Chars<8>& name = iWth == 2 ? ECODEC.ecAltName(c.iFloor, c.iFuel, c.inPlace, std::min(c.nameCase, 2))
                                     : ECODEC.ecFndName(iWth, c.iFloor, c.iFuel, c.inPlace, c.nameCase);
    if (name.view() == "        ") c.iFuel = 7;
}

}  // namespace

bool radiantIn(RadiantPlace place) {
    return RAWDAT.GenDes(62) == kRadiantSwitchOn &&
           RAWDAT.GenDat(std::size_t(kRadiantValue[std::size_t(place - 1)])) > kRadiantThreshold;
}

int32_t foundationSwitch(int32_t foundation, int32_t k) {
    // A set number below 1 reads set 1. One above 256 lies outside PRMFLG and gives 0 for every
    // switch, which classify turns into position 2 and inPlace 1.
    const int32_t set = std::max<int32_t>(BSMT96.iFndatn(foundation, 11), 1);
    return set <= kParameterSlots ? PARM.PRMFLG(set, k).get() : 0;
}

bool tablesLoaded() { return DEVICE.IODFLT(15) == 1; }

int32_t codeCitiesInUse() {
    if (!tablesLoaded()) return 0;
    if (!sameNameIgnoringCase(fileNamePart(trimmed(FILNAM.WTHDIR().view())), kCodeLibrary)) return 0;
    // Capped at the tables' city count, so a city number accepted against this result can index
    // them.
    return std::min<int32_t>(DIRWTH.NUMCTY, kCodeCities);
}

// A fuel outside 1..5 becomes 1 in the house record itself, not just in the returned value, so
// later readers of SpcFuel see the correction.
int32_t correctedFuel() {
    int32_t fuel = RAWDAT.SpcFuel();
    if (fuel < 1 || fuel > 5) {
        fuel = 1;
        RAWDAT.SpcFuel() = int16_t(fuel);
    }
    return fuel;
}

int32_t fuelCase(int32_t fuel) {
    if (isFuelFiredHeatPump(fuel, RAWDAT.GenDes(kSystemType))) return kHeatPumpFuelCase;
    if (RAWCHR.HTPUMP(1) == 'Y') return kHeatPumpFuelCase;
    return fuel;
}

HouseColumn houseColumn(int32_t iWth) {
    HouseColumn column;
    const int32_t fuel = correctedFuel();
    // The heat-pump case only selects the column; the foundations below are classified with the
    // plain fuel.
    const int32_t j = fuelCase(fuel);
    const bool codeCity = iWth >= 1 && iWth <= codeCitiesInUse();
    if (codeCity) column.LocCol = ECODEA.ecFuelCol(j, iWth);
    if (diagnosticsOn()) {
        ROUTSTR(composeLine("(a,6i5)", {"LocECode : Wth, fuel,j, LocCol=", iWth, fuel, j, column.LocCol}));
    }
    for (int32_t f = 1; f <= kCheckedFoundations; ++f) {
        FoundationCase& c = column.foundations[std::size_t(f - 1)];
        c = classify(f, fuel);
        if (codeCity && c.nameCase > 0 && column.LocCol == 5) fallBackToFuelSeven(iWth, c);
    }
    return column;
}

}  // namespace ovt::energy_code

// cases is filled in four consecutive blocks of kCheckedFoundations values: fuel, inPlace, floor,
// then zeros. The caller must provide room for all four.
void LocECode(const int32_t& iWth, int32_t& LocCol, int32_t* cases) {
    const ovt::energy_code::HouseColumn column = ovt::energy_code::houseColumn(iWth);
    LocCol = column.LocCol;
    constexpr int32_t rows = ovt::energy_code::kCheckedFoundations;
    for (int32_t f = 0; f < rows; ++f) {
        const ovt::energy_code::FoundationCase& c = column.foundations[std::size_t(f)];
        cases[f] = c.iFuel;
        cases[rows + f] = c.inPlace;
        cases[2 * rows + f] = c.iFloor;
        cases[3 * rows + f] = 0;
    }
}

// Returns the difference in percent of the reference. The verdict is 1 for a reference near zero,
// which would spoil the division, 2 when the value exceeds the reference (sense 0) or falls short
// of it (other senses) by more than 0.01 %, else 3. For 110 against 100 the result is 10: verdict
// 2 with sense 0, 3 with sense 1.
float PCTDIF(const float& value, const float& reference, int32_t& verdict, const int32_t& sense) {
    if (std::fabs(reference) < 0.0001f) {
        verdict = 1;
        return 0.0f;
    }
    const float result = 100.0f * (value - reference) / reference;
    verdict = 3;
    if (sense == 0 ? result > 0.01f : result < -0.01f) verdict = 2;
    return result;
}

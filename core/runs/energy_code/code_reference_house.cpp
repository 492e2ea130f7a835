#include "core/runs/energy_code/code_reference_house.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "core/codes/energy_code/code_ventilation.h"
#include "core/codes/energy_code/location_column.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/coolcm.h"
#include "core/records/dirwth.h"
#include "core/records/energy_code.h"
#include "core/records/foundation_kinds.h"
#include "core/records/fuelc.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "core/runs/energy_code/envelope_checks.h"
#include "core/runs/energy_code/rating_reference_house.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/message_boxes.h"

namespace ovt::energy_code {

namespace {

constexpr int32_t kCeilings = 1;
constexpr int32_t kMainWalls = 2;
constexpr int32_t kDoors = 3;
constexpr int32_t kExposedFloors = 4;
constexpr int32_t kWindowGroups = 8;
constexpr int32_t kEntries = 64;
constexpr int32_t kComponentKinds = 13;  // of ecRSI
constexpr int32_t kWallKind = 3;
enum GlazingKind : int32_t { kOrdinaryGlazing = 8, kBetterGlazing = 9 };
enum FoundationPart : int32_t { kWalls = 1, kFloor = 2 };
constexpr int32_t kSlabOrCrawlCase = 3;

constexpr float kSetPoint = 20.0f;           // main floors and basement, °C
constexpr float kMostSkylights = 0.02f;      // of the ceiling area
constexpr float kSkylightMostRsi = 0.29411f;
constexpr float kRadiantCeilingFactor = 1.2f;
constexpr float kUnsetFloorRsi = 0.204f;
constexpr float kDoorU = 1.2f, kLeastDoorU = 1.2f, kMostDoorU = 2.6f;  // W/(m2 K)
constexpr float kLeastDoorRsi = 0.01f;
constexpr float kSlabDeduction = 0.173f;
constexpr std::string_view kNoConfiguration = "xxxxxxxx";
constexpr std::string_view kDebugReference = "KOLMARDB  ";

bool lastPassRefused = false;

int32_t entries(int32_t k) { return std::clamp<int32_t>(RAWDAT.NCOMP(k), 0, kEntries); }
bool skylight(int32_t g, int32_t j) { return SUMMR1.WHSTYP(g, j) == kCeilings; }
bool inTable(int32_t kind) { return kind >= 1 && kind <= kComponentKinds; }

// One call's code city and column.
struct CodeHouse {
    int32_t iWth = 0;
    bool cityTwo = false;
    HouseColumn column;

    // The required RSI of a component kind (for windows, their rating).
    float rsi(int32_t kind) const { return ECODEA.ecRSI(column.LocCol, kind, iWth); }
    bool usable() const { return column.LocCol >= 1 && column.LocCol <= 4 && iWth >= 1 && iWth <= kCodeCities; }
};

// The operating conditions both houses are calculated under, first part.
void standardiseOperation() {
    RawdatRecord& r = RAWDAT;
    r.GenDes(18) = 1;
    r.GenDes(19) = 2;
    r.GenDes(22) = r.SpcFuel() == 1 && r.GenDes(323) == 1 ? 1 : 2;
    RAWCHR.FUELCI.assign("N");
    FUELC01.FRSet = 0;
    FUELC01.FCCalc = 0;
    FUELC01.FCVALID = 0;
    r.GenDes(5) = 1;
    r.TMAIN = kSetPoint;
    r.TBSMNT = kSetPoint;
    r.value47254 = 3.5f;
    r.GenDes(15) = 2;
    CALDAT.EffMF = 1.0f;
}

// Reference glazing by the code's window rating T of each glazing kind.
void setCodeGlazing(const CodeHouse& house, const WindowRatios& ratios) {
    for (int32_t g = 1; g <= kWindowGroups; ++g) {
        for (int32_t j = 1; j <= entries(17 + g); ++j) {
            const bool better = betterGlazing(RAWCHR.WndCod(g, j).view());
            const float T = house.rsi(better ? kBetterGlazing : kOrdinaryGlazing);
            const float u = better ? 2.05f - (T + 10.0f) / 22.0f : 1.45f - T / 22.0f;
            float rsi = 1.0f / std::max(u, 0.01f);
            if (skylight(g, j) && ratios.skylights < kMostSkylights) rsi = std::min(rsi, kSkylightMostRsi);
            CALDAT.ELANET(17 + g, j) = rsi;
            RAWDAT.WINSHG(g, j) = better ? 0.62f : 0.45f;
        }
    }
}

// Ceilings, main walls and exposed floors at the requirement of the kind
// the check found, a kind the check did not set keeping the design value;
// the floor headers at the walls' requirement.
void setCodeEnvelope(const CodeHouse& house) {
    for (int32_t j = 1; j <= entries(kCeilings); ++j) {
        const int32_t kind = ECODEA.ECRES(1, j);
        if (!inTable(kind)) continue;
        CALDAT.ELANET(kCeilings, j) = house.rsi(kind) * (ECODEA.ECRES(3, j) > 0 ? kRadiantCeilingFactor : 1.0f);
    }
    for (int32_t j = 1; j <= entries(kMainWalls); ++j) {
        if (ECODEA.ECRES(2, j) > 0) CALDAT.ELANET(kMainWalls, j) = house.rsi(kWallKind);
    }
    setReferenceHeaders(house.rsi(kWallKind));
    for (int32_t j = 1; j <= entries(kExposedFloors); ++j) {
        const int32_t kind = ECODEA.ECRES(4, j);
        CALDAT.ELANET(kExposedFloors, j) = inTable(kind) ? house.rsi(kind) : kUnsetFloorRsi;
    }
}

// Every door at U 1.2 but the one of least resistance, which keeps its own
// U within 1.2..2.6; a door below RSI 0.01 is taken at 0.01.
void setCodeDoors() {
    const int32_t doors = entries(kDoors);
    if (doors == 0) return;
    int32_t least = 0;
    float leastRsi = 999.0f;
    for (int32_t j = 1; j <= doors; ++j) {
        if (CALDAT.ELANET(kDoors, j) < leastRsi) {
            leastRsi = CALDAT.ELANET(kDoors, j);
            least = j;
        }
    }
    if (least == 0) return;
    if (leastRsi < kLeastDoorRsi) {
        COREMB(composeLine("(a,i3,a)", {"The insulation value of Door #", least,
                                        " is less than 0.01.  The interface should not allow this to occur. "
                                        "Assuming RSI = 0.01"}));
        CALDAT.ELANET(kDoors, least) = kLeastDoorRsi;
    }
    for (int32_t j = 1; j <= doors; ++j) {
        const float u = j == least ? std::clamp(1.0f / CALDAT.ELANET(kDoors, j), kLeastDoorU, kMostDoorU) : kDoorU;
        CALDAT.ELANET(kDoors, j) = 1.0f / u;
    }
}

bool indexesInTables(const FoundationCase& c) {
    return c.iFloor >= 1 && c.iFloor <= 4 && c.iFuel >= 1 && c.iFuel <= 7 && c.inPlace >= 1 && c.inPlace <= 2;
}

// The configuration name the code gives foundation i.
std::string_view configurationName(const CodeHouse& house, int32_t i, const FoundationCase& c, bool cityTwoRule) {
    const int32_t type = BSMT96.iFndatn(i, 1);
    if (!indexesInTables(c) || type < kBasement || type > kWalkoutBasement) return kNoConfiguration;
    if (isBasement(type)) {
        // case 1 for a basement of switch 4 = 0, else 2
        const int32_t nameCase = std::clamp(c.nameCase, 1, 2);
        return cityTwoRule ? ECODEC.ecAltName(c.iFloor, c.iFuel, c.inPlace, nameCase).view()
                           : ECODEC.ecFndName(house.iWth, c.iFloor, c.iFuel, c.inPlace, nameCase).view();
    }
    return ECODEC.ecFndName(house.iWth, c.iFloor, c.iFuel, c.inPlace, kSlabOrCrawlCase).view();
}

// The configuration set of that name, or 0.
int32_t configurationSet(std::string_view name) {
    const int32_t sets = std::clamp<int32_t>(DIRWTH.NPARM, 0, 256);
    for (int32_t s = 1; s <= sets; ++s) {
        if (PARMCH.PRMNAM(std::size_t(s)).view() == name) return s;
    }
    return 0;
}

float slabFloor(const CodeHouse& house, const FoundationCase& c) {
    return std::max(0.0f, ECODEA.ecFnd3(house.iWth, c.iFloor, c.iFuel, c.inPlace, kWalls) - kSlabDeduction);
}

// The switches of a foundation's configuration set as the house gave it,
// before the reference house names its own set.
struct FoundationSwitches {
    bool cityTwoRule = false;  // switch 3 is 1 at code city 2
    bool wallTable2 = false;   // switch 4
    bool floorTable2 = false;  // switch 5
};

// A basement's floor and wall insulation from the first or second table by
// its switches (the alternative tables under the city-2 rule), less the
// deduction of that table.
void setCodeBasement(const CodeHouse& house, int32_t i, const FoundationCase& c, const FoundationSwitches& sw) {
    const bool cityTwoRule = sw.cityTwoRule;
    auto part = [&](FoundationPart p, bool on, float deductionOn, float deductionOff) {
        const float base = cityTwoRule ? float((on ? ECODEA.ecAltFnd2 : ECODEA.ecAltFnd1)(c.iFloor, c.iFuel, c.inPlace, p))
                                       : float((on ? ECODEA.ecFnd2 : ECODEA.ecFnd1)(house.iWth, c.iFloor, c.iFuel,
                                                                                   c.inPlace, p));
        return std::max(0.0f, base - (on ? deductionOn : deductionOff));
    };
    BSMT96.floorRsi(std::size_t(i)) = part(kFloor, sw.floorTable2, 0.012f, kSlabDeduction);
    BSMT96C.FndCfgCode(std::size_t(i)).assign("00000");
    BSMT96.wallInsulationRsi(std::size_t(i)) = part(kWalls, sw.wallTable2, 0.006f, 0.346f);
    BSMT96C.FndBsmCode(std::size_t(i)).assign("0000000");
}

// A crawl space's floor at the slab requirement, its walls and the floor
// above at the requirement of the kind the check found; a part whose kind
// the check did not set keeps its design value and code.
void setCodeCrawlSpace(const CodeHouse& house, int32_t i, const FoundationCase& c) {
    const std::size_t f = std::size_t(i);
    BSMT96.floorRsi(f) = slabFloor(house, c);
    BSMT96C.FndCfgCode(f).assign("00000");
    if (const int32_t kind = ECODEA.ECRES(4 + i, 2); inTable(kind)) {
        BSMT96.wallInsulationRsi(f) = house.rsi(kind);
        BSMT96C.FndCrwCode(f).assign("0000000000");
    }
    if (const int32_t kind = ECODEA.ECRES(4 + i, 3); inTable(kind)) {
        BSMT96.floorAboveRsi(f) = house.rsi(kind);
        BSMT96C.FndFlrCode(f).assign("0000000000");
    }
}

// The first six foundations at the code's values, each with the
// configuration set the code names; false, with its box, when a set of that
// name is missing.
bool setCodeFoundations(const CodeHouse& house) {
    for (int32_t i = 1; i <= kCheckedFoundations; ++i) {
        const int32_t type = BSMT96.iFndatn(i, 1);
        const FoundationCase& c = house.column.foundations[std::size_t(i - 1)];
        const FoundationSwitches sw{house.cityTwo && foundationSwitch(i, 3) == 1, foundationSwitch(i, 4) != 0,
                                    foundationSwitch(i, 5) != 0};
        const std::string name(configurationName(house, i, c, sw.cityTwoRule));
        const int32_t set = configurationSet(name);
        if (set == 0 && type > 1) {
            COREMB(composeLine("(6i5,2x,a,a,a)", {i, type, house.iWth, c.iFloor, c.iFuel, c.inPlace,
                                                  "SETECD unable to match Foundation Code =", name,
                                                  "<---Boo: (The tables do not allow this selection ? Nov 25/99)"}));
            return false;
        }
        // A walkout stays as designed, its configuration set too: the
        // foundations are correlated again for the reference.
        if (type != kWalkoutBasement) BSMT96.iFndatn(i, 11) = set;
        if (type == kSlabOnGrade) {
            BSMT96.floorRsi(std::size_t(i)) = slabFloor(house, c);
            BSMT96C.FndCfgCode(std::size_t(i)).assign("00000");
        } else if (type == kBasement) {
            setCodeBasement(house, i, c, sw);
        } else if (type == kWalkoutBasement) {
            COREMB("SETECD does not yet handle Walkouts, Draft only Oct1499");
        } else if (type >= kClosedCrawlSpace && type <= kOpenCrawlSpace) {
            setCodeCrawlSpace(house, i, c);
        }
    }
    return true;
}

// Massive walls keep the resistance a log wall is credited with.
void setMassiveWalls(const CodeHouse& house) {
    for (int32_t j = 1; j <= entries(kMainWalls); ++j) {
        const std::string_view text = RAWCHR.CmpCod(kMainWalls, j).view();
        float credit = 0.0f;
        if (const std::optional<LogWall> log = logWall(text)) {
            credit = log->thickness > log->thickerThan
                         ? std::min(house.rsi(kWallKind), CALDAT.ELANET(kMainWalls, j).get())
                         : log->credit;
        } else if (text.size() == 10 && text[1] == '6') {
            const char kind = text[2];
            credit = kind == '9' || kind == 'B' || kind == 'C' ? 2.0f : kind == 'A' || kind == 'E' ? 1.3f : 0.0f;
            if (text.substr(3).find_first_not_of('0') != std::string_view::npos) credit = 0.0f;
        }
        if (credit > 0.01f) CALDAT.ELANET(kMainWalls, j) = credit;
    }
}

// Occupancy, ventilation and cooling defaults both houses share.
void setSystemDefaults() {
    RawdatRecord& r = RAWDAT;
    for (std::size_t s = 1; s <= 2; ++s) {
        r.GenDes(256 + s) = 1;
        r.OCCPCT(s) = 0.001f;
    }
    r.GenDes(259) = 0;
    r.OCCPCT(3) = 0.0f;
    r.GenDes(32) = 1;
    r.GenDat(63) = 0.0f;
    r.GenDes(24) = 4;
    r.GenDes(25) = 4;
    RAWCHR.AIRCON.assign("N");
    COOLCM.ACTYPE = 4;
}

// The reference envelope; false when a foundation could not be built.
bool buildReferenceEnvelope(const CodeHouse& house, const WindowRatios& ratios) {
    cutWindowsToReference(ratios);
    setCodeGlazing(house, ratios);
    setCodeEnvelope(house);
    setCodeDoors();
    if (!setCodeFoundations(house)) return false;
    resistReferenceFoundations();
    setMassiveWalls(house);
    dropDesignCodes();
    return true;
}

void setReferenceSystems(const CodeHouse& house) {
    if (RAWCHR.CLTREF().view() == kDebugReference) listReferenceComponents();
    RAWDAT.GenDes(4) = 1;
    RAWCHR.HSETYP.assign("x");
    setReferenceLeakage();
    ventilateReferenceHouse(referenceVentilation(house.column.LocCol, house.iWth));
    setReferenceHeating();
}

void prepare(int32_t iop) {
    CodeHouse house;
    house.iWth = RAWDAT.WTHRF;
    house.cityTwo = house.iWth == 2;
    house.column = houseColumn(house.iWth);
    if (iop == -kDesignPass || iop == -kReferencePass) {
        recordComparison(iop);
        return;
    }
    if (iop < kDesignPass) return;
    const int32_t pass = iop == kReferencePass ? kReferencePass : kDesignPass;
    standardiseOperation();
    const WindowRatios ratios = windowRatios();
    if (pass == kReferencePass) {
        if (!house.usable()) {
            COREMB(composeLine("(a,2i5)", {"SETECD - no code column for city, column", house.iWth,
                                           house.column.LocCol}));
            lastPassRefused = true;
            return;
        }
        if (!buildReferenceEnvelope(house, ratios)) {
            lastPassRefused = true;
            return;
        }
    }
    creditOptionsAndShadeWindows(pass);
    setStandardLoads(ratios.floorArea);
    RAWDAT.DHWUSE = 0.0f;
    rollUpCeilings(false);
    setSystemDefaults();
    sumAreasAndOpenings();
    if (pass == kReferencePass) setReferenceSystems(house);
}

}  // namespace

bool codeReferenceRefused() { return lastPassRefused; }

}  // namespace ovt::energy_code

void SETECD(const int32_t& iop) {
    ovt::energy_code::lastPassRefused = false;
    ovt::energy_code::prepare(iop);
}

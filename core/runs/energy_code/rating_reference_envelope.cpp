// The rating's reference house: windows cut to their reference share of the
// floor and ceiling areas, reference glazing, the opaque envelope and the
// foundations at the reference RSI, and the leakage and the heating
// (reference_heating.cpp) of the reference house.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/calc/air/calchk.h"
#include "core/codes/window_list.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/component_types.h"
#include "core/records/condat.h"
#include "core/records/energy_code.h"
#include "core/records/foundation_kinds.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/records/summr1.h"
#include "core/runs/energy_code/rating_reference_house.h"
#include "core/runs/house_check/house_data_check.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"

namespace ovt::energy_code {

namespace {

constexpr int32_t kEntries = 64;
// Window group g is component type 17 + g, so a list up to 25 takes in groups 1 to 8.
constexpr int32_t kListedTypes = 25;
constexpr int32_t kReferenceBasementSet = 1;
constexpr int32_t kImperialUFactor = 8;  // CNVFAC: Btu/(h ft2 F) to W/(m2 K)
constexpr int32_t kMetricUnits = 1;

constexpr float kMostWallWindows = 0.2f;     // of the floor area
constexpr float kMostSkylights = 0.02f;      // of the ceiling area
constexpr float kSkylightMostRsi = 0.29411f;
constexpr float kRadiantCeilingFactor = 1.2f;
constexpr float kDoorU = 0.2f;               // Btu/(h ft2 F)
constexpr float kLeakagePerEnvelopeArea = 2.0f;
// Compared whole, so the two trailing blanks are part of the match.
constexpr std::string_view kDebugReference = "KOLMARDB  ";

// A stored count outside 0 to 64 is clamped: a negative count gives a loop no turns, and a larger
// one stops at 64.
int32_t entries(int32_t k) { return std::clamp<int32_t>(RAWDAT.NCOMP(k), 0, kEntries); }
bool skylight(int32_t g, int32_t j) { return SUMMR1.WHSTYP(g, j) == kCeilings; }

// Both stored sizes of a window take the square root of the wanted reduction, so their product
// falls by the full ratio. A wall-window share of 0.45 gives sqrt(0.2 / 0.45) = 0.667: each size
// shrinks to two thirds, the area to four ninths, and the share lands on 0.2. A share at or below
// its limit keeps the factor 1, so no window is enlarged.
void cutWindows(const WindowRatios& ratios) {
    const float wallFactor = ratios.wallWindows > kMostWallWindows ? std::sqrt(kMostWallWindows / ratios.wallWindows) : 1.0f;
    const float skylightFactor = ratios.skylights > kMostSkylights ? std::sqrt(kMostSkylights / ratios.skylights) : 1.0f;
    for (int32_t g = 1; g <= kWindowGroups; ++g) {
        bool changed = false;
        for (int32_t j = 1; j <= entries(17 + g); ++j) {
            const float f = skylight(g, j) ? skylightFactor : wallFactor;
            // The exact comparison works because the uncut case assigns the literal 1; a group
            // with nothing to cut is then not listed again.
            if (f == 1.0f) continue;
            RAWDAT.WndRel(g, 3, j) *= f;
            RAWDAT.WINHT(g, j) *= f;
            changed = true;
        }
        if (!changed) continue;
        // A copy is passed so that the call cannot alter the loop's counter.
        int32_t group = g;
        WINLST(group, kMetricUnits, 1);
    }
}

}  // namespace

// The first character picks the rule. A code starting with "0" is looked up in the house's own
// table, where the first match decides and a missing code counts as not better, even if its fifth
// character is "0". Another code needs at least five characters, so "12340" is better and "1234"
// is not.
bool betterGlazing(std::string_view code) {
    if (!code.empty() && code[0] == '0') {
        const int32_t count = std::clamp<int32_t>(CALDAT.UWNUM, 0, 32);
        for (int32_t u = 1; u <= count; ++u) {
            if (CALDATC.UWCOD(u).view() == code) return CALDAT.UWTYP(u) == 1;
        }
        return false;
    }
    return code.size() >= 5 && code[4] == '0';
}

void setReferenceGlazing(const WindowRatios& ratios) {
    for (int32_t g = 1; g <= kWindowGroups; ++g) {
        for (int32_t j = 1; j <= entries(17 + g); ++j) {
            const bool better = betterGlazing(RAWCHR.WndCod(g, j).view());
            const float u = better ? kClass9WindowU : kClass8WindowU;
            float rsi = 1.0f / std::max(u, 0.01f);
            // The ratio is the share measured before the cut, so skylights just cut down to 2 % do
            // not meet this test. Below 2 %, the class RSI of about 0.63 or 0.69 drops to 0.294.
            if (skylight(g, j) && ratios.skylights < kMostSkylights) rsi = std::min(rsi, kSkylightMostRsi);
            CALDAT.ELANET(17 + g, j) = rsi;
            // In SETHERS the skylights do not keep this value: setWindowConditions writes over it
            // later in the reference pass.
            RAWDAT.WINSHG(g, j) = better ? 0.62f : 0.45f;
        }
    }
}

namespace {

// These RSI values are not final in SETHERS: setCommonAdjustments runs afterwards and adds the
// sheathing credit to the walls, doors and exposed floors whose option asks for it.
void setReferenceComponents(float rsi) {
    for (int32_t j = 1; j <= entries(kCeilings); ++j) {
        CALDAT.ELANET(kCeilings, j) = ECODEA.ECRES(3, j) > 0 ? rsi * kRadiantCeilingFactor : rsi;
    }
    for (int32_t j = 1; j <= entries(kMainWalls); ++j) CALDAT.ELANET(kMainWalls, j) = rsi;
    // The U-value is converted to metric before it is inverted: 0.2 x 5.678 = 1.136 W/(m2 K), an
    // RSI of about 0.88.
    const float door = 1.0f / (CONDAT.CNVFAC(kImperialUFactor) * kDoorU);
    for (int32_t j = 1; j <= entries(kDoors); ++j) CALDAT.ELANET(kDoors, j) = door;
    for (int32_t j = 1; j <= entries(kExposedFloors); ++j) CALDAT.ELANET(kExposedFloors, j) = rsi;
    setReferenceHeaders(rsi);
}

}  // namespace

// Basements and crawl spaces take their insulation at the reference RSI
// without a construction code. A basement takes configuration set 1, a
// basement insulated inside over its full height; the other foundations
// keep their set, a set of their kind for the below-grade correlation
// (set 1 would correlate a slab's or a crawl space's floor as a basement).
void setReferenceFoundations(float rsi) {
    Bsmt96Record& b = BSMT96;
    Bsmt96cRecord& c = BSMT96C;
    for (std::size_t f = 1; f <= maxFoundations; ++f) {
        const int32_t kind = b.iFndatn(f, 1);
        if (kind == kBasement) {
            b.iFndatn(f, 11) = kReferenceBasementSet;
            b.floorRsi(f) = std::max(rsi, 0.0f);
            c.FndCfgCode(f).assign("00000");
            b.wallInsulationRsi(f) = std::max(rsi, 0.0f);
            c.FndBsmCode(f).assign("0000000");
        } else if (kind == kClosedCrawlSpace || kind == kVentedCrawlSpace || kind == kOpenCrawlSpace) {
            b.wallInsulationRsi(f) = rsi;
            c.FndCrwCode(f).assign("0000000000");
            // Of the three crawl space kinds, the open one alone also takes the reference RSI in
            // the floor above it.
            if (kind == kOpenCrawlSpace) {
                b.floorAboveRsi(f) = rsi;
                c.FndFlrCode(f).assign("0000000000");
            }
        } else if (kind == kWalkoutBasement) {
            COREMB("SETHERS does not yet handle Walkouts, Draft only Oct1499");
        }
    }
}

// The areas and effective RSI printed per type come from sumAreasAndOpenings, so the list
// describes the reference house only once those sums are done.
void listReferenceComponents() {
    for (int32_t k = 1; k <= kListedTypes; ++k) {
        if (entries(k) == 0) continue;
        const std::string name(trimmed(REPTCHC.CMPNAM()(std::size_t(k)).view()));
        ROUTSTR(composeLine("(i3,2x,a,2f8.2)", {k, name, CALDAT.ARNET(k).get(), CALDAT.RSITYP(k).get()}));
        for (int32_t j = 1; j <= entries(k); ++j) {
            ROUTSTR(composeLine("(i4,2f8.2)", {j, CALDAT.ARENT(k, j).get(), CALDAT.ELANET(k, j).get()}));
        }
    }
}

void setReferenceLeakage() {
    const float leakage = kLeakagePerEnvelopeArea * CALDAT.Sarea;
    // Read before ELACAL is overwritten below, since the air change is scaled by new over old:
    // with an envelope of 400 the leakage becomes 800, and an old value of 1600 halves AIR50P.
    const float old = CALDAT.ELACAL;
    if (old > 0.0f) {
        RAWDAT.AIR50P = RAWDAT.AIR50P * leakage / old;
    } else {
        ROUTSTR(composeLine("(a,f10.3)", {" SETHERS: no leakage area to scale the air change at 50 Pa from", old}));
    }
    CALDAT.ELACAL = leakage;
    RAWDAT.LEAKAR = leakage;
    int32_t op = 1, ok = 0, error = 0;
    CALCHK(op, ok, error);
}

void cutWindowsToReference(const WindowRatios& ratios) {
    cutWindows(ratios);
    int32_t mode = 0, units = kMetricUnits;
    // The house check follows the cut because the entry areas must be worked out again from the
    // reduced sizes.
    RAWDAT.GenDes(126) = kMetricUnits;
    HSECHK(mode, units);
}

void setReferenceEnvelope(const WindowRatios& ratios, float rsi) {
    // The order matters: the cut rechecks the house before reference values go in, and the
    // foundation resistances are worked out from what the two steps before them set.
    cutWindowsToReference(ratios);
    setReferenceGlazing(ratios);
    setReferenceComponents(rsi);
    setReferenceFoundations(rsi);
    resistReferenceFoundations();
    dropDesignCodes();
}

void setReferenceEquipment() {
    if (RAWCHR.CLTREF().view() == kDebugReference) listReferenceComponents();
    RAWDAT.GenDes(4) = 1;
    RAWCHR.HSETYP.assign("x");
    // Leakage comes before heating, whose capacity is sized for the heat loss of the reference
    // house.
    setReferenceLeakage();
    setReferenceHeating();
}

}  // namespace ovt::energy_code

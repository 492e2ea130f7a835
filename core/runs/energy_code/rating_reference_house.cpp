// SETHERS: the rating's standard operating conditions, common to the design
// and the reference house, and the order of the preparation steps.
#include "core/runs/energy_code/rating_reference_house.h"

#include <algorithm>
#include <cmath>

#include "core/codes/energy_code/rating_table.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/component_types.h"
#include "core/records/coolcm.h"
#include "core/records/energy_code.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "core/runs/house_check/opening_sums.h"

namespace ovt::energy_code {

namespace {

constexpr int32_t kDoorRow = 9;
constexpr int32_t kEntries = 64;
constexpr int32_t kFoundations = 24;

constexpr float kSetPoint = 20.0f;            // main floors and basement, °C
constexpr float kCoolingSetPoint = 25.6f;     // °C
constexpr float kStoreyHeight = 2.5f;         // m: floor area from the volume
constexpr float kUsGallon = 3.785412f;        // litres
constexpr float kInsulatedSheathing = 0.16f;  // RSI credit of an option above 1
constexpr float kCeilingOutside = 0.16f;      // surfaces of an attic ceiling, RSI
constexpr float kRoofSurfaces = 0.147f;       // surfaces of a flat or cathedral ceiling, RSI
constexpr float kNoAbsorptance = 0.00001f;
constexpr float kNoSolAirGain = 0.00000001f;
constexpr float kNoRoofAbsorptance = 0.0002f;
constexpr float kDefaultRsi = 0.2f;
constexpr float kLeastWindowRsi = 1e-6f;  // guards the division of an entry without resistance

int32_t entries(int32_t k) { return std::clamp<int32_t>(RAWDAT.NCOMP(k), 0, kEntries); }

// Table kind 2 for the attached kinds 4, 5, 6 and above 7, else 1.
int32_t tableKindOf(int32_t houseKind) {
    return houseKind < 4 || houseKind == 7 ? 1 : kAttachedHouseTable;
}

float conductance(float area, float rsi) { return rsi > 0.0f ? area / rsi : 0.0f; }

// The host entry of an opening on a foundation wall (kinds 10 and 5) is the
// wall of the foundation it names; on other hosts the entry itself.
int32_t hostItem(int32_t host, int32_t entry) {
    if (host == kFoundationWalls || host == kCrawlSpaceWalls) {
        return entry >= 1 && entry <= kFoundations ? int32_t(BSMT96.iFndatn(entry, 10)) : 0;
    }
    return entry;
}

}  // namespace

void setOperatingConditions(int32_t tableKind) {
    RawdatRecord& r = RAWDAT;
    r.GenDes(5) = 1;
    r.TMAIN = kSetPoint;
    r.TBSMNT = kSetPoint;
    r.value47254 = 3.5f;
    COOLCM.COOLTS = kCoolingSetPoint;
    r.GenDes(15) = 2;
    CALDAT.EffMF = 1.0f;
    r.GenDat(10) = 22.0f;
    r.GenDat(11) = 24.0f;

    r.GenDes(257) = 2;
    r.GenDes(258) = 2;
    r.OCCPCT(1) = 50.0f;
    r.OCCPCT(2) = 50.0f;
    r.GenDes(259) = 0;
    r.OCCPCT(3) = 0.0f;
    r.GenDes(32) = 4;
    r.BLFAC = 2.4f;

    if (tableKind == 1) {
        r.BLXTRA = 0.0f;
        r.GenDat(13) = 21.1f - r.BLFAC;
    } else {
        r.GenDat(13) = 10.55f - r.BLFAC;
    }
    r.GenDat(12) = 3.0f;
    r.GenDat(14) = 0.0f;
    r.BLDAY = r.GenDat(12) + r.GenDat(13);
    r.GenDes(17) = 2;

    const int32_t bedrooms = r.roomCounts(3) < 1 ? 3 : int32_t(r.roomCounts(3));
    r.DHWUSE = float(10 * bedrooms + 30) * kUsGallon;
    r.DHWOCC() = std::max((r.DHWUSE - 85.0f) / 35.0f, 0.0f);
}

WindowRatios windowRatios() {
    WindowRatios w;
    w.floorArea = CALDAT.VolHse / kStoreyHeight;
    float wall = 0.0f, skylights = 0.0f;
    for (int32_t g = 1; g <= kWindowGroups; ++g) {
        for (int32_t j = 1; j <= entries(17 + g); ++j) {
            (SUMMR1.WHSTYP(g, j) == kCeilings ? skylights : wall) += CALDAT.ARENT(17 + g, j);
        }
    }
    w.wallWindows = w.floorArea > 0.0f ? wall / w.floorArea : 0.0f;
    const float ceiling = CALDAT.ARGROS(kCeilings);
    w.skylights = ceiling > 0.1f ? skylights / ceiling : 0.0f;
    return w;
}

namespace {

// The sheathing credit of the walls, the doors in foundation walls and the
// exposed floors whose option asks for it.
void creditSheathing() {
    for (int32_t j = 1; j <= entries(kMainWalls); ++j) {
        if (ECODEA.ECOPT(1, j) > 1) CALDAT.ELANET(kMainWalls, j) += kInsulatedSheathing;
    }
    for (int32_t j = 1; j <= entries(kDoors); ++j) {
        if (SUMMR1.WHSTYP(kDoorRow, j) == kFoundationWalls && ECODEA.ECOPT(1, 10) > 1) {
            CALDAT.ELANET(kDoors, j) += kInsulatedSheathing;
        }
    }
    for (int32_t j = 1; j <= entries(kExposedFloors); ++j) {
        if (ECODEA.ECOPT(3, j) > 1) CALDAT.ELANET(kExposedFloors, j) += kInsulatedSheathing;
    }
}

// The option of the wall a window sits in: row 1 for a main wall, row 2 for
// a foundation wall, through the door for a window in a door; 0 elsewhere.
int32_t windowOption(int32_t g, int32_t j) {
    int32_t host = SUMMR1.WHSTYP(g, j);
    int32_t entry = SUMMR1.WHSENT(g, j);
    if (host == kDoors) {
        if (entry < 1 || entry > kEntries) return 0;
        host = SUMMR1.WHSTYP(kDoorRow, entry);
        entry = SUMMR1.WHSENT(kDoorRow, entry);
        if (entry < 1 || entry > kEntries) return 0;
        return ECODEA.ECOPT(host == kFoundationWalls ? 2 : 1, entry);
    }
    if (entry < 1 || entry > kEntries) return 0;
    if (host == kMainWalls) return ECODEA.ECOPT(1, entry);
    if (host == kFoundationWalls) return ECODEA.ECOPT(2, entry);
    return 0;
}

// Shading, overhangs and the sheathing credit of every window.
void setWindowConditions(int32_t pass) {
    RawdatRecord& r = RAWDAT;
    for (int32_t g = 1; g <= kWindowGroups; ++g) {
        for (int32_t j = 1; j <= entries(17 + g); ++j) {
            const bool skylight = SUMMR1.WHSTYP(g, j) == kCeilings;
            r.WINCF(g, j) = skylight ? 1.0f : 0.8f;
            if (skylight && pass == kReferencePass) r.WINSHG(g, j) = 0.45f;
            r.OHDEP(g, j) = 0.0f;
            r.OHOFF(g, j) = 0.0f;
            if (windowOption(g, j) > 1) {
                r.WINSHG(g, j) = 0.0f;
                CALDAT.ELANET(17 + g, j) += kInsulatedSheathing;
            }
        }
    }
}

}  // namespace

void setStandardLoads(float floorArea) {
    RawdatRecord& r = RAWDAT;
    r.BLDAY = 0.0f;
    r.BLFAC = 0.063f * floorArea + 10.4f;
    r.BLXTRA = 0.0f;
    r.GenDat(12) = 0.0f;
    r.GenDat(13) = 0.0f;
    r.GenDat(14) = 0.0f;
    r.GenDat(10) = 22.0f;
    r.GenDat(11) = 24.0f;
    r.ABSOP1() = 1;
    r.ABSVL1 = kNoAbsorptance;
    COOLCM.SAFAC = kNoSolAirGain;
    r.GenDat(4) = 0.0f;
    r.ABSVL2() = kNoRoofAbsorptance;
    r.ABSOP2() = 1;
}

void rollUpCeilings(bool laterShapes) {
    RawdatRecord& r = RAWDAT;
    const float roof = r.RSCLG(3) + r.RSCLG(4) + kRoofSurfaces;
    float area = 0.0f, sum = 0.0f;
    for (int32_t j = 1; j <= entries(kCeilings); ++j) {
        const int32_t shape = r.CmpInt(kCeilings, 1, j);
        const float a = CALDAT.ARNETH(kCeilings, j), rsi = CALDAT.ELANET(kCeilings, j);
        if (shape == 2 || shape == 3 || shape == 6) {
            area += a;
            sum += conductance(a, rsi + kCeilingOutside);
        } else if (shape == 4 || shape == 5 || (laterShapes && shape > 6)) {
            area += a;
            sum += conductance(a, rsi + roof);
        }
    }
    const bool some = area > 0.01f;
    r.CATUA() = some ? sum : 0.0f;
    r.CATRSI() = some ? area / sum : 0.0f;
}

namespace {

// Net area and effective RSI of host type h: the openings taken off the
// entries they sit in; the doors in foundation or pony walls count toward
// GenDat(20) instead.
void sumHostType(int32_t h) {
    float net[kEntries];
    for (int32_t e = 1; e <= kEntries; ++e) net[e - 1] = CALDAT.ARENT(h, e);
    for (int32_t i = 1; i <= kDoorRow; ++i) {
        const int32_t type = i == kDoorRow ? kDoors : 17 + i;
        for (int32_t j = 1; j <= entries(type); ++j) {
            if (SUMMR1.WHSTYP(i, j) != h) continue;
            const int32_t e = hostItem(h, SUMMR1.WHSENT(i, j));
            if (e >= 1 && e <= kEntries) net[e - 1] -= CALDAT.ARENT(type, j);
        }
    }
    float area = 0.0f, sum = 0.0f;
    for (int32_t e = 1; e <= entries(h); ++e) {
        const float a = net[e - 1];
        const float u = conductance(a, CALDAT.ELANET(h, e));
        const int32_t doorHost = SUMMR1.WHSTYP(kDoorRow, e);
        if (h == kDoors && (doorHost == kFoundationWalls || doorHost == kPonyWalls)) {
            RAWDAT.GenDat(20) += u;
            continue;
        }
        area += a;
        sum += u;
    }
    if (area < 0.0f || sum < 0.0f) {
        CALDAT.ARNET(h) = 0.0f;
        CALDAT.RSITYP(h) = kDefaultRsi;
        return;
    }
    CALDAT.ARNET(h) = area;
    CALDAT.RSITYP(h) = area / (sum + 1e-12f);
}

// Effective RSI of type k over its entries' areas; the default for a type
// without area.
void effectiveRsi(int32_t k, float (*area)(int32_t k, int32_t j), float least) {
    float a = 0.0f, sum = 0.0f;
    for (int32_t j = 1; j <= entries(k); ++j) {
        a += area(k, j);
        sum += area(k, j) / std::max(CALDAT.ELANET(k, j).get(), least);
    }
    CALDAT.RSITYP(k) = a >= 0.01f ? a / (sum + 0.000001f) : kDefaultRsi;
}

float hostArea(int32_t k, int32_t j) { return k == kExposedFloors ? CALDAT.ARENT(k, j) : CALDAT.ARNETH(k, j); }
float entryArea(int32_t k, int32_t j) { return CALDAT.ARENT(k, j); }

}  // namespace

void creditOptionsAndShadeWindows(int32_t pass) {
    creditSheathing();
    setWindowConditions(pass);
}

void setCommonAdjustments(int32_t pass, const WindowRatios& ratios) {
    RawdatRecord& r = RAWDAT;
    creditOptionsAndShadeWindows(pass);
    setStandardLoads(ratios.floorArea);
    rollUpCeilings(true);

    r.GenDes(259) = 0;
    r.OCCPCT(3) = 0.0f;
    r.GenDes(24) = 4;
    r.GenDes(25) = 4;
    sumAreasAndOpenings();
}

void sumAreasAndOpenings() {
    house_check::clearOpeningSums();
    for (int32_t k = 4; k <= 17; ++k) CALDAT.ARNET(k) = CALDAT.ARGROS(k);

    for (const int32_t h : {kCeilings, kMainWalls, kDoors, kFoundationWalls, kCrawlSpaceWalls, kPonyWalls}) {
        sumHostType(h);
    }
    for (const int32_t k : {kCeilings, kMainWalls, kExposedFloors}) {
        if (entries(k) > 0) effectiveRsi(k, hostArea, 0.11f);
    }
    house_check::sumDoors();
    house_check::sumWindows();
    for (int32_t g = 1; g <= kWindowGroups; ++g) effectiveRsi(17 + g, entryArea, kLeastWindowRsi);
}

}  // namespace ovt::energy_code

void SETHERS(const int32_t& pass) {
    using namespace ovt::energy_code;
    if (pass == -kDesignPass || pass == -kReferencePass) {
        recordComparison(pass);
        return;
    }
    if (pass != kDesignPass && pass != kReferencePass) return;
    const int32_t tableKind = tableKindOf(RAWDAT.GenDes(1));
    setOperatingConditions(tableKind);
    WindowRatios ratios = windowRatios();
    if (pass == kReferencePass) {
        float rsi = 0.0f;
        HERSTAB(tableKind, rsi);
        setReferenceEnvelope(ratios, rsi);
    }
    setCommonAdjustments(pass, ratios);
    if (pass == kReferencePass) setReferenceEquipment();
}

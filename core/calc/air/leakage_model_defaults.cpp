// Defaults of the air-leakage model: building and flue heights, the shares of
// the leakage in the ceiling, the walls and the floor, the site classes and
// the anemometer height.
#include <algorithm>

#include "core/calc/air/air_common.h"
#include "core/calc/air/calchk_steps.h"
#include "core/records/bsmt96.h"
#include "core/records/rawdat.h"

namespace ovt::air {

namespace {

// Leakage shares by fraction (ceiling, walls, floor), storey code 1..5,
// foundation class 1..4 and house type 1..2; each share triple adds up to 1.
// Foundation classes: 1 crawl spaces and others, 2 slab or none, 3 shallow or
// mixed basements, 4 basements. The air-leakage model's distribution.
constexpr float kLeakageShares[3][5][4][2] = {
    {{{0.2f, 0.3f}, {0.3f, 0.3f}, {0.3f, 0.3f}, {0.3f, 0.3f}},
     {{0.2f, 0.3f}, {0.3f, 0.3f}, {0.3f, 0.3f}, {0.2f, 0.3f}},
     {{0.15f, 0.2f}, {0.2f, 0.2f}, {0.2f, 0.25f}, {0.2f, 0.2f}},
     {{0.15f, 0.2f}, {0.2f, 0.2f}, {0.15f, 0.2f}, {0.2f, 0.2f}},
     {{0.1f, 0.2f}, {0.15f, 0.2f}, {0.1f, 0.2f}, {0.1f, 0.2f}}},
    {{{0.5f, 0.4f}, {0.5f, 0.4f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
     {{0.5f, 0.4f}, {0.5f, 0.5f}, {0.5f, 0.55f}, {0.6f, 0.5f}},
     {{0.6f, 0.5f}, {0.6f, 0.6f}, {0.6f, 0.6f}, {0.65f, 0.6f}},
     {{0.6f, 0.6f}, {0.65f, 0.6f}, {0.7f, 0.7f}, {0.7f, 0.7f}},
     {{0.7f, 0.6f}, {0.7f, 0.65f}, {0.8f, 0.7f}, {0.8f, 0.7f}}},
    {{{0.3f, 0.3f}, {0.2f, 0.3f}, {0.2f, 0.2f}, {0.2f, 0.2f}},
     {{0.3f, 0.3f}, {0.2f, 0.2f}, {0.2f, 0.15f}, {0.2f, 0.2f}},
     {{0.25f, 0.3f}, {0.2f, 0.2f}, {0.2f, 0.15f}, {0.15f, 0.2f}},
     {{0.25f, 0.2f}, {0.15f, 0.2f}, {0.15f, 0.1f}, {0.1f, 0.1f}},
     {{0.2f, 0.2f}, {0.15f, 0.15f}, {0.1f, 0.1f}, {0.1f, 0.1f}}},
};

constexpr float kStoreyHeight = 2.5f;   // m
constexpr float kFlueAboveRoof = 1.5f;  // m
constexpr float kLeastShareSum = 0.05f;

int32_t storeyCode() {
    int32_t code = std::max<int32_t>(RAWDAT.GenDes(2), 1);
    return code > 5 ? 2 : code;
}

float floorAreaOf(std::size_t f) {
    const Bsmt96Record& b = BSMT96;
    if (b.iFndatn(f, 1) == 7) return b.rFndatn(f, 18) * b.rFndatn(f, 28);
    return b.rFndatn(f, 5);
}

int32_t classOf(std::size_t f, bool several) {
    const Bsmt96Record& b = BSMT96;
    switch (b.iFndatn(f, 1)) {
    case 2: return b.rFndatn(f, 2) * unitConstants().LENFAC < 1.0f ? 3 : 4;
    case 3: return 2;
    case 7: return several ? 3 : 4;
    default: return 1;
    }
}

}  // namespace

// The foundation class of the leakage distribution: that of the one
// foundation, or of the largest floor among several (ties keep the earlier).
int32_t leakageFoundationClass() {
    std::size_t count = 0;
    std::size_t only = 0;
    std::size_t largest = 0;
    float largestArea = 0.0f;
    for (std::size_t f = 1; f <= maxFoundations; ++f) {
        if (BSMT96.iFndatn(f, 1) <= 1) continue;
        ++count;
        only = f;
        const float area = floorAreaOf(f);
        if (area > largestArea) {
            largestArea = area;
            largest = f;
        }
    }
    if (count == 1) return classOf(only, false);
    if (count == 0 || largest == 0) return 2;
    return classOf(largest, true);
}

void leakageModelDefaults() {
    RawdatRecord& r = RAWDAT;
    const UnitConstants u = unitConstants();
    const int32_t storeys = storeyCode();
    if (r.BLDGHT() / u.LENFAC < 0.2f) r.BLDGHT() = ((storeys + 1) * 0.5f * kStoreyHeight + 0.5f) * u.LENFAC;
    r.FLUEHT() = r.BLDGHT() + kFlueAboveRoof * u.LENFAC;

    const float sum = r.FRCCEL() + r.FRCWAL() + r.FRCFLR();
    if (sum < kLeastShareSum || r.GenDes(16) == 1) {
        r.GenDes(16) = 1;
        int32_t type = r.GenDes(1);
        if (type < 2 || type == 7) type = 1;
        if (type > 2) {
            r.FRCCEL() = 0.3f;
            r.FRCWAL() = 0.5f;
            r.FRCFLR() = 0.2f;
        } else {
            const int32_t c = leakageFoundationClass();
            r.FRCCEL() = kLeakageShares[0][storeys - 1][c - 1][type - 1];
            r.FRCWAL() = kLeakageShares[1][storeys - 1][c - 1][type - 1];
            r.FRCFLR() = kLeakageShares[2][storeys - 1][c - 1][type - 1];
            trace("(A,3F6.2,3I3)", {"Aim-2 LeakDis", r.FRCCEL(), r.FRCWAL(), r.FRCFLR(), type, c, storeys});
        }
    } else {
        r.FRCCEL() = r.FRCCEL() / sum;
        r.FRCWAL() = r.FRCWAL() / sum;
        r.FRCFLR() = r.FRCFLR() / sum;
    }
    for (std::size_t k = 1; k <= 4; ++k) {
        if (r.AIMSIT(k) < 1) r.AIMSIT(k) = 1;
    }
    if (r.AIMHGT() < 0.1f) r.AIMHGT() = u.metric ? 10.0f : 32.808f;
}

}  // namespace ovt::air

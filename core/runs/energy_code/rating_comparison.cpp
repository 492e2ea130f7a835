// The component values of a calculated rating case, kept for the
// requirement tables of the energy-code report: per component its RSI (a
// door its U-value) and area, per foundation its floor, wall and floor-above
// RSI, per window its RSI and solar value, and per window group its area.
#include <algorithm>

#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/energy_code.h"
#include "core/records/rawdat.h"
#include "core/runs/energy_code/rating_reference_house.h"

namespace ovt::energy_code {

namespace {

constexpr int32_t kDoors = 3;
constexpr int32_t kExposedFloors = 4;
constexpr int32_t kWindowGroups = 8;
constexpr int32_t kEntries = 64;
constexpr int32_t kRecordedFoundations = 6;
constexpr int32_t kRsiRow = 1, kAreaRow = 2;
constexpr float kLeastDoorRsi = 0.1f;

int32_t entries(int32_t k) { return std::clamp<int32_t>(RAWDAT.NCOMP(k), 0, kEntries); }

}  // namespace

void recordComparison(int32_t pass) {
    const std::size_t c = pass == -kDesignPass ? 1 : 2;
    EcodeaRecord& e = ECODEA;
    for (int32_t k = 1; k <= 4; ++k) {
        for (int32_t j = 1; j <= entries(k); ++j) {
            const float rsi = CALDAT.ELANET(k, j);
            e.ecCmp(c, kRsiRow, k, j) = k == kDoors ? 1.0f / std::max(rsi, kLeastDoorRsi) : rsi;
            if (k == kDoors) continue;
            e.ecCmp(c, kAreaRow, k, j) = k == kExposedFloors ? CALDAT.ARENT(k, j) : CALDAT.ARNETH(k, j);
        }
    }
    for (std::size_t f = 1; f <= kRecordedFoundations; ++f) {
        e.ecFndCmp(c, f, 1) = BSMT96.floorRsi(f);
        e.ecFndCmp(c, f, 2) = BSMT96.wallInsulationRsi(f) + BSMT96.addedWallRsi(f);
        e.ecFndCmp(c, f, 3) = BSMT96.floorAboveRsi(f);
    }
    for (int32_t g = 1; g <= kWindowGroups; ++g) {
        float area = 0.0f;
        for (int32_t j = 1; j <= entries(17 + g); ++j) {
            const float rsi = CALDAT.ELANET(17 + g, j);
            e.ecCmp(c, kRsiRow, 4 + g, j) = rsi > 0.0f ? 1.0f / rsi : 0.0f;
            e.ecCmp(c, kAreaRow, 4 + g, j) = RAWDAT.WINSHG(g, j);
            area += CALDAT.ARENT(17 + g, j);
        }
        e.ecCmp(c, kAreaRow, kDoors, g) = area;
    }
}

}  // namespace ovt::energy_code

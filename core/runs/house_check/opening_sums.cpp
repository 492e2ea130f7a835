/*
 * Adds up door and window areas by gain group in the shared table WSUM and turns them into
 * effective RSI values. Clearing comes first, since both sums add to what the table holds. The
 * windows' groups depend on the hosts recorded in WHSTYP and WHSENT, which must be set before the
 * sums run.
 */
#include "core/runs/house_check/opening_sums.h"

#include <algorithm>

#include "core/records/caldat.h"
#include "core/records/component_types.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "core/runs/house_check/house_check_steps.h"

namespace ovt::house_check {

namespace {

constexpr int32_t kDoorRow = 9;
constexpr int32_t kEntries = 64;

bool inFoundationOrPonyWall(int32_t host) { return host == kFoundationWalls || host == kPonyWalls; }

}  // namespace

void clearOpeningSums() {
    SUMMR1.WSUM = {};
    for (int k = 17; k <= 20; ++k) RAWDAT.GenDat(k) = 0.0f;
}

void sumDoors() {
    float basementDoors = 0.0f;
    for (int32_t j = 1; j <= std::min<int32_t>(RAWDAT.NTRIES()(kDoors), kEntries); ++j) {
        // A door whose group is still 0 from the reset counts in group 1.
        const int32_t c = std::clamp<int32_t>(SUMMR1.WGROUP(kDoorRow, j), 1, 3);
        SUMMR1.WSUM(c, kDoorRow, 1) += CALDAT.ARENT(kDoors, j).get();
        if (c == 2) basementDoors += CALDAT.ARNETH(kDoors, j).get();
    }
    SUMMR1.WSUM(1, kDoorRow, 2) = CALDAT.RSITYP(kDoors).get();
    if (RAWDAT.GenDat(20) > 0.001f) SUMMR1.WSUM(2, kDoorRow, 2) = basementDoors / RAWDAT.GenDat(20);
    RAWDAT.GenDat(41) = basementDoors;
}

int32_t windowGainGroup(int32_t i, int32_t j) {
    const int32_t host = SUMMR1.WHSTYP(i, j);
    if (host == kDoors) {
        const int32_t door = SUMMR1.WHSENT(i, j);
        // A door number outside 1..64 is not looked up; its host becomes 0, which gives group 1.
        const int32_t doorHost = door >= 1 && door <= kEntries ? SUMMR1.WHSTYP(kDoorRow, door).get() : 0;
        return inFoundationOrPonyWall(doorHost) ? 2 : 1;
    }
    if (host == kCrawlSpaceWalls) return 3;
    return inFoundationOrPonyWall(host) ? 2 : 1;
}

void sumWindows() {
    for (int32_t i = 1; i <= kWindowGroups; ++i) {
        const int32_t type = 17 + i;
        for (int32_t j = 1; j <= std::min<int32_t>(RAWDAT.NTRIES()(type), kEntries); ++j) {
            const int32_t c = windowGainGroup(i, j);
            SUMMR1.WGROUP(i, j) = static_cast<int16_t>(c);
            const float area = CALDAT.ARENT(type, j);
            SUMMR1.WSUM(c, i, 1) += area;
            // Until the loop below, column 2 holds conductance: 2 m2 at RSI 0.5 and 3 m2 at 0.3
            // give 4 + 10 = 14, then 5 / 14 = 0.357.
            SUMMR1.WSUM(c, i, 2) += area / std::max(CALDAT.ELANET(type, j).get(), rsiFloor());
        }
        for (int32_t c = 1; c <= 3; ++c) {
            if (SUMMR1.WSUM(c, i, 1) > 0.01f) SUMMR1.WSUM(c, i, 2) = SUMMR1.WSUM(c, i, 1) / SUMMR1.WSUM(c, i, 2);
        }
    }
}

}  // namespace ovt::house_check

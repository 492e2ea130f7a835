/*
 * Runs the garage manager on metric values and tabulates the garage's components by type,
 * converting the house back to its own units afterwards. The manager's status is printed, not
 * returned as a failure.
 */
#include "host/garage_command.h"

#include <cstdio>

#include "core/include/ovtcore.h"

namespace ovt::host {
namespace {

void printTypes() {
    std::printf("type items      net m2      RSI\n");
    for (int g = 1; g <= 25; ++g) {
        const int items = GARAGEDAT.GNCOMP(g);
        if (items <= 0) continue;
        float area = 0.0f;
        float conductance = 0.0f;
        for (int k = 1; k <= items; ++k) {
            const float a = g <= 4 ? GARAGEDAT.GNETAREA(g, k).get() : GARAGEDAT.GAREA(g, k).get();
            area += a;
            // Conductances add up: 10 m2 at RSI 2 and 10 m2 at RSI 4 give 7.5 W/K, hence 20 / 7.5
            // = RSI 2.667.
            if (GARAGEDAT.GRSI(g, k) > 0.0f) conductance += a / GARAGEDAT.GRSI(g, k);
        }
        std::printf("%4d %5d %11.2f %8.3f\n", g, items, area, conductance > 0.0f ? area / conductance : 0.0f);
    }
}

}  // namespace

std::string garageCheck() {
    if (GARAGEDAT.GARNUM <= 0) return "the house has no attached garage";
    const char userUnits = RAWCHR.IUNITS(1);
    if (userUnits != 'M') ::CVUNIT(&userUnits, 1, "M", 1);
    int32_t status = 0;
    GARAGE_MANAGER(1, status);
    std::printf("status %d\n", status);
    printTypes();
    if (userUnits != 'M') ::CVUNIT("M", 1, &userUnits, 1);
    return {};
}

}  // namespace ovt::host

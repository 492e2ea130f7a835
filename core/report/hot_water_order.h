// The order in which the report shows and checks the house's two hot-water
// systems: the primary system PDHWS first and SDHWS second when a primary
// is set, else 1 then 2. A system number outside 1..2 shows the systems in
// their stored order.
#pragma once

#include <cstdint>

#include "core/records/rawdat.h"

namespace ovt::report {

struct ShownSystems {
    int32_t first = 1, second = 2;
};

inline ShownSystems shownHotWaterSystems() {
    ShownSystems s;
    if (RAWDAT.PDHWS() >= 1) {
        s.first = RAWDAT.PDHWS();
        s.second = RAWDAT.SDHWS();
    }
    if (s.first < 1 || s.first > 2 || s.second < 1 || s.second > 2) s = ShownSystems{};
    return s;
}

}  // namespace ovt::report

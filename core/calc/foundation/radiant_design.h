// The indoor temperature a radiant panel brings the heated side to at
// design: the house's radiant entries (RAWDAT radiant panels; 3 over crawl
// spaces, 4 in slabs, 5 above basements, 6 in basement floors) raise the
// heating temperature by their share of the way to the panel temperature,
// taken as 33 C when entered below 21 C.
#pragma once

#include "core/records/rawdat.h"

namespace ovt::foundation {

inline float radiantTemperature(int entry, float Th) {
    const float share = 0.01f * RAWDAT.radiantPanelShare(static_cast<std::size_t>(entry));
    if (RAWDAT.GenDes(62) != 2 || share <= 0.0001f) return Th;
    float panel = RAWDAT.radiantPanelTemperature(static_cast<std::size_t>(entry));
    if (panel < 21.0f) panel = 33.0f;
    return Th + (panel - Th) * share;
}

}  // namespace ovt::foundation

// The domestic hot-water model: from the month's hot-water load (set up by
// the calculation set-up in DHWMON) the energy that the house's one or two
// water heaters use, their standby and tank losses, the heat they give off
// into the house, the share of a rated solar hot-water system, the seasonal
// efficiencies and the reference hot-water energy of the house standard.
// Energies MJ, temperatures °C.
#pragma once

#include <cstdint>

#include "core/export.h"

// DHWSYS(m): m below 1 sets the year up, 1..12 computes month m, above 12
// closes the year. Months and the wrap-up do nothing for a house without a
// hot-water system.
OVT_API void DHWSYS(const int32_t& m);
// One system s for month m; kind has no effect; share is the solar share of
// the year and height the tank height (1.28 m).
OVT_API void DHWONE(const int32_t& m, const int32_t& s, const int32_t& kind, const int32_t& tank,
                    const float& share, const float& height);
// Two systems s1 (75 % of the load) and s2 (25 %) for month m.
OVT_API void DHWTWO(const int32_t& m, const int32_t& s1, const int32_t& s2, const int32_t& tank1,
                    const int32_t& tank2, const float& height);

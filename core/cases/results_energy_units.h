// The results tables give every energy in kWh, from the unit the house's
// records keep it in: MJ for a metric house, million BTU for an imperial or
// US one (MJ x 0.000947817).
#pragma once

#include "platform/unit_factors.h"

namespace ovt::results {

inline constexpr float kKilowattHoursPerMegajoule = 0.2777777f;
inline constexpr float kKilowattHoursPerMillionBtu = float(unit_factors::kKilowattHoursPerMillionBtu);

inline constexpr float kilowattHoursPerRecordUnit(bool metric) {
    return metric ? kKilowattHoursPerMegajoule : kKilowattHoursPerMillionBtu;
}

}  // namespace ovt::results

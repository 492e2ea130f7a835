// The units the annual summary keeps each device's energy in: devices 5 to 7
// (base loads less photovoltaics, fans and auxiliaries, the air conditioner)
// in kWh, every other device (heating, its backup, hot water, supplementary
// heaters, appliances) in MJ.
#pragma once

#include <cstdint>

namespace ovt {

inline constexpr bool deviceKeptInKwh(int32_t device) { return device >= 5 && device <= 7; }

}  // namespace ovt

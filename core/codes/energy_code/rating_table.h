// HERSTAB: the thermal resistance of the opaque envelope of the rating's
// reference house, by the station's heating degree-days and the house kind.
#pragma once

#include <cstdint>

#include "core/export.h"

namespace ovt::energy_code {

// Table kind 2 serves house kinds 4, 5, 6 and above 7; kind 1 the others.
inline constexpr int32_t kAttachedHouseTable = 2;

// The reference RSI (m2 K/W) at `degreeDays` Celsius degree-days.
float ratingReferenceRsi(int32_t kind, float degreeDays);

}  // namespace ovt::energy_code

// HERSTAB: the reference RSI of table `kind` at the degree-days DEGDAY of the
// station in PARM.
OVT_API void HERSTAB(const int32_t& kind, float& rsi);

// RptNrg: the energy results of the house report, after the systems
// section. For a calculated house: the rating summary (HERSSUM), the
// consumption by fuel, the fuel-cost summary naming the rate block each fuel
// uses, the monthly space-heating table, the monthly fuel costs with the blocks of each month when they vary,
// the weather report (reports written during a run) and the fuel-rate
// listing (RptFuel). It leaves the house's heating fuel in HEATPM's HPMV07.
#pragma once

#include <string_view>

#include "core/export.h"

namespace ovt {

void RptNrg(std::string_view mark);

}  // namespace ovt

OVT_API void RptNrg(char* mark);

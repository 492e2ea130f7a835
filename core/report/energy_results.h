// RptNrg: the energy results of the house report, after the systems
// section. With the annual summary flag, the base loads (also for a house not
// yet calculated). For a calculated house: the other energy credits and the
// fan table, the rating summary (HERSSUM), the consumption by fuel, the
// fuel-cost summary naming the rate block each fuel uses, the monthly
// space-heating table, the air conditioner's monthly table, the consumption
// by device, the monthly fuel costs with the blocks of each month when they
// vary, the weather report (reports written during a run) and the fuel-rate
// listing (RptFuel). It leaves the house's heating fuel in HEATPM's HPMV07.
#pragma once

#include <string_view>

#include "core/export.h"

namespace ovt {

void RptNrg(std::string_view mark);

}  // namespace ovt

OVT_API void RptNrg(char* mark);

// RptNrg: the energy results of the house report, after the systems
// section: the air-conditioner, hot-water and photovoltaic descriptions;
// for a calculated house the design heat loss, heat balance and heating
// energy, the annual cooling and hot-water lines; with the annual summary
// flag the base loads and extra appliances (also for a house not yet
// calculated). For a calculated house then: the other energy credits and
// the fan table, the rating summary (HERSSUM), the consumption by fuel, the
// fuel-cost summary naming the rate block each fuel uses, the monthly
// energy profile, the monthly space-heating table, the air conditioner's
// monthly table, the consumption by device, the photovoltaic production, the
// monthly fuel costs with the blocks of each month when they vary, the
// weather report (reports written during a run) and the fuel-rate listing
// (RptFuel). It leaves the house's heating fuel in HEATPM's HPMV07 and the
// air conditioner's labels in LBLTAB(1..5).
#pragma once

#include <string_view>

#include "core/export.h"

namespace ovt {

void RptNrg(std::string_view mark);

}  // namespace ovt

OVT_API void RptNrg(char* mark);

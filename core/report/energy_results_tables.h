// Monthly tables of the energy results section that read only calculation
// results: the air conditioner's monthly performance, the consumption of
// each device and the photovoltaic production.
#pragma once

#include <string_view>

namespace ovt::energy_results {

// The air conditioner's months with cooling and the year; loads in MJ (MBtu
// when not metric).
void writeCoolingTable(std::string_view secMark, bool metric);

// Each device's monthly and annual consumption in MJ (MBtu when not metric),
// then, with a hot-water system shown first, the hot-water energy by month.
void writeDeviceTable(std::string_view secMark, bool metric);

// The photovoltaic array's months and year: radiation and temperature of
// the weather, radiation on the array, mean power and energy delivered.
void writePhotovoltaicTable(std::string_view secMark, bool metric);

}  // namespace ovt::energy_results

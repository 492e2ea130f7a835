// Psychrometrics of moist air for the wet-bulb series of the library:
// saturation pressure (Hyland and Wexler), humidity ratio and the
// psychrometric equation of the thermodynamic wet-bulb temperature, over
// water above 0 C and over ice below, as the ASHRAE Handbook of Fundamentals
// (2017, chapter 1) gives them.
#pragma once

namespace ovt::weather_tool {

// Standard atmospheric pressure at an elevation, kPa.
double stationPressure(double elevationMetres);

// The wet-bulb temperature (C) of air at `dryBulb` (C) with relative
// humidity `relativeHumidity` (%, with respect to water) at `pressure` (kPa).
double wetBulbTemperature(double dryBulb, double relativeHumidity, double pressure);

}  // namespace ovt::weather_tool

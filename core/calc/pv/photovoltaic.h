// The photovoltaic model: monthly electricity of a fixed, tilted array of PV
// modules. From each month's mean daily horizontal radiation it derives the
// global and diffuse radiation at each hour angle of the mean day, turns them
// into radiation on the array plane (isotropic sky, ground reflection),
// integrates the day by Simpson's rule, and corrects the module's rated
// efficiency for cell temperature and tilt. Inputs and results are in RETSCR;
// weather from PARM, solar constants from CONDAT. Units: MJ/m2 a day (daily)
// or an hour (hourly), °C, m2, W, kWh; angles in radians unless a degree
// field of the record is named. Single precision throughout.
#pragma once

#include <cstdint>

#include "core/export.h"

// Runs the model for the current house and weather and fills the results of
// RETSCR.
OVT_API void PVCALC();
// Fills PV_MonRad(1..12) and, through PVHOUR, PV_MonKt(1..12).
OVT_API void PVMONRAD();
// Radiation on the array plane at hour angle omega (negative before solar
// noon) of month 1..12, MJ/m2 an hour. Each call works the month's set-up
// out from the records, so calls share nothing; point 1 traces it. trace
// nonzero writes trace lines.
OVT_API void PVHOUR(const int32_t& point, const int32_t& month, const float& omega, const int32_t& trace,
                    float& result);
// Zenith angle and direction angle (from west toward south) of the sun.
OVT_API void PVSUNPOS(const int32_t& month, const float& omega, float& zenith, float& direction);
// Cosine of the angle of incidence on a plane of tilt `slope` facing
// direction angle psiP (measured as the sun's direction).
OVT_API float PVCOSINC(const float& zenith, const float& direction, const float& slope, const float& psiP);
// Arc cosine guarded at both ends.
OVT_API float PVACOS(const float& x);

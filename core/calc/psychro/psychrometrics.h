// Psychrometric functions of moist air in SI units: temperatures in °C,
// pressures in Pa, humidity ratio W in kg of water per kg of dry air,
// relative humidity as a fraction. Callers pass the standard atmospheric
// pressure 101325 Pa as PB. Everything is single precision, as the fits were
// made.
#pragma once

#include <cstdint>

#include "core/export.h"

// Saturation pressure of water vapour at T (piecewise polynomial fit).
OVT_API float PSYPSAT(const float& T);
// Saturation temperature at vapour pressure P (the inverse fit; close to,
// not exactly, the inverse of PSYPSAT).
OVT_API float PSYTSAT(const float& P);
// Humidity ratio of air at dry bulb TDB and relative humidity RH.
OVT_API float PSYWRH(const float& TDB, const float& RH, const float& PB);
// Dew point of air of humidity ratio W.
OVT_API float PSYTDP(const float& W, const float& PB);
// Humidity ratio of air at dry bulb TDB and wet bulb TWB; a wet bulb above
// the dry bulb is moved to TDB - 0.1 in the caller's variable.
OVT_API float PSYWTP(const float& TDB, float& TWB, const float& PB);
// Wet bulb of air at dry bulb TDB and humidity ratio W; W at or below
// 0.00001 is raised to 0.00001 in the caller's variable.
OVT_API float PSYTWD(const float& TDB, float& W, const float& PB);
// Wet bulb TWB and dew point TDP of air at TDB and W; supersaturated air has
// its W reduced first. W returns the humidity ratio of the state found.
// trace nonzero writes trace lines.
OVT_API void PSYDBW(const int32_t& trace, const float& TDB, const float& PB, float& W, float& TWB,
                    float& TDP);

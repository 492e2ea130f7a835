// BASESIMP: the below-grade heat-loss correlation of one foundation. From the
// geometry, the insulation and the soil, and the coefficients of the
// foundation's configuration set of PARAM8.DAT, it stores in BSMT96:
//   rFndatn(i, 10) Sag     above-grade conductance, W/K
//   rFndatn(i, 11) SbgAvg  steady below-grade conductance, W/K
//   rFndatn(i, 12) SbgVar  amplitude conductance of the below-grade loss, W/K
//   rFndatn(i, 13) Phase   phase lag of that loss
// SI units; Rsi below 0.01 is raised to 0.01 in the caller's variable.
#pragma once

#include <cstdint>

#include "core/export.h"

OVT_API void BASESIMP(const int32_t& FndNum, const int32_t& NumCC, const float& Height, const float& Depth,
                      const float& Length, const float& Width, const float& OverLap, float& Rsi,
                      const float& SoilK, const float& Wtable);

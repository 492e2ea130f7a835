// BASEMENT2_Design_Heat_Loss_Gain: the design-day heat loss and gain of
// basement foundation i for the room-by-room loads. It lists the counted
// components of the foundation (names in BSMT96C surfaceNames, values in
// BSMT96 surfaceValues: RSI, gross area, net area, design loss, design gain;
// the count in surfaceCount, before the closing entries "Floor above",
// "Above Grade" and "Below Grade"), stores the totals in rFndatn(i, 39..52)
// and GenDat(106), and returns in res (R4 (24, 3)): res(i) the design loss,
// res(24 + i) the design gain, res(48 + i) the heat from the floor above.
#pragma once

#include <cstdint>

#include "core/export.h"

OVT_API void BASEMENT2_Design_Heat_Loss_Gain(const int32_t& i, float* res, const int32_t& trace);

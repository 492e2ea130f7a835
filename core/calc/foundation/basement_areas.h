// BASEMENT_AREAS: how much of a basement's walls is exposed when it touches
// a neighbouring unit or another foundation of the house. From the entered
// exposed perimeter (iSpecExposed 1) or the list of attachments (2) it
// stores for foundation i of BSMT96:
//   rFndatn(i, 24) FAG  exposed share of the above-grade wall
//   rFndatn(i, 25) FWO  exposed share of the walkout perimeter
//   rFndatn(i, 31) FBG  exposed share of the below-grade wall
//   rFndatn(i, 54), (i, 55), (i, 56) exposed above-grade, below-grade and
//   pony wall areas (the first two may be negative when the attachments
//   exceed the wall, which is reported and clipped in the shares).
// trace nonzero writes the trace lines.
#pragma once

#include <cstdint>

#include "core/export.h"

OVT_API void BASEMENT_AREAS(const int32_t& i, const int32_t& trace);

// BasementU_Values: the conductances of basement foundation i for the
// monthly basement balance (W/K): uAll above grade to the outdoors, uFloor
// through the floor above to the main floors, gWall to the ground through the
// below-grade walls, gFloor to the ground through a radiant floor.
#pragma once

#include <cstdint>

#include "core/export.h"

OVT_API void BasementU_Values(const int32_t& i, float& uAll, float& uFloor, float& gWall, float& gFloor,
                              const int32_t& trace);

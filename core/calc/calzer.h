// CALZER: clears the result parts of the calculation records before a new
// house or a new calculation. What the user entered in these records (flows,
// capacities, ventilation ducts, the room model, the photovoltaic inputs)
// stays.
#pragma once

#include "core/export.h"

OVT_API void CALZER();

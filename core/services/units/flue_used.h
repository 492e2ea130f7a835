// A flue's diameter as the calculation used it, in the length unit of a
// report or an export: the one the check of a tested house narrowed it to,
// else the one entered, as the house record holds it in that unit.
#pragma once

#include "core/records/as_operated_flues.h"

namespace ovt {

float flueUsed(FlueOpening o, bool metric);

}  // namespace ovt

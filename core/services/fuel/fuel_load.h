// FuelLD: loads a fuel-cost file into the core's table. The core reads its
// text form itself and hands any other file to the host's reader; fuels the
// file gives no block get a default one (FUELDF).
#pragma once

#include <cstdint>

#include "core/records/fields.h"

namespace ovt {

// `fileName` may be a bare name or a path whose folder no longer exists:
// it is then searched by its name part (the alternate folders), and holds
// the full path found. ok = 1 when a table was loaded, and HFILE1 is then
// that full path; otherwise the table is empty, ok = 0 and an alert says
// why. `word` goes to the host's reader unchanged.
void FuelLD(Chars<256>& fileName, int32_t word, int32_t& ok);

}  // namespace ovt

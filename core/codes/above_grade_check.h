// The check and completion of the above-grade components once the foundation
// geometry is known: the ceiling, wall, door and exposed-floor entries packed,
// every window and door placed on an existing host, the openings taken off
// their hosts, and the net area and effective RSI of each component type.
#pragma once

#include <cstdint>

#include "core/codes/assembly_entry_points.h"

namespace ovt {

// messages: nonzero to trace each host type's summary line. status (out): 0,
// the number of entries without a resistance, the number of the last host
// problem (142, 75, 683, 638; Cancel stops at once), the code check's or the
// window list's result, 492 (too many openings on one host), 2 (openings
// larger than their host, or an empty area sum) or 1599 (a code of an unknown
// construction kind). The assembly resistances go through `arguments`, the
// house check's.
void ABVCHK(int32_t& messages, int32_t& status, AssemblyArguments& arguments);

}  // namespace ovt

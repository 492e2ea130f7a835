// The cumulative consumption series of a merged meter (MetDoc), and the
// listing of a house meter (MtrLst).
#pragma once

#include <cstdint>

#include "core/export.h"

// Builds RDGDTE, RDGCUM and RDGNUM of merged meter s (1..5) from its
// readings; doc nonzero also writes Meter.Doc and diagnostic lines.
OVT_API void MetDoc(const int32_t& s, const int32_t& doc);

// Lists meter m (1..5) of METER01 into Meter.Rpt of the current folder and
// the diagnostic router, storing nothing.
OVT_API void MtrLst(const int32_t& m);

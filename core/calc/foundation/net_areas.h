// ARNET(n) as the foundation models address it: past its 26 net areas the
// numbering reads on into the component table (27..52 the gross areas of
// component types 1..26).
#pragma once

#include "core/records/caldat.h"

namespace ovt::foundation {

inline float arnet(int n) { return CALDAT.componentTable((n - 1) % 26 + 1, (n - 1) / 26 + 1); }

}  // namespace ovt::foundation

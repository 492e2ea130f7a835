// The periodic below-grade loss of foundation i in month m that the monthly
// foundation routine leaves in ROOMDAT's FHLmon: word 1 the main part
// (QV1), word 2 a walkout's slab part (QV2). A month outside 1..12 (an unset
// design month) has none.
#pragma once

#include "core/records/roomdat.h"

namespace ovt::foundation {

inline float periodicLoss(int part, int i, int m) {
    if (m < 1 || m > 12 || i < 1 || i > 24) return 0.0f;
    return ROOMDAT.FHLmon(part, i, m);
}

}  // namespace ovt::foundation

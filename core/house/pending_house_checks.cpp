#include "core/house/pending_house_checks.h"

namespace ovt {

void SETIWD() {}

void CHECK_AS_OP() {}

void CHECK_CEILING_HT(int32_t, float, float&, int32_t& ok) { ok = kCeilingNotChecked; }

}  // namespace ovt

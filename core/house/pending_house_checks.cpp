/*
 * Both checks are empty, so calling them has no effect.
 */
#include "core/house/pending_house_checks.h"

namespace ovt {

void SETIWD() {}

void CHECK_AS_OP() {}

}  // namespace ovt

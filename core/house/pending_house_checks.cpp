#include "core/house/pending_house_checks.h"

namespace ovt {

void CHECK_AS_OP() {}

}  // namespace ovt

/*
 * All three ignore their arguments, so a caller's status keeps its value.
 */
#include "core/house/pending_house_services.h"

namespace ovt {

void QEMFUN(int32_t, int32_t&) {}
void QEMCHK(int32_t, int32_t&) {}
void MEMTRAN(int32_t, int32_t&) {}

}  // namespace ovt

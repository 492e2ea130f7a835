#include "core/house/pending_services.h"

namespace ovt {

void QEMFUN(int32_t, int32_t& status) { status = 0; }

void QEMCHK(int32_t, int32_t& status) { status = 0; }

void DIMENSIONSF(int32_t, R4&, R4&, R4&, R4&, int32_t& status) { status = 0; }

void MEMTRAN(int32_t, int32_t& status) { status = 0; }

}  // namespace ovt

#include "core/house/pending_services.h"

namespace ovt {

void LVUTIL(int32_t, int32_t&) {}

void MEMTRAN(int32_t op, int32_t& status) { status = op; }

void BuildQ(int32_t, int32_t& ok) { ok = 0; }

void CALRPT(int32_t&) {}

}  // namespace ovt

/*
 * MEMTRAN echoes its operation number as status; CALRPT leaves mode untouched.
 */
#include "core/house/pending_services.h"

namespace ovt {

void MEMTRAN(int32_t op, int32_t& status) { status = op; }

void CALRPT(int32_t&) {}

}  // namespace ovt

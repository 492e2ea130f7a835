#include "core/house/pending_services.h"

namespace ovt {

void BuildQ(int32_t, int32_t& ok) { ok = 0; }

}  // namespace ovt

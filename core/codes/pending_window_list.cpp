#include "core/codes/pending_window_list.h"

namespace ovt {

void WINLST(int32_t& /*group*/, int32_t /*units*/, int32_t /*mode*/) {}

}  // namespace ovt

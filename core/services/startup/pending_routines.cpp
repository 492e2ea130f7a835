#include "core/services/startup/pending_routines.h"

namespace ovt {

void WFDIR(int32_t, int32_t, Chars<256>&, Chars<256>&, int32_t& status) { status = 0; }

void checkExportedValues(int32_t&, std::span<int32_t>, std::span<float>) {}

}  // namespace ovt

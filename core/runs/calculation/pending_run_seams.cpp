#include "core/runs/calculation/pending_run_seams.h"

namespace ovt {

void HSERPT(int32_t) {}

void ExportEE() {}

}  // namespace ovt

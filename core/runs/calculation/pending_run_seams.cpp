#include "core/runs/calculation/pending_run_seams.h"

namespace ovt {

void ExportEE() {}

}  // namespace ovt

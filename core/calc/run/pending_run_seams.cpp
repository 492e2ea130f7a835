#include "core/calc/run/pending_run_seams.h"

namespace ovt {

void ExportEE() {}

}  // namespace ovt

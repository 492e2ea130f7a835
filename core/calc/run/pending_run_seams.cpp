#include "core/calc/run/pending_run_seams.h"

#include "core/records/rawdat.h"

namespace ovt {

void BHB() { RAWDAT.GenDes(13) = 0; }

void HSERPT(int32_t) {}

void ExportEE() {}

}  // namespace ovt

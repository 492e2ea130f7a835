/*
 * Answers 0 to every operation, closing included, ignoring the name.
 */
#include "core/services/fuel/pending_reports.h"

namespace ovt {

void RPTDRV(int32_t, Chars<256>&, int32_t& ok) { ok = 0; }

void NewPG() {}

}  // namespace ovt

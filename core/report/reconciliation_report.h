// The reconciliation report (RECRPT) on the open report file: the years and
// their files, the calculated months of the fuel compared (section A), the
// readings of every merged meter (B), their temperature fits (C) and the
// month-by-month comparison with its statistics (D); RECCTL(9..12) choose
// the sections. It reads the reconciliation tables and changes nothing.
//
// Pages: a section starts on a new page when fewer than 18 lines are left;
// after a page break within a meter's lines its heading is written again.
#pragma once

#include "core/export.h"

OVT_API void RECRPT();

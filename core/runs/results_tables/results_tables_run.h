// HOMRPT: the results tables, supplementary tables, pass file and schema
// files from which the report program builds its database and prints.
//
// For each case of the case list (CASFIL, CASFLG of PFILE1 and AUDECM) the
// house file is loaded, its base or upgrade case made current, calculated,
// and its results table written beside the house file: <case>.Txt, or
// <case>-B.Txt and <case>-U.Txt when both cases come from one file, with a
// supplementary table <...>.Sup for the utility edition 12. Then the pass
// file TolvarTabulo.OVT in the home folder ("(4i2)" family, table count,
// language, units, then one table path a line) and SCHEMA.INI beside the
// tables. The working house is saved before and restored after, so the
// house in memory is unchanged.
//
// mnuIop: 1 basic report (one table), 2 upgrade report (two), 3 and 4 the
// same in the rating family (the cases are calculated in metric units), 5
// and 6 the report database alone (no table; 6 in the rating family);
// below 1 as 2, above 6 as 4.
#pragma once

#include <cstdint>

#include "core/export.h"

namespace ovt {

// Nonzero when every file was written (the report program may start).
int32_t writeResultsTables(int32_t mnuIop);

}  // namespace ovt

OVT_API void HOMRPT(int32_t* mnuIop, int32_t* status);

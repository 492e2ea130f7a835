// The feature codes of the foundation configurations: up to 8 codes (1 to 47)
// per parameter set, which describe the configuration to the user and from
// which start-up derives its attribute flags.
//
// The codes follow the language: they are numbered selection lists from
// 1060 on, each item a 64-character label holding four configurations of
// eight two-digit codes ("(4(8i2))"), 14 items to a list. The table is built
// on the first call and again after the language word IODFLT(6) changed.
#pragma once

#include <cstdint>

#include "core/export.h"
#include "core/records/parameter_set.h"

namespace ovt {

inline constexpr int32_t kFeatureCodes = 8;

// Forgets the table, as at the start of a process.
void resetFoundationConfigurations();

}  // namespace ovt

// codes (kFeatureCodes elements) are cleared, then filled with the valid
// codes of configuration iBsm in order, up to the first code outside 1..47;
// n is their number. status 0, or the read error of the table building (then
// n is 0), which every call answers until the language changes.
OVT_API void BSMCFGL(const int32_t& iBsm, int32_t& n, int32_t* codes, int32_t& status);

// The description of configuration iBsm in `text`, lines of
// kDescriptionLineSize characters (room for at least 9): the title and one line per feature code; n the
// lines written. status 0; the status of BSMCFGL; or 234 (iBsm itself when
// that is 235 or more) for a configuration without features, whose title
// line stays written with n = 0, and for a number outside 1..NPARM, answered
// with the two error lines (n = 2).
OVT_API void BSMCFG(int32_t* iBsm, int32_t* n, char* text, int32_t* status);

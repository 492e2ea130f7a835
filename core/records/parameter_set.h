// One foundation configuration set of the parameter file PARAM8.DAT as it is
// stored. The file is a plain little-endian byte stream without record
// marks: NPARM (I4), then NPARM sets of this layout; the loader spreads each
// set over PARMCH and PARM.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/records/fields.h"

namespace ovt {

inline constexpr std::size_t maxParameterSets = 256;  // room of the sets in PARM and PARMCH

// The length of a line of a configuration's description (BSMCFG).
inline constexpr int32_t kDescriptionLineSize = 80;

struct ParameterSetRecord {
    Chars<8> PRMNAM;       // configuration name; a leading "B" marks a basement
    Array<R4, 40> PRMVAL;  // the set's 40 values
    I4 PRMIA;              // first integer
    I4 PRMIB;              // second integer
    Array<I4, 16> PRMFLG;  // attribute flags, replaced by the derived flags
};

static_assert(sizeof(ParameterSetRecord) == 240);
static_assert(offsetof(ParameterSetRecord, PRMVAL) == 8);
static_assert(offsetof(ParameterSetRecord, PRMIA) == 168);
static_assert(offsetof(ParameterSetRecord, PRMIB) == 172);
static_assert(offsetof(ParameterSetRecord, PRMFLG) == 176);

}  // namespace ovt

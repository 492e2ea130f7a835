// The exchange record of a reconciliation (RECDAT). The host owns it (Lumiva
// keeps one in each house document) and passes its address to RECONCILE on
// every call; the host writes NYEARS and WTHFIL, the core fills the results.
#pragma once

#include "core/records/fields.h"

#include <cstddef>

namespace ovt {

// A metered mean rate below this is nothing: a percentage of it is given as
// 0, and the hosts show none.
inline constexpr float kLeastMeteredRate = 0.001f;

struct RecdatRecord {
    R4 MTRRAT;            // metered mean daily consumption over the compared months
    R4 CALRAT;            // calculated mean daily consumption
    R4 AVGPCT;            // average difference, percent
    R4 RMSABS;            // root-mean-square difference, consumption units
    R4 RMSPCT;            // RMSABS x 100 / MTRRAT
    Chars<44> reserved20;
    I4 NYEARS;            // temperature years asked for, 1..4
    I4 BEGYR;             // first compared month: year and month
    I4 BEGMO;
    I4 ENDYR;             // last compared month: year and month
    I4 ENDMO;
    I4 NMONTH;            // number of compared months
    Chars<40> reserved88;
    Chars<256> WTHFIL;    // weather file; ends at the first NUL byte or runs to 256
    Chars<16> RATLAB;     // units label of the rates
    Chars<4> BEGMON;      // three-letter month names and a blank
    Chars<4> ENDMON;
};

static_assert(offsetof(RecdatRecord, MTRRAT) == 0);
static_assert(offsetof(RecdatRecord, CALRAT) == 4);
static_assert(offsetof(RecdatRecord, AVGPCT) == 8);
static_assert(offsetof(RecdatRecord, RMSABS) == 12);
static_assert(offsetof(RecdatRecord, RMSPCT) == 16);
static_assert(offsetof(RecdatRecord, NYEARS) == 64);
static_assert(offsetof(RecdatRecord, BEGYR) == 68);
static_assert(offsetof(RecdatRecord, BEGMO) == 72);
static_assert(offsetof(RecdatRecord, ENDYR) == 76);
static_assert(offsetof(RecdatRecord, ENDMO) == 80);
static_assert(offsetof(RecdatRecord, NMONTH) == 84);
static_assert(offsetof(RecdatRecord, WTHFIL) == 128);
static_assert(offsetof(RecdatRecord, RATLAB) == 384);
static_assert(offsetof(RecdatRecord, BEGMON) == 400);
static_assert(offsetof(RecdatRecord, ENDMON) == 404);
static_assert(sizeof(RecdatRecord) == 408);

}  // namespace ovt

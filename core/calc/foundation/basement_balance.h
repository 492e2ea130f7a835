// The basement zone's balance by temperature bin:
//   BASEMENTHL       one month and pass of the basement balance
//   INIT_BASEMENTHL  the zone's conductances and flags, run when BASEMENTHL
//                    is asked to initialise
//   BASEMENT_BIN     the balance of one bin
// The caller owns and keeps the exchange records between calls:
//   RealXFR  32 R4 words exchanged with the monthly balance (1 cooling set
//            point, 2 solar gain, 3 internal gain, 4 SHARE, 5 circulation-fan
//            power in; 6 and 7 the month's mean basement heat need and
//            inflow from the main floors, 8 need plus inflow at the last
//            weighted bin once the design bin has passed, 9 and 18 Kag,
//            10, 11 and 13 mean infiltration losses, 12 GAIR, 14 GWALL,
//            15 design bin + 0.1, 16 house load at the design bin, 17 GMAIN);
//   AIRXFR   the air of the bin being solved: word 2 outdoor, word 3
//            main-floor temperature, word 11 infiltration air changes (at
//            least 11 words);
//   BSMBAL   the zone's state (records/bsmbal.h).
#pragma once

#include <cstdint>

#include "core/export.h"
#include "core/records/bsmbal.h"

OVT_API void BASEMENTHL(const int32_t& month, const int32_t& pass, int32_t& found, int32_t& init, float* RealXFR,
                        float* AIRXFR, ovt::BsmBalRecord& BSMBAL);
OVT_API void INIT_BASEMENTHL(float* RealXFR, ovt::BsmBalRecord& BSMBAL);
OVT_API void BASEMENT_BIN(const int32_t& trace, const float* AIRXFR, ovt::BsmBalRecord& BSMBAL);

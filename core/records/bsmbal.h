// BSMBAL, the basement zone's state that the caller of the basement balance
// (BASEMENTHL) owns and keeps between calls, in this field order; and the
// length of its exchange array RealXFR.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/records/fields.h"

namespace ovt {

inline constexpr std::size_t kRealXfrWords = 32;

struct BsmBalRecord {
    L4 RADUP;     // radiant entry 5 active (raises the temperature above the basement)
    L4 RADFLR;    // radiant entry 6 active (warms the basement floor)
    L4 SHARED;    // heated by a share of the central heating system
    L4 HEATED;
    L4 COOLED;
    R4 QVAR;      // periodic below-grade loss of the month, W
    R4 GWALL;     // to the ground through the below-grade walls, W/K
    R4 GFLOOR;    // to the ground through a radiant floor, W/K
    R4 DTRAD;     // radiant floor's rise above the basement air, K
    R4 GMAIN;     // basement to main floors, W/K
    R4 GAIR;      // air leaking into the basement, W/K
    R4 GAG;       // above-grade envelope (Kag), W/K
    R4 QSOL;
    R4 QINT;
    R4 FRAD5, FRAD6;
    R4 TRAD5, TRAD6;
    R4 RUNF;      // operating fraction of the heating system in the bin
    R4 QHEAT;     // results of the bin, W
    R4 QCOOL;
    R4 QMAIN;
    R4 AIRFR;     // basement share of the infiltration times rho c
    R4 SHARE;     // share of the house heating load delivered to the basement
    R4 QHOUSE;    // house heating load in the bin, W
    R4 TCOOLB;    // cooling set point
    R4 TBPREV;    // basement temperature of the previous bin
    R4 QSUP1, QSUP2;  // supplementary heater powers this month, W
    R4 GMAIN0;    // base conductance between basement and main floors
    R4 GXZONE;    // inter-zone air conductance factor
    R4 FMAIN;     // main-floor share of the infiltration
    R4 GMAINAIR;  // FMAIN times rho c
    R4 TBSM;      // basement temperature of the bin (result)
    R4 TSET;      // heating set point
};

static_assert(sizeof(BsmBalRecord) == 140);
static_assert(offsetof(BsmBalRecord, QVAR) == 20);
static_assert(offsetof(BsmBalRecord, TSET) == 136);

}  // namespace ovt

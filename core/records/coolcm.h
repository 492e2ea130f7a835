// COOLCM: the house's air-conditioner inputs and the cooling model's monthly
// results and working values. Monthly arrays of 13 hold the year in
// element 13.
#pragma once

#include <cstddef>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

struct CoolcmRecord {
    Array<R4, 12> CLUAM;              // conductance part of the cooling loss coefficient, W/K
    Array<R4, 12> CLLOS8;             // loss of component type 8, W
    Array<R4, 13> coolingTerm;        // a further monthly cooling term
    Array<R4, 13> CLETOT;             // total cooling energy, kWh
    Array<R4, 13> coolingRatio;       // (CLMON1 + CLMON2) / (CLETOT + CLFANE)
    Array<R4, 13> CLMON1;             // sensible load met by the air conditioner, kWh
    Array<R4, 13> CLMON2;             // latent load met by the air conditioner, kWh
    Array<R4, 13> CLELEC;             // air-conditioner electricity, kWh
    Array<R4, 13> CLFANM;             // air-conditioner fan energy, kWh
    Array<R4, 13> CLELAT;             // extra latent energy, kWh
    Array<R4, 13> CLRHIN;             // indoor relative humidity while the unit ran, percent
    R4 COOLTS;                        // cooling set point, °C
    R4 COOLCAP;                       // rated total cooling capacity, W (1 or more = entered)
    R4 ACSHRU;                        // rated sensible heat ratio
    R4 COP;                           // air-conditioner coefficient of performance
    R4 ACFLOW;                        // indoor air flow, L/s
    R4 SAFAC;                         // sol-air factor, K per W/m2
    R4 ACTOTL;                        // design cooling load with latent, W
    R4 ACDSHR;                        // design sensible ratio
    R4 CLVFLO;                        // ventilation air flow for cooling, L/s
    R4 CLWINA;                        // first factor of the window-opening air flow
    R4 ACFLRT;                        // air flow over rated air flow
    R4 ACSTBY;                        // cooling standby power, W
    R4 ACLATX;                        // 0.2 x CLVFLO for air-conditioner type 2
    R4 DSNHG;                         // design sensible cooling load, W
    R4 DSNLAT;                        // design latent term
    R4 sizedCapacityCopy;             // copy of DSNCAP
    R4 ACCAPR;                        // rated total capacity of the coil rating, W
    R4 ACFLWC;                        // air flow at the flow ratio, L/s
    R4 ACFAN;                         // indoor fan power, W
    R4 ACCAPC;                        // total capacity at the rating point for the actual flow, W
    R4 ACSHRC;                        // sensible heat ratio at that rating point
    R4 ACBPF;                         // coil bypass factor of the rating point
    R4 ACSHRR;                        // rated sensible heat ratio of the coil rating
    R4 DSNCAP;                        // sized cooling capacity, W
    R4 ratedCapacityCopy;             // ACCAPR of the first rating
    R4 ACFLWR;                        // rated air flow, L/s
    R4 ACFANR;                        // rated fan power, W
    R4 CLWINF;                        // total window area
    R4 ACFANH;                        // fan heat per kg of air, J/kg
    R4 ACDHAD;                        // enthalpy drop to the apparatus dew point, J/kg
    R4 ACMFLW;                        // coil air mass flow, kg/s
    I2 ACFANM;                        // cooling fan mode
    I2 DesACa;                        // air-conditioner design kind
    I2 ACFANL;                        // where the indoor fan heat goes; 2 = continuous fan
    I2 word694;                       // 3 for a generated air conditioner
    I2 ACTYPE;                        // air-conditioner type code
    I2 ACON;                          // negative when the house has no air conditioner
    Array<I2, 12> ACMON;              // 1 when month m is a cooling month

    I2& ACMACT(int m) { return ACMON(m); }
    // The rated capacity, first of the air conditioner's description values.
    R4& CLMV01() { return COOLCAP; }
    // The rest of the description the report prints: sensible heat ratio,
    // indoor air flow, indoor fan power, the ventilation air flow for
    // cooling, the window-opening factor, the standby power, and the design
    // load with latent and its sensible ratio; the fan-heat mode (list 78),
    // the set-up word of list 79 and the design kind whose 1 adds a note.
    R4& CLMV02() { return ACSHRU; }
    R4& CLMV03() { return ACFLOW; }
    R4& CLMV08() { return ACFAN; }
    R4& CLMV05() { return CLVFLO; }
    R4& CLMV07() { return CLWINA; }
    R4& CLMV06() { return ACSTBY; }
    R4& COLQ71() { return ACTOTL; }
    R4& CLMV04() { return ACDSHR; }
    I2& ACSEL1() { return ACFANL; }
    I2& ACSEL2() { return word694; }
    I2& ACNOTE() { return DesACa; }
    // The eight yearly series from CLETOT on as one (13, 8) table (the
    // report's monthly performance table; ACMON is this record's own name
    // for the cooling months): total energy, ratio, sensible and latent
    // loads, electricity, fan energy, extra latent energy, humidity.
    R4& acPerformance(int m, int j) {
        Array<R4, 13>* const series[] = {&CLETOT, &coolingRatio, &CLMON1, &CLMON2,
                                         &CLELEC, &CLFANM, &CLELAT, &CLRHIN};
        return (*series[j - 1])(m);
    }
};

static_assert(sizeof(CoolcmRecord) == 724);
static_assert(offsetof(CoolcmRecord, CLUAM) == 0);
static_assert(offsetof(CoolcmRecord, CLLOS8) == 48);
static_assert(offsetof(CoolcmRecord, coolingTerm) == 96);
static_assert(offsetof(CoolcmRecord, CLETOT) == 148);
static_assert(offsetof(CoolcmRecord, coolingRatio) == 200);
static_assert(offsetof(CoolcmRecord, CLMON1) == 252);
static_assert(offsetof(CoolcmRecord, CLMON2) == 304);
static_assert(offsetof(CoolcmRecord, CLELEC) == 356);
static_assert(offsetof(CoolcmRecord, CLFANM) == 408);
static_assert(offsetof(CoolcmRecord, CLELAT) == 460);
static_assert(offsetof(CoolcmRecord, CLRHIN) == 512);
static_assert(offsetof(CoolcmRecord, COOLTS) == 564);
static_assert(offsetof(CoolcmRecord, COOLCAP) == 568);
static_assert(offsetof(CoolcmRecord, ACSHRU) == 572);
static_assert(offsetof(CoolcmRecord, COP) == 576);
static_assert(offsetof(CoolcmRecord, ACFLOW) == 580);
static_assert(offsetof(CoolcmRecord, SAFAC) == 584);
static_assert(offsetof(CoolcmRecord, ACTOTL) == 588);
static_assert(offsetof(CoolcmRecord, ACDSHR) == 592);
static_assert(offsetof(CoolcmRecord, CLVFLO) == 596);
static_assert(offsetof(CoolcmRecord, CLWINA) == 600);
static_assert(offsetof(CoolcmRecord, ACFLRT) == 604);
static_assert(offsetof(CoolcmRecord, ACSTBY) == 608);
static_assert(offsetof(CoolcmRecord, ACLATX) == 612);
static_assert(offsetof(CoolcmRecord, DSNHG) == 616);
static_assert(offsetof(CoolcmRecord, DSNLAT) == 620);
static_assert(offsetof(CoolcmRecord, sizedCapacityCopy) == 624);
static_assert(offsetof(CoolcmRecord, ACCAPR) == 628);
static_assert(offsetof(CoolcmRecord, ACFLWC) == 632);
static_assert(offsetof(CoolcmRecord, ACFAN) == 636);
static_assert(offsetof(CoolcmRecord, ACCAPC) == 640);
static_assert(offsetof(CoolcmRecord, ACSHRC) == 644);
static_assert(offsetof(CoolcmRecord, ACBPF) == 648);
static_assert(offsetof(CoolcmRecord, ACSHRR) == 652);
static_assert(offsetof(CoolcmRecord, DSNCAP) == 656);
static_assert(offsetof(CoolcmRecord, ratedCapacityCopy) == 660);
static_assert(offsetof(CoolcmRecord, ACFLWR) == 664);
static_assert(offsetof(CoolcmRecord, ACFANR) == 668);
static_assert(offsetof(CoolcmRecord, CLWINF) == 672);
static_assert(offsetof(CoolcmRecord, ACFANH) == 676);
static_assert(offsetof(CoolcmRecord, ACDHAD) == 680);
static_assert(offsetof(CoolcmRecord, ACMFLW) == 684);
static_assert(offsetof(CoolcmRecord, ACFANM) == 688);
static_assert(offsetof(CoolcmRecord, DesACa) == 690);
static_assert(offsetof(CoolcmRecord, ACFANL) == 692);
static_assert(offsetof(CoolcmRecord, word694) == 694);
static_assert(offsetof(CoolcmRecord, ACTYPE) == 696);
static_assert(offsetof(CoolcmRecord, ACON) == 698);
static_assert(offsetof(CoolcmRecord, ACMON) == 700);

}  // namespace ovt

OVT_API ovt::CoolcmRecord COOLCM;

// HEATPM: the house's space-heating and heat-pump inputs and the monthly
// results of the heating models. Monthly arrays of 13 hold the year in
// element 13.
#pragma once

#include <cstddef>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

struct HeatpmRecord {
    Array<R4, 13> heatingRatio;       // heating load served over heating energy
    Array<R4, 13> HPENRG;             // energy of the primary heating unit
    Array<R4, 13> BKENRG;             // energy of the furnace or backup heating
    Array<R4, 13> HTFANM;             // heating fan energy, kWh
    Array<R4, 13> HTAUXM;             // auxiliary heating energy, kWh
    Array<R4, 12> HTLODM;             // heating load served by the bins
    Array<R4, 12> TCAPM;              // temperature where the capacity fell short or the balance point, °C
    Array<R4, 12> TSRCM;              // source temperature of a heat pump not on outdoor air, °C
    R4 FURCAP;                        // furnace output capacity, kW
    R4 HPSTBY;                        // heat-pump standby power, W
    R4 HPcap;                         // heat-pump output capacity, kW
    R4 Cop;                           // heat-pump coefficient of performance
    R4 TCUTOF;                        // heat-pump cut-off temperature, °C
    R4 GACAP;                         // rated capacity of a gas-assisted outdoor unit, kW
    R4 GACOP;                         // its output-to-input ratio
    R4 GAELEC;                        // its electric input, kW
    R4 QFFAN;                         // furnace fan power, W
    R4 QHPFAN;                        // heat-pump fan power, W
    R4 auxHeatingPower;               // x hours x 0.001 x 11.5741 gives HTAUXM
    I2 BKTYPE;                        // backup heating type: 0 none, 1 electric, 2+ fuel-fired
    I2 Cuttyp;                        // cut-off type: 1 balance point, 2 cut-off temperature, 3 none
    I2 HPSRC;                         // heat-pump source: 0 outdoor air
    I2 HPKIND;                        // heat-pump kind 1 or 2 (gas-assisted)
    Array<I2, 12> HPSTAT;             // month state of the heating bin model: 0, 2 or 3
    I2 FURFANY;                       // furnace fan kind
    Array<unsigned char, 14> reserved482;

    // The monthly series j = 1..6 as one (13, 6) table, as the house report
    // reads them: the heating ratio (the heat pump's seasonal efficiency in
    // the year element), the primary and backup energies, the fan and
    // auxiliary energies, then the served load and the month temperatures.
    // Names of the house report's heating block: the heat pump's standby
    // power, its cut-off temperature, the gas-assisted unit's capacity,
    // ratio and electric input, the auxiliary heating power; the copy of the
    // heating fuel, the cut-off type (list 12), the heat-pump source (list 17
    // less 1) and kind; the fan type less 1.
    R4& HPMV01() { return HPSTBY; }
    R4& HPMV02() { return TCUTOF; }
    R4& HPMV03() { return GACAP; }
    R4& HPMV04() { return GACOP; }
    R4& HPMV05() { return GAELEC; }
    R4& HPMV06() { return auxHeatingPower; }
    I2& HPMV07() { return BKTYPE; }
    I2& HPMV08() { return Cuttyp; }
    I2& HPMV09() { return HPSRC; }
    I2& HPMV10() { return HPKIND; }
    I2& HPFAN() { return FURFANY; }
    R4& HPMON(int m, int j) {
        switch (j) {
            case 1: return heatingRatio(m);
            case 2: return HPENRG(m);
            case 3: return BKENRG(m);
            case 4: return HTFANM(m);
            case 5: return HTAUXM(m);
            default: return m <= 12 ? HTLODM(m) : TCAPM(1);
        }
    }
};

static_assert(sizeof(HeatpmRecord) == 496);
static_assert(offsetof(HeatpmRecord, heatingRatio) == 0);
static_assert(offsetof(HeatpmRecord, HPENRG) == 52);
static_assert(offsetof(HeatpmRecord, BKENRG) == 104);
static_assert(offsetof(HeatpmRecord, HTFANM) == 156);
static_assert(offsetof(HeatpmRecord, HTAUXM) == 208);
static_assert(offsetof(HeatpmRecord, HTLODM) == 260);
static_assert(offsetof(HeatpmRecord, TCAPM) == 308);
static_assert(offsetof(HeatpmRecord, TSRCM) == 356);
static_assert(offsetof(HeatpmRecord, FURCAP) == 404);
static_assert(offsetof(HeatpmRecord, HPSTBY) == 408);
static_assert(offsetof(HeatpmRecord, HPcap) == 412);
static_assert(offsetof(HeatpmRecord, Cop) == 416);
static_assert(offsetof(HeatpmRecord, TCUTOF) == 420);
static_assert(offsetof(HeatpmRecord, GACAP) == 424);
static_assert(offsetof(HeatpmRecord, GACOP) == 428);
static_assert(offsetof(HeatpmRecord, GAELEC) == 432);
static_assert(offsetof(HeatpmRecord, QFFAN) == 436);
static_assert(offsetof(HeatpmRecord, QHPFAN) == 440);
static_assert(offsetof(HeatpmRecord, auxHeatingPower) == 444);
static_assert(offsetof(HeatpmRecord, BKTYPE) == 448);
static_assert(offsetof(HeatpmRecord, Cuttyp) == 450);
static_assert(offsetof(HeatpmRecord, HPSRC) == 452);
static_assert(offsetof(HeatpmRecord, HPKIND) == 454);
static_assert(offsetof(HeatpmRecord, HPSTAT) == 456);
static_assert(offsetof(HeatpmRecord, FURFANY) == 480);

}  // namespace ovt

OVT_API ovt::HeatpmRecord HEATPM;

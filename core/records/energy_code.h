// The energy-code records: numeric tables and results (ECODEA) and texts
// (ECODEC).
//
// Start-up reads the code tables from the table file NECH8004.bin into the
// byte ranges pinned below and never writes them again. Index names: iWth the
// code city 1..34, LocCol the fuel column, the component kind 1..13, and per
// foundation iFloor 1..4, iFuel 1..7, inPlace 1..2 and the part (1 walls,
// 2 floor). The result tables ecCmp and ECRES exactly fill the two free ranges
// before ECOPT and before ecFnd1; ecFndCmp and the energy sums follow ECOPT.
// ECODEA also holds the display words of the current unit system that METSET
// sets (UNTDSP: UNTSYS .. AREACF), with the units word those factors were
// last set for: kept in the record beside them, it is put back with them
// whenever the record is, and never claims factors the record does not hold.
#pragma once

#include "core/export.h"
#include "core/records/fields.h"

#include <cstddef>

namespace ovt {

inline constexpr int kCodeCities = 34;

struct EcodeaRecord {
    Array<R4, 2, 2, 12, 64> ecCmp;      // (case, 1 RSI or door U / 2 area, group, number)
    Array<I4, 3, 64> ECOPT;             // option flags 1..3 of walls, windows in kind 10, floors
    Array<R4, 2, 13, 3> ecFndCmp;       // (case, foundation, part) recorded foundation RSI
    R4 EnergyDesign;
    R4 EnergyReference;
    Chars<6336> reserved13376;
    Array<R4, 4, 13, kCodeCities> ecRSI;                 // required RSI (LocCol, kind, iWth)
    Array<R4, 6, kCodeCities> ecFuelOK;                  // (fuel index - 1, iWth)
    Array<R4, 8, 6, 5> ecEff;                            // (column, system type, fuel index - 1)
    Array<I4, 12> ecRegion;                              // column offset into ecEff by region
    Array<I4, 20, kCodeCities> ecFuelCol;                // LocCol by fuel case, permission flags
    Array<L4, 4, kCodeCities> ecHRV;                     // reference house has a heat-recovery ventilator
    Array<I4, 32> ECDRptFlag;                            // section switches of the energy-code report
    Array<I4, 17, 64> ECRES;                             // component kinds found by the compliance check
    Array<R4, kCodeCities, 4, 7, 2, 2> ecFnd1;           // (iWth, iFloor, iFuel, inPlace, part)
    Array<R4, kCodeCities, 4, 7, 2, 2> ecFnd2;
    Array<R4, kCodeCities, 4, 7, 2, 2> ecFnd3;
    Array<R4, 4, 7, 2, 2> ecAltFnd1;                     // city 2 alternative basement rule
    Array<R4, 4, 7, 2, 2> ecAltFnd2;
    Chars<8> reserved82944;
    Array<R4, kCodeCities, 8, 7, 2, 2> ecTabA1;          // loaded and kept, read by no routine
    Array<R4, kCodeCities, 8, 7, 2, 2> ecTabA2;
    Array<R4, 8, 7, 2, 2> ecTabB1;
    Array<R4, 8, 7, 2, 2> ecTabB2;
    Chars<8> reserved145672;

    I4 UNTSYS;                          // unit system: 1 metric, 2 imperial or US
    I4 word145684;                      // cleared by METSET
    I4 displayUnitsWord;                // the units word the factors below were set for; 0 none
    I4 word145692;                      // set to 48 at start-up
    Array<I4, 28> unitLabelLength;      // trimmed length of UNTLBL(UNTSYS, n)
    Chars<16> reserved145808;
    R4 RSIMIN;                          // lowest RSI of a component or window
    R4 VOLCF;                           // volume display factor
    R4 lengthFactor;                    // metres to the display length unit
    Chars<4> reserved145836;
    R4 millimetreFactor;                // millimetres to the display unit
    Chars<12> reserved145844;
    R4 FLOWCF;                          // flow display factor
    R4 HPRTMP;                          // heat-pump rating temperature
    R4 AREACF;                          // small-area display factor
};

static_assert(offsetof(EcodeaRecord, ECOPT) == 12288);
static_assert(offsetof(EcodeaRecord, ecRSI) == 19712);
static_assert(offsetof(EcodeaRecord, ecFuelOK) == 26784);
static_assert(offsetof(EcodeaRecord, ecEff) == 27600);
static_assert(offsetof(EcodeaRecord, ecRegion) == 28560);
static_assert(offsetof(EcodeaRecord, ecFuelCol) == 28608);
static_assert(offsetof(EcodeaRecord, ecHRV) == 31328);
static_assert(offsetof(EcodeaRecord, ECDRptFlag) == 31872);
static_assert(offsetof(EcodeaRecord, ecFnd1) == 36352);
static_assert(offsetof(EcodeaRecord, ecFnd2) == 51584);
static_assert(offsetof(EcodeaRecord, ecFnd3) == 66816);
static_assert(offsetof(EcodeaRecord, ecAltFnd1) == 82048);
static_assert(offsetof(EcodeaRecord, ecAltFnd2) == 82496);
static_assert(offsetof(EcodeaRecord, ecTabA1) == 82952);
static_assert(offsetof(EcodeaRecord, ecTabA2) == 113416);
static_assert(offsetof(EcodeaRecord, ecTabB1) == 143880);
static_assert(offsetof(EcodeaRecord, ecTabB2) == 144776);
static_assert(offsetof(EcodeaRecord, UNTSYS) == 145680);
static_assert(offsetof(EcodeaRecord, word145684) == 145684);
static_assert(offsetof(EcodeaRecord, displayUnitsWord) == 145688);
static_assert(offsetof(EcodeaRecord, word145692) == 145692);
static_assert(offsetof(EcodeaRecord, unitLabelLength) == 145696);
static_assert(offsetof(EcodeaRecord, RSIMIN) == 145824);
static_assert(offsetof(EcodeaRecord, VOLCF) == 145828);
static_assert(offsetof(EcodeaRecord, lengthFactor) == 145832);
static_assert(offsetof(EcodeaRecord, millimetreFactor) == 145840);
static_assert(offsetof(EcodeaRecord, FLOWCF) == 145856);
static_assert(offsetof(EcodeaRecord, HPRTMP) == 145860);
static_assert(offsetof(EcodeaRecord, AREACF) == 145864);
static_assert(sizeof(EcodeaRecord) == 145868);

struct EcodecRecord {
    Chars<20> houseText;                // travels with the house file
    Chars<30> spareText;                // cleared with a new house
    Chars<256> cityName;                // weather city of the energy-code tables
    Array<Chars<8>, kCodeCities, 4, 7, 2, 3> ecFndName;  // configuration set name by case 1..3
    Array<Chars<8>, 4, 7, 2, 2> ecAltName;               // the same for city 2, cases 1..2
    Array<Chars<8>, kCodeCities, 8, 7, 2, 2> ecTabAName;  // loaded and kept, read by no routine
    Array<Chars<8>, 8, 7, 2, 2> ecTabBName;
};

static_assert(offsetof(EcodecRecord, cityName) == 50);
static_assert(offsetof(EcodecRecord, ecFndName) == 306);
static_assert(offsetof(EcodecRecord, ecAltName) == 46002);
static_assert(offsetof(EcodecRecord, ecTabAName) == 46898);
static_assert(offsetof(EcodecRecord, ecTabBName) == 107826);
static_assert(sizeof(EcodecRecord) == 109618);

OVT_API EcodeaRecord ECODEA;
OVT_API EcodecRecord ECODEC;

}  // namespace ovt

// SUMMR1: the annual summary of a calculation (end uses, fuels, window and
// door placement, monthly utilisation, fan energies) that the host reads after
// a run. End uses k = 1..32 (22 used), fuels f = 1..5, window rows i = 1..9
// (1..8 the window groups, 9 the doors), gain groups c = 1..3.
//
// The end-use categories and fuels and the fuel factors are initial data of
// the record (see summr1.cpp) that no routine clears.
#pragma once

#include <cassert>
#include <cstddef>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

struct Summr1Record {
    Array<I4, 32> ENDCAT;             // category of end use k: 1 heating, 2 cooling, 3 hot water, 4 base loads
    Array<I4, 32> ENDFUL;             // fuel of end use k, 0 none
    Array<I2, 9, 64> WHSTYP;          // host type of entry j of row i
    Array<I2, 9, 64> WHSENT;          // host entry of entry j of row i
    Array<I2, 9, 64> WGROUP;          // gain group of entry j of row i
    Array<R4, 5, 4> FULCON;           // consumption of fuel f in end-use category c, in the fuel's unit
    Array<R4, 5> FULANN;              // annual consumption of fuel f
    Array<R4, 22> ENDUSE;             // annual energy of end use k, MJ
    Array<R4, 10> endUseTail;         // further annual values cleared with ENDUSE
    Array<R4, 5> FULCNV;              // MJ to the fuel's unit
    Array<R4, 3, 9, 2> WSUM;          // (c, i, 1) area, (c, i, 2) effective RSI
    Array<R4, 3, 9> QWINORI;          // annual window and door values by gain group and row; (1, 9) the doors' annual loss
    Array<R4, 2, 18, 64> BldAss;      // nominal and uncorrected effective RSI by component type and number
    Array<R4, 15, 12> MONTAB;         // monthly utilisation table (row 1 the attic temperature)
    R4 DHWLD;                         // annual hot-water load, MJ
    R4 DHWFU1;                        // annual energy of hot-water column 1, MJ
    R4 DHWFU2;                        // annual energy of hot-water column 2, MJ
    Array<unsigned char, 4> reserved14232;
    R4 DHWFUT;                        // annual hot-water energy of the systems, MJ
    Array<unsigned char, 4> reserved14240;
    R4 DHWREF;                        // reference hot-water energy
    R4 DHWSOL;                        // the month's solar hot-water contribution (scratch)
    Array<unsigned char, 8> reserved14252;
    R4 VNTNET;                        // ventilator electricity in heating bins less fan heat, MJ
    Array<unsigned char, 4> reserved14264;
    R4 VNTOFF;                        // ventilator electricity outside heating hours, MJ
    R4 SPCON;                         // annual space-heating consumption
    R4 SPCTAR;                        // space-heating part of the house-standard target, MJ
    R4 Z7KTAR;                        // house-standard target, MJ
    R4 ASDHEC;                        // annual energy of the house as designed, MJ
    R4 BASANN;                        // annual base-load energy, MJ
    Array<R4, 4, 3> FANTB;            // fan energy of fan group b by share j, kWh
    Array<R4, 4, 4> fanTable2;        // further fan and ventilation energies of the monthly balance
    Array<R4, 4, 4> fanTable3;
    Array<R4, 4, 3> fanTable4;
    Array<unsigned char, 4> reserved14516;

    // Words that other names give to elements of the tables above.
    I4& FANWD1() { return ENDCAT(12); }
    I4& FANWD2() { return ENDCAT(13); }
    I4& DHWFC1() { return ENDFUL(3); }
    I4& DHWFC2() { return ENDFUL(4); }
    R4& DHWEN1() { return ENDUSE(3); }
    R4& DHWEN2() { return ENDUSE(4); }
    I2& ATTACH(int i, int j, int c);
    R4& TBALM(int m) { return MONTAB(9, m); }
    R4& DHWSLM(int m) { return MONTAB(10, m); }
    R4& FANTAB(int j, int b) { return FANTB(j, b); }
    // The annual space-heating energies, MJ: of the primary system of a
    // house without a heat pump, and of the heat pump and its backup.
    R4& SPCPRI() { return ENDUSE(2); }
    R4& SPCHP() { return ENDUSE(7); }
    R4& SPCBAK() { return ENDUSE(8); }
    // The ventilator electricity in heating hours less its fan heat, MJ, as
    // the ventilation line of the house report names it.
    R4& SUMQ58() { return VNTNET; }
    // The annual hot-water energy of the house's systems, MJ, its load and
    // the energies of systems 1 and 2.
    R4& DHWCON() { return DHWFUT; }
    R4& DHWLOA() { return DHWLD; }
    R4& SUMQ76() { return DHWFU1; }
    R4& SUMQ78() { return DHWFU2; }
    // FULCON(k) as the house report numbers it, one index from FULCON(1, 2):
    // (1) the electricity of cooling, kWh; (16..20) FULANN; (20 + e) ENDUSE(e).
    R4& FULCONflat(int k) {
        assert(k >= 1 && k <= 42);
        if (k <= 15) return FULCON((k - 1) % 5 + 1, (k - 1) / 5 + 2);
        if (k <= 20) return FULANN(k - 15);
        return ENDUSE(k - 20);
    }
    // Consumption of fuel f by category c = 1..4 and, as c = 5, the annual
    // total FULANN(f) that follows FULCON in the record.
    R4& fuelUse(int f, int c) { return c <= 4 ? FULCON(f, c) : FULANN(f); }
    // The window table as the house report names it, by zone z (1 main
    // floors, 2 basement, 3 crawl space) and row w (1..8 the window groups,
    // 9 the doors): area, effective RSI, and the annual loss (the doors' loss
    // DORHL(z) is row 9 of WINHL); CodRsi the two resistances of each
    // component's construction.
    R4& WinA(int z, int w) { return WSUM(z, w, 1); }
    R4& WinR(int z, int w) { return WSUM(z, w, 2); }
    R4& WINHL(int z, int w) { return QWINORI(z, w); }
    R4& DORHL(int z) { return QWINORI(z, 9); }
    R4& CodRsi(int i, int t, int j) { return BldAss(i, t, j); }
    // The annual energy of device d, MJ (the end uses), and the two further
    // annual values the exports carry: the reference hot-water energy and
    // the annual base-load energy.
    R4& DEVNRG(int d) { return ENDUSE(d); }
    R4& SUMV01() { return DHWREF; }
    R4& SUMV02() { return BASANN; }
};

// The placement table as one I2 (9, 64, 3) array: c = 1 host type, 2 host
// entry, 3 gain group.
inline I2& Summr1Record::ATTACH(int i, int j, int c) {
    switch (c) {
        case 1: return WHSTYP(i, j);
        case 2: return WHSENT(i, j);
        default: return WGROUP(i, j);
    }
}

static_assert(sizeof(Summr1Record) == 14520);
static_assert(offsetof(Summr1Record, ENDCAT) == 0);
static_assert(offsetof(Summr1Record, ENDFUL) == 128);
static_assert(offsetof(Summr1Record, WHSTYP) == 256);
static_assert(offsetof(Summr1Record, WHSENT) == 1408);
static_assert(offsetof(Summr1Record, WGROUP) == 2560);
static_assert(offsetof(Summr1Record, FULCON) == 3712);
static_assert(offsetof(Summr1Record, FULANN) == 3792);
static_assert(offsetof(Summr1Record, ENDUSE) == 3812);
static_assert(offsetof(Summr1Record, endUseTail) == 3900);
static_assert(offsetof(Summr1Record, FULCNV) == 3940);
static_assert(offsetof(Summr1Record, WSUM) == 3960);
static_assert(offsetof(Summr1Record, QWINORI) == 4176);
static_assert(offsetof(Summr1Record, BldAss) == 4284);
static_assert(offsetof(Summr1Record, MONTAB) == 13500);
static_assert(offsetof(Summr1Record, DHWLD) == 14220);
static_assert(offsetof(Summr1Record, DHWFU1) == 14224);
static_assert(offsetof(Summr1Record, DHWFU2) == 14228);
static_assert(offsetof(Summr1Record, DHWFUT) == 14236);
static_assert(offsetof(Summr1Record, DHWREF) == 14244);
static_assert(offsetof(Summr1Record, DHWSOL) == 14248);
static_assert(offsetof(Summr1Record, VNTNET) == 14260);
static_assert(offsetof(Summr1Record, VNTOFF) == 14268);
static_assert(offsetof(Summr1Record, SPCON) == 14272);
static_assert(offsetof(Summr1Record, SPCTAR) == 14276);
static_assert(offsetof(Summr1Record, Z7KTAR) == 14280);
static_assert(offsetof(Summr1Record, ASDHEC) == 14284);
static_assert(offsetof(Summr1Record, BASANN) == 14288);
static_assert(offsetof(Summr1Record, FANTB) == 14292);
static_assert(offsetof(Summr1Record, fanTable2) == 14340);
static_assert(offsetof(Summr1Record, fanTable3) == 14404);
static_assert(offsetof(Summr1Record, fanTable4) == 14468);

}  // namespace ovt

OVT_API ovt::Summr1Record SUMMR1;

// CALDAT and CALDATC: the house quantities the annual calculation derives
// (component areas and resistances, the monthly balance terms, air leakage and
// ventilation requirements) and the codes of the house's user-defined windows.
//
// Component types k = 1..26, entries j = 1..64, months m = 1..12 (13 = the
// year). The house file, the unit conversion and the readers of older files
// address these records by byte position, so every position is pinned below.
#pragma once

#include <cstddef>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

struct CaldatRecord {
    Array<R4, 26> ARNET;              // net area of component type k, m2
    Array<R4, 26> ARGROS;             // gross area of component type k, m2
    Array<R4, 26> RSITYP;             // effective RSI of type k: column 0 of the table ARENT continues
    Array<R4, 26, 64> ARENT;          // area of entry j of type k, m2
    Array<R4, 26, 64> ELANET;         // effective RSI of entry j of type k
    Array<R4, 8> WINCOV;              // covering resistance of window group g
    Array<R4, 12, 27> CMPMON;         // monthly loss of component type k, W
    Array<R4, 27> CMPANN;             // annual loss of component type k, MJ; (27) is the annual loss sum
    Array<R4, 12> TmHLR;              // monthly total loss, foundations included, W
    Array<R4, 12> INTGN;              // used internal gains, W
    Array<R4, 12> SOLGN;              // used solar gains, W
    Array<R4, 12> AUXHT;              // auxiliary heating requirement, W
    Array<R4, 12> QSUNX;              // window conductance, W/K
    Array<R4, 3, 12> groupSolarGain;  // solar gain by window gain group, W (row 3 is QSUN3)
    Array<R4, 2, 12> HGRINT;          // gains of the cooling model, W (row 1 is QINTCM)
    Array<R4, 12> TCRAWLM;            // monthly crawl-space (basement) temperature, °C
    Array<R4, 12> QSUN1;              // solar gain of the group-1 windows, MJ a day
    Array<R4, 12> TSOLAR;             // sol-air temperature rise, K
    Array<R4, 12> SVERT;              // mean radiation of the vertical orientations, W/m2
    Array<R4, 12> AGR;                // gain term, W
    Array<R4, 12> F2WG;               // loss independent of the outdoor temperature, W
    Array<R4, 2, 12> YUCON;           // (1, m) F2WG - AGR; (2, m) loss per degree outdoors, W/K
    Array<R4, 5, 32> UWVAL;           // centre, edge and frame RSI, frame width mm, SHGC per user window
    Array<I2, 32> UWTYP;              // window type 1..7 per user window
    I2 UWNUM;                         // number of user-defined windows (at most 32)
    Array<unsigned char, 96> reserved16630;
    Array<R4, 6, 64> ARNETH;          // net area of host entry j of host kind m, m2
    Array<R4, 2, 13> AUXADD;          // monthly ventilation pairs (row 2 is QGNCM2)
    Array<R4, 2, 13> ACHMON;          // MONACH and MONAC2, interleaved
    R4 DESHTL;                        // whole-house design heat loss, W
    Array<R4, 5> ANNBAL;              // annual sums of AUXHT, INTGN, SOLGN; total annual loss; internal gain share
    R4 ASF;                           // solar gain share
    R4 MASSTB;                        // thermal-mass constant
    R4 C;                             // air-leakage flow coefficient, m3/(s Pa^n)
    R4 E1;                            // air-leakage flow exponent n
    R4 f326FlowCopy;
    R4 F326FL;                        // F326 required ventilation flow, L/s
    I2 BSMTFL;                        // not 0 when the house has a basement
    R4 Sarea;                         // envelope surface area, m2
    R4 f326RateCopy;
    R4 F326AC;                        // F326 required air-change rate
    R4 ventilatorFlow;                // ventilator derived flow
    R4 f326RateCopy2;
    R4 ELACAL;                        // equivalent leakage area of the calculation
    R4 EffMF;                         // effective mass fraction
    R4 VolHse;                        // calculated house volume, m3
    Array<unsigned char, 4> reserved18552;
    R4 cleared18556;
    R4 Ucs2;
    Array<unsigned char, 4> reserved18564;

    // Other names for the same words, as the balance, room and report code
    // use them. CmpA(t, 0) is RSITYP(t) and CmpA(t, j) is ARENT(t, j).
    R4& CmpP(int t) { return ARGROS(t); }
    R4& CmpA(int t, int k) { return k == 0 ? RSITYP(t) : ARENT(t, k); }
    R4& RSIEFF(int t) { return RSITYP(t); }
    R4& SectArea(int t, int k) { return ARENT(t, k); }
    R4& SectRSI(int t, int k) { return ELANET(t, k); }
    R4& RSHUT(int g) { return WINCOV(g); }
    R4& QCOMPM(int m, int k) { return CMPMON(m, k); }
    R4& QCOMP(int k) { return CMPANN(k); }
    R4& HTLOSS(int k) { return CMPANN(k); }
    R4& annualLossSum() { return CMPANN(27); }
    R4& UAWIN(int m) { return QSUNX(m); }
    R4& QSUN3(int m) { return groupSolarGain(3, m); }
    R4& QINTCM(int m) { return HGRINT(1, m); }
    R4& TotSG(int m) { return QSUN1(m); }
    R4& DTSOLW(int m) { return TSOLAR(m); }
    R4& QGNCM2(int m) { return AUXADD(2, m); }
    R4& MONACH(int m) { return ACHMON(1, m); }
    R4& MONAC2(int m) { return ACHMON(2, m); }
    R4& DSGNHL() { return DESHTL; }
    R4& MASSCAP() { return MASSTB; }
    // Names the house report gives to these words: the monthly basement
    // temperature, the monthly air-change rates (natural, and as used by the
    // ventilation test; 13 = the year) and the basement flag, which also
    // decides the basement zone of the heat-loss summary.
    R4& ZTMP(int m) { return TCRAWLM(m); }
    // Names of the systems section: the leakage value of the house types of
    // the table's first four letters, the two values of the blower-door
    // line (flow coefficient and exponent), the required ventilation flow
    // and air-change rate, and the ventilator's flow.
    R4& LEAKCA() { return ELACAL; }
    R4& CALV10() { return C; }
    R4& CALV03() { return E1; }
    R4& CALV05() { return F326FL; }
    R4& CALV07() { return F326AC; }
    R4& CALV08() { return ventilatorFlow; }
    R4& ZONAUX(int z, int m) { return ACHMON(z, m); }
    // Further results the exports carry by position: the eight window
    // covering resistances, the thermal-mass constant, and the copies of
    // the F326 flow and rate kept beside the values they copy.
    R4& CALV01(int g) { return WINCOV(g); }
    R4& CALV02() { return MASSTB; }
    R4& CALV04() { return f326FlowCopy; }
    R4& CALV06() { return f326RateCopy; }
    R4& CALV09() { return f326RateCopy2; }
    // The energy profile of the report: the monthly total loss, used
    // internal and solar gains and auxiliary requirement (j = 1..4); the
    // monthly loss of the five foundation kinds 5..9; the monthly foundation
    // terms with the year (13); the monthly air-leakage and ventilation loss.
    R4& BALMON(int m, int j) {
        Array<R4, 12>* const series[] = {&TmHLR, &INTGN, &SOLGN, &AUXHT};
        return (*series[j - 1])(m);
    }
    R4& FNDMON(int m, int j) { return CMPMON(m, 4 + j); }
    R4& ZONMON(int z, int m) { return AUXADD(z, m); }
    R4& ZENE(int m) { return CMPMON(m, 27); }
    I2& ZONFLG() { return BSMTFL; }
    // The component table as one (26, 67) array: m = 1 net area, 2 gross area,
    // 3 effective RSI, 3 + j the area of entry j.
    R4& componentTable(int t, int m);
};

inline R4& CaldatRecord::componentTable(int t, int m) {
    switch (m) {
        case 1: return ARNET(t);
        case 2: return ARGROS(t);
        case 3: return RSITYP(t);
        default: return ARENT(t, m - 3);
    }
}

static_assert(sizeof(CaldatRecord) == 18568);
static_assert(offsetof(CaldatRecord, ARNET) == 0);
static_assert(offsetof(CaldatRecord, ARGROS) == 104);
static_assert(offsetof(CaldatRecord, RSITYP) == 208);
static_assert(offsetof(CaldatRecord, ARENT) == 312);
static_assert(offsetof(CaldatRecord, ELANET) == 6968);
static_assert(offsetof(CaldatRecord, WINCOV) == 13624);
static_assert(offsetof(CaldatRecord, CMPMON) == 13656);
static_assert(offsetof(CaldatRecord, CMPANN) == 14952);
static_assert(offsetof(CaldatRecord, TmHLR) == 15060);
static_assert(offsetof(CaldatRecord, INTGN) == 15108);
static_assert(offsetof(CaldatRecord, SOLGN) == 15156);
static_assert(offsetof(CaldatRecord, AUXHT) == 15204);
static_assert(offsetof(CaldatRecord, QSUNX) == 15252);
static_assert(offsetof(CaldatRecord, groupSolarGain) == 15300);
static_assert(offsetof(CaldatRecord, HGRINT) == 15444);
static_assert(offsetof(CaldatRecord, TCRAWLM) == 15540);
static_assert(offsetof(CaldatRecord, QSUN1) == 15588);
static_assert(offsetof(CaldatRecord, TSOLAR) == 15636);
static_assert(offsetof(CaldatRecord, SVERT) == 15684);
static_assert(offsetof(CaldatRecord, AGR) == 15732);
static_assert(offsetof(CaldatRecord, F2WG) == 15780);
static_assert(offsetof(CaldatRecord, YUCON) == 15828);
static_assert(offsetof(CaldatRecord, UWVAL) == 15924);
static_assert(offsetof(CaldatRecord, UWTYP) == 16564);
static_assert(offsetof(CaldatRecord, UWNUM) == 16628);
static_assert(offsetof(CaldatRecord, ARNETH) == 16726);
static_assert(offsetof(CaldatRecord, AUXADD) == 18262);
static_assert(offsetof(CaldatRecord, ACHMON) == 18366);
static_assert(offsetof(CaldatRecord, DESHTL) == 18470);
static_assert(offsetof(CaldatRecord, ANNBAL) == 18474);
static_assert(offsetof(CaldatRecord, ASF) == 18494);
static_assert(offsetof(CaldatRecord, MASSTB) == 18498);
static_assert(offsetof(CaldatRecord, C) == 18502);
static_assert(offsetof(CaldatRecord, E1) == 18506);
static_assert(offsetof(CaldatRecord, f326FlowCopy) == 18510);
static_assert(offsetof(CaldatRecord, F326FL) == 18514);
static_assert(offsetof(CaldatRecord, BSMTFL) == 18518);
static_assert(offsetof(CaldatRecord, Sarea) == 18520);
static_assert(offsetof(CaldatRecord, f326RateCopy) == 18524);
static_assert(offsetof(CaldatRecord, F326AC) == 18528);
static_assert(offsetof(CaldatRecord, ventilatorFlow) == 18532);
static_assert(offsetof(CaldatRecord, f326RateCopy2) == 18536);
static_assert(offsetof(CaldatRecord, ELACAL) == 18540);
static_assert(offsetof(CaldatRecord, EffMF) == 18544);
static_assert(offsetof(CaldatRecord, VolHse) == 18548);
static_assert(offsetof(CaldatRecord, cleared18556) == 18556);
static_assert(offsetof(CaldatRecord, Ucs2) == 18560);

struct CaldatcRecord {
    Array<Chars<6>, 32> UWCOD;  // codes of the user-defined windows (first character "0")
};

static_assert(sizeof(CaldatcRecord) == 192);

}  // namespace ovt

OVT_API ovt::CaldatRecord CALDAT;
OVT_API ovt::CaldatcRecord CALDATC;

// ROOMDAT and ROOMDATC: the room-by-room model (up to 32 rooms, each with up
// to 64 entries in each of the 26 component sections), the temperature-bin
// arrays of the monthly models and their scratch lists, and the room texts.
// Rooms r = 1..32, sections t = 1..26, window groups g = 1..8 (9 the doors),
// entries c = 1..64, bins i = 1..31, months m = 1..12.
//
// The bin arrays are laid out 50 words apart; only the first 31 bins are
// named. The scratch lists (opening sizes, OPNWID/OPNHGT and the words that
// share them) are valid only inside the routine that fills them.
#pragma once

#include <cassert>
#include <cstddef>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

struct RoomdatRecord {
    Array<I4, 32, 26> NROOMC;             // number of entries of section t in room r
    Array<I4, 32, 8, 64> windowCount;     // identical windows of window c of group g in room r
    Array<I4, 32, 18, 3, 64> ROOMIA;      // three integer attributes of entry c of section t
    Array<R4, 32, 11, 2, 64> sectionData; // section data of an entry; (r, 1, 1, c) the ceiling length
    Array<R4, 32, 128> ROOMCS;            // slope of ceiling entry c, and a companion value (c + 64)
    Array<R4, 32, 4, 2, 64> entryValues;  // two values of each entry of sections 1..4
    Array<R4, 32, 8, 8, 64> windowValues; // eight values of window c of group g
    Array<R4, 32, 3> hostNetArea;         // net area of host section 1..3 of room r
    Array<R4, 32, 5> sectionAreaSums;     // area sums of sections 0..4 (0 a copy of 4)
    Array<R4, 32, 26, 64> ROOMAR;         // area of an entry, m2
    Array<R4, 32, 26, 64> ROOMRS;         // effective RSI of an entry
    Array<R4, 32, 4, 64> ROOMNA;          // net area of an entry of sections 1..4
    I4 NROOM;                             // number of rooms of the room model
    Array<R4, 32, 2, 4, 64> ROOMLD;       // design loss (1) and gain (2) of the entries of sections 1..4, W
    Array<R4, 32, 2, 8, 64> ROOMWL;       // design loss and gain of the windows by group, W
    Array<R4, 3> FNDHL;                   // foundation design loss by class, W
    Array<R4, 3> FNDHG;                   // foundation design gain by class, W
    R4 VENTHL;                            // air-change design heat loss, W
    R4 VENTHG;                            // air-change design sensible gain, W
    Array<R4, 32> ROOMFA;                 // floor area of the room (an input)
    Array<R4, 32> ROOMHL;                 // room design heat loss, W
    Array<R4, 32> ROOMHG;                 // room design heat gain, W
    Array<R4, 32> ROOMTL;                 // room total loss with its air-change share
    Array<R4, 32> ROOMTG;                 // room total gain with air change and internal gains
    Array<R4, 32> ROOMHF;                 // room heating air flow, L/s
    Array<R4, 32> ROOMCF;                 // room cooling air flow, L/s
    Array<R4, 32> ROOMPG;                 // people gain, W
    Array<R4, 32> ROOMAG;                 // appliance gain, W
    Array<R4, 32> ROOMVL;                 // air-change loss share
    Array<R4, 32> ROOMVG;                 // air-change gain share
    Array<R4, 32> ROOMFL;                 // foundation loss put into the room
    Array<R4, 32> ROOMFG;                 // foundation gain put into the room
    Array<R4, 32, 3> furtherRoomValues;   // three more per-room values of the room table
    R4 TOTFLA;                            // total floor area
    R4 FNDTHL;                            // foundation design loss total
    R4 FNDTHG;                            // foundation design gain total
    R4 TOTHL;                             // house design heat loss, W
    R4 TOTHG;                             // house design sensible gain, W
    R4 TOTHAF;                            // house heating air flow, L/s
    R4 TOTCAF;                            // house cooling air flow, L/s
    R4 TOTCLD;                            // house cooling load with latent, W
    R4 TOTCF2;                            // copy of TOTCAF
    R4 BSMHL;                             // basement design loss total
    R4 BSMHG;                             // basement design gain total
    R4 BSMHL2;                            // second copy of BSMHL
    R4 BSMHG2;                            // second copy of BSMHG
    Array<unsigned char, 140> reserved1956184;
    Array<I4, 32> ROOMKD;                 // room kind: 1 kitchen, 2 living, 3 dining
    Array<I4, 32> ROOMFN;                 // foundation under the room, 0 none
    Array<unsigned char, 128> reserved1956580;
    Array<R4, 32, 4> roomDimensions;      // four values of room r kept in the house file; (r, 1..3) lengths
    Array<unsigned char, 12> reserved1957220;
    R4 BINWID;                            // bin width, °C
    R4 BINHLF;                            // half the bin width, °C
    R4 BINTOP;                            // warm edge of bin 1
    R4 TBINW;                             // mid temperature of bin 1
    R4 FRCTIN;                            // indoor-temperature bin terms of the infiltration model
    R4 FRCEDG;
    R4 BINTIN;
    Array<unsigned char, 4> reserved1957260;
    R4 TEDGIN;
    Array<unsigned char, 4> reserved1957268;
    R4 VKWHO;                             // ventilation electricity outside heating bins, kWh
    R4 FANEM;                             // heating fan energy, kWh
    R4 HPRUNF;                            // fraction of hours in bins where the heating ran
    R4 HPSBEM;                            // heat-pump standby energy, kWh
    R4 CLFANE;                            // air-conditioner fan energy, kWh
    R4 CLHRON;                            // hours in bins where the air conditioner ran
    R4 QBALM;                             // balanced mechanical flow of the last bin, ACH
    R4 QUNBM;                             // unbalanced mechanical flow of the last bin, ACH
    R4 OFFFRM;                            // sum of (1 - PLRBIN) x FBIN
    R4 CLRTFM;                            // sum of FBIN x air-conditioner run-time fraction
    R4 GMAIN0;                            // main-zone terms of the basement model
    R4 FMAIN;
    R4 GXZONE;
    R4 GMAINAIR;
    R4 VKWHC;                             // ventilation electricity in heating bins, kWh
    R4 VEFSUM;                            // efficiency sum over heating bins
    R4 VHRSUM;                            // weight sum over heating bins
    R4 DCTQS;                             // supply duct gain, kWh
    R4 DCTQE;                             // exhaust duct gain, kWh
    Array<unsigned char, 12> reserved1957348;
    Array<R4, 31> TBIN;                   // mid temperature of bin i, °C
    Array<unsigned char, 76> reserved1957484;
    Array<R4, 31> TSBIN;                  // heat-pump source temperature of bin i
    Array<unsigned char, 76> reserved1957684;
    Array<R4, 31> QHBIN;                  // fitted heating load of bin i, W
    Array<unsigned char, 276> reserved1957884;
    Array<R4, 31> BPLBIN;                 // part-load ratio of the furnace or backup in bin i
    Array<unsigned char, 76> reserved1958284;
    Array<I4, 31> LDBIN;                  // 1 heating load, 2 air conditioner ran, 3 infiltration model
    Array<unsigned char, 76> reserved1958484;
    Array<R4, 31> QVBIN;                  // ventilation heat load of bin i, W
    Array<unsigned char, 76> reserved1958684;
    Array<R4, 180> OPNWID;                // opening widths of the wall being calculated, mm
    Array<R4, 180> OPNHGT;                // opening heights of the same openings, mm
    Array<R4, 12, 2> TDUCTM;              // ambient temperature of duct d in month m
    Array<R4, 24> zoneValues;             // ZONET(25..48); ZONET(1..24) share TDUCTM
    R4 FANHT;                             // supply fan heat, W
    Array<unsigned char, 4> reserved1960396;
    Array<R4, 31> QLBIN2;                 // second per-bin load component, W
    Array<unsigned char, 276> reserved1960524;
    Array<R4, 31> SEFBIN;                 // sensible efficiency of bin i, percent
    Array<unsigned char, 76> reserved1960924;
    Array<R4, 31> QCBBIN;                 // basement cooling load of bin i, W
    Array<unsigned char, 76> reserved1961124;
    Array<R4, 31> QAIRBN;                 // total air change of bin i, ACH
    Array<unsigned char, 276> reserved1961324;
    Array<R4, 31> QLBIN3;                 // third per-bin load component, W
    Array<unsigned char, 76> reserved1961724;
    Array<R4, 31> QINFBN;                 // infiltration of bin i beyond the mechanical flows
    Array<unsigned char, 76> reserved1961924;
    Array<R4, 8, 64, 12> WSHADE;          // monthly shading factor of window c of orientation k
    Array<R4, 31> TINBIN;                 // indoor temperature of bin i, °C
    Array<unsigned char, 76> reserved1986700;
    Array<R4, 64, 360> OPNWAL;            // widths (1..180) and heights (181..360) of openings on main wall e, mm
    Array<R4, 64, 180> OPNFND;            // widths (1..90) and heights (91..180) on foundation entry e, mm
    Array<R4, 64, 180> OPNPNY;            // the same for pony wall e
    Array<I4, 3, 64> OPNCNT;              // openings on host entry e: 1 main wall, 2 foundation, 3 pony wall
    Array<unsigned char, 140> reserved2171864;
    R4 SLBQM1;                            // January slab-on-grade loss, W
    R4 SLBQM2;                            // its copy
    R4 SLBQM3;                            // cleared with them
    Array<unsigned char, 104> reserved2172016;
    Array<R4, 8, 2> SupCal;               // supplementary-heater capacity shares by location, W
    Array<R4, 12, 2> SUPQM;               // average output of supplementary system j in month m, W
    Array<R4, 12, 2> SUPQMB;              // (m, 2) supplementary heater 2's share of the basement need, W
    Array<R4, 31> QYBIN;                  // share of QHBIN from QXBIN, W
    Array<unsigned char, 380> reserved2172500;
    Array<R4, 31> FANBIN;                 // factor on the continuous supply and exhaust flows in bin i
    R4 VOPFRM;                            // operating weight sum of the ventilation bins
    Array<R4, 12> FCOLD;                  // fraction of the month's days colder than TMAIN
    Array<R4, 8, 12> WAPER;               // effective aperture of the group-2 and 3 windows x 11.5741
    Array<unsigned char, 64> reserved2173440;
    Array<R4, 31> PLRBIN;                 // part-load ratio of the primary heating unit in bin i
    Array<unsigned char, 76> reserved2173628;
    Array<I4, 8, 64> WTILTF;              // window c of orientation k is tilted
    Array<R4, 8, 64> WTILT;               // tilt of window c of orientation k, degrees
    Array<R4, 31> QLBIN1;                 // first per-bin load component, W
    Array<unsigned char, 4> reserved2177924;
    Array<R4, 8, 24, 12> FHLmon;          // (1, f, m) periodic loss of foundation f, (2, f, m) its walkout slab part
    Array<R4, 31> QCSBIN;                 // crawl-space heat flow to the main floors in bin i, W
    Array<unsigned char, 4> reserved2187268;
    Array<R4, 31> QXBIN;                  // per-bin load added after the fit, W
    Array<unsigned char, 4> reserved2187396;

    // Window tilt and solar value are window values 1 and 5.
    R4& ROOMWT(int r, int g, int c) { return windowValues(r, g, 1, c); }
    R4& ROOMWS(int r, int g, int c) { return windowValues(r, g, 5, c); }
    R4& sectionAreaSum(int r, int t) { return sectionAreaSums(r, t + 1); }  // t = 0..4
    I4& ROOMFD(int r) { return ROOMFN(r); }
    // Words that share the opening-width list while no wall is being calculated.
    R4& QSUN2(int m) { return OPNWID(m); }
    R4& AZGNCM(int m) { return OPNWID(18 + m); }
    R4& AZUACL() { return OPNWID(31); }
    // The building heat balance's conductances of the above-grade components
    // n = 1..4 and of the foundations, and the roof's monthly solar reduction
    // of a house without attic (the same words as AZGNCM).
    R4& componentConductance(int n) { return OPNWID(12 + n); }
    R4& foundationConductance() { return OPNWID(17); }
    R4& roofSolarReduction(int m) { return OPNWID(18 + m); }
    R4& AZGNCL() { return OPNWID(32); }
    // The heating capacity sized by the building heat balance, W.
    R4& sizedCapacityW() { return *reinterpret_cast<R4*>(&reserved2172016(29)); }
    // The zone temperature table of the month, ZONET(1..48), over TDUCTM and
    // zoneValues; the basement and crawl-space models leave their monthly
    // sums in some of its words.
    R4& ZONET(int k) { return k <= 24 ? TDUCTM.v[k - 1] : zoneValues(k - 24); }
    R4& BsmStl() { return ZONET(32); }            // mean total basement loss, W
    R4& BsmSig() { return ZONET(33); }            // mean basement internal gain, W
    R4& BsmSsg() { return ZONET(34); }            // mean basement solar gain, W
    R4& CRAWLQM(int m) { return ZONET(34 + m); }  // mean crawl-space window loss of month m, W
    // Monthly supplementary heat taken by the basement from heaters 1 and 2.
    R4& basementHeater1(int m) { return SUPQM(m, 2); }
    R4& basementHeater2(int m) { return SUPQMB(m, 2); }
    // Open crawl space: conductance of the floors above it; every crawl space:
    // mean heat flow to the main floors over the counted bins.
    R4& crawlFloorConductance() { return AZUACL(); }
    R4& crawlInflow() { return AZGNCL(); }

    // Names of the room listings of the house report. RV(r, n): the
    // thirteen per-room values from ROOMFA to ROOMFG in their order; RT(n):
    // the thirteen house totals from TOTFLA to BSMHG2. NC(k, r): the count
    // of component kind k in room r. V1, V2: area and RSI of an entry of any
    // kind; V3: net area, V4, V5: design loss and gain (kinds 1..4); W1, W2:
    // design loss and gain of opening m of window group l.
    R4& RV(int r, int n) {
        assert(n >= 1 && n <= 13);
        Array<R4, 32>* const columns[] = {&ROOMFA, &ROOMHL, &ROOMHG, &ROOMTL, &ROOMTG, &ROOMHF, &ROOMCF,
                                          &ROOMPG, &ROOMAG, &ROOMVL, &ROOMVG, &ROOMFL, &ROOMFG};
        return (*columns[n - 1])(r);
    }
    R4& RT(int n) {
        assert(n >= 1 && n <= 13);
        R4* const totals[] = {&TOTFLA, &FNDTHL, &FNDTHG, &TOTHL,  &TOTHG, &TOTHAF, &TOTCAF,
                              &TOTCLD, &TOTCF2, &BSMHL,  &BSMHG,  &BSMHL2, &BSMHG2};
        return *totals[n - 1];
    }
    I4& NC(int k, int r) { return NROOMC(r, k); }
    R4& V1(int r, int k, int j) { return ROOMAR(r, k, j); }
    R4& V2(int r, int k, int j) { return ROOMRS(r, k, j); }
    R4& V3(int r, int k, int j) { return ROOMNA(r, k, j); }
    R4& V4(int r, int k, int j) { return ROOMLD(r, 1, k, j); }
    R4& V5(int r, int k, int j) { return ROOMLD(r, 2, k, j); }
    R4& W1(int r, int l, int m) { return ROOMWL(r, 1, l, m); }
    R4& W2(int r, int l, int m) { return ROOMWL(r, 2, l, m); }
};

static_assert(sizeof(RoomdatRecord) == 2187400);
static_assert(offsetof(RoomdatRecord, NROOMC) == 0);
static_assert(offsetof(RoomdatRecord, windowCount) == 3328);
static_assert(offsetof(RoomdatRecord, ROOMIA) == 68864);
static_assert(offsetof(RoomdatRecord, sectionData) == 511232);
static_assert(offsetof(RoomdatRecord, ROOMCS) == 691456);
static_assert(offsetof(RoomdatRecord, entryValues) == 707840);
static_assert(offsetof(RoomdatRecord, windowValues) == 773376);
static_assert(offsetof(RoomdatRecord, hostNetArea) == 1297664);
static_assert(offsetof(RoomdatRecord, sectionAreaSums) == 1298048);
static_assert(offsetof(RoomdatRecord, ROOMAR) == 1298688);
static_assert(offsetof(RoomdatRecord, ROOMRS) == 1511680);
static_assert(offsetof(RoomdatRecord, ROOMNA) == 1724672);
static_assert(offsetof(RoomdatRecord, NROOM) == 1757440);
static_assert(offsetof(RoomdatRecord, ROOMLD) == 1757444);
static_assert(offsetof(RoomdatRecord, ROOMWL) == 1822980);
static_assert(offsetof(RoomdatRecord, FNDHL) == 1954052);
static_assert(offsetof(RoomdatRecord, FNDHG) == 1954064);
static_assert(offsetof(RoomdatRecord, VENTHL) == 1954076);
static_assert(offsetof(RoomdatRecord, VENTHG) == 1954080);
static_assert(offsetof(RoomdatRecord, ROOMFA) == 1954084);
static_assert(offsetof(RoomdatRecord, ROOMHL) == 1954212);
static_assert(offsetof(RoomdatRecord, ROOMHG) == 1954340);
static_assert(offsetof(RoomdatRecord, ROOMTL) == 1954468);
static_assert(offsetof(RoomdatRecord, ROOMTG) == 1954596);
static_assert(offsetof(RoomdatRecord, ROOMHF) == 1954724);
static_assert(offsetof(RoomdatRecord, ROOMCF) == 1954852);
static_assert(offsetof(RoomdatRecord, ROOMPG) == 1954980);
static_assert(offsetof(RoomdatRecord, ROOMAG) == 1955108);
static_assert(offsetof(RoomdatRecord, ROOMVL) == 1955236);
static_assert(offsetof(RoomdatRecord, ROOMVG) == 1955364);
static_assert(offsetof(RoomdatRecord, ROOMFL) == 1955492);
static_assert(offsetof(RoomdatRecord, ROOMFG) == 1955620);
static_assert(offsetof(RoomdatRecord, TOTFLA) == 1956132);
static_assert(offsetof(RoomdatRecord, FNDTHL) == 1956136);
static_assert(offsetof(RoomdatRecord, FNDTHG) == 1956140);
static_assert(offsetof(RoomdatRecord, TOTHL) == 1956144);
static_assert(offsetof(RoomdatRecord, TOTHG) == 1956148);
static_assert(offsetof(RoomdatRecord, TOTHAF) == 1956152);
static_assert(offsetof(RoomdatRecord, TOTCAF) == 1956156);
static_assert(offsetof(RoomdatRecord, TOTCLD) == 1956160);
static_assert(offsetof(RoomdatRecord, TOTCF2) == 1956164);
static_assert(offsetof(RoomdatRecord, BSMHL) == 1956168);
static_assert(offsetof(RoomdatRecord, BSMHG) == 1956172);
static_assert(offsetof(RoomdatRecord, BSMHL2) == 1956176);
static_assert(offsetof(RoomdatRecord, BSMHG2) == 1956180);
static_assert(offsetof(RoomdatRecord, ROOMKD) == 1956324);
static_assert(offsetof(RoomdatRecord, ROOMFN) == 1956452);
static_assert(offsetof(RoomdatRecord, roomDimensions) == 1956708);
static_assert(offsetof(RoomdatRecord, BINWID) == 1957232);
static_assert(offsetof(RoomdatRecord, BINHLF) == 1957236);
static_assert(offsetof(RoomdatRecord, BINTOP) == 1957240);
static_assert(offsetof(RoomdatRecord, TBINW) == 1957244);
static_assert(offsetof(RoomdatRecord, FRCTIN) == 1957248);
static_assert(offsetof(RoomdatRecord, FRCEDG) == 1957252);
static_assert(offsetof(RoomdatRecord, BINTIN) == 1957256);
static_assert(offsetof(RoomdatRecord, TEDGIN) == 1957264);
static_assert(offsetof(RoomdatRecord, VKWHO) == 1957272);
static_assert(offsetof(RoomdatRecord, FANEM) == 1957276);
static_assert(offsetof(RoomdatRecord, HPRUNF) == 1957280);
static_assert(offsetof(RoomdatRecord, HPSBEM) == 1957284);
static_assert(offsetof(RoomdatRecord, CLFANE) == 1957288);
static_assert(offsetof(RoomdatRecord, CLHRON) == 1957292);
static_assert(offsetof(RoomdatRecord, QBALM) == 1957296);
static_assert(offsetof(RoomdatRecord, QUNBM) == 1957300);
static_assert(offsetof(RoomdatRecord, OFFFRM) == 1957304);
static_assert(offsetof(RoomdatRecord, CLRTFM) == 1957308);
static_assert(offsetof(RoomdatRecord, GMAIN0) == 1957312);
static_assert(offsetof(RoomdatRecord, FMAIN) == 1957316);
static_assert(offsetof(RoomdatRecord, GXZONE) == 1957320);
static_assert(offsetof(RoomdatRecord, GMAINAIR) == 1957324);
static_assert(offsetof(RoomdatRecord, VKWHC) == 1957328);
static_assert(offsetof(RoomdatRecord, VEFSUM) == 1957332);
static_assert(offsetof(RoomdatRecord, VHRSUM) == 1957336);
static_assert(offsetof(RoomdatRecord, DCTQS) == 1957340);
static_assert(offsetof(RoomdatRecord, DCTQE) == 1957344);
static_assert(offsetof(RoomdatRecord, TBIN) == 1957360);
static_assert(offsetof(RoomdatRecord, TSBIN) == 1957560);
static_assert(offsetof(RoomdatRecord, QHBIN) == 1957760);
static_assert(offsetof(RoomdatRecord, BPLBIN) == 1958160);
static_assert(offsetof(RoomdatRecord, LDBIN) == 1958360);
static_assert(offsetof(RoomdatRecord, QVBIN) == 1958560);
static_assert(offsetof(RoomdatRecord, OPNWID) == 1958760);
static_assert(offsetof(RoomdatRecord, OPNHGT) == 1959480);
static_assert(offsetof(RoomdatRecord, OPNWID) + 4 * 12 == 1958808);  // componentConductance(1)
static_assert(offsetof(RoomdatRecord, OPNWID) + 4 * 16 == 1958824);  // foundationConductance
static_assert(offsetof(RoomdatRecord, OPNWID) + 4 * 18 == 1958832);  // roofSolarReduction(1)
static_assert(offsetof(RoomdatRecord, TDUCTM) == 1960200);
static_assert(offsetof(RoomdatRecord, zoneValues) == 1960296);
static_assert(offsetof(RoomdatRecord, FANHT) == 1960392);
static_assert(offsetof(RoomdatRecord, QLBIN2) == 1960400);
static_assert(offsetof(RoomdatRecord, SEFBIN) == 1960800);
static_assert(offsetof(RoomdatRecord, QCBBIN) == 1961000);
static_assert(offsetof(RoomdatRecord, QAIRBN) == 1961200);
static_assert(offsetof(RoomdatRecord, QLBIN3) == 1961600);
static_assert(offsetof(RoomdatRecord, QINFBN) == 1961800);
static_assert(offsetof(RoomdatRecord, WSHADE) == 1962000);
static_assert(offsetof(RoomdatRecord, TINBIN) == 1986576);
static_assert(offsetof(RoomdatRecord, OPNWAL) == 1986776);
static_assert(offsetof(RoomdatRecord, OPNFND) == 2078936);
static_assert(offsetof(RoomdatRecord, OPNPNY) == 2125016);
static_assert(offsetof(RoomdatRecord, OPNCNT) == 2171096);
static_assert(offsetof(RoomdatRecord, SLBQM1) == 2172004);
static_assert(offsetof(RoomdatRecord, SLBQM3) == 2172012);
static_assert(offsetof(RoomdatRecord, SupCal) == 2172120);
static_assert(offsetof(RoomdatRecord, SUPQM) == 2172184);
static_assert(offsetof(RoomdatRecord, SUPQMB) == 2172280);
static_assert(offsetof(RoomdatRecord, QYBIN) == 2172376);
static_assert(offsetof(RoomdatRecord, FANBIN) == 2172880);
static_assert(offsetof(RoomdatRecord, VOPFRM) == 2173004);
static_assert(offsetof(RoomdatRecord, FCOLD) == 2173008);
static_assert(offsetof(RoomdatRecord, WAPER) == 2173056);
static_assert(offsetof(RoomdatRecord, PLRBIN) == 2173504);
static_assert(offsetof(RoomdatRecord, WTILTF) == 2173704);
static_assert(offsetof(RoomdatRecord, WTILT) == 2175752);
static_assert(offsetof(RoomdatRecord, QLBIN1) == 2177800);
static_assert(offsetof(RoomdatRecord, FHLmon) == 2177928);
static_assert(offsetof(RoomdatRecord, QCSBIN) == 2187144);
static_assert(offsetof(RoomdatRecord, QXBIN) == 2187272);

struct RoomdatcRecord {
    Array<Chars<32>, 32> ROOMNM;           // room names
    Array<Chars<3>, 32, 9, 64> ROOMAD;     // host address of the windows (groups 1..8) and doors (9)
    Array<Chars<6>, 32, 8, 64> ROOMWC;     // window codes
    Array<Chars<10>, 32, 4, 64> roomCodes; // construction codes of the entries of sections 1..4
    Array<Chars<3>, 32, 64> mainWallCodes; // 3-character codes of the main-wall entries
    Array<Chars<16>, 32, 8, 64> entryTexts;   // two texts of each entry of sections 1..4
    Array<Chars<16>, 32, 16, 64> windowTexts; // two texts of each window

    // Text k = 1, 2 of entry c of section t (1..4) or of window c of group g.
    Chars<16>& entryText(int r, int t, int k, int c) { return entryTexts(r, t + 4 * (k - 1), c); }
    Chars<16>& windowText(int r, int g, int k, int c) { return windowTexts(r, g + 8 * (k - 1), c); }
    // Names of the room listings: the name of component j of kind k (1..4),
    // of opening m of window group l, and the host code of opening m of
    // group l (l = 9 the doors, which name their main wall).
    Chars<16>& RCNAME(int r, int k, int j) { return entryText(r, k, 1, j); }
    Chars<16>& ROPNAM(int r, int l, int m) { return windowText(r, l, 1, m); }
    Chars<3>& ROPPAR(int r, int l, int m) { return ROOMAD(r, l, m); }
};

static_assert(sizeof(RoomdatcRecord) == 1029120);
static_assert(offsetof(RoomdatcRecord, ROOMNM) == 0);
static_assert(offsetof(RoomdatcRecord, ROOMAD) == 1024);
static_assert(offsetof(RoomdatcRecord, ROOMWC) == 56320);
static_assert(offsetof(RoomdatcRecord, roomCodes) == 154624);
static_assert(offsetof(RoomdatcRecord, mainWallCodes) == 236544);
static_assert(offsetof(RoomdatcRecord, entryTexts) == 242688);
static_assert(offsetof(RoomdatcRecord, windowTexts) == 504832);

}  // namespace ovt

OVT_API ovt::RoomdatRecord ROOMDAT;
OVT_API ovt::RoomdatcRecord ROOMDATC;

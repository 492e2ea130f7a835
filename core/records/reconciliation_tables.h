// The working tables of one utility-bill reconciliation: numbers (MCP001) and
// texts (MCP002). Year k = 1..4, meter m = 1..5, merged meter s = 1..5,
// reading or point r = 1..64, fuel type t = 1..5 (t = 6 in CALFUE: the
// monthly mean outdoor temperature). The host reads them in place; only
// RECFIL(1) is saved with the house.
#pragma once

#include "core/export.h"
#include "core/records/fields.h"
#include "core/records/meters.h"

#include <cstddef>

namespace ovt {

struct Mcp001Record {
    static constexpr int kYears = 4;
    static constexpr int kMeters = Meter01Record::kMeters;
    static constexpr int kPoints = 64;

    Array<I4, kYears, kMeters, 5> YRMSET;          // MTRSET(m, j) as loaded for year k
    Array<I4, kYears, kMeters, kPoints> YRMDTE;    // first 64 reading dates
    Array<R4, kYears, kMeters, kPoints> YRMVAL;    // first 64 reading values
    Array<R4, kYears, 6, 12> CALFUE;               // calculated consumption (k, t, month)
    Array<R4, 1463> TMPCUM;                        // running sum of daily outdoor temperatures
    R4 AVGCOR;
    Chars<220> reserved17648;
    Array<I4, kMeters, 5> MRGSET;                  // merged meter settings, named below
    Array<R4, kMeters, kPoints> MRGVAL;
    Array<I4, kMeters, kPoints> reserved19248;     // cleared with the merged meters, never read
    Array<I4, kMeters, kPoints> MRGDTE;
    Array<I4, kMeters, kPoints> RDGDTE;            // dates of the cumulative series
    Array<R4, kMeters, kPoints> RDGCUM;            // cumulative consumption of the series
    Array<I4, kMeters> RDGNUM;
    I4 TMPDY0;                                     // day before the first day of the temperature series
    I4 TMPDYN;                                     // last day of the temperature series
    I4 WINBEG;                                     // first day of the comparison window
    Array<I4, kMeters> FITBEG;
    Array<R4, kMeters, kPoints + 1> CORFACtab;     // CORFAC(s, 0:64), see CORFAC below
    Array<R4, kMeters, kPoints> CORCUM;
    Array<I4, kMeters, kPoints> CORDTE;
    Array<R4, kMeters, kPoints> MONRAT;            // mean daily consumption per calendar month
    Array<R4, kPoints> MTRMON;                     // metered mean daily consumption per month
    Array<R4, kPoints> CALMON;                     // calculated mean daily consumption per month
    R4 AVGMTR;
    R4 AVGCAL;
    R4 AVGDIF;
    R4 RMSDIF;
    Array<R4, 4> CMPREG;                           // intercept, slope, r squared, standard error
    I4 CMPYR;
    I4 CMPMO;
    I4 CMPNUM;
    I4 CMPFUL;
    I4 CMPUNT;
    Chars<12> reserved30124;
    Array<R4, kMeters, kPoints> FITY;              // fitted points: mean daily consumption
    Array<R4, kMeters, kPoints> FITX;              // fitted points: mean daily temperature
    Array<I4, kMeters, kPoints> FITDTE;            // fitted points: end dates, 0 after the last
    Array<I4, kYears> YRWIX;                       // station of year k: city, -13 user file, 0 none
    Array<I4, 16> RECCTL;                          // control words, some named below
    Array<I4, kMeters> FITOK;
    Array<R4, kMeters> FITA;
    Array<R4, kMeters> FITB;
    Array<R4, kMeters> reserved34116;              // written by the meter analysis, never read
    Array<R4, kMeters> FITR2;
    Array<R4, kMeters> FITSE;
    Array<R4, kMeters> FITMIN;
    Array<I4, kYears> TMPYR;                       // calendar year of year k
    Array<I4, kYears, 5> YRNFU;                    // number of the house's fuels of type t
    Array<I4, kYears> TMPFMO;
    Array<I4, kYears> TMPLMO;
    Array<I4, kYears> YRFUL1;
    Array<I4, kYears> YRFUL2;
    Array<I4, 16> RECSTA;                          // progress words, some named below
    Chars<12> reserved34420;

    I4& MRGNUM(int s) { return MRGSET(s, 1); }
    I4& MRGFUL(int s) { return MRGSET(s, 3); }
    I4& MRGUNT(int s) { return MRGSET(s, 4); }
    I4& MRGTYP(int s) { return MRGSET(s, 5); }

    // Correction factor of corrected interval i = 1..64; element 0 of each
    // meter holds the number of corrected points as an integer.
    R4& CORFAC(int s, int i) { return CORFACtab(s, i + 1); }
    I4& correctedPoints(int s) { return reinterpret_cast<I4&>(CORFACtab(s, 1)); }

    I4& TMPNYR() { return RECCTL(7); }   // number of years selected
    I4& TMPYR1() { return RECSTA(9); }   // first year and month of the temperature data
    I4& TMPMO1() { return RECSTA(10); }
    I4& TMPYR2() { return RECSTA(11); }  // last year and month of the temperature data
    I4& TMPMO2() { return RECSTA(12); }
    I4& SERYR1() { return RECSTA(13); }  // first year and month of the daily series
    I4& SERMO1() { return RECSTA(14); }
    I4& WINYR2() { return RECSTA(15); }  // last year and month of the comparison window
    I4& WINMO2() { return RECSTA(16); }
};

static_assert(offsetof(Mcp001Record, YRMSET) == 0);
static_assert(offsetof(Mcp001Record, YRMDTE) == 400);
static_assert(offsetof(Mcp001Record, YRMVAL) == 5520);
static_assert(offsetof(Mcp001Record, CALFUE) == 10640);
static_assert(offsetof(Mcp001Record, TMPCUM) == 11792);
static_assert(offsetof(Mcp001Record, AVGCOR) == 17644);
static_assert(offsetof(Mcp001Record, MRGSET) == 17868);
static_assert(offsetof(Mcp001Record, MRGVAL) == 17968);
static_assert(offsetof(Mcp001Record, reserved19248) == 19248);
static_assert(offsetof(Mcp001Record, MRGDTE) == 20528);
static_assert(offsetof(Mcp001Record, RDGDTE) == 21808);
static_assert(offsetof(Mcp001Record, RDGCUM) == 23088);
static_assert(offsetof(Mcp001Record, RDGNUM) == 24368);
static_assert(offsetof(Mcp001Record, TMPDY0) == 24388);
static_assert(offsetof(Mcp001Record, TMPDYN) == 24392);
static_assert(offsetof(Mcp001Record, WINBEG) == 24396);
static_assert(offsetof(Mcp001Record, FITBEG) == 24400);
static_assert(offsetof(Mcp001Record, CORFACtab) == 24420);
static_assert(offsetof(Mcp001Record, CORCUM) == 25720);
static_assert(offsetof(Mcp001Record, CORDTE) == 27000);
static_assert(offsetof(Mcp001Record, MONRAT) == 28280);
static_assert(offsetof(Mcp001Record, MTRMON) == 29560);
static_assert(offsetof(Mcp001Record, CALMON) == 29816);
static_assert(offsetof(Mcp001Record, AVGMTR) == 30072);
static_assert(offsetof(Mcp001Record, AVGCAL) == 30076);
static_assert(offsetof(Mcp001Record, AVGDIF) == 30080);
static_assert(offsetof(Mcp001Record, RMSDIF) == 30084);
static_assert(offsetof(Mcp001Record, CMPREG) == 30088);
static_assert(offsetof(Mcp001Record, CMPYR) == 30104);
static_assert(offsetof(Mcp001Record, CMPMO) == 30108);
static_assert(offsetof(Mcp001Record, CMPNUM) == 30112);
static_assert(offsetof(Mcp001Record, CMPFUL) == 30116);
static_assert(offsetof(Mcp001Record, CMPUNT) == 30120);
static_assert(offsetof(Mcp001Record, FITY) == 30136);
static_assert(offsetof(Mcp001Record, FITX) == 31416);
static_assert(offsetof(Mcp001Record, FITDTE) == 32696);
static_assert(offsetof(Mcp001Record, YRWIX) == 33976);
static_assert(offsetof(Mcp001Record, RECCTL) == 33992);
static_assert(offsetof(Mcp001Record, FITOK) == 34056);
static_assert(offsetof(Mcp001Record, FITA) == 34076);
static_assert(offsetof(Mcp001Record, FITB) == 34096);
static_assert(offsetof(Mcp001Record, FITR2) == 34136);
static_assert(offsetof(Mcp001Record, FITSE) == 34156);
static_assert(offsetof(Mcp001Record, FITMIN) == 34176);
static_assert(offsetof(Mcp001Record, TMPYR) == 34196);
static_assert(offsetof(Mcp001Record, YRNFU) == 34212);
static_assert(offsetof(Mcp001Record, TMPFMO) == 34292);
static_assert(offsetof(Mcp001Record, TMPLMO) == 34308);
static_assert(offsetof(Mcp001Record, YRFUL1) == 34324);
static_assert(offsetof(Mcp001Record, YRFUL2) == 34340);
static_assert(offsetof(Mcp001Record, RECSTA) == 34356);
static_assert(sizeof(Mcp001Record) == 34432);

struct Mcp002Record {
    Array<Chars<30>, Mcp001Record::kYears, Mcp001Record::kMeters> YRMNAM;  // meter names of year k
    Chars<360> reserved600;
    Array<Chars<20>, Mcp001Record::kYears, 2> YRWNAM;     // weather city (k, 1) and region (k, 2)
    Array<Chars<30>, Mcp001Record::kMeters> MRGNAM;       // name of merged meter s
    Array<Chars<256>, Mcp001Record::kYears> YRWPTH;       // user weather file of year k
    Array<Chars<8>, Mcp001Record::kYears> YRFNAM;         // file used by year k, up to its first "."
    Array<Chars<32>, Mcp001Record::kYears> YRHID;         // house identification when year k ran
    Array<Chars<256>, Mcp001Record::kYears> RECFIL;       // (1) the user's reconciliation weather file
    Chars<10> reserved3478;
};

static_assert(offsetof(Mcp002Record, YRMNAM) == 0);
static_assert(offsetof(Mcp002Record, YRWNAM) == 960);
static_assert(offsetof(Mcp002Record, MRGNAM) == 1120);
static_assert(offsetof(Mcp002Record, YRWPTH) == 1270);
static_assert(offsetof(Mcp002Record, YRFNAM) == 2294);
static_assert(offsetof(Mcp002Record, YRHID) == 2326);
static_assert(offsetof(Mcp002Record, RECFIL) == 2454);
static_assert(sizeof(Mcp002Record) == 3488);

OVT_API Mcp001Record MCP001;
OVT_API Mcp002Record MCP002;

}  // namespace ovt

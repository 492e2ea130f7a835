// PARM and PARMCH: the foundation configuration sets of the parameter file,
// the weather of the house's station and the window property tables.
// Configuration sets i = 1..256 (NPARM of them loaded), months m = 1..12,
// orientations k = 1..8 (S, SE, E, NE, N, NW, W, SW).
//
// The weather fields hold one station, in the order of the station files; the
// window tables come from the core's text index file; each configuration set
// of the parameter file is spread over the tables PRMVAL, PRMIA, PRMIB and
// PRMFLG, indexed by its set number.
#pragma once

#include <cstddef>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

struct ParmRecord {
    Array<R4, 40, 256> PRMVAL;            // the 40 values of each configuration set
    Array<R4, 8, 12> SOLVRT;              // mean daily radiation on a vertical surface by orientation
    Array<R4, 12> TMPMON;                 // monthly mean outdoor temperature
    Array<R4, 12> TEFFM;                  // effective outdoor temperature of the calculation
    Array<R4, 12> SOLHOR;                 // mean daily global horizontal radiation
    Array<R4, 12> SOLDIF;                 // mean daily diffuse horizontal radiation
    Array<R4, 12> TMPMN2;                 // second temperature series (wet bulb at the month's mean)
    Array<R4, 12> TDIFM1;                 // first temperature-difference series (spread)
    Array<R4, 12> WNDSPD;                 // mean wind speed
    Array<R4, 12> TDIFM2;                 // second temperature-difference series (daily range)
    Array<R4, 12> SUNSET;                 // sunset hour angle, radians
    Array<R4, 12> TBSMON;                 // monthly basement temperature of the calculation
    Array<R4, 12> ALBEDO;                 // ground albedo
    Array<R4, 14, 8, 12> centreOfGlassU;  // window tables: fill index, glazings, coating
    Array<R4, 4, 3> spacerCoefficients;   // spacer, coefficient 1..3
    Array<R4, 7, 8> gapWidth;             // fill, glazings
    Array<R4, 4, 7, 7> frameU;            // column, frame material, window type
    Array<R4, 2, 7, 7> frameWidth;        // column, frame material, window type; mm
    Array<R4, 8, 12> glassShgc;           // glazings, coating
    R4 DHDBT;                             // design heating temperature
    R4 TGRND;                             // ground temperature
    R4 DEGDAY;                            // heating degree-days
    R4 WLAT;                              // latitude, degrees
    R4 DCDBT;                             // design cooling dry-bulb temperature
    R4 DCWBT;                             // design cooling wet-bulb temperature
    R4 WTHCOF;                            // station coefficient of the hot-water model
    R4 SINLAT;                            // sine of the clamped latitude
    R4 COSLAT;                            // cosine of the clamped latitude
    R4 TANLAT;                            // tangent of the clamped latitude
    Array<I4, 256> PRMIA;                 // first integer of each set: its uninsulated counterpart
    Array<I4, 256> PRMIB;                 // second integer of each set: its walkout configuration
    Array<I4, 256, 16> PRMFLG;            // attribute flags f = 1..16 of each set

    // The calculation's names for the same fields.
    R4& SOLV(int k, int m) { return SOLVRT(k, m); }
    R4& TMON(int m) { return TMPMON(m); }
    R4& MONTMP(int m) { return TMPMON(m); }
    R4& HHOR(int m) { return SOLHOR(m); }
    R4& HDIF(int m) { return SOLDIF(m); }
    R4& TWBMON(int m) { return TMPMN2(m); }
    R4& TSIG(int m) { return TDIFM1(m); }
    R4& WNDMON(int m) { return WNDSPD(m); }
    R4& WSSET(int m) { return SUNSET(m); }
    R4& ALBMON(int m) { return ALBEDO(m); }
    R4& TDSGNH() { return DHDBT; }
    R4& DSGHTT() { return DHDBT; }
    R4& TANNUAL() { return TGRND; }
    // The monthly weather of the report: temperature, horizontal radiation
    // and the basement temperature of the calculation.
    R4& WTHM1(int m) { return TMPMON(m); }
    R4& WTHM2(int m) { return SOLHOR(m); }
    R4& WTHM3(int m) { return TBSMON(m); }
    R4& WTHCSA() { return WTHCOF; }
    // The further weather values the exports carry, by their place among the
    // named ones: the vertical radiation table by orientation, the monthly
    // effective temperature, diffuse radiation, second temperature and
    // spread and wind series, the ground temperature, latitude and hot-water
    // station coefficient.
    R4& PRMV01(int k, int m) { return SOLVRT(k, m); }
    R4& PRMV02(int m) { return TEFFM(m); }
    R4& PRMV03(int m) { return SOLDIF(m); }
    R4& PRMV04(int m) { return TMPMN2(m); }
    R4& PRMV05(int m) { return TDIFM1(m); }
    R4& PRMV06(int m) { return WNDSPD(m); }
    R4& PRMV07() { return TGRND; }
    R4& PRMV08() { return WLAT; }
    R4& PRMV09() { return WTHCOF; }
    I4& iUnInsul(int i) { return PRMIA(i); }
    // The foundation checks' names for words of parameter set p: its walkout
    // configuration, its category (0 or 1) and whether it insulates part k
    // (k = 1..3) of the foundation.
    I4& walkoutWord(int p) { return PRMIB(p); }
    I4& categoryWord(int p) { return PRMFLG(p, 4); }
    I4& partPresent(int p, int k) { return PRMFLG(p, 5 + k); }
};

static_assert(sizeof(ParmRecord) == 67552);
static_assert(offsetof(ParmRecord, PRMVAL) == 0);
static_assert(offsetof(ParmRecord, SOLVRT) == 40960);
static_assert(offsetof(ParmRecord, TMPMON) == 41344);
static_assert(offsetof(ParmRecord, TEFFM) == 41392);
static_assert(offsetof(ParmRecord, SOLHOR) == 41440);
static_assert(offsetof(ParmRecord, SOLDIF) == 41488);
static_assert(offsetof(ParmRecord, TMPMN2) == 41536);
static_assert(offsetof(ParmRecord, TDIFM1) == 41584);
static_assert(offsetof(ParmRecord, WNDSPD) == 41632);
static_assert(offsetof(ParmRecord, TDIFM2) == 41680);
static_assert(offsetof(ParmRecord, SUNSET) == 41728);
static_assert(offsetof(ParmRecord, TBSMON) == 41776);
static_assert(offsetof(ParmRecord, ALBEDO) == 41824);
static_assert(offsetof(ParmRecord, centreOfGlassU) == 41872);
static_assert(offsetof(ParmRecord, spacerCoefficients) == 47248);
static_assert(offsetof(ParmRecord, gapWidth) == 47296);
static_assert(offsetof(ParmRecord, frameU) == 47520);
static_assert(offsetof(ParmRecord, frameWidth) == 48304);
static_assert(offsetof(ParmRecord, glassShgc) == 48696);
static_assert(offsetof(ParmRecord, DHDBT) == 49080);
static_assert(offsetof(ParmRecord, TGRND) == 49084);
static_assert(offsetof(ParmRecord, DEGDAY) == 49088);
static_assert(offsetof(ParmRecord, WLAT) == 49092);
static_assert(offsetof(ParmRecord, DCDBT) == 49096);
static_assert(offsetof(ParmRecord, DCWBT) == 49100);
static_assert(offsetof(ParmRecord, WTHCOF) == 49104);
static_assert(offsetof(ParmRecord, SINLAT) == 49108);
static_assert(offsetof(ParmRecord, COSLAT) == 49112);
static_assert(offsetof(ParmRecord, TANLAT) == 49116);
static_assert(offsetof(ParmRecord, PRMIA) == 49120);
static_assert(offsetof(ParmRecord, PRMIB) == 50144);
static_assert(offsetof(ParmRecord, PRMFLG) == 51168);

struct ParmchRecord {
    Array<Chars<8>, 256> PRMNAM;          // configuration names; "B..." is a basement configuration
};

static_assert(sizeof(ParmchRecord) == 2048);

}  // namespace ovt

OVT_API ovt::ParmRecord PARM;
OVT_API ovt::ParmchRecord PARMCH;

// BASEMENTHL and INIT_BASEMENTHL: the basement zone over the bins of one
// month, and its set-up.
#include <algorithm>

#include "core/calc/foundation/basement_balance.h"
#include "core/calc/foundation/basement_u_values.h"
#include "core/calc/foundation/foundation_lines.h"
#include "core/calc/foundation/net_areas.h"
#include "core/calc/foundation/periodic_loss.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/foundation_kinds.h"
#include "core/records/heatpm.h"
#include "core/records/pagbrk.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/integer_part.h"

using namespace ovt;
using foundation::arnet;
using foundation::trace;

namespace {

constexpr float kAirHeatCapacity = 1005.0f;  // J/(kg K)
constexpr float kAirDensity = 1.177f;        // kg/m3
constexpr float kRhoC = kAirHeatCapacity * kAirDensity;
// Equals 1005 x 1.177 / 3600 = 0.328579, but is written out as a number, so a change to either
// constant above has to be carried over here by hand.
constexpr float kAirConductancePerAch = 0.328579f;  // rho c / 3600, W/K per m3 and air change per hour
// Conductances between the basement and the main floors: per unit of the
// basements' GenDat(38), per watt of circulation fan, and per kWh of the
// month's circulation over its hours.
constexpr float kMainPerOpening = 50.0f;
constexpr float kMainPerFanWatt = 0.25f;
constexpr float kMainPerCirculation = 250.0f;
constexpr int kMaxBins = 31;
// The basement's share of the house heating load is a part of what the
// heating system delivers: a basement set warm enough to need more than the
// whole load at the design bin (its need includes the heat it passes up to
// the main floors) takes the whole load, not more than the system makes.
constexpr float kWholeHouseLoad = 1.0f;

// Words count from 1, so word 18 is RealXFR[17], and the caller's array must hold at least 18
// floats. AIRXFR has no such shift: AIRXFR[1] is its second element.
float& rx(float* RealXFR, int word) { return RealXFR[word - 1]; }

// The clamp keeps a damaged bin count from running the month's loop past bin 31 or making it
// negative.
int binCount() { return std::clamp<int>(PAGBRK.NBIN, 0, kMaxBins); }

struct Radiant {
    bool active;
    float share, panel;
};

// The share is entered in percent, so 40 becomes 0.4. A share of practically nothing switches the
// panel off even when the system is radiant, and a panel temperature below 21, such as an empty 0,
// is taken as 33.
Radiant radiantEntry(int e) {
    Radiant r{RAWDAT.GenDes(62) == 2, 0.0f, 0.0f};
    if (!r.active) return r;
    r.share = 0.01f * RAWDAT.radiantPanelShare(e);
    if (r.share <= 0.0001f) {
        r.active = false;
        return r;
    }
    r.panel = RAWDAT.radiantPanelTemperature(e);
    if (r.panel < 21.0f) r.panel = 33.0f;
    return r;
}

// The basement's share of the central heating, fixed in January's later
// passes from the design bin of the previous pass.
void shareOfCentralHeating(int m, bool on, float* RealXFR, float* AIRXFR, BsmBalRecord& b) {
    // Word 15 was stored by the previous call as the bin number plus 0.1, so cutting off the
    // fraction gives the bin back exactly. The clamp keeps a never written word, such as 0, a
    // valid index.
    const int kd = std::clamp(integerPart(rx(RealXFR, 15)), 1, kMaxBins);
    b.GAIR = rx(RealXFR, 12);
    float Qd = rx(RealXFR, 16);
    // Without a usable design load the divisor becomes huge, so the share comes out near 0: a need
    // of 5000 gives 0.000005.
    if (Qd < 1.0f) Qd = 1.0e9f;
    const float Tin = ROOMDAT.TINBIN(kd), Tout = ROOMDAT.TBIN(kd), Tg = PARM.TGRND;
    AIRXFR[2] = Tin;
    AIRXFR[1] = Tout;
    b.GWALL = rx(RealXFR, 14);
    const float Tb = b.TSET;
    // The heat that holds the basement at TSET in the design bin: losses to the ground, to the
    // outdoors and by the periodic term, less the heat coming down from the main floors and the
    // solar and internal gains. DTRAD adds to the floor's temperature difference only.
    b.QHEAT = (b.DTRAD + Tb - Tg) * b.GFLOOR + (b.GAIR + b.GAG) * (Tb - Tout) + (Tb - Tg) * b.GWALL + b.QVAR -
              ((Tin - Tb) * b.GMAIN + b.QSOL + b.QINT);
    b.SHARE = std::min(b.QHEAT / Qd, kWholeHouseLoad);
    rx(RealXFR, 4) = b.SHARE;
    trace(on, "(a,2i3,4f8.1,f9.3)", {" CofQbin1", m, kd, Tin, Qd, Tout, b.QHEAT, b.SHARE});
    trace(on, "(a,9f9.3)", {" kofQb", b.GAG, b.GAIR, b.QVAR, b.GWALL, b.GFLOOR, b.DTRAD, b.GMAIN, b.QSOL, b.QINT});
}

// Adds up both kinds of periodic loss of each basement, weighted by its fields 24 and 25. The sum
// depends on the month but not on the bin, so it is worked out once and enters each bin's balance
// as a constant loss.
float periodicLossOfMonth(int m) {
    float q = 0.0f;
    for (int i = 1; i <= static_cast<int>(maxFoundations); ++i) {
        if (!isBasement(BSMT96.iFndatn(i, 1))) continue;
        q += foundation::periodicLoss(1, i, m) * BSMT96.rFndatn(i, 24) +
             foundation::periodicLoss(2, i, m) * BSMT96.rFndatn(i, 25);
    }
    return q;
}

// Each member sums a bin value times its weight FBIN and is never divided by the sum of the
// weights, so Tb and Tin are true means only as far as the weights of the counted bins add up to
// 1.
struct MonthSums {
    float heat = 0, heater1 = 0, heater2 = 0, cool = 0, Tb = 0, Tin = 0, main = 0, basementAir = 0;
    float total = 0, internal = 0, solar = 0, airChanges = 0, mainAir = 0, mainAirZones = 0;
};

}  // namespace

// Sets the switches and conductances that the months then share. TSET must be set before the call,
// because TBPREV starts from it, and word 5 of RealXFR must already hold the fan watts. The
// above-grade conductance goes back in words 9 and 18.
void INIT_BASEMENTHL(float* RealXFR, BsmBalRecord& b) {
    const bool on = diagnosticsOn();
    b.COOLED = RAWCHR.AIRCON.view() == "Y" && RAWDAT.GenDes(19) == 1;
    b.HEATED = CALDAT.BSMTFL != 0 && RAWDAT.GenDes(18) == 1;
    b.SHARED = RAWDAT.GenDes(22) == 2 && b.HEATED;
    b.TBPREV = b.TSET;

    const Radiant floor = radiantEntry(6), above = radiantEntry(5);
    b.RADFLR = floor.active;
    b.FRAD6 = floor.share;
    b.TRAD6 = floor.panel;
    b.RADUP = above.active;
    b.FRAD5 = above.share;
    b.TRAD5 = above.panel;
    trace(on, "( a,i3,2f9.2, 2L4)", {"INIT_BASEMENTHL RadF", RAWDAT.GenDes(62), RAWDAT.radiantPanelShare(6),
                                     RAWDAT.radiantPanelShare(5), format::Value::logical(b.RADFLR),
                                     format::Value::logical(b.RADUP)});

    // The loop below adds foundation by foundation, so a second set-up would double the
    // conductances without this reset.
    b.GAG = b.GMAIN0 = b.GWALL = b.GFLOOR = 0.0f;
    for (int32_t i = 1; i <= static_cast<int32_t>(maxFoundations); ++i) {
        if (!isBasement(BSMT96.iFndatn(i, 1))) continue;
        float uAll = 0, uFloor = 0, gWall = 0, gFloor = 0;
        const int32_t traceFlag = on ? 1 : 0;
        BasementU_Values(i, uAll, uFloor, gWall, gFloor, traceFlag);
        b.GAG += uAll;
        b.GMAIN0 += uFloor;
        b.GWALL += gWall;
        b.GFLOOR += gFloor;
    }
    // An opening figure of 2 adds 100 W/K and a 400 W fan another 100 W/K to the conductance of
    // the floors.
    b.GMAIN0 += kMainPerOpening * RAWDAT.GenDat(38) + kMainPerFanWatt * rx(RealXFR, 5);
    // GMAIN0 stays as the base so that BASEMENTHL can add each month's circulation to it rather
    // than to the previous month's sum.
    b.GMAIN = b.GMAIN0;
    rx(RealXFR, 18) = b.GAG;
    trace(on, "( a,3f9.4)", {"INIT_BASEMENTHL ", b.GMAIN0, b.GAG, b.GWALL});

    const float wallShare = RAWDAT.wallLeakageShare(), floorShare = RAWDAT.floorLeakageShare();
    const float Aag = arnet(36) + arnet(40) + arnet(41);
    // The basement's part of the air leakage. With a wall share of 0.6, 50 m2 of basement wall and
    // 150 m2 under arnet(28) it is 0.6 x 50 / 200 = 0.15, leaving FMAIN = 0.85. The lower limit of
    // 1 avoids dividing by 0 when there are no walls.
    const float fB = wallShare * Aag / std::max(1.0f, Aag + arnet(28));
    trace(on, "(I4,' HtdBsm=',2L4,4F10.3)", {RAWDAT.GenDes(18), format::Value::logical(b.HEATED),
                                             format::Value::logical(CALDAT.BSMTFL != 0), b.GMAIN0, b.GAG,
                                             b.GWALL, b.GFLOOR});
    b.FMAIN = 1.0f - fB;
    b.GMAINAIR = kRhoC * b.FMAIN;
    b.AIRFR = fB * kRhoC;
    // The small lower limit keeps the divisor in the next line above 0 when neither floor nor wall
    // leakage is present.
    const float Xf = std::max(0.00001f, arnet(52) * floorShare);
    // The part of the basement's air that passes through the floor. If the wall term is 30 and Xf
    // is 10, a quarter of AIRFR is taken: 177.4 / 4 = 44.4 W/K per m3/s.
    b.GXZONE = fB * kRhoC * Xf / (Aag * wallShare + Xf);

    ROOMDAT.GMAIN0 = b.GMAIN0;
    ROOMDAT.FMAIN = b.FMAIN;
    ROOMDAT.GXZONE = b.GXZONE;
    ROOMDAT.GMAINAIR = b.GMAINAIR;
    rx(RealXFR, 9) = b.GAG;
}

// Runs one month of the basement. Words 1 to 3 of RealXFR bring in the cooling set-point and the
// gains, word 4 the heating share, and the results go back in later words and in the shared
// records. A nonzero init triggers the set-up once and is then cleared; found returns 1 if a bin
// colder than the design limit was met. A month out of range leaves all of these untouched.
void BASEMENTHL(const int32_t& month, const int32_t& pass, int32_t& found, int32_t& init, float* RealXFR,
                float* AIRXFR, BsmBalRecord& b) {
    if (month < 1 || month > 12) {
        foundation::route("(a,i10)", {" BASEMENTHL month out of range:", month});
        return;
    }
    const int m = month;
    if (init != 0) {
        foundation::route("(a)", {" *** new BASEMENTHL 2002 ***"});
        b.TSET = RAWDAT.TBSMNT;
        INIT_BASEMENTHL(RealXFR, b);
        init = 0;
    }
    const float airCap = CALDAT.VolHse * kAirConductancePerAch;
    const bool on = diagnosticsOn() && (m == 1 || (m == 7 && b.COOLED));
    b.TCOOLB = rx(RealXFR, 1);
    b.QSOL = rx(RealXFR, 2);
    b.QINT = rx(RealXFR, 3);
    // Circulation of 36 kWh over 720 hours adds 250 x 36 / 720 = 12.5 W/K. When the condition
    // fails, GMAIN keeps the value it already had, which after a set-up is GMAIN0.
    if ((m > 1 || pass > 1) && HEATPM.FURFANY == 1 && CONDAT.HRSMON(m) > 0.0f) {
        b.GMAIN = b.GMAIN0 + kMainPerCirculation * ROOMDAT.FANEM / CONDAT.HRSMON(m);
    }
    // January's later passes work out the share and store it in word 4, from which the other calls
    // read it.
    if (m == 1 && pass > 1) {
        shareOfCentralHeating(m, on, RealXFR, AIRXFR, b);
    } else {
        b.SHARE = rx(RealXFR, 4);
    }
    // Each supplementary heater may give a monthly percentage of its capacity: 30 percent of 2000
    // is 600.
    b.QSUP1 = RAWDAT.SUPPCT(4, m) * ROOMDAT.SupCal(2, 1) * 0.01f;
    b.QSUP2 = RAWDAT.SUPPCT(5, m) * ROOMDAT.SupCal(2, 2) * 0.01f;
    b.QVAR = periodicLossOfMonth(m);

    const float Tg = PARM.TGRND;
    // The design limit lies half a bin below the design temperature: -20 with a half width of 1
    // gives -21.
    const float Td = PARM.DHDBT - ROOMDAT.BINHLF;
    const int bins = binCount();
    // If no counted bin is colder than Td, the last bin stands as the design bin and found stays
    // 0.
    int kd = bins;
    bool designPassed = false;
    found = 0;
    b.GAIR = 0.0f;
    MonthSums s;
    // The bin loop adds to entries 10 and 11, so a repeated pass over the same month has to start
    // from 0.
    for (int k = 10; k <= 17; ++k) CALDAT.QCOMPM(m, k) = 0.0f;
    // Cleared only after shareOfCentralHeating has run, because that function still reads the
    // DTRAD left by the previous call.
    b.DTRAD = 0.0f;
    trace(on, "(a,i3)", {" Month", m});
    trace(on, "(6f9.2,1p4e12.4)", {b.GAG, b.GAIR, b.GMAIN, Tg, b.QSOL, b.QINT, b.QVAR, b.GWALL, b.GFLOOR, b.DTRAD});

    for (int k = 1; k <= bins; ++k) {
        const float w = PAGBRK.FBIN(k);
        // A skipped bin also leaves its entries in QLBIN2, QLBIN3, QXBIN and QCBBIN as they were.
        if (w <= 0.001f) continue;
        const float Tout = ROOMDAT.TBIN(k), Tin = ROOMDAT.TINBIN(k);
        AIRXFR[1] = Tout;
        AIRXFR[2] = Tin;
        AIRXFR[10] = ROOMDAT.QINFBN(k);
        // Turns air changes per hour into m3/s: 0.36 of a 500 m3 house is 0.05, which with an
        // AIRFR of 177 gives a GAIR of about 8.9 W/K.
        const float V = ROOMDAT.QINFBN(k) * CALDAT.VolHse / 3600.0f;
        b.GAIR = V * b.AIRFR;
        b.QHOUSE = ROOMDAT.QHBIN(k);
        b.RUNF = ROOMDAT.PLRBIN(k);
        if (!designPassed && Tout < Td) {
            kd = k;
            designPassed = true;
            found = 1;
        }
        s.Tin += w * Tin;
        BASEMENT_BIN(on ? 1 : 0, AIRXFR, b);

        // Kept before the heaters reduce QHEAT, because word 8 takes the basement's whole need.
        const float need = b.QHEAT;
        float s1 = 0.0f, s2 = 0.0f;
        // The first heater is used up before the second, and central heating covers the rest. A
        // need of 1500 with limits of 600 and 500 leaves 400 in QHEAT, the figure summed and
        // stored for the bin.
        if (b.QHEAT > 0.1f) {
            s1 = std::min(b.QSUP1.get(), b.QHEAT.get());
            b.QHEAT -= s1;
            s2 = std::min(b.QHEAT.get(), b.QSUP2.get());
            b.QHEAT -= s2;
        }
        s.heat += w * b.QHEAT;
        s.heater1 += w * s1;
        s.heater2 += w * s2;
        s.cool += w * b.QCOOL;
        const float Tb = b.TBSM;
        s.Tb += w * Tb;

        ROOMDAT.QLBIN2(k) = b.QMAIN;
        if (found == 1) {
            rx(RealXFR, 8) = need + b.QMAIN;
            trace(on, "(a,6f10.2)", {" Supplementary", b.QMAIN, need, rx(RealXFR, 8)});
        }
        s.main += w * b.QMAIN;

        const float Qa = (Tb - Tout) * b.GAIR;
        s.basementAir += w * Qa;
        const float Qg = (Tb - Tout) * b.GAG;
        CALDAT.QCOMPM(m, 10) += w * Qg;

        // The basement's total loss. QMAIN is subtracted because it is heat received from the main
        // floors, and QVAR is counted once here, outside the temperature differences.
        const float Ql = (b.GWALL + b.GFLOOR) * (Tb - Tg) + b.GFLOOR * b.DTRAD + Qa + Qg - b.QMAIN + b.QVAR;
        s.total += w * Ql;
        CALDAT.QCOMPM(m, 11) += w * ((Tb - Tg) * b.GWALL + b.QVAR);
        s.internal += w * b.QINT;
        s.solar += w * b.QSOL;

        ROOMDAT.QXBIN(k) = b.QHEAT;
        ROOMDAT.QCBBIN(k) = b.QCOOL;
        if (k < 9) {
            trace(on, "(2I3,F8.3,F10.6,F8.4,2F8.2,2F7.1,3F9.1)",
                  {m, k, Tout, w, b.GAIR, Tin, Tb, b.QHEAT, b.QCOOL, b.QMAIN, Qa, Qg});
        }

        const float Ntot = ROOMDAT.QAIRBN(k);
        // L1 takes the air changes of QAIRBN and the main floors' share. L2 instead uses the flow
        // V from QINFBN, adds the exchange with the basement through GXZONE and, unless VNTTYP is
        // 1, the ventilation in QVBIN.
        const float L1 = (Tin - Tout) * Ntot * b.FMAIN * airCap;
        s.airChanges += w * Ntot;
        s.mainAir += w * L1;
        float L2 = ((Tin - Tout) * b.GMAINAIR + (Tin - Tb) * b.GXZONE) * V;
        if (RAWDAT.VNTTYP != 1) L2 += ROOMDAT.QVBIN(k);
        ROOMDAT.QLBIN3(k) = L2;
        s.mainAirZones += w * L2;
    }

    rx(RealXFR, 6) = s.heat;
    rx(RealXFR, 7) = s.main;
    rx(RealXFR, 10) = s.mainAir;
    rx(RealXFR, 11) = s.basementAir;
    rx(RealXFR, 13) = s.mainAirZones;
    CALDAT.QGNCM2(m) = s.cool;
    CALDAT.MONAC2(m) = s.airChanges;
    PARM.TBSMON(m) = s.Tb;
    ROOMDAT.ZONET(26) = s.Tb;
    ROOMDAT.ZONET(25) = s.Tin;
    ROOMDAT.BsmStl() = s.total;
    ROOMDAT.BsmSig() = s.internal;
    ROOMDAT.BsmSsg() = s.solar;
    ROOMDAT.basementHeater1(m) = s.heater1;
    ROOMDAT.basementHeater2(m) = s.heater2;
    trace(on, "(a,3f10.2)", {" BsmStl, BsmSig, BsmSsg", s.total, s.internal, s.solar});
    rx(RealXFR, 12) = b.GAIR;
    rx(RealXFR, 14) = b.GWALL;
    // The added 0.1 guards the later truncation to an integer: 7.1 gives 7 again.
    rx(RealXFR, 15) = static_cast<float>(kd) + 0.1f;
    rx(RealXFR, 17) = b.GMAIN;
}

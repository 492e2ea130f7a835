/*
 * Turns the results that earlier calculations left in the shared records into end uses, fuel
 * totals, a target and the rating terms. FULSUM drives the steps, and their order matters: the
 * heaters, appliances and base loads fill the monthly device table before fansAndVentilation sums
 * it, and that step completes SPCON before the credits read it. The end uses must be final before
 * fuelTables converts them, because GHGSUM works from the fuel totals. RatingSums carries the
 * heating split between the steps, and the fuel costs come last.
 */
#include "core/calc/summary/annual_summary.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/calc/pv/photovoltaic.h"
#include "core/calc/summary/counted_base_loads.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/coolcm.h"
#include "core/records/device.h"
#include "core/records/fuelc.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"
#include "core/records/retscr.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"
#include "platform/unit_factors.h"

namespace ovt {

namespace {

constexpr int32_t kPvExcessMessage = 1619;
constexpr int kEndUses = 22;
constexpr std::array<std::string_view, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The rating sums the space heating and hot water feed.
struct RatingSums {
    // Es and Fs are in MJ and are weighted differently in the rating; hf stays 1 unless a main or
    // backup fuel other than electricity is found.
    float Es = 0.0f;     // electric space heating
    float Fs = 0.0f;     // fuel-fired space heating
    int32_t hf = 1;      // heating fuel
};

bool isAttached() {
    const int type = RAWDAT.GenDes(1);
    return type == 2 || type == 3 || type == 4 || type == 6 || type == 8 || RAWDAT.GenDes(155) == 1;
}

// Shape factor of an attached house; a house without volume counts as
// detached.
float shapeFactor() {
    if (!isAttached() || RAWDAT.HSEVOL <= 0.0f) return 1.0f;
    const float ratio = CALDAT.Sarea / RAWDAT.HSEVOL;
    // With 300 of surface to 500 of volume the ratio is 0.6 and the factor 0.55 + 0.27 = 0.82;
    // above a ratio of 0.9 no reduction applies.
    return ratio <= 0.9f ? 0.55f + 0.45f * ratio : 1.0f;
}

float fuelFactor() {
    // A heat pump that uses more energy in the year than its backup gets the electric factor
    // whatever the main fuel. The other factors are 3.6 / 0.8 = 4.5 and 3.6 / 0.75 = 4.8.
    if (RAWDAT.HTGTYP() == 1 || HEATPM.BKENRG(13) < HEATPM.HPENRG(13)) return 3.6f;
    return RAWDAT.HTGTYP() == 5 ? 4.8f : 4.5f;
}

// The space-heating target before the fuel factor, MJ.
float spaceHeatingTarget(float Rmulti) {
    const float V = RAWDAT.HSEVOL;
    const float D = PARM.DEGDAY;
    if (RAWDAT.programMode() == kNotCalculated) {
        if (diagnosticsOn()) {
            COREMB(composeLine("(A,A,2F12.1)", {"==>Target Revised Oct 13/98", " DEGDAY, HSEVOL", D, V}));
        }
        return (V / 2.5f + 30.0f) * D * 57.0f / 6000.0f;
    }
    // For a volume of 500, 4500 degree-days and a shape factor of 1 this is 240 * 4500 * 49 / 6000
    // = 8820. The branch above leaves the shape factor out.
    return (V / 2.5f + 40.0f) * D * 49.0f / 6000.0f * Rmulti;
}

void spaceHeating(RatingSums& r) {
    // X is the backup's share when there is a heat pump and the whole of the space heating when
    // there is none, converted from kWh to MJ.
    const float X = (HEATPM.HTAUXM(13) + HEATPM.BKENRG(13)) * 3.6f;
    const int htg = RAWDAT.HTGTYP();
    if (HEATPM.HPcap > 0.00001f) {
        SUMMR1.ENDUSE(7) = HEATPM.HPENRG(13) * 3.6f;
        SUMMR1.ENDUSE(8) = X;
        SUMMR1.SPCON = SUMMR1.ENDUSE(7) + X;
        SUMMR1.ENDFUL(8) = HEATPM.BKTYPE;
        FUELC01.DEVFUL(1) = 1;
        FUELC01.DEVFUL(2) = HEATPM.BKTYPE;
        r.Es = SUMMR1.ENDUSE(7);
        // An electric backup joins the heat pump in Es; with any other fuel it goes to Fs, and
        // that fuel becomes the heating fuel handed to GHGSUM.
        if (HEATPM.BKTYPE == 1) {
            r.Es += X;
        } else {
            r.Fs = X;
            r.hf = HEATPM.BKTYPE;
        }
    } else {
        SUMMR1.SPCON = X;
        SUMMR1.ENDUSE(2) = X;
        // No backup: its end use has no fuel, as its device has none, not
        // the backup's of a heat pump calculated before.
        SUMMR1.ENDFUL(8) = 0;
        FUELC01.DEVFUL(1) = int16_t(htg);
        FUELC01.DEVFUL(2) = 0;
        if (htg == 1) {
            r.Es = X;
        } else {
            r.Fs = X;
            r.hf = htg;
        }
    }
    SUMMR1.ENDFUL(2) = htg;
    // Devices 1 to 7 are always in the list. The heaters and appliances raise NDEV from here in
    // ascending order, so this must run before them.
    FUELC01.NDEV = 7;
    FUELC01.DEVFUL(5) = FUELC01.DEVFUL(6) = FUELC01.DEVFUL(7) = 1;
}

// Heater s's monthly output and the attached zones' share of it, W.
float supplementaryOutput(int s, int m) {
    return s == 1 ? ROOMDAT.SUPQM(m, 1) + ROOMDAT.SUPQM(m, 2) : ROOMDAT.SUPQMB(m, 1) + ROOMDAT.SUPQMB(m, 2);
}

void supplementaryHeaters() {
    for (int s = 1; s <= 2; ++s) {
        if (RAWDAT.GenDes(23 + s) != 1) {
            SUMMR1.ENDFUL(20 + s) = 0;  // nor a heater the house has not
            continue;
        }
        FUELC01.NDEV = int16_t(7 + s);
        FUELC01.DEVFUL(7 + s) = RAWDAT.SUPFUL(s);
        SUMMR1.ENDFUL(20 + s) = RAWDAT.SUPFUL(s);
        // The percentage is held to at least 1, so an efficiency left at zero cannot cause a
        // division by zero below.
        const float e = std::max(RAWDAT.SUPEFF(s).get(), 1.0f) * 0.01f;
        const float p = RAWDAT.SUPPIL(s) / 24.0f;
        float year = 0.0f;
        for (int m = 1; m <= 12; ++m) {
            const float hours = CONDAT.HRSMON(m);
            // W times hours times 0.0036 gives MJ: 100 W at 80 % over 744 hours is 334.8 MJ. The
            // pilot's daily energy is added for all hours, whether or not the heater gives output.
            FUELC01.DEVMON(7 + s, m) = supplementaryOutput(s, m) / e * hours * 0.0036f + hours * p;
            year += FUELC01.DEVMON(7 + s, m);
        }
        SUMMR1.ENDUSE(20 + s) = year;
        trace("(A,I2,I3,2F10.2,F12.1)", {" Supp Heat", int32_t(s), int32_t(RAWDAT.SUPFUL(s)), e, p, year});
    }
}

void fuelBurningAppliances() {
    for (int j = 1; j <= 4; ++j) {
        float S = 0.0f;
        for (int a = 1; a <= 12; ++a) {
            // Fuel codes 2 to 5 map to devices 10 to 13 and end uses 17 to 20; electric
            // appliances, code 1, are not gathered here.
            if (RAWDAT.APLFUL(a) == j + 1) S += RAWDAT.APLMJD(a);
        }
        if (S <= 0.001f) continue;
        FUELC01.NDEV = int16_t(9 + j);
        FUELC01.DEVFUL(9 + j) = int16_t(j + 1);
        SUMMR1.ENDFUL(16 + j) = j + 1;
        SUMMR1.ENDCAT(16 + j) = 4;
        SUMMR1.ENDUSE(16 + j) = S * 365.0f;
        for (int m = 1; m <= 12; ++m) FUELC01.DEVMON(9 + j, m) = CONDAT.HRSMON(m) * S / 24.0f;
        trace("(A,I3,F10.3)", {" FULSUM appliance fuel", int32_t(j + 1), S});
    }
}

// Base loads less the PV energy the house can use each month; months whose
// PV exceeds the base load are capped and reported.
void baseLoadsAndPv() {
    const bool pv = RETSCR.PVCNT >= 1;
    if (pv) {
        PVCALC();
        RAWDAT.GenDat(131) = 0.0f;
        RAWDAT.GenDes(143) = 2;
    }
    const float b = RAWDAT.BLDAY / 24.0f;
    std::string capped;
    float used = 0.0f;
    for (int m = 1; m <= 12; ++m) {
        const float hours = CONDAT.HRSMON(m);
        const float B = hours * b;
        float P = pv ? RETSCR.PVMON(m).get() : 0.0f;
        // Each month stands alone, so a surplus is not carried over. With 24 kWh a day, a 744-hour
        // month can use 744 kWh; if the modules give 900, the device month becomes 0 and only 744
        // counts as used.
        if (P > B) {
            if (!capped.empty()) capped += ", ";
            capped += kMonthNames[m - 1];
            P = B;
        }
        FUELC01.DEVMON(5, m) = B - P;
        used += P;
        FUELC01.DEVMON(6, m) = HRVDAT.HRVKWH(m) + HEATPM.HTFANM(m) + COOLCM.CLELAT(m) + COOLCM.CLFANM(m) +
                               HRVDAT.HRVSUPP * 0.001f * hours;
        // fuelCosts adds device energy into this table, so it has to start from zero in every
        // calculation.
        for (int f = 1; f <= 6; ++f) FUELC01.FCMON(f, m) = 0.0f;
    }
    RAWDAT.GenDat(144) = used;
    if (!capped.empty()) {
        COREMB(composeLine(messageText(kPvExcessMessage), {capped, RETSCR.PVANN - used}));
    }
}

void fansAndVentilation(RatingSums& r) {
    for (int d = 1; d <= FUELC01.NDEV; ++d) {
        float year = 0.0f;
        for (int m = 1; m <= 12; ++m) year += FUELC01.DEVMON(d, m);
        FUELC01.DEVANN(d) = year;
    }
    // Only the fan term needs the 3.6: devices 8 and 9, the supplementary heaters, are already in
    // MJ.
    const float W = 3.6f * SUMMR1.FANTB(1, 2) + FUELC01.DEVANN(8) + FUELC01.DEVANN(9);
    SUMMR1.SPCON += W;
    r.Es += W;
    SUMMR1.ENDUSE(9) = 3.6f * (COOLCM.CLETOT(13) - COOLCM.CLFANM(13) - COOLCM.CLELAT(13));
    SUMMR1.VNTNET = std::max(0.0f, (HRVDAT.VKWHCA - HRVDAT.VFANHA) * 3.6f);
    // Added in place before the totals below are formed, so FANTB(1, 1) must be filled afresh
    // before each call or the ventilation energy would be counted twice.
    SUMMR1.FANTB(1, 1) += HRVDAT.VKWHCA;
    SUMMR1.VNTOFF = (HRVDAT.VKWHA - HRVDAT.VKWHCA) * 3.6f;
    // Rows follow b and columns j. The first row jumps from 6 to 10 because end uses 7 to 9 hold
    // the heat pump, its backup and cooling.
    constexpr std::array<std::array<int, 3>, 3> kFanEndUses = {{{5, 6, 10}, {11, 12, 13}, {14, 15, 16}}};
    for (int b = 1; b <= 3; ++b) {
        SUMMR1.FANTB(4, b) = SUMMR1.FANTB(1, b) + SUMMR1.FANTB(2, b) + SUMMR1.FANTB(3, b);
        for (int j = 1; j <= 3; ++j) SUMMR1.ENDUSE(kFanEndUses[b - 1][j - 1]) = 3.6f * SUMMR1.FANTB(j, b);
    }
}

float lightingCredit() {
    float E = 0.0f;
    // The six item switches count only while GenDes(49) is 1; otherwise a credit of 0 is stored.
    if (RAWDAT.GenDes(49) == 1) {
        int n = 0;
        for (int k = 1; k <= 6; ++k) {
            if (RAWDAT.GenDes(49 + k) == 1) n += CONDAT.EETAB(k);
        }
        E = float(n) * 3.6f;
    }
    RAWDAT.GenDat(48) = E;
    trace("(A,F10.1)", {" EE lighting", E});
    return E;
}

void credits(float lighting) {
    float sum = 0.0f;
    for (int k = 1; k <= 7; ++k) {
        if (RAWDAT.GenDes(139 + k) != 1) continue;
        float v;
        if (k == 1) {
            // One percent of space heating, taken back to kWh: 36000 MJ gives 100 kWh. SPCON must
            // already include the fans and supplementary heaters.
            RAWDAT.GenDat(128) = SUMMR1.SPCON * 0.01f / 3.6f;
            v = RAWDAT.GenDat(128);
        } else {
            v = creditKilowattHours(k);
        }
        sum += v;
    }
    RAWDAT.GenDat(135) = sum * 3.6f + lighting;
    trace("(A,F12.1)", {"Other Energy Credits", RAWDAT.GenDat(135).get()});
}

void fuelTables() {
    SUMMR1.FULCON = {};
    for (int k = 1; k <= kEndUses; ++k) {
        const int f = SUMMR1.ENDFUL(k);
        const int c = SUMMR1.ENDCAT(k);
        // An end use without a fuel is passed over here, which is why the heating steps set ENDFUL
        // to 0 for equipment that is absent.
        if (SUMMR1.ENDUSE(k) <= 0.00001f || f < 1 || f > 5 || c < 1 || c > 4) continue;
        float q = SUMMR1.ENDUSE(k) * SUMMR1.FULCNV(f);
        if (f == 5) {
            // Hot water and each supplementary heater have their own wood kind; the rest share
            // GenDes(157). woodKindOfDevice in the fuel costs makes the same choice by device
            // number, so keep the two in step.
            const int u = k == 3 ? RAWDAT.GenDes(158) : k == 4 ? RAWDAT.GenDes(159) : k == 21 ? RAWDAT.GenDes(160)
                        : k == 22 ? RAWDAT.GenDes(161) : RAWDAT.GenDes(157);
            q *= woodFactor(u);
        }
        SUMMR1.FULCON(f, c) += q;
    }
    for (int f = 1; f <= 5; ++f) {
        SUMMR1.FULANN(f) = SUMMR1.FULCON(f, 1) + SUMMR1.FULCON(f, 2) + SUMMR1.FULCON(f, 3) + SUMMR1.FULCON(f, 4);
    }
}

}  // namespace

float creditKilowattHours(int k) {
    const float value = RAWDAT.GenDat(127 + k);
    switch (creditUnits(k)) {
        case 1: return value * float(unit_factors::kKilowattHoursPerMillionBtu);
        case 3: return value * 277.778f;   // kWh per GJ
        default: return value;
    }
}

int creditUnits(int k) {
    constexpr int kKilowattHours = 2;
    int u = kKilowattHours;
    if (k == 3) u = RAWDAT.GenDes(147);
    // Kinds 6 and 7 have their codes at GenDes(148) and GenDes(149).
    if (k == 6 || k == 7) u = RAWDAT.GenDes(142 + k);
    return u >= 1 && u <= 3 ? u : kKilowattHours;
}

float woodFactor(int u) {
    constexpr std::array<float, 4> kWoodFactors = {0.786785f, 1.29787f, 1.0f, 0.704848f};
    return u >= 1 && u <= 4 ? kWoodFactors[u - 1] : kWoodFactors[2];
}

}  // namespace ovt

using namespace ovt;

void FULSUM(int32_t& status) {
    status = 0;
    const float Rmulti = shapeFactor();
    trace("(A,F8.4)", {" Shape factor", Rmulti});
    for (int k = 1; k <= 17; ++k) {
        if (CALDAT.RSITYP(k) < 0.1001f) CALDAT.RSITYP(k) = 0.0f;
    }
    const float T = spaceHeatingTarget(Rmulti);
    SUMMR1.SPCTAR = T * fuelFactor();
    // RS uses 3.6 for every fuel, unlike SPCTAR, so the rating's reference does not depend on the
    // heating fuel.
    const float RS = T * 3.6f;
    const float RD = (55.0f - PARM.TANNUAL()) * 19405.152f / 45.5f;
    RatingSums r;
    spaceHeating(r);
    supplementaryHeaters();
    fuelBurningAppliances();
    baseLoadsAndPv();
    fansAndVentilation(r);
    credits(lightingCredit());

    SUMMR1.ASDHEC = std::max(0.0f, SUMMR1.DHWFUT + SUMMR1.SPCON + HRVDAT.VKWHCA * 3.6f);
    r.Es += HRVDAT.VKWHCA * 3.6f;
    SUMMR1.Z7KTAR = RAWDAT.GenDat(135) + SUMMR1.SPCTAR + SUMMR1.DHWREF;
    trace("(A,3F12.1)", {" Target, SPCTAR, DHWREF", SUMMR1.Z7KTAR.get(), SUMMR1.SPCTAR.get(), SUMMR1.DHWREF.get()});

    // 1314 is 365 days times 3.6 MJ per kWh, so 24 kWh a day gives 31536 MJ, the same figure that
    // stands for base loads in R below.
    SUMMR1.BASANN = RAWDAT.BLDAY * 1314.0f;
    SUMMR1.ENDUSE(1) = SUMMR1.BASANN;
    if (RETSCR.PVCNT >= 1) SUMMR1.ENDUSE(1) -= RAWDAT.GenDat(144) * 3.6f;
    // Passes the fraction left to the grid: 31536 MJ less 2190 kWh of PV (7884 MJ) leaves 0.75. A
    // house without base loads passes 1 and avoids dividing by zero.
    countBaseLoads(SUMMR1.BASANN > 0.0f ? SUMMR1.ENDUSE(1) / SUMMR1.BASANN : 1.0f);

    float Delec = 0.0f, Dfuel = 0.0f;
    for (int k = 3; k <= 4; ++k) {
        if (FUELC01.DEVFUL(k) == 1) Delec += SUMMR1.ENDUSE(k);
        else Dfuel += SUMMR1.ENDUSE(k);
    }
    const float C = (0.57f * Dfuel + 0.88f * Delec) * 1.136f + SUMMR1.ENDUSE(1) + 0.8f * r.Fs + r.Es;
    const float R = RD + RS + RAWDAT.GenDat(135) + 31536.0f;
    // C equal to R rates 80, and C at 1.6 times R rates 68, the level for which GHGSUM works out
    // its second total.
    trace("(A,F8.2,6F12.1)", {" TOLVAR rating, C, R, Es, Fs, Delec, Dfuel", 100.0f - 20.0f * C / R, C, R, r.Es, r.Fs,
                              Delec, Dfuel});
    // Both terms must be stored before GHGSUM, which reads them back from these fields.
    RAWDAT.GenDat(69) = C;
    RAWDAT.GenDat(70) = R;

    fuelTables();
    GHGSUM(r.hf);
    fuelCosts();
}

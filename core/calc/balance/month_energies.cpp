// The month's energies after its passes: ventilation, heating and cooling
// fans split by the hours of heating, floating and cooling, the air
// conditioner's crankcase heat, the heating and cooling energies and ratios,
// the device energies of the fuel summary, and the annual accumulators.
#include <algorithm>

#include "core/calc/balance/balance_run.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/coolcm.h"
#include "core/records/fuelc.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/pagbrk.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"

namespace ovt::balance {

namespace {

struct BinShares {
    float heating = 0.0f, cooling = 0.0f, floating = 0.0f;  // Hs, Cs, Fs
};

// Sums FBIN by the LDBIN code, 1 as heating and 2 as cooling. Floating is what is left of 1, so
// bins with another code, and any shortfall of the bin sum, end up there: 0.5 and 0.2 leave 0.3.
BinShares binShares() {
    BinShares s;
    const int bins = std::clamp<int>(PAGBRK.NBIN, 0, kMaxBins);
    for (int i = 1; i <= bins; ++i) {
        if (ROOMDAT.LDBIN(i) == 1) s.heating += PAGBRK.FBIN(i);
        if (ROOMDAT.LDBIN(i) == 2) s.cooling += PAGBRK.FBIN(i);
    }
    s.floating = 1.0f - s.heating - s.cooling;
    return s;
}

// Ventilation fans: the ventilator's energy outside the heating bins goes to
// the floating and cooling columns; supplementary fans by the bin shares.
void ventilationFans(const BalanceRun& run, const BinShares& s, float kh) {
    if (RAWDAT.VNTTYP > 1) {
        float x = 1.0f;
        if (run.airConditioner) {
            const float rest = 1.0f - ROOMDAT.FRCTIN;
            // x is the part of VKWHO booked as floating. With FRCTIN 0.4 and CBIN 0.7 it is 0.3 /
            // 0.6 = 0.5, an even split. When rest is nearly 0 the division is avoided and x takes
            // that tiny value, so nearly everything goes to the cooling column.
            x = rest > 0.0001f ? (1.0f - PAGBRK.CBIN(run.coolingBin)) / rest : rest;
            x = std::clamp(x, 0.0f, 1.0f);
        }
        SUMMR1.FANTB(2, 1) += ROOMDAT.VKWHO * x;
        SUMMR1.FANTB(3, 1) += ROOMDAT.VKWHO * (1.0f - x);
    }
    if (RAWDAT.GenDes(91) == 2) {
        // Watts times thousands of hours give kWh: 100 W over 720 h is 72 kWh. The three shares
        // add up to 1, so the whole of e is booked.
        const float e = HRVDAT.HRVSUPP * kh;
        SUMMR1.FANTB(1, 1) += s.heating * e;
        SUMMR1.FANTB(2, 1) += s.floating * e;
        SUMMR1.FANTB(3, 1) += s.cooling * e;
    }
}

// Crankcase heat of the air conditioner in a cooling month, kWh.
float crankcase(const BalanceRun& run, int m, float hours, bool& standbyDropped) {
    standbyDropped = false;
    if (COOLCM.ACMON(m) == 0) return 0.0f;
    float E = 0.0f;
    if (run.heatPump && COOLCM.ACFANM == 1) {
        // Hours without heating operation, less CLHRON, halved and held at 0 or above. With HPRUNF
        // 0.1, 720 h and CLHRON 48 this is (648 - 48) * 0.5 = 300 h, which at 50 W makes 15 kWh.
        E = std::max(((1.0f - ROOMDAT.HPRUNF) * hours - ROOMDAT.CLHRON) * 0.5f, 0.0f) * HEATPM.HPSTBY * 0.001f;
        // With hardly any heat pump energy in the month the halving is undone, and the flag tells
        // monthEnergies to leave HPSBEM out of HPENRG.
        if (HEATPM.HPENRG(m) < 0.1f) {
            E *= 2.0f;
            standbyDropped = true;
        }
    } else {
        E = (hours - ROOMDAT.CLHRON) * COOLCM.ACSTBY * 0.001f;
    }
    COOLCM.CLETOT(m) += E;
    return E;
}

struct Fans {
    float heating = 0.0f, cooling = 0.0f;
};

// Returns the month's totals of both fans, but books in FANTB only what goes beyond fh and fc,
// because monthEnergies books those two itself. The first index is heating, floating or cooling;
// the second is 2 for the heating fan and 3 for the cooling fan.
Fans fanEnergies(const BalanceRun& run, int m, const BinShares& s, float kh) {
    const float fh = ROOMDAT.FANEM, fc = ROOMDAT.CLFANE;
    const float Pc = COOLCM.ACFAN;
    const bool continuous = COOLCM.ACFANL == 2;
    const bool coolingMonth = COOLCM.ACMON(m) != 0;
    const int kind = HEATPM.FURFANY;
    Fans f{fh, 0.0f};
    if (!coolingMonth || COOLCM.ACFANM != 1) {
        if (kind == 3) {
            const float low = ROOMDAT.OFFFRM * RAWDAT.GenDat(97) * kh;
            f.heating = low + fh;
            const float notHeating = std::max(1.0f - s.heating, 0.001f);
            float floating = low, cooling = 0.0f;
            if (s.floating >= 0.001f) {
                // Spreads low over the hours without heating. With shares 0.5 heating, 0.3
                // floating and 0.2 cooling, a low of 100 kWh gives 60 to floating and 40 to
                // cooling.
                floating = low * s.floating / notHeating;
                cooling = low * s.cooling / notHeating;
            }
            SUMMR1.FANTB(2, 2) += floating;
            SUMMR1.FANTB(3, 2) += cooling;
            trace("(i3,a,6f8.2,2f6.3)", {m, " FANEN", low, f.heating, floating, cooling, fh, RAWDAT.GenDat(97),
                                         ROOMDAT.OFFFRM, s.floating});
        } else if (kind == 2) {
            const float e2 = run.furnaceFan * kh;
            f.heating = e2;
            // The heating hours' energy beyond fh is booked as floating, so that with the fh added
            // by the caller the columns sum to e2. For e2 = 144, fh = 50 and shares 0.5, 0.3, 0.2:
            // 50 + (43.2 + 22) + 28.8 = 144.
            SUMMR1.FANTB(2, 2) += s.floating * e2 + (e2 * s.heating - fh);
            SUMMR1.FANTB(3, 2) += s.cooling * e2;
        }
        if (coolingMonth) {
            f.cooling = fc;
            if (continuous) {
                const float e = Pc * kh;
                f.cooling = e;
                SUMMR1.FANTB(1, 3) += e * s.heating;
                SUMMR1.FANTB(2, 3) += e * s.floating + (e * s.cooling - fc);
            }
        }
        return f;
    }
    f.cooling = fc;
    if (kind == 3) {
        const float low = std::max(0.0f, (ROOMDAT.OFFFRM - ROOMDAT.CLRTFM) * RAWDAT.GenDat(97) * kh);
        f.heating = low + fh;
        SUMMR1.FANTB(2, 2) += low;
        trace("(i3,a,4f8.2,2f6.3)", {m, " FAN A/C", low, f.heating, fh, RAWDAT.GenDat(97), ROOMDAT.OFFFRM,
                                     ROOMDAT.CLRTFM});
    } else if (kind == 2) {
        // Here the heating fan is charged for the heating and floating shares alone, and the
        // cooling share is left to the cooling fan. x is the excess over fh, so the month's total
        // is fh + x.
        const float x = (s.heating + s.floating) * kh * run.furnaceFan - fh;
        SUMMR1.FANTB(2, 2) += x;
        f.heating = fh + x;
        if (continuous) {
            f.cooling = Pc * kh * s.cooling;
            SUMMR1.FANTB(2, 3) += f.cooling - fc;
        }
    } else if (continuous) {
        const float x = s.floating * Pc * kh + (Pc * kh * s.cooling - fc);
        f.cooling = fc + x;
        SUMMR1.FANTB(2, 3) += x;
    }
    return f;
}

}  // namespace

// Called once a month, after monthBalance and monthCooling. Most results are added to running
// sums, so a second call for the same month would count it twice. crankcase has to come before
// HPENRG gains HPSBEM, since it tests the energy without it.
void monthEnergies(BalanceRun& run, int m) {
    const float hours = CONDAT.HRSMON(m), kh = hours * 0.001f, D = CONDAT.SECMON(m);
    const BinShares shares = binShares();
    ventilationFans(run, shares, kh);

    bool standbyDropped = false;
    const float E = crankcase(run, m, hours, standbyDropped);
    run.year.crankcase += E;
    if (run.heatPump && !standbyDropped) HEATPM.HPENRG(m) += ROOMDAT.HPSBEM;

    const float fh = ROOMDAT.FANEM, fc = ROOMDAT.CLFANE;
    const Fans fans = fanEnergies(run, m, shares, kh);
    HEATPM.HTFANM(m) = fans.heating;
    SUMMR1.FANTB(1, 2) += fh;
    COOLCM.CLFANM(m) = fans.cooling;
    SUMMR1.FANTB(3, 3) += COOLCM.CLELAT(m) + fc;

    HEATPM.HTAUXM(m) = HEATPM.auxHeatingPower * kh * kWattsPerMJday;
    const float heating = HEATPM.HTAUXM(m) + HEATPM.BKENRG(m);
    // The floor keeps the ratio defined in a month without heating energy.
    const float total = std::max(1.0e-9f, heating + HEATPM.HPENRG(m) + fh);
    FUELC01.DEVMON(1, m) = HEATPM.HPENRG(m) * 3.6f;
    // Without a heat pump this overwrites the entry just written at 1; with one it fills entry 2.
    // The order of the two lines matters. 3.6 turns kWh into MJ.
    FUELC01.DEVMON(run.heatPump ? 2 : 1, m) = heating * 3.6f;
    float ratio = HEATPM.HTLODM(m) / total;
    // A heat pump can deliver more heat than the energy it takes, so only other systems are capped
    // at 1.
    if (!run.heatPump) ratio = std::min(ratio, 1.0f);
    HEATPM.heatingRatio(m) = ratio;
    FUELC01.DEVMON(7, m) = COOLCM.CLELEC(m) + E;

    // CLETOT already holds the crankcase heat but not yet the fan, which is added in full below.
    // The cooling ratio therefore counts only fc of the fan energy.
    const float coolingEnergy = std::max(1.0e-9f, COOLCM.CLETOT(m) + fc);
    const float coolingLoad = std::max(0.0f, COOLCM.CLMON1(m) + COOLCM.CLMON2(m));
    COOLCM.coolingRatio(m) = coolingLoad / coolingEnergy;
    COOLCM.CLETOT(m) += fans.cooling;

    YearSums& y = run.year;
    y.achHours += CALDAT.MONACH(m) * hours;
    y.ach2Hours += CALDAT.MONAC2(m) * hours;
    y.delivered += HEATPM.HTLODM(m);
    y.auxiliary += HEATPM.HTAUXM(m);
    y.heatingFans += fans.heating;
    y.equipmentFans += fh;
    y.heatPump += HEATPM.HPENRG(m);
    y.mainHeating += HEATPM.BKENRG(m);
    y.coolingEnergy += coolingEnergy;
    y.coolingLoad += coolingLoad;
    y.coolingTotal += COOLCM.CLETOT(m);
    y.coolingFans += fans.cooling;
    y.ventilatorEnergy += HRVDAT.HRVKWH(m);
    y.ventilationHours += HRVDAT.HRVHRS(m);
    y.efficiencyWeight += ROOMDAT.VEFSUM;
    y.binWeight += ROOMDAT.VHRSUM;
    y.supplyDuct += ROOMDAT.DCTQS;
    y.exhaustDuct += ROOMDAT.DCTQE;
    CALDAT.annualLossSum() += CALDAT.CMPMON(m, 27) * D;
    // houseCoefficients sets GenDat 21, 22 and 39 to 0 before the year starts. The sums are
    // weighted by hours or by D, so longer months count for more.
    RAWDAT.GenDat(21) += PARM.TBSMON(m) * hours;
    RAWDAT.GenDat(39) += ROOMDAT.ZONET(25) * hours;
    RAWDAT.GenDat(22) += run.basementLoss * D;
    CALDAT.AUXADD(1, 13) += CALDAT.AUXADD(1, m) * D;
    CALDAT.AUXADD(2, 13) += CALDAT.AUXADD(2, m) * D;
    HRVDAT.annualVentilationSum1 += (run.realXfr[9] + run.ventilationPower) * D;
    HRVDAT.annualVentilationSum2 += (run.ventilationLoss + run.basementLossAbove + run.ventilationPower) * D;
    HRVDAT.VKWHCA += ROOMDAT.VKWHC;
    HRVDAT.VFANHA += hours * run.ventilationPower;
}

}  // namespace ovt::balance

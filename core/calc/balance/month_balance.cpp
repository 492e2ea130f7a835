// One month of the balance: the zone temperatures and bins of the month, its
// balance terms, and the passes over the hot-water, ventilation,
// infiltration, foundation and heating models until the heat the equipment
// delivers settles.
#include <algorithm>
#include <cmath>

#include "core/calc/air/aim2.h"
#include "core/calc/air/ventilation.h"
#include "core/calc/balance/balance_run.h"
#include "core/calc/foundation/basement_balance.h"
#include "core/calc/foundation/crawl_space.h"
#include "core/calc/gain_utilisation.h"
#include "core/calc/heating/heating_bins.h"
#include "core/calc/heating/hot_water.h"
#include "core/calc/temperature_bins.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/pagbrk.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "core/services/integer_part.h"

namespace ovt::balance {

namespace {

constexpr int kMaxPasses = 8;
constexpr float kSettled = 0.25f;         // percent change of the delivered heat
constexpr float kNoHeat = 0.1f;           // W
constexpr float kCountedBin = 0.001f;     // share of the month's hours
constexpr float kLeastVentilation = 0.0001f;
constexpr float kBasementGainShare = 0.8f;
constexpr int kRadiantHeating = 2;        // GenDes(62): the house has radiant panels

float& rx(BalanceRun& run, int word) { return run.realXfr[word - 1]; }

int binCount() { return std::clamp<int>(PAGBRK.NBIN, 0, kMaxBins); }

// Temperature of a hot-water tank's location code (1 main floors,
// 2 basement, 3 attic, 4 crawl space, 5 and 6 unheated space, 7 outdoors);
// a code outside them counts as the main floors.
float locationTemperature(int code) {
    return code >= 1 && code <= 7 ? ROOMDAT.ZONET(24 + code).get() : RAWDAT.TMAIN.get();
}

void zoneTemperatures(int m) {
    const float Tout = PARM.TMON(m);
    ROOMDAT.ZONET(25) = RAWDAT.TMAIN;
    ROOMDAT.ZONET(26) = RAWDAT.TBSMNT;
    ROOMDAT.ZONET(27) = SUMMR1.MONTAB(1, m);
    ROOMDAT.ZONET(28) = CALDAT.TCRAWLM(m);
    const float unheated = std::max(0.0f, Tout + 0.1f * (RAWDAT.TMAIN - Tout));
    ROOMDAT.ZONET(29) = unheated;
    ROOMDAT.ZONET(30) = unheated;
    ROOMDAT.ZONET(31) = Tout;
}

void clearMonthModels(const BalanceRun& run, int m) {
    ROOMDAT.VKWHC = 0.0f;
    ROOMDAT.VEFSUM = 0.0f;
    ROOMDAT.VHRSUM = 0.0f;
    ROOMDAT.DCTQS = 0.0f;
    ROOMDAT.DCTQE = 0.0f;
    ROOMDAT.OFFFRM = 1.0f;
    ROOMDAT.CLRTFM = 0.0f;
    for (int k = 32; k <= 34; ++k) ROOMDAT.ZONET(k) = 0.0f;
    for (int i = 1; i <= kMaxBins; ++i) {
        ROOMDAT.QLBIN1(i) = 0.0f;
        ROOMDAT.QLBIN2(i) = 0.0f;
        ROOMDAT.QXBIN(i) = 0.0f;
    }
    for (int r = 2; r <= 15; ++r) SUMMR1.MONTAB(r, m) = 0.0f;
    if (!run.building) return;
    for (int i = 1; i <= kMaxBins; ++i) {
        ROOMDAT.BPLBIN(i) = 0.0f;
        ROOMDAT.QVBIN(i) = 0.0f;
        ROOMDAT.SEFBIN(i) = 0.0f;
        ROOMDAT.QHBIN(i) = 0.0f;
        ROOMDAT.FANBIN(i) = 0.0f;
        ROOMDAT.PLRBIN(i) = 0.0f;
    }
}

void balanceTerms(const BalanceRun& run, int m) {
    CALDAT.F2WG(m) = (RAWDAT.TMAIN - CALDAT.TSOLAR(m)) * run.Uw + (CALDAT.QSUNX(m) + run.Uo) * RAWDAT.TMAIN +
                     atticCeilingConstant(run, m) + CALDAT.CMPMON(m, 8) + CALDAT.CMPMON(m, 9);
    CALDAT.YUCON(2, m) = CALDAT.QSUNX(m) + run.Uw + run.Uo + atticCeilingPerDegree(run);
    trace("(a,i3,6f10.2)", {" F2WG", m, CALDAT.F2WG(m), CALDAT.YUCON(2, m), run.Uw, run.Uo,
                            atticCeilingConstant(run, m), atticCeilingPerDegree(run)});
}

void hotWater(BalanceRun& run, int m) {
    RAWDAT.DHWMON(4, m) = locationTemperature(RAWDAT.nDHWtyp(7));
    RAWDAT.DHWMON(5, m) = locationTemperature(RAWDAT.nDHWtyp(8));
    hotWaterSystems(run.hotWater, m);
    run.mainTankGain = run.basementTankGain = run.crawlTankGain = 0.0f;
    for (int t = 1; t <= 2; ++t) {
        const float g = RAWDAT.DHWMON(5 + t, m) / CONDAT.SECMON(m);
        switch (RAWDAT.nDHWtyp(6 + t)) {
            case 1: run.mainTankGain += g; break;
            case 2: run.basementTankGain += g; break;
            case 4: run.crawlTankGain += g; break;
            default: break;
        }
    }
}

void zoneGains(BalanceRun& run, int m) {
    float F = run.internalGains;
    if (HEATPM.FURFANY == 2) F += run.furnaceFan;
    if (HEATPM.FURFANY == 3) F += ROOMDAT.OFFFRM * RAWDAT.GenDat(97);
    trace("(a,f8.4,5f9.2)", {" LS fan Gains", ROOMDAT.OFFFRM, run.furnaceFan, RAWDAT.GenDat(97),
                             ROOMDAT.OFFFRM * RAWDAT.GenDat(97), F});
    RAWDAT.DHWMON(8, m) = run.mainTankGain + run.crawlTankGain + run.basementTankGain + F;
    const float b = run.basement ? RAWDAT.BSMFRC.get() : 0.0f;
    CALDAT.HGRINT(1, m) = (1.0f - b) * F + run.mainTankGain + run.mainAppliances;
    CALDAT.HGRINT(2, m) = b * F + run.basementAppliances + run.basementTankGain;
}

void ventilation(BalanceRun& run, int m) {
    run.ventilationPower = 0.0f;
    if (RAWDAT.VNTACH <= kLeastVentilation) {
        HRVDAT.HRVEFM(m) = 0.0f;
        // The bins' ventilation loads are read whenever the house has a
        // ventilation type: without ventilation air they are none, not
        // those of the house or the month calculated before.
        idleVentilationBins();
        return;
    }
    if (RAWDAT.VNTTYP == 2) {
        for (int d = 1; d <= 2; ++d) {
            if (HRVDAT.DCTLOC(d) == 1) ROOMDAT.TDUCTM(m, d) = PARM.TBSMON(m);
        }
        HRVMOD(run.ventilation, m, CONDAT.SIGMON(m), run.ventilationPower);
    } else {
        VNTBIN(run.ventilation, m, CONDAT.SIGMON(m), run.ventilationPower);
    }
}

// Without a basement the main floors' air losses come from the bins here;
// the basement model does this work when there is one.
void mainFloorAir(BalanceRun& run, int m) {
    const float airCap = kAirCapacity * CALDAT.VolHse;
    float rate = 0.0f, Tin = 0.0f, infiltration = 0.0f, air = 0.0f;
    for (int i = 1; i <= binCount(); ++i) {
        const float w = PAGBRK.FBIN(i);
        if (w <= kCountedBin) continue;
        const float dT = ROOMDAT.TINBIN(i) - ROOMDAT.TBIN(i);
        rate += ROOMDAT.QAIRBN(i) * w;
        Tin += ROOMDAT.TINBIN(i) * w;
        infiltration += dT * ROOMDAT.QAIRBN(i) * airCap * w;
        float q = dT * ROOMDAT.QINFBN(i) * airCap;
        if (RAWDAT.VNTTYP != 1) q += ROOMDAT.QVBIN(i);
        ROOMDAT.QLBIN3(i) = q;
        air += q * w;
    }
    CALDAT.MONAC2(m) = rate;
    ROOMDAT.ZONET(25) = Tin;
    for (int word : {6, 7, 9, 11}) rx(run, word) = 0.0f;
    rx(run, 10) = infiltration;
    rx(run, 13) = air;
}

// The infiltration, crawl-space and basement (or main-floor air) models of
// the pass; false when the infiltration model failed.
bool airAndFoundations(BalanceRun& run, int m, int32_t pass) {
    int32_t month = m, status = 0;
    float rate = 0.0f;
    Aim2MN(run.monthlyAim, month, CONDAT.SIGMON(m), rate, status);
    if (status > 0) return false;
    CALDAT.MONACH(m) = rate;
    if (run.crawlSpace) crawlSpaceMonth(run.crawl, m, run.crawlTankGain);
    rx(run, 1) = run.coolingSetPoint;
    rx(run, 2) = kBasementGainShare * ROOMDAT.QSUN2(m);
    rx(run, 3) = kBasementGainShare * CALDAT.HGRINT(2, m);
    rx(run, 5) = run.foundationFan;
    if (run.basement) {
        int32_t found = 0;
        BASEMENTHL(m, pass, found, run.basementInit, run.realXfr.data(), run.airXfr.data(), run.basementZone);
    } else {
        mainFloorAir(run, m);
    }
    run.basementLoss = rx(run, 7);
    run.Kag = rx(run, 9);
    run.basementLossAbove = rx(run, 11);
    run.ventilationLoss = rx(run, 13);
    run.foundationExtra = rx(run, 6) + ROOMDAT.basementHeater1(m) + ROOMDAT.basementHeater2(m);
    CALDAT.AUXADD(1, m) = run.foundationExtra;
    return true;
}

float monthLoss(const BalanceRun& run, int m) {
    float loss = ROOMDAT.CRAWLQM(m) + run.basementLoss + run.ventilationLoss;
    for (int k = 1; k <= 25; ++k) {
        if (k < 10 || k > 17) loss += CALDAT.CMPMON(m, k);
    }
    loss = std::max(loss, 0.0f);
    CALDAT.CMPMON(m, 26) = run.basementLoss;
    CALDAT.CMPMON(m, 27) = run.ventilationLoss + run.basementLossAbove;
    CALDAT.TmHLR(m) = loss;
    return loss;
}

// The used internal and then solar gains of the main floors and the
// auxiliary heat they leave. The monthly balance works them afresh in every
// pass, so a gain whose step does not run counts 0; the building balance
// keeps the month's earlier pass's value instead. Returns the month's solar
// gain S, MJ a day.
float usedGains(BalanceRun& run, int m, float loss) {
    float S = 0.0f;
    if (!run.building) {
        CALDAT.INTGN(m) = 0.0f;
        CALDAT.SOLGN(m) = 0.0f;
        CALDAT.AUXHT(m) = loss;
    }
    if (loss <= 0.0f) return S;
    const float Gi = CALDAT.HGRINT(1, m);
    if (Gi > 0.00001f) {
        CALDAT.INTGN(m) = UTILF(1, Gi, loss, run.mainMass);
        SUMMR1.MONTAB(8, m) = CALDAT.INTGN(m) / std::max(loss, 0.0001f);
    }
    if (CALDAT.INTGN(m) < loss) {
        S = std::max(CALDAT.TotSG(m).get(), 0.0f);
        if (S > 0.0f) {
            const float rest = loss - CALDAT.INTGN(m);
            SUMMR1.MONTAB(3, m) = S * kWattsPerMJday / rest;
            SUMMR1.MONTAB(4, m) = run.mainMass * 24.0f / S;
            CALDAT.SOLGN(m) = UTILF(2, S, rest, run.mainMass);
            SUMMR1.MONTAB(2, m) = CALDAT.SOLGN(m) / std::max(S * kWattsPerMJday, 0.0001f);
        }
    }
    CALDAT.AUXHT(m) = loss - CALDAT.INTGN(m) - CALDAT.SOLGN(m);
    return S;
}

void balanceTemperature(int m, float S) {
    CALDAT.AGR(m) = CALDAT.HGRINT(1, m) * 0.95f + S * kWattsPerMJday;
    CALDAT.YUCON(1, m) = CALDAT.F2WG(m) - CALDAT.AGR(m);
    SUMMR1.TBALM(m) = CALDAT.YUCON(2, m) > 0.001f ? CALDAT.YUCON(1, m) / CALDAT.YUCON(2, m) : 18.0f;
    trace("(2a)", {" AGr   ", "i, INTGN, SOLGN, AUXHT, TmHLR, F2WG,YUCON(1,YUCON(2,AGR"});
    trace("(a,i3,9f10.2)", {" AGr   ", m, CALDAT.INTGN(m), CALDAT.SOLGN(m), CALDAT.AUXHT(m), CALDAT.TmHLR(m),
                            CALDAT.F2WG(m), CALDAT.YUCON(1, m), CALDAT.YUCON(2, m), CALDAT.AGR(m)});
}

// A month without heat: nothing is delivered, and its bins carry no heating
// load and no running heating system into the basement and crawl-space
// models of a later pass or month.
void clearHeating(int m) {
    HEATPM.HTLODM(m) = 0.0f;
    HEATPM.BKENRG(m) = 0.0f;
    HEATPM.HPENRG(m) = 0.0f;
    HEATPM.HPSTAT(m) = 0;
    for (int k = 32; k <= 34; ++k) ROOMDAT.ZONET(k) = 0.0f;
    for (int i = 1; i <= kMaxBins; ++i) {
        ROOMDAT.QHBIN(i) = 0.0f;
        ROOMDAT.PLRBIN(i) = 0.0f;
    }
}

// The models of one pass up to the month's requirement and balance
// temperature; false when the infiltration model failed.
bool passRequirement(BalanceRun& run, int m, int32_t pass) {
    hotWater(run, m);
    zoneGains(run, m);
    ventilation(run, m);
    if (!airAndFoundations(run, m, pass)) return false;
    const float loss = monthLoss(run, m);
    const float S = usedGains(run, m, loss);
    balanceTemperature(m, S);
    ROOMDAT.FANEM = 0.0f;
    ROOMDAT.HPRUNF = 0.0f;
    ROOMDAT.HPSBEM = 0.0f;
    return true;
}

// No requirement of the main floors, and none of a basement with its own
// thermostat.
bool needsNoHeat(const BalanceRun& run, int m) {
    return CALDAT.AUXHT(m) <= kNoHeat && !(RAWDAT.GenDes(22) == 1 && run.foundationExtra > kNoHeat);
}

// The pass took up heating that the bins carried in from an earlier pass or
// month: a basement heated by a share of the house's load took its share of
// the carried load, or radiant panels warmed by the carried operating
// fraction of the heating system.
bool tookCarriedHeating(const BalanceRun& run) {
    const bool shareTaken = run.basement && run.basementZone.SHARED && run.foundationExtra > kNoHeat;
    if (shareTaken) return true;
    if (RAWDAT.GenDes(62) != kRadiantHeating) return false;
    for (int i = 1; i <= kMaxBins; ++i) {
        if (ROOMDAT.PLRBIN(i) != 0.0f) return true;
    }
    return false;
}

// The used gains of the basement, with its loss the foundation loss
// difference and its above-grade components.
void basementGains(BalanceRun& run, int m) {
    float Lb = run.basementLossAbove - run.basementLoss;
    for (int k = 10; k <= 17; ++k) Lb += CALDAT.CMPMON(m, k);
    if (Lb <= 0.0f) return;
    float internal = 0.0f;
    const float Gi = CALDAT.HGRINT(2, m);
    if (Gi > 0.00001f) internal = UTILF(1, Gi, Lb, run.basementMass);
    const float Sb = 0.0864f * ROOMDAT.QSUN2(m);
    if (internal >= Lb || Sb <= 0.0f) return;
    const float rest = Lb - internal;
    SUMMR1.MONTAB(6, m) = Sb * kWattsPerMJday / rest;
    SUMMR1.MONTAB(7, m) = run.basementMass * 24.0f / Sb;
    const float solar = UTILF(2, Sb, rest, run.basementMass);
    SUMMR1.MONTAB(5, m) = solar / std::max(Sb * kWattsPerMJday, 0.0001f);
}

}  // namespace

// Indoor bin temperatures: the thermostat below it, floating up to the
// cooling set point; the month's first cooling bin is the last counted bin
// warmer than the set point.
void indoorBins(BalanceRun& run) {
    run.coolingBin = 1;
    const float Ts = run.coolingSetPoint;
    for (int i = 1; i <= binCount(); ++i) {
        const float Tb = ROOMDAT.TBIN(i);
        ROOMDAT.TINBIN(i) = Tb <= RAWDAT.TMAIN ? RAWDAT.TMAIN.get() : std::min(Tb, Ts);
        if (Tb > Ts && PAGBRK.FBIN(i) > kCountedBin) run.coolingBin = i;
    }
}

bool monthBalance(BalanceRun& run, int m) {
    const float hours = CONDAT.HRSMON(m);
    run.year.hours += hours;
    clearMonthModels(run, m);
    zoneTemperatures(m);
    BINSET(run.bins, m, CONDAT.SIGMON(m));
    indoorBins(run);
    balanceTerms(run, m);

    float previous = 0.0f;
    int pass = 1;
    for (; pass <= kMaxPasses; ++pass) {
        if (!passRequirement(run, m, pass)) return false;
        bool noHeat = needsNoHeat(run, m);
        if (noHeat && tookCarriedHeating(run)) {
            // A month without heat is one that needs none while the system
            // delivers none: a pass that took up heating the month does not
            // have is worked again without it.
            clearHeating(m);
            if (!passRequirement(run, m, pass)) return false;
            noHeat = needsNoHeat(run, m);
        }
        if (noHeat) {
            clearHeating(m);
            break;
        }
        heatingEquipmentMonth(run.heating, m, run.heatPump ? 1 : 0, hours, CALDAT.YUCON(2, m));
        const float delivered = HEATPM.HTLODM(m);
        if (m == 1) {
            const int kb = std::clamp(integerPart(rx(run, 15)), 1, kMaxBins);
            const float q = ROOMDAT.QHBIN(kb);
            rx(run, 16) = q < 1.0f ? 1.0e9f : q;
        }
        basementGains(run, m);
        if (pass >= 2 && m != 1 && std::fabs(delivered - previous) * 100.0f / std::max(previous, 1.0f) <= kSettled) {
            break;
        }
        previous = delivered;
    }
    run.passes[m - 1] = std::min(pass, kMaxPasses);
    return true;
}

// The foundation models' extra loss and gains join the month's totals.
void monthTotals(BalanceRun& run, int m) {
    const float D = CONDAT.SECMON(m);
    CALDAT.TmHLR(m) += ROOMDAT.ZONET(32);
    CALDAT.INTGN(m) += ROOMDAT.ZONET(33);
    CALDAT.SOLGN(m) += ROOMDAT.ZONET(34);
    CALDAT.AUXHT(m) += run.foundationExtra;
    if (m == 1) {
        trace("(a,i3,8f10.1)", {" AuxHT Jan", run.passes[0], rx(run, 6), ROOMDAT.basementHeater1(1),
                                ROOMDAT.basementHeater2(1), CALDAT.AUXHT(1), ROOMDAT.ZONET(32), ROOMDAT.ZONET(33),
                                ROOMDAT.ZONET(34)});
    }
    CALDAT.ANNBAL(1) += CALDAT.AUXHT(m) * D;
    CALDAT.ANNBAL(2) += CALDAT.INTGN(m) * D;
    CALDAT.ANNBAL(3) += CALDAT.SOLGN(m) * D;
}

}  // namespace ovt::balance

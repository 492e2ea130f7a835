// The house-wide coefficients of the balance, derived once a run: appliance
// gains, ventilator duct zones, attic coefficients, radiant panels, the
// monthly losses of the above-grade components and of the windows, and the
// conductance part of the cooling loss coefficient.
#include <array>
#include <cmath>

#include "core/calc/balance/balance_run.h"
#include "core/calc/foundation/slab_on_grade.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/coolcm.h"
#include "core/records/device.h"
#include "core/records/foundation_kinds.h"
#include "core/records/hrvdat.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"

namespace ovt::balance {

namespace {

constexpr float kRoofSolAir = 0.339615f;     // roof sol-air rise per unit absorptance and MJ/m2 a day
constexpr float kLeastArea = 0.00001f;
constexpr float kFlatCeilingFilm = 0.5f;     // added to the RSI of the fourth above-grade type
constexpr float kLowestPanelTemperature = 21.0f;
constexpr float kDefaultPanelTemperature = 31.0f;

// W for one MJ a day of appliance fuel 2..5.
float applianceWatts(int fuel) {
    switch (fuel) {
        case 2: return 9.25926f;
        case 3: return 6.94444f;
        case 4: return 9.25916f;
        default: return 3.47222f;
    }
}

RadiantPanel panel(float sharePercent, float temperature) {
    RadiantPanel p;
    p.share = sharePercent * 0.01f;
    p.active = p.share > 0.0001f;
    p.temperature = temperature < kLowestPanelTemperature ? kDefaultPanelTemperature : temperature;
    return p;
}

float panelRise(const RadiantPanel& p, int m) {
    return p.active ? (p.temperature - RAWDAT.TMAIN) * ROOMDAT.FCOLD(m) * p.share : 0.0f;
}

}  // namespace

void applianceGains(BalanceRun& run) {
    for (int a = 1; a <= 12; ++a) {
        const int fuel = RAWDAT.APLFUL(a);
        if (fuel < 2 || fuel > 5) continue;
        const float gain = RAWDAT.APLMJD(a) * applianceWatts(fuel);
        const int zone = RAWDAT.applianceSettings(2, a);
        if (zone == 1) run.mainAppliances += gain;
        if (zone == 2) run.basementAppliances += gain;
    }
}

void ventilatorDuctZones(BalanceRun& run) {
    constexpr int zoneOf[] = {2, 4, 3, 1};
    for (int d = 1; d <= 2; ++d) {
        const int code = HRVDAT.DCTLOC(d);
        run.ductZone[d - 1] = zoneOf[(code >= 1 && code <= 4 ? code : 1) - 1];
    }
}

void atticCoefficients(BalanceRun& run) {
    AtticTerms& t = run.attic;
    t.roofSolAir = RAWDAT.ABSVL2() * kRoofSolAir;
    t.present = RAWDAT.GenDat(4) > 0.001f;
    if (!t.present) return;
    t.ceilings = RAWDAT.GenDat(4) / RAWDAT.GenDat(5);
    t.roof = RAWDAT.ATCROF() / RAWDAT.GenDat(7);
    t.gables = RAWDAT.ATCGBL() / RAWDAT.GenDat(6);
    t.ventilation = RAWDAT.ATCVOL() * RAWDAT.ATCACH() * kAirCapacity;
    t.sum = t.ceilings + t.roof + t.gables + t.ventilation;
    RAWDAT.AtticC(1) = t.ceilings;
    RAWDAT.AtticC(2) = t.ceilings / t.sum;
    RAWDAT.AtticC(3) = (t.roof + t.gables + t.ventilation) / t.sum;
    RAWDAT.AtticC(4) = t.sum;
    trace("(a,6f10.3)", {" Coefs ", t.ceilings, t.roof, t.gables, t.ventilation, t.roofSolAir, t.sum});
    RawdatRecord& r = RAWDAT;
    trace("(a,6f10.3)", {" AtticC", r.AtticC(1), r.AtticC(2), r.AtticC(3), r.AtticC(4), r.AtticC(5), r.AtticC(6)});
}

void radiantPanels(BalanceRun& run) {
    if (RAWDAT.GenDes(62) != 2) return;
    run.panel1 = panel(RAWDAT.GenDat(319), RAWDAT.GenDat(317));
    run.panel2 = panel(RAWDAT.GenDat(323), RAWDAT.GenDat(321));
}

float atticCeilingConstant(const BalanceRun& run, int m) {
    if (!run.attic.present) return 0.0f;
    const float r1 = panelRise(run.panel1, m);
    return RAWDAT.AtticC(1) * (RAWDAT.AtticC(3) * (RAWDAT.TMAIN + r1) - RAWDAT.ATTTRM(m));
}

float atticCeilingPerDegree(const BalanceRun& run) {
    return run.attic.present ? RAWDAT.AtticC(1) * RAWDAT.AtticC(3) : 0.0f;
}

// Type 1: flat ceilings lose to the outdoor air less the roof's sol-air gain;
// attic ceilings lose to the attic, whose temperature the roof, gables and
// attic air set.
float ceilingLoss(const BalanceRun& run, float U, int m, float dT) {
    const float r1 = panelRise(run.panel1, m), r2 = panelRise(run.panel2, m);
    const float v = PARM.HHOR(m) * run.attic.roofSolAir;
    if (!run.attic.present) {
        ROOMDAT.AZGNCM(m) = U * v;
        return (dT + r2) * U - U * v;
    }
    const AtticTerms& t = run.attic;
    RAWDAT.ATTTRM(m) = (t.roof * v + t.gables * CALDAT.TSOLAR(m)) / t.sum;
    const float Ta = RAWDAT.AtticC(3) * PARM.TMON(m) + RAWDAT.AtticC(2) * (RAWDAT.TMAIN + r1) + RAWDAT.ATTTRM(m);
    SUMMR1.MONTAB(1, m) = Ta;
    return (dT + r2) * U + (RAWDAT.TMAIN + r1 - Ta) * t.ceilings;
}

std::array<float, 5> aboveGradeComponents(BalanceRun& run, const CeilingLoss& ceiling) {
    std::array<float, 5> conductance{};
    for (int k = 1; k <= 4; ++k) {
        if (CALDAT.ARNET(k) <= kLeastArea) continue;
        float U = k == 1 ? RAWDAT.AtticC(5).get()
                         : CALDAT.ARNET(k) / (CALDAT.RSITYP(k) + (k == 4 ? kFlatCeilingFilm : 0.0f));
        conductance[k] = U;
        if (k == 2) run.Uw += U;
        else run.Uo += U;
        float annual = 0.0f;
        for (int m = 1; m <= 12; ++m) {
            const float dT = RAWDAT.TMAIN - PARM.TEFFM(m);
            float loss = dT * U;
            if (k == 2) loss = (dT - CALDAT.TSOLAR(m)) * U;
            if (k == 1) loss = ceiling(U, m, dT);
            CALDAT.CMPMON(m, k) = loss;
            annual += loss * CONDAT.SECMON(m);
        }
        CALDAT.CMPANN(k) = annual;
    }
    // The doors' annual loss is the last row of the window table, which the
    // house report's heat-loss summary reads.
    SUMMR1.QWINORI(1, 9) = CALDAT.CMPANN(3);
    return conductance;
}

void aboveGradeLosses(BalanceRun& run) {
    aboveGradeComponents(run, [&run](float U, int m, float dT) { return ceilingLoss(run, U, m, dT); });
    if (RAWCHR.foundationLetters(2) != ' ') SLABHL();
}

// The above-grade walls of the basements: their edge conductances, each
// weighted by its foundation factor unless the house type excludes it, over
// the exposed share of the basement wall area.
FoundationEdge foundationEdge(const BalanceRun& run) {
    FoundationEdge edge;
    if (CALDAT.ARNET(10) <= kLeastArea) return edge;
    float sum = 0.0f;
    for (int i = 1; i <= static_cast<int>(maxFoundations); ++i) {
        const int kind = BSMT96.iFndatn(i, 1);
        if (kind == kBasement) {
            float u = BSMT96.rFndatn(i, 10);
            if (run.basementFactor) u *= BSMT96.rFndatn(i, 24);
            sum += u;
            edge.plain += BSMT96.rFndatn(i, 10);
        } else if (kind == kWalkoutBasement) {
            sum += BSMT96.rFndatn(i, 10);
        }
    }
    // A basement wall of no gross area above grade has no share to weight by.
    const float gross = CALDAT.ARGROS(10);
    if (gross > 0.0f) {
        edge.weighted = sum * CALDAT.ARNET(10) / gross;
    } else {
        ROUTSTR(composeLine("(a,f12.4)", {" U10z: no division by the basement wall area", gross}));
    }
    return edge;
}

void basementWallsAboveGrade(const BalanceRun& run) {
    if (CALDAT.ARNET(10) <= kLeastArea) return;
    const FoundationEdge edge = foundationEdge(run);
    trace("(a,2f10.3,i5)", {" U10z", edge.weighted, edge.plain, RAWDAT.GenDes(78)});
}

// Windows lose through their night cover in the hours after sunset and
// without it in the day.
void windowLosses() {
    const float pi = CONDAT.PI;
    float windowArea = 0.0f;
    for (int m = 1; m <= 12; ++m) CALDAT.QSUNX(m) = 0.0f;
    for (int k = 18; k <= 25; ++k) {
        const float A = CALDAT.ARNET(k);
        if (A <= kLeastArea) continue;
        const int g = k - 17;
        windowArea += A;
        float annual = 0.0f;
        for (int m = 1; m <= 12; ++m) {
            const float w = PARM.WSSET(m), R = CALDAT.RSITYP(k);
            const float G = A * ((pi - w) / (R + CALDAT.WINCOV(g)) + w / R) / pi;
            CALDAT.QSUNX(m) += G;
            CALDAT.CMPMON(m, k) = (RAWDAT.TMAIN - PARM.TEFFM(m)) * G;
            annual += CALDAT.CMPMON(m, k) * CONDAT.SECMON(m);
        }
        CALDAT.CMPANN(k) = annual;
        SUMMR1.QWINORI(1, g) = annual;
    }
    COOLCM.CLWINF = windowArea;
}

void coolingConductances(BalanceRun& run) {
    run.airConditioner = RAWCHR.AIRCON(1) == 'Y';
    run.coolingSetPoint = run.airConditioner ? COOLCM.COOLTS.get() : 99.0f;
    for (int m = 1; m <= 12; ++m) COOLCM.CLUAM(m) = CALDAT.QSUNX(m) + run.Uw + run.Uo;
}

}  // namespace ovt::balance

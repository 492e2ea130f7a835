#include "core/calc/balance/monthly_balance.h"

#include <algorithm>

#include "core/calc/air/aim2.h"
#include "core/calc/air/ventilation.h"
#include "core/calc/balance/balance_run.h"
#include "core/calc/balance/room_scratch.h"
#include "core/calc/calculation_setup.h"
#include "core/calc/cooling/cooling.h"
#include "core/calc/temperature_bins.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/coolcm.h"
#include "core/records/device.h"
#include "core/records/hrvdat.h"
#include "core/records/pagbrk.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"

namespace ovt {

namespace balance {

namespace {

// The infiltration of the design cooling month, and the bins of it warmer
// than the set point and than the design cooling temperature. False when the
// infiltration model failed.
bool coolingDesignMonth(BalanceRun& run) {
    const int m = RAWDAT.GenDes(12);
    if (m < 1 || m > 12) return true;
    BINSET(run.bins, m, CONDAT.SIGMON(m));
    const float Ts = run.coolingSetPoint;
    const int bins = std::clamp<int>(PAGBRK.NBIN, 0, kMaxBins);
    indoorBins(run);
    if (RAWDAT.VNTACH > 0.0001f) {
        float power = 0.0f;
        if (RAWDAT.VNTTYP == 2) {
            for (int d = 1; d <= 2; ++d) {
                if (HRVDAT.DCTLOC(d) == 1) ROOMDAT.TDUCTM(m, d) = Ts;
            }
            HRVMOD(run.ventilation, m, CONDAT.SIGMON(m), power);
        } else {
            VNTBIN(run.ventilation, m, CONDAT.SIGMON(m), power);
        }
    }
    int32_t month = -m, status = 0;
    float rate = 0.0f;
    Aim2MN(run.monthlyAim, month, CONDAT.SIGMON(m), rate, status);
    if (status > 0) return false;
    int aboveSetPoint = 0, aboveDesign = 0;
    for (int i = 1; i <= bins; ++i) {
        if (PAGBRK.FBIN(i) <= 0.001f) continue;
        if (ROOMDAT.TBIN(i) > Ts) aboveSetPoint = i;
        if (ROOMDAT.TBIN(i) > PARM.DCDBT) aboveDesign = i;
    }
    const int k = aboveDesign > 0 ? aboveDesign : 1;
    trace("(a,3i4,4f10.3)", {" ICoolB", m, aboveSetPoint, aboveDesign, ROOMDAT.QAIRBN(k), ROOMDAT.QINFBN(k),
                             ROOMDAT.TOTHAF, ROOMDAT.TOTCAF});
    return true;
}

void setUp(BalanceRun& run) {
    run.quiet = DEVICE.IODFLT(10) != 1;
    const int kind = RAWDAT.GenDes(1);
    run.basementFactor = kind != 6 && kind != 8;
    HRVDAT.HRVVLC = CALDAT.VolHse * kAirCapacity * RAWDAT.VNTACH;
    run.designDifference = RAWDAT.GenDat(10) - PARM.DHDBT;
    clearRoomScratch();
    BINSET(run.bins, -1, 0.0f);
    run.heatPump = RAWCHR.HTPUMP(1) == 'Y';
    // Each month's first pass takes up the bins' operating fraction of the
    // heating system that the month before left (radiant panels over a
    // basement or a crawl space warm by it): a year starts from none, as the
    // first run of a freshly started core does, not from the last month of
    // the run before.
    for (int i = 1; i <= kMaxBins; ++i) ROOMDAT.PLRBIN(i) = 0.0f;
}

void houseCoefficients(BalanceRun& run) {
    for (int k : {21, 22, 39, 42}) RAWDAT.GenDat(k) = 0.0f;
    run.basement = CALDAT.BSMTFL != 0;
    run.crawlSpace = RAWCHR.CRWLTR() != ' ';
    applianceGains(run);
    ventilatorDuctZones(run);
    atticCoefficients(run);
    radiantPanels(run);
    aboveGradeLosses(run);
    basementWallsAboveGrade(run);
    windowLosses();
    coolingConductances(run);
}

}  // namespace

// With the cooling model a status other than 0 voids the year's loss.
bool monthCooling(BalanceRun& run, int m) {
    if (!run.airConditioner) return true;
    COOLCM.CLLOS8(m) = CALDAT.CMPMON(m, 8);
    int32_t status = 0;
    coolingMonth(run.cooling, run.quiet ? 1 : 0, m, status);
    if (status == 0) return true;
    CALDAT.ANNBAL(4) = 0.0f;
    return false;
}

void balanceYear(BalanceRun& run) {
    for (int m = 1; m <= 12; ++m) {
        if (diagnosticsOn() && (m == 1 || m == 7)) trace("(a,i3)", {" Month", m});
        if (!monthBalance(run, m)) return;
        if (!monthCooling(run, m)) return;
        monthEnergies(run, m);
        monthTotals(run, m);
    }
    annualResults(run);
}

}  // namespace balance

void MONBAL() {
    using namespace balance;
    RAWDAT.resultsFlag() = 0;
    BalanceRun run;
    setUp(run);
    int32_t status = 0;
    CALSET(status);
    if (status != 0) return;

    houseCoefficients(run);
    if (run.airConditioner && !coolingDesignMonth(run)) return;
    heatingFan(run);
    internalGains(run);
    effectiveMass(run);
    ventilatorSupplyTemperatures(run);
    if (!roomLoads(run)) return;
    designCapacity(run);
    balanceYear(run);
}

}  // namespace ovt

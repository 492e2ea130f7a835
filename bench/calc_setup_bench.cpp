// The calculation set-up of one house (24 windows on the eight orientations,
// with overhangs and two tilted, and two foundations), then the temperature
// bins of the twelve months, on Ottawa's climate.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/calc/calculation_setup.h"
#include "core/calc/temperature_bins.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/pagbrk.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "core/services/solar/monthly_solar.h"
#include "core/services/startup/startup_constants.h"

namespace {

using namespace ovt;

constexpr float kTemperature[12] = {-10.8f, -8.7f, -2.5f, 5.7f, 13.4f, 18.3f, 20.9f, 19.5f, 14.3f, 7.8f, 1.0f, -7.1f};
constexpr float kSpread[12] = {2.9f, 2.7f, 2.4f, 1.9f, 1.9f, 1.3f, 1.1f, 1.1f, 1.3f, 1.5f, 1.7f, 3.2f};
constexpr float kGlobal[12] = {5.63f, 9.41f, 13.27f, 18.36f, 20.71f, 21.35f, 21.50f, 18.76f, 14.03f, 8.91f, 5.27f, 3.96f};
// Diffuse radiation is a part of the global radiation, so each month's value has to stay below the
// one in kGlobal.
constexpr float kDiffuse[12] = {2.94f, 4.30f, 6.85f, 8.17f, 8.92f, 8.91f, 7.77f, 7.36f, 5.54f, 4.09f, 2.71f, 2.40f};

void ottawa() {
    // Runs first, so that nothing it sets can replace the climate values written after it.
    setStartupConstants();
    PARM.WLAT = 45.32f;
    PARM.DEGDAY = 4500.0f;
    PARM.TANNUAL() = 6.7f;
    PARM.TDSGNH() = -25.0f;
    for (int m = 1; m <= 12; ++m) {
        PARM.TMON(m) = kTemperature[m - 1];
        PARM.TSIG(m) = kSpread[m - 1];
        PARM.HHOR(m) = kGlobal[m - 1];
        PARM.HDIF(m) = kDiffuse[m - 1];
    }
    // The solar calls follow the loop because the latitude and the monthly radiation must already
    // be in PARM.
    SOLMON(1);
    int32_t derived = 0;
    SUNGEO(derived);
}

void house() {
    RawdatRecord& r = RAWDAT;
    r.TMAIN = 21.0f;
    r.TBSMNT = 19.0f;
    r.DHWTMP() = 55.0f;
    r.DHWUSE = 225.0f;
    r.GenDat(15) = 1.0f;
    r.ABSOP1() = 1;
    r.ABSVL1 = 0.6f;
    r.ABSOP2() = 1;
    r.ABSVL2() = 0.84f;
    r.GenDes(15) = 2;
    r.GenDes(4) = 2;
    CALDAT.C = 0.012f;
    CALDAT.E1 = 0.65f;
    for (int k = 1; k <= 8; ++k) {
        // The eight orientations are entries 18 to 25 in NTRIES and ARENT but 1 to 8 in the window
        // arrays, hence the offset of 17.
        r.NTRIES()(k + 17) = 3;
        for (int i = 1; i <= 3; ++i) {
            // Areas of 1.5, 1.8 and 2.1 for the three windows, 5.4 per orientation and 43.2 over
            // all 24.
            CALDAT.ARENT(k + 17, i) = 1.2f + 0.3f * float(i);
            r.WINSHG(k, i) = 0.55f;
            r.WINHT(k, i) = 1.2f;
            // Only the middle window of each orientation has an overhang; the offset is filled in
            // for all three.
            r.OHDEP(k, i) = i == 2 ? 0.6f : 0.0f;
            r.OHOFF(k, i) = 0.3f;
            SUMMR1.WGROUP(k, i) = int16_t(i);
            ROOMDAT.WTILTF(k, i) = 0;
        }
    }
    // The loop above has cleared every tilt flag, so exactly these two windows are tilted. Each
    // flag needs its angle in WTILT beside it.
    ROOMDAT.WTILTF(1, 3) = 1;
    ROOMDAT.WTILT(1, 3) = 30.0f;
    ROOMDAT.WTILTF(4, 3) = 1;
    ROOMDAT.WTILT(4, 3) = 45.0f;
    BSMT96.iFndatn(1, 1) = 2;
    BSMT96.iFndatn(2, 1) = 7;
    BSMT96.iFndatn(2, 4) = 2;
    for (int f = 1; f <= 2; ++f) {
        BSMT96.rFndatn(f, 12) = 0.5f;
        BSMT96.rFndatn(f, 13) = 0.3f;
        BSMT96.rFndatn(f, 22) = 0.2f;
        BSMT96.rFndatn(f, 23) = 1.1f;
    }
}

void BM_CalculationSetUpAndMonthBins(benchmark::State& state) {
    ottawa();
    house();
    for (auto _ : state) {
        // Reset for each iteration, so CALSET does not start from the status the previous one
        // left.
        int32_t status = -1;
        CALSET(status);
        BinTemplate bins;
        BINSET(bins, -1, 0.0f);
        // The spreads are read from CONDAT.SIGMON after CALSET has run; ottawa() itself stores
        // only PARM.TSIG.
        for (int m = 1; m <= 12; ++m) BINSET(bins, m, CONDAT.SIGMON(m));
        benchmark::DoNotOptimize(status);
        benchmark::DoNotOptimize(CALDAT.QSUN1(1).get());
        benchmark::DoNotOptimize(PAGBRK.FBIN(16).get());
    }
    // house() supplies hot water inputs but never DHWANN, so a positive value here serves as the
    // sign that CALSET got through its work.
    if (RAWDAT.DHWANN <= 0.0f) state.SkipWithError("the set-up did not complete");
}
BENCHMARK(BM_CalculationSetUpAndMonthBins);

}  // namespace

// The basement correlation per call, and one year of the basement balance
// (12 months, 8 passes, 31 bins) on a basement with a few components.
#include <benchmark/benchmark.h>

#include <cstring>

#include "core/calc/foundation/basement_balance.h"
#include "core/calc/foundation/basesimp.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/dirwth.h"
#include "core/records/pagbrk.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"

namespace {

using namespace ovt;

// Configuration set 1 with the published coefficients of an interior-insulated
// concrete basement (BCIN_1).
void loadSetOne() {
    const float p[40] = {0.0214f, 0.706f, 0.102f, 0.704f, 1, 1, 1, 1, 0, 0, 0.291f, 0.318f, 0.229f, 0.62f,
                         0.711f, 0.5f, -0.055f, 0.0235f, 0.179f, 0.749f, 0.712f, 0.452f, 0.263f, 3.0f,
                         -0.0353f, -1.011f, 0, 0.258f, 0.317f, -0.188f, 0.00676f, 0.11f, 0.219f, 0.769f, 0,
                         2.415f, 0.488f, 0.259f, 3, 0};
    // The record counts from 1 and the array from 0, so coefficient 24 comes from p[23], which is
    // 3.0.
    for (int n = 1; n <= 40; ++n) PARM.PRMVAL(n, 1) = p[n - 1];
    DIRWTH.NPARM = 1;
    BSMT96.iFndatn(1, 1) = 2;
}

// Times a single call of the correlation, whose result is read from entry 11 of foundation 1.
void BM_Basesimp(benchmark::State& state) {
    loadSetOne();
    float rsi = 2.1f;
    for (auto _ : state) {
        BASESIMP(1, 1, 2.4f, 1.8f, 10.0f, 8.0f, 0.0f, rsi, 1.5f, 8.0f);
        benchmark::DoNotOptimize(BSMT96.rFndatn(1, 11));
    }
}
BENCHMARK(BM_Basesimp);

void BM_BasementYear(benchmark::State& state) {
    loadSetOne();
    float rsi = 2.1f;
    // Runs once, untimed, so that the correlation's results are in the foundation record before
    // the balance starts. The entries set next leave entry 11 alone.
    BASESIMP(1, 1, 2.4f, 1.8f, 10.0f, 8.0f, 0.0f, rsi, 1.5f, 8.0f);
    auto r = [](int k) -> R4& { return BSMT96.rFndatn(1, k); };
    // These sizes agree with the call above. A floor of 10 x 8 gives 80 in entry 5 and a perimeter
    // of 36; with 1.8 of the 2.4 height below grade, the wall splits into 36 x 0.6 = 21.6 and 36 x
    // 1.8 = 64.8. Change them together.
    r(1) = 2.4f, r(5) = 80.0f, r(16) = 2.0f, r(24) = 1.0f, r(31) = 1.0f, r(33) = 21.6f, r(34) = 64.8f;
    r(54) = 21.6f;
    RAWDAT.NCOMP(14) = 1;
    RAWDAT.HdrFnd(1) = 1;
    CALDAT.SectArea(14, 1) = 3.0f;
    CALDAT.SectRSI(14, 1) = 2.0f;
    CALDAT.BSMTFL = 1;
    CALDAT.VolHse = 400.0f;
    RAWDAT.GenDes(18) = 1;
    RAWDAT.TBSMNT = 19.0f;
    RAWDAT.wallLeakageShare() = 0.5f;
    RAWDAT.floorLeakageShare() = 0.2f;
    PARM.TGRND = 8.0f;
    PARM.DHDBT = -20.0f;
    PAGBRK.NBIN = 31;
    // All bins weigh the same and their weights add up to 1. The temperature falls by one degree a
    // bin, from 14 to -16, while the heat rises from 100 to 3100 and the part load from 1/31 to 1.
    for (int k = 1; k <= 31; ++k) {
        PAGBRK.FBIN(k) = 1.0f / 31.0f;
        ROOMDAT.TBIN(k) = 15.0f - k;
        ROOMDAT.TINBIN(k) = 21.0f;
        ROOMDAT.QINFBN(k) = 0.2f;
        ROOMDAT.QAIRBN(k) = 0.4f;
        ROOMDAT.QHBIN(k) = 100.0f * k;
        ROOMDAT.PLRBIN(k) = k / 31.0f;
    }
    float xfr[kRealXfrWords] = {99.0f, 150.0f, 250.0f};
    float air[32] = {};
    BsmBalRecord bal{};
    for (auto _ : state) {
        // Set again for each year, so that every iteration starts its 96 calls with the same
        // flags; xfr, air and bal are kept from one year to the next.
        int32_t init = 1, found = 0;
        for (int32_t m = 1; m <= 12; ++m) {
            for (int32_t pass = 1; pass <= 8; ++pass) BASEMENTHL(m, pass, found, init, xfr, air, bal);
        }
        benchmark::DoNotOptimize(xfr[5]);
    }
}
BENCHMARK(BM_BasementYear)->Unit(benchmark::kMicrosecond);

}  // namespace

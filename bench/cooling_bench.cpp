// A year of cooling: the season and coil rating of month 1, then twelve
// months of 31 bins each with an air conditioner that runs from May to
// September, through the current air-conditioner model.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/calc/cooling/cooling.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/coolcm.h"
#include "core/records/pagbrk.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "core/services/startup/startup_constants.h"

namespace {

using namespace ovt;

constexpr int kBins = 31;

// 31 bins of 0.1 x the spread around the month's mean, warmest first, with
// the shares of a logistic.
void monthBins(int m) {
    const float mean = PARM.TMON(m);
    const float width = PAGBRK.BINSTD * CONDAT.SIGMON(m);
    PAGBRK.NBIN = kBins;
    float total = 0.0f;
    for (int i = 1; i <= kBins; ++i) {
        const float z = 0.3396f * float(16 - i);
        ROOMDAT.TBIN(i) = mean + width * float(16 - i);
        PAGBRK.FBIN(i) = std::exp(z) / ((1.0f + std::exp(z)) * (1.0f + std::exp(z)));
        total += PAGBRK.FBIN(i);
    }
    for (int i = 1; i <= kBins; ++i) PAGBRK.FBIN(i) = PAGBRK.FBIN(i) / total;
}

// A 150 m2 house of 400 m3 near Toronto: design gain 4 kW, 600 L/s of
// cooling air; the outdoor air change of each bin 0.3 ACH.
void setUpHouse() {
    PAGBRK.BINSTD = 0.1f;
    const float means[] = {-6, -5, 0, 7, 13, 19, 22, 21, 16, 10, 4, -3};
    for (int m = 1; m <= 12; ++m) {
        PARM.TMON(m) = means[m - 1];
        PARM.TWBMON(m) = means[m - 1] - 3.0f;
        PARM.WNDMON(m) = 4.0f;
        CONDAT.SIGMON(m) = 12.0f;
        CALDAT.QSUN1(m) = 60.0f;
        CALDAT.TSOLAR(m) = 3.0f;
        CALDAT.QINTCM(m) = 800.0f;
        CALDAT.QGNCM2(m) = 0.0f;
        COOLCM.CLUAM(m) = 180.0f;
        COOLCM.CLLOS8(m) = 50.0f;
        SUMMR1.TBALM(m) = 14.0f;
        RAWDAT.ATTTRM(m) = 0.0f;
        ROOMDAT.AZGNCM(m) = 0.0f;
    }
    for (int i = 1; i <= kBins; ++i) ROOMDAT.QAIRBN(i) = 0.3f;
    PARM.DCDBT = 31.0f;
    CALDAT.VolHse = 400.0f;
    CALDAT.ARNET(1) = 150.0f;
    CALDAT.ARNET(2) = 160.0f;
    CALDAT.RSITYP(2) = 3.0f;
    CALDAT.EffMF = 0.8f;
    CALDAT.MASSTB = 0.25f;
    ROOMDAT.TOTHG = 4000.0f;
    ROOMDAT.TOTCF2 = 600.0f;
    ROOMDAT.TOTCLD = 5000.0f;
    RAWDAT.TMAIN = 21.0f;
    RAWDAT.BLFAC = 2.0f;
    RAWDAT.VNTTYP = 1;
    RAWDAT.GenDes(10) = 5;
    RAWDAT.GenDes(11) = 9;
    RAWDAT.GenDes(12) = 7;
    RAWDAT.GenDat(118) = 1.0f;
    RAWCHR.HTPUMP.assign("N");
    COOLCM.COOLTS = 25.0f;
    COOLCM.COOLCAP = 0.0f;
    COOLCM.ACSHRU = 0.75f;
    COOLCM.COP = 3.2f;
    COOLCM.CLWINA = 2.0f;
    COOLCM.CLWINF = 0.5f;
}

void BM_CoolingYear(benchmark::State& state) {
    setStartupConstants();
    setUpHouse();
    for (auto _ : state) {
        COOLCM.COOLCAP = 0.0f;
        for (int32_t m = 1; m <= 12; ++m) {
            monthBins(m);
            int32_t flag0 = 1, month = m, status = 0;
            COOLSET(flag0, month, status);
            if (status != 0) state.SkipWithError("the cooling stopped");
        }
        benchmark::DoNotOptimize(COOLCM.CLMON1(13).get());
    }
}
BENCHMARK(BM_CoolingYear);

}  // namespace

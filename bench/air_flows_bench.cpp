// The ventilation and infiltration models of one house over the year: a
// heat-recovery ventilator with both ducts through the basement (HRVMOD),
// and the AIM-2 flows of each month (Aim2MN) with a gas furnace's flue and a
// balanced fan, on 31 temperature bins of Ottawa's climate.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "core/calc/air/aim2.h"
#include "core/calc/air/ventilation.h"
#include "core/calc/temperature_bins.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/pagbrk.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/services/startup/startup_constants.h"

namespace {

using namespace ovt;

constexpr float kTemperature[12] = {-10.8f, -8.7f, -2.5f, 5.7f, 13.4f, 18.3f, 20.9f, 19.5f, 14.3f, 7.8f, 1.0f, -7.1f};
// Not yet the spread BINSET takes: ottawa() multiplies each value by the square root of the
// month's days, so 2.9 becomes about 16.1 for 31 days.
constexpr float kSpread[12] = {2.9f, 2.7f, 2.4f, 1.9f, 1.9f, 1.3f, 1.1f, 1.1f, 1.3f, 1.5f, 1.7f, 3.2f};
constexpr float kWind[12] = {15.8f, 15.5f, 15.7f, 15.5f, 13.7f, 12.6f, 11.5f, 11.0f, 12.0f, 13.4f, 14.6f, 15.1f};

// What BINSET leaves for one month, kept because the next month's call writes to the same shared
// records. The timed loop puts these copies back, so the making of the bins stays out of the
// measurement.
struct MonthBins {
    PagbrkRecord pagbrk;
    std::array<float, 31> temperatures;
    float spread;
};

std::array<MonthBins, 12> months;

void ottawa() {
    setStartupConstants();
    PARM.TDSGNH() = -25.0f;
    for (int m = 1; m <= 12; ++m) {
        PARM.TMON(m) = kTemperature[m - 1];
        PARM.TSIG(m) = kSpread[m - 1];
        PARM.WNDMON(m) = kWind[m - 1];
    }
    BinTemplate bins;
    // The same `bins` object goes through this call with month -1 and then the twelve monthly
    // ones, so the order matters.
    BINSET(bins, -1, 0.0f);
    for (int m = 1; m <= 12; ++m) {
        MonthBins& b = months[m - 1];
        b.spread = kSpread[m - 1] * std::sqrt(float(CONDAT.DAYMON(m)));
        BINSET(bins, m, b.spread);
        // Has to be copied before the next turn of the loop, when BINSET works on PAGBRK and
        // ROOMDAT.TBIN again.
        b.pagbrk = PAGBRK;
        for (int i = 1; i <= 31; ++i) b.temperatures[i - 1] = ROOMDAT.TBIN(i);
    }
}

void house() {
    RawdatRecord& r = RAWDAT;
    r.TMAIN = 21.0f;
    // The volume of 450 appears here, in VolHse and in the two HRV formulas below; change them all
    // together.
    r.HSEVOL = 450.0f;
    CALDAT.VolHse = 450.0f;
    CALDAT.C = 0.045f;
    CALDAT.E1 = 0.65f;
    r.GenDes(103) = 0;
    // The ceiling, wall and floor shares add up to 1.
    r.FRCCEL() = 0.3f;
    r.FRCWAL() = 0.5f;
    r.FRCFLR() = 0.2f;
    r.BLDGHT() = 5.0f;
    r.FLUEHT() = 6.5f;
    r.AIMHGT() = 10.0f;
    r.AIMSIT(1) = 3;
    r.AIMSIT(2) = 7;
    r.AIMSIT(3) = 3;
    r.AIMSIT(4) = 2;
    r.FF() = 127.0f;
    r.HTGTYP() = 2;
    r.HTGSUB = 2;
    r.FUREFF() = 78.0f;
    HEATPM.FURCAP = 22.0f;
    r.GenDes(42) = 1;
    r.GenDat(257) = 100.0f;
    r.GenDes(43) = 1;
    r.SCHPCT(1) = 100.0f;

    HrvdatRecord& h = HRVDAT;
    h.HRVSUP = 60.0f;
    h.HRVEXH = 60.0f;
    // Litres per second times 3.6 gives cubic metres per hour, and dividing by the volume gives
    // air changes: 60 * 3.6 / 450 = 0.48 per hour. Supply and exhaust are equal, which keeps the
    // fan balanced.
    h.HRVACS = 60.0f * 3.6f / 450.0f;
    h.HRVACE = h.HRVACS;
    h.HRVVLC = 450.0f * 0.3285875f * h.HRVACS;
    h.HRVEF1 = 72.0f;
    h.HRVEF2 = 63.0f;
    h.HRVT2 = -25.0f;
    h.HRVPW1 = 90.0f;
    h.HRVPW2 = 110.0f;
    for (std::size_t d = 1; d <= 2; ++d) {
        h.DCTLOC(d) = 1;
        h.DCTKND(d) = 1;
        h.DCTSEAL(d) = 2;
        h.DCTLEN(d) = 4.0f;
        h.DCTDIA(d) = 152.4f;
        h.DCTRSI(d) = 0.7f;
        for (int m = 1; m <= 12; ++m) ROOMDAT.TDUCTM(m, d) = 17.0f;
    }
    // These values are the same in every month, so they are set once here, while TBIN is restored
    // month by month in the timed loop.
    for (int i = 1; i <= 31; ++i) {
        ROOMDAT.TINBIN(i) = 21.0f;
        ROOMDAT.BPLBIN(i) = 0.4f;
    }
}

void BM_VentilationAndInfiltrationOfTheYear(benchmark::State& state) {
    ottawa();
    house();
    float year = 0.0f;
    for (auto _ : state) {
        year = 0.0f;
        // Both model states start afresh for each simulated year and are then carried from month
        // to month, so every iteration repeats the same work.
        VentilationRun ventilation;
        Aim2Record aim{};
        for (int32_t m = 1; m <= 12; ++m) {
            const MonthBins& b = months[m - 1];
            PAGBRK = b.pagbrk;
            for (int i = 1; i <= 31; ++i) ROOMDAT.TBIN(i) = b.temperatures[i - 1];
            float fanHeat = 0.0f;
            HRVMOD(ventilation, m, b.spread, fanHeat);
            float infiltration = 0.0f;
            int32_t status = 0;
            int32_t month = m;
            Aim2MN(aim, month, b.spread, infiltration, status);
            year += infiltration + fanHeat;
        }
        benchmark::DoNotOptimize(year);
    }
    // Written as a negation so that a NaN total, which fails every comparison, is reported too.
    if (!(year > 0.0f)) state.SkipWithError("no infiltration");
}
BENCHMARK(BM_VentilationAndInfiltrationOfTheYear);

}  // namespace

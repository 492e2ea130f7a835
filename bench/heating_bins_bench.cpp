// A year of the heating equipment (a heat pump with a gas backup and two
// supplementary heaters over 31 bins a month), a year of two hot-water
// systems, then the annual summary with its fuel costs.
#include <benchmark/benchmark.h>

#include "core/calc/heating/heating_bins.h"
#include "core/calc/heating/hot_water.h"
#include "core/calc/summary/annual_summary.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/fuelc.h"
#include "core/records/heatpm.h"
#include "core/records/pagbrk.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "core/services/startup/startup_constants.h"

namespace {

using namespace ovt;

// Bins of 2 °C from 16 °C down, a bell of hours around the month's mean.
void monthBins(int m) {
    // The second half of the year mirrors the first: months 1 and 12 both get -9.5, months 6 and 7
    // both get 3.
    const float mean = -12.0f + 2.5f * float(m > 6 ? 13 - m : m);
    PAGBRK.NBIN = 31;
    float total = 0.0f;
    for (int i = 1; i <= 31; ++i) {
        const float T = 16.0f - 2.0f * float(i - 1);
        ROOMDAT.TBIN(i) = T;
        const float d = (T - mean) / 6.0f;
        // The weight is 1 at the mean and falls to one half at 6 degrees from it. It is never
        // zero, so the total can be divided by.
        PAGBRK.FBIN(i) = 1.0f / (1.0f + d * d * d * d);
        total += PAGBRK.FBIN(i);
    }
    // What is left of 1 after each bin is the share of the hours in the colder bins, which becomes
    // CBIN. The weights need the finished total first, hence the second loop. Rounding can push
    // the remainder just below zero at the last bins, so it is held at zero.
    float colder = 1.0f;
    for (int i = 1; i <= 31; ++i) {
        PAGBRK.FBIN(i) = PAGBRK.FBIN(i) / total;
        colder -= PAGBRK.FBIN(i);
        PAGBRK.CBIN(i) = colder > 0.0f ? colder : 0.0f;
    }
}

// Fills the records with the heating equipment, the monthly loads, the two water heaters and the
// fuel rates. The benchmark calls it once, before timing.
void setUpHouse() {
    RAWDAT.HTGTYP() = 2;
    RAWDAT.HTGSUB = 1;
    RAWDAT.FUREFF() = 92.0f;
    RAWDAT.GenDes(163) = 0;
    RAWDAT.GenDes(24) = RAWDAT.GenDes(25) = 1;
    RAWDAT.SUPFUL(1) = 1;
    RAWDAT.SUPFUL(2) = 5;
    RAWDAT.SUPEFF(1) = 100.0f;
    RAWDAT.SUPEFF(2) = 70.0f;
    ROOMDAT.SupCal(1, 1) = 1500.0f;
    ROOMDAT.SupCal(1, 2) = 2000.0f;
    HEATPM.FURCAP = 18.0f;
    HEATPM.BKTYPE = 2;
    HEATPM.HPcap = 8.0f;
    HEATPM.Cop = 3.0f;
    HEATPM.Cuttyp = 2;
    HEATPM.TCUTOF = -15.0f;
    HEATPM.HPKIND = 1;
    HEATPM.FURFANY = 1;
    HEATPM.QFFAN = 300.0f;
    for (int m = 1; m <= 12; ++m) {
        // Mirrored like the monthly means in monthBins(), so the colder months carry the larger
        // load: 5550 in months 1 and 12, 3300 in months 6 and 7.
        CALDAT.AUXHT(m) = 6000.0f - 450.0f * float(m > 6 ? 13 - m : m);
        CALDAT.F2WG(m) = 2000.0f;
        RAWDAT.SUPPCT(1, m) = 50.0f;
        RAWDAT.SUPPCT(2, m) = 30.0f;
        RAWDAT.DHWMON(1, m) = 8.0f;
        RAWDAT.DHWMON(3, m) = 1800.0f;
        RAWDAT.DHWMON(4, m) = RAWDAT.DHWMON(5, m) = 19.0f;
    }
    for (int s = 1; s <= 2; ++s) {
        RAWDAT.DHWEQP(s) = 2;
        RAWDAT.DHWFUL(s) = 2;
        RAWDAT.DHWEF(s) = 0.6f;
        RAWDAT.DHWVOL(s) = 180.0f;
        RAWDAT.DHWIDX(s) = 0;
    }
    // The twelve monthly values of 1800 set above add up to this 21600; keep the two in step.
    RAWDAT.DHWANN = 21600.0f;
    RAWDAT.DHWTMP() = 55.0f;
    RAWDAT.DHWOCC() = 3.0f;
    RAWDAT.HSEVOL = 600.0f;
    RAWDAT.BLDAY = 24.0f;
    PARM.DEGDAY = 4500.0f;
    FUELC01.NUMFUEL = 5;
    FUELC01.NMAXFUEL = 80;
    // Every fuel gets the same rates, so the five entries differ only in their fuel number.
    for (int f = 1; f <= 5; ++f) {
        FUELC01.FCFUEL()(f) = f;
        FUELC01.FCKIND()(f) = 1;
        FUELC01.FCOST()(f, 1) = 10.0f;
        FUELC01.FCOST()(f, 2) = 12.0f;
        FUELC01.FCOST()(f, 3) = 500.0f;
        FUELC01.FCOST()(f, 4) = 0.1f;
        FUELC01.FCOST()(f, 5) = 99999.0f;
        FUELC01.FCOST()(f, 6) = 0.08f;
    }
}

// Each pass runs one year in order: the heating equipment month by month, then hot water, then the
// summary with the fuel costs. The steps share the global records, so the summary comes last.
void BM_HeatingHotWaterAndSummary(benchmark::State& state) {
    setStartupConstants();
    setUpHouse();
    for (auto _ : state) {
        for (int32_t m = 1; m <= 12; ++m) {
            // The bin tables hold one month at a time, so they must be refilled before each
            // HTEQUIP call. This work is part of the measured time.
            monthBins(m);
            int32_t month = m, hpflag = 1;
            float hours = CONDAT.DAYMON(m) * 24.0f, ua = 180.0f;
            HTEQUIP(month, hpflag, hours, ua);
        }
        // Fourteen calls: 0 before the twelve months and 13 after them.
        for (int32_t m = 0; m <= 13; ++m) DHWSYS(m);
        // Set before every summary, so that each pass enters FULSUM with the same flags.
        FUELC01.FCFLdd = FUELC01.FRSet = FUELC01.FCLBOK() = 1;
        int32_t status = 0;
        FULSUM(status);
        benchmark::DoNotOptimize(FUELC01.FCTOT(6).get());
    }
}
BENCHMARK(BM_HeatingHotWaterAndSummary);

}  // namespace

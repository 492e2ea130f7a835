// The photovoltaic model over one house-year (goal: well under 1 ms) and the
// wet bulb and dew point of a state of air, which the cooling model asks for
// in every bin of every month (goal: a few microseconds a call).
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/calc/psychro/psychrometrics.h"
#include "core/calc/pv/photovoltaic.h"
#include "core/records/condat.h"
#include "core/records/parm.h"
#include "core/records/retscr.h"
#include "core/services/startup/startup_constants.h"

namespace {

using namespace ovt;

// A station at 45° with a cold climate, and a south-west array of 20 m2.
void setUpPvHouse() {
    setStartupConstants();
    constexpr float temperature[12] = {-10, -8, -2, 6, 13, 18, 21, 20, 15, 8, 1, -6};
    constexpr float horizontal[12] = {5.5f, 8.9f, 13.2f, 16.6f, 19.6f, 21.6f, 21.4f, 18.6f, 14.2f, 9.2f, 5.3f, 4.4f};
    PARM.WLAT = 45.0f;
    PARM.SINLAT = std::sin(45.0f / CONDAT.RADDEG);
    PARM.COSLAT = std::cos(45.0f / CONDAT.RADDEG);
    for (int m = 1; m <= 12; ++m) {
        PARM.SUNSET(m) = std::acos(-std::tan(45.0f / CONDAT.RADDEG) * CONDAT.SINDEC(m) / CONDAT.COSDEC(m));
        PARM.TMPMON(m) = temperature[m - 1];
        PARM.SOLHOR(m) = horizontal[m - 1];
    }
    RETSCR.PV_Type() = 1;
    RETSCR.PV_Slope() = 40.0f;
    RETSCR.PV_Azimuth() = 30.0f;
    RETSCR.PV_Area() = 20.0f;
    RETSCR.PV_Eff1() = 95.0f;
    RETSCR.PV_Eff2() = 100.0f;
}

void BM_PhotovoltaicYear(benchmark::State& state) {
    setUpPvHouse();
    for (auto _ : state) {
        PVCALC();
        benchmark::DoNotOptimize(RETSCR.PV_AnnEnergy().get());
    }
}
BENCHMARK(BM_PhotovoltaicYear)->Unit(benchmark::kMicrosecond);

void BM_StateOfAir(benchmark::State& state) {
    const float pressure = 101325.0f;
    float TDB = 18.0f;
    for (auto _ : state) {
        float W = 0.009f, TWB = 0.0f, TDP = 0.0f;
        PSYDBW(0, TDB, pressure, W, TWB, TDP);
        benchmark::DoNotOptimize(TWB);
        TDB = TDB < 40.0f ? TDB + 0.5f : 18.0f;  // a warm month's bins
    }
}
BENCHMARK(BM_StateOfAir);

}  // namespace

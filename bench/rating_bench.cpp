// One home energy rating (HERSHAND 1) of the reference house of the
// calculation tests on a cold station of the shipped library, with the
// shipped energy-code tables: the house kept in memory, the house and rating
// checks, the reference house built and calculated, the design house put
// back and calculated, the rating. Diagnostics off. Goal: under 10 ms.
#include <benchmark/benchmark.h>

#include "bench/reference_run.h"
#include "bench/shipped_home.h"
#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/rawdat.h"
#include "core/runs/energy_code/rating_run.h"
#include "support/reference_house.h"

namespace {

using namespace ovt;

void BM_RatingOfTheReferenceHouse(benchmark::State& state) {
    bench::ShippedHome home;
    if (!bench::startReferenceHouseForTheCodes(home, state)) return;
    DEVICE.IODFLT(42) = 0;
    int32_t status = -1;
    for (auto _ : state) {
        HERSHAND(1, status);
        benchmark::DoNotOptimize(RAWDAT.GenDat(78));
    }
    if (status != 0) state.SkipWithError("the reference house was not rated");
    state.counters["rating"] = RAWDAT.GenDat(78).get();
    state.counters["design_MJ"] = ECODEA.EnergyDesign.get();
    state.counters["reference_MJ"] = ECODEA.EnergyReference.get();
    state.SetLabel("goal: under 10 ms");
}
BENCHMARK(BM_RatingOfTheReferenceHouse)->Unit(benchmark::kMillisecond);

}  // namespace

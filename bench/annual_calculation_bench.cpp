// One calculation run (CALRPT without the report) of the reference house of
// the calculation tests, on a cold station of the shipped library: the house
// check, the set-up, the room loads and the twelve months of the balance with
// their models, and the annual summary. Diagnostics off, so no trace line is
// formatted.
#include <benchmark/benchmark.h>

#include "bench/reference_run.h"
#include "core/calc/balance/building_balance.h"
#include "core/records/caldat.h"
#include "core/records/device.h"
#include "core/records/qem005.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "core/runs/calculation/calculation_run.h"
#include "support/reference_house.h"

namespace {

using namespace ovt;

void BM_AnnualCalculationOfTheReferenceHouse(benchmark::State& state) {
    bench::ShippedHome home;
    if (!bench::startOnShippedData(home, state)) return;
    testing::buildReferenceHouse();
    DEVICE.IODFLT(42) = 0;
    for (auto _ : state) {
        int32_t op = 3;
        CALRPT(op);
        benchmark::DoNotOptimize(RAWDAT.GenDes(13));
    }
    if (RAWDAT.GenDes(13) != 1) state.SkipWithError("the reference house was not calculated");
    state.counters["space_heating_MJ"] = SUMMR1.SPCON.get();
    state.counters["total_GJ"] = RAWDAT.GenDat(77).get();
    state.counters["rating"] = RAWDAT.GenDat(71).get();
    state.SetLabel("goal: under 100 us CPU");
}
BENCHMARK(BM_AnnualCalculationOfTheReferenceHouse)->Unit(benchmark::kMicrosecond);

// One run of the building heat balance alone on the reference house (with
// its attic and basement) as a "Garage" project, after one calculation has
// checked the house: 11 such runs make one calculation.
void BM_BuildingHeatBalanceOfTheReferenceHouse(benchmark::State& state) {
    bench::ShippedHome home;
    if (!bench::startOnShippedData(home, state)) return;
    testing::buildReferenceHouse();
    DEVICE.IODFLT(42) = 0;
    QEM005.QemInfo5.assign("Garage");
    int32_t op = 3;
    CALRPT(op);
    for (auto _ : state) {
        BHB();
        benchmark::DoNotOptimize(RAWDAT.GenDes(13));
    }
    if (RAWDAT.GenDes(13) != 1) state.SkipWithError("the building heat balance did not complete");
    state.counters["total_loss_MJ"] = CALDAT.ANNBAL(4).get();
}
BENCHMARK(BM_BuildingHeatBalanceOfTheReferenceHouse)->Unit(benchmark::kMicrosecond);

}  // namespace

// The quick-entry geometry check of the default house (two storeys on a full
// basement, 12 x 18 m): the house record reset and generated from the model,
// with its ceilings, walls, windows, doors, foundation, volume and summary.
// Goal: under 1 ms a check.
#include <benchmark/benchmark.h>

#include "bench/shipped_texts.h"
#include "core/runs/quick_entry/quick_entry_routines.h"

namespace {

using namespace ovt;

void BM_GeometryCheckOfTheDefaultHouse(benchmark::State& state) {
    if (!bench::loadShippedTexts()) {
        state.SkipWithError("the shipped texts were not found");
        return;
    }
    int32_t status = 0;
    QEMFUN(QEM_NEWHSE, status);
    QEMFUN(QEM_DEFHSE, status);
    QEMFUN(QEM_GEOCHK, status);
    if (status != 0) {
        state.SkipWithError("the default house does not pass the geometry check");
        return;
    }
    for (auto _ : state) {
        QEMFUN(QEM_GEOCHK, status);
        benchmark::DoNotOptimize(status);
    }
}
BENCHMARK(BM_GeometryCheckOfTheDefaultHouse)->Unit(benchmark::kMicrosecond);

}  // namespace

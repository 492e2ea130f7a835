// Start-up as a user waits for it: BOOTIT reading every data file the
// program ships (texts, parameter file, weather directory, range table).
#include <benchmark/benchmark.h>

#include "bench/shipped_home.h"
#include "core/runs/startup/startup.h"

namespace {

using namespace ovt;

void BM_StartUpWithShippedData(benchmark::State& state) {
    const bench::ShippedHome home;
    for (auto _ : state) {
        state.PauseTiming();
        home.prepareStartup();
        state.ResumeTiming();
        int32_t success = 0;
        BOOTIT(success);
        if (success != 1) state.SkipWithError("start-up failed");
    }
}
BENCHMARK(BM_StartUpWithShippedData)->Unit(benchmark::kMillisecond);

}  // namespace

// The full build of the default quick-entry house, as a user waits for it
// after the house builder's OK: the data fix, then the generation of the
// detailed house with its systems and the load of its weather station.
#include <benchmark/benchmark.h>

#include "bench/shipped_home.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/runs/quick_entry/quick_entry_routines.h"
#include "core/runs/startup/startup.h"

namespace {

using namespace ovt;

void BM_FullBuildOfTheDefaultHouse(benchmark::State& state) {
    const bench::ShippedHome home;
    home.prepareStartup();
    int32_t success = 0;
    BOOTIT(success);
    if (success != 1) state.SkipWithError("the core did not start");
    int32_t status = 0;
    QEMFUN(QEM_NEWHSE, status);
    QEMFUN(QEM_DEFHSE, status);
    const Qem001Record model = QEM001;
    const Qem002Record codes = QEM002;
    for (auto _ : state) {
        QEM001 = model;
        QEM002 = codes;
        QEMFUN(QEM_DATFIX, status);
        QEMFUN(QEM_BUILD, status);
        if (status != 0) state.SkipWithError("the default house was not generated");
    }
    // The start-up's files go with the home folder: the benchmarks after
    // this one find the process as before its first start-up.
    home.prepareStartup();
}
BENCHMARK(BM_FullBuildOfTheDefaultHouse)->Unit(benchmark::kMillisecond);

}  // namespace

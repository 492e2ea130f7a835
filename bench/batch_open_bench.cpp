// A batch in one process: the default generated house opened and calculated
// (without its report) 1,000 times, as a batch of houses is, after a
// start-up on the shipped data. Goal: 100,000 a minute on one core, with
// the memory of the process flat over the batch.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "bench/shipped_home.h"
#include "core/house/house_file_handler.h"
#include "core/quickentry/quick_entry_numbers.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/rawdat.h"
#include "core/runs/calculation/calculation_run.h"
#include "core/runs/quick_entry/quick_entry_routines.h"
#include "core/runs/startup/startup.h"

namespace {

using namespace ovt;

constexpr int kHouses = 1000;

// Resident memory of the process, kB.
long residentKb() {
    std::ifstream status("/proc/self/statm");
    long size = 0, resident = 0;
    status >> size >> resident;
    return resident * 4;
}

void BM_BatchOpenAndCalculate(benchmark::State& state) {
    bench::ShippedHome home;
    home.prepareStartup();
    int32_t status = 0;
    BOOTIT(status);
    DEVICE.IODFLT(42) = 0;
    for (const int32_t op : {QEM_NEWHSE, QEM_DEFHSE, QEM_DATFIX, QEM_BUILD}) QEMFUN(op, status);
    const std::string file = (home.path() / "h.hdf").string();
    FILNAM.HFILE1.assign(file);
    int32_t success = 0;
    HSEHND(HSEHND_SAVE, success);
    if (success != 1) {
        state.SkipWithError("the default house could not be saved");
        return;
    }
    home.waitUntilSettled();
    long before = 0;
    int houses = 0;
    for (auto _ : state) {
        FILNAM.HFILE1.assign(file);
        HSEHND(HSEHND_LOAD, success);
        int32_t op = 3;
        CALRPT(op);
        if (success != 1 || RAWDAT.GenDes(13) < 1) {
            state.SkipWithError("a house was not opened and calculated");
            break;
        }
        if (++houses == kHouses / 10) before = residentKb();
    }
    state.counters["houses"] = benchmark::Counter(houses, benchmark::Counter::kIsRate);
    state.counters["memory_growth_kB"] = double(residentKb() - before);
    state.SetLabel("goal: 1.667k houses/s (100,000 a minute), memory growth 0 over the last 900");
}
BENCHMARK(BM_BatchOpenAndCalculate)->Iterations(kHouses)->Unit(benchmark::kMicrosecond);

}  // namespace

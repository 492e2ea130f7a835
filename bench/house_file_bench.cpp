// Opening and saving a house file, as a user waits for them, after a start-up
// on the shipped data.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/shipped_home.h"
#include "core/house/house_file_handler.h"
#include "core/house/new_house.h"
#include "core/records/filnam.h"
#include "core/runs/startup/startup.h"

namespace {

using namespace ovt;

// Starts the core in `home` and saves a new house there; the file's name.
std::string startWithAHouseFile(const bench::ShippedHome& home, benchmark::State& state) {
    home.prepareStartup();
    int32_t success = 0;
    BOOTIT(success);
    NEWHSE();
    const std::string file = (home.path() / "house.hdf").string();
    FILNAM.HFILE1.assign(file);
    HSEHND(HSEHND_SAVE, success);
    if (success != 1) state.SkipWithError("the house could not be saved");
    return file;
}

void BM_OpenHouseFile(benchmark::State& state) {
    const bench::ShippedHome home;
    const std::string file = startWithAHouseFile(home, state);
    for (auto _ : state) {
        FILNAM.HFILE1.assign(file);
        int32_t success = 0;
        HSEHND(HSEHND_LOAD, success);
        if (success != 1) state.SkipWithError("the house could not be opened");
    }
}
BENCHMARK(BM_OpenHouseFile)->Unit(benchmark::kMicrosecond);

void BM_SaveHouseFile(benchmark::State& state) {
    const bench::ShippedHome home;
    const std::string file = startWithAHouseFile(home, state);
    for (auto _ : state) {
        FILNAM.HFILE1.assign(file);
        int32_t success = 0;
        HSEHND(HSEHND_SAVE, success);
        if (success != 1) state.SkipWithError("the house could not be saved");
    }
}
BENCHMARK(BM_SaveHouseFile)->Unit(benchmark::kMicrosecond);

}  // namespace

// The start of the benchmarks that run on a started core: the core started
// on the shipped data of a home folder, and the reference house of the
// calculation tests calculated. Each skips the benchmark, saying why, when
// it fails.
#pragma once

#include <benchmark/benchmark.h>

#include "bench/shipped_home.h"
#include "core/records/device.h"
#include "core/records/rawdat.h"
#include "core/runs/calculation/calculation_run.h"
#include "support/reference_house.h"

namespace ovt::bench {

inline bool startOnShippedData(const ShippedHome& home, benchmark::State& state) {
    home.prepareStartup();
    int32_t started = 0;
    BOOTIT(started);
    if (started != 1) state.SkipWithError("the core did not start on the shipped data");
    return started == 1;
}

// The reference house built and calculated (without its report), with the
// diagnostics off.
inline bool calculateReferenceHouse(benchmark::State& state) {
    testing::buildReferenceHouse();
    DEVICE.IODFLT(42) = 0;
    int32_t op = 3;
    CALRPT(op);
    if (RAWDAT.GenDes(13) < 1) state.SkipWithError("the reference house was not calculated");
    return RAWDAT.GenDes(13) >= 1;
}

// The core started on the shipped data with its energy-code tables, and the
// reference house built with its basement wall code, for the rating and the
// energy-code runs.
inline bool startReferenceHouseForTheCodes(const ShippedHome& home, benchmark::State& state) {
    home.prepareStartup();
    int32_t started = 0;
    BOOTIT(started);
    if (started != 1 || DEVICE.IODFLT(15) != 1) {
        state.SkipWithError("the core did not start on the shipped data and energy-code tables");
        return false;
    }
    testing::buildReferenceHouse();
    testing::setBasementWallCode();
    return true;
}

}  // namespace ovt::bench

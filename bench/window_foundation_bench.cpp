// Window values by code and the resistance of a foundation wall: a library
// window on the shipped window tables, the calculation list of a wall group
// of 64 windows (every fourth one sloped), and a framed basement wall with ten
// openings under wood lintels (its code expanded again on every call).
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "bench/shipped_texts.h"
#include "core/codes/foundation_resistance.h"
#include "core/codes/window_list.h"
#include "core/codes/window_values.h"
#include "core/records/bsmt96.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"

namespace {

using namespace ovt;

void BM_WindowValuesOfALibraryCode(benchmark::State& state) {
    if (!bench::loadShippedTexts()) {
        state.SkipWithError("the shipped texts were not found");
        return;
    }
    for (auto _ : state) {
        const WindowValues v = WINPAR("224004", 1.2f, 1.5f, false);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_WindowValuesOfALibraryCode);

void BM_WindowListOf64Windows(benchmark::State& state) {
    if (!bench::loadShippedTexts()) {
        state.SkipWithError("the shipped texts were not found");
        return;
    }
    for (const char* code : {"224004", "313101"}) {
        if (WINPAR(code, 1.0f, 1.2f, true).rsi < 0.01f) {
            state.SkipWithError("a window code of the list has no usable values");
            return;
        }
    }
    constexpr int32_t g = 3;
    for (int32_t j = 1; j <= 64; ++j) {
        RAWDAT.WndInt(g, j) = int16_t{1};
        RAWCHR.WndCod(g, j).assign(j % 2 == 0 ? "224004" : "313101");
        RAWCHR.LocCod(g, j).assign("M1 ");
        RAWDAT.WndRel(g, 1, j) = j % 4 == 0 ? 45.0f : 181.0f;
        RAWDAT.WndRel(g, 3, j) = 0.6f + 0.01f * float(j);
        RAWDAT.WINHT(g, j) = 1.2f;
        SUMMR1.WHSTYP(g, j) = int16_t{2};
        SUMMR1.WHSENT(g, j) = int16_t{1};
    }
    for (auto _ : state) {
        int32_t group = g;
        WINLST(group, 1, 1);
        benchmark::DoNotOptimize(group);
    }
}
BENCHMARK(BM_WindowListOf64Windows)->Unit(benchmark::kMicrosecond);

void BM_FoundationWallWith10Openings(benchmark::State& state) {
    if (!bench::loadShippedTexts()) {
        state.SkipWithError("the shipped texts were not found");
        return;
    }
    BSMT96C.FndNam(1, 5).assign("201");
    float openings = 0.0f;
    for (int k = 1; k <= 10; ++k) {
        ROOMDAT.OPNWID(k) = 600.0f + 100.0f * float(k);
        ROOMDAT.OPNHGT(k) = 1000.0f;
        openings += ROOMDAT.OPNWID(k) * 1.0e-3f;
    }
    // Wood 38 x 89 at 406 mm with batts, a 12.7 mm finish, 2.4 m by 40 m.
    const std::array<int32_t, 10> integers{0, 0, 4, 2, 1, 10, 10, 0, 0, 0};
    std::array<float, 10> reals{2.4f, 40.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 96.0f, 96.0f - openings, 0.0f};
    std::string codes = "2102010   00        00000     ";
    for (auto _ : state) {
        NBSMLAY(integers, reals, codes, false);
        benchmark::DoNotOptimize(reals[9]);
    }
}
BENCHMARK(BM_FoundationWallWith10Openings);

}  // namespace

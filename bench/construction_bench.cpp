// The effective resistance of a component from its construction code, as
// a host asks for it: a framed library wall with 20 openings and lintels,
// and an attic ceiling with a roof heel. Each call expands the library code
// again, reading its member sizes and spacing from the shipped lists.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "bench/shipped_texts.h"
#include "core/codes/assembly_entry_points.h"
#include "core/records/roomdat.h"

namespace {

using namespace ovt;

using bench::loadShippedTexts;

struct Component {
    std::array<int32_t, 8> integers;
    std::array<float, 8> reals;
    std::string code, lintel, name = std::string(16, ' ');
};

void run(benchmark::State& state, Component c) {
    if (!loadShippedTexts()) {
        state.SkipWithError("the shipped texts were not found");
        return;
    }
    int32_t crawl = 0;
    for (auto _ : state) {
        NCALLAYX(c.integers.data(), c.reals.data(), &crawl, c.code.data(), c.lintel.data(), c.name.data());
        benchmark::DoNotOptimize(c.reals[2]);
    }
}

void BM_FramedWallWith20Openings(benchmark::State& state) {
    for (int k = 1; k <= 20; ++k) {
        ROOMDAT.OPNWID(k) = 600.0f + 60.0f * static_cast<float>(k);
        ROOMDAT.OPNHGT(k) = 1200.0f;
    }
    // 60 m2 gross, 20 openings of 1.2 m height, walls 2.4 m by 25 m.
    float openings = 0.0f;
    for (int k = 1; k <= 20; ++k) openings += ROOMDAT.OPNWID(k) * 1.2e-3f;
    Component wall{{2, 1, 2, 20, 1, 4, 2, 1}, {60.0f, 60.0f - openings, 0.0f, 2.4f, 25.0f, 0.0f, 0.0f, 0.0f},
                   "1211230140", "000             "};
    run(state, wall);
}
BENCHMARK(BM_FramedWallWith20Openings);

void BM_HeelCeiling(benchmark::State& state) {
    // 100 m2 attic ceiling, shape 2, heel 0.1 m, 10 m across the trusses, slope 1:3.
    Component ceiling{{1, 1, 1, 0, 2, 2, 0, 1}, {100.0f, 100.0f, 0.0f, 0.1f, 0.0f, 10.0f, 0.0f, 0.333f},
                      "2401600300", "000             "};
    run(state, ceiling);
}
BENCHMARK(BM_HeelCeiling);

}  // namespace

// A 48-month chart drawn as the reconciliation chart draws it (set-up, axes
// laid out, the graph with markers, the calculated series as a line) into a
// receiver that only counts the primitives.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "core/include/ovtcore.h"

namespace {

int64_t primitives = 0;
int32_t countPrimitive(int32_t /*mode*/) {
    ++primitives;
    return 0;
}

constexpr int kMonths = 48;

struct Chart {
    std::array<float, 5> months{-2, kMonths, 12, 2021, 0};
    std::array<float, kMonths + 1> use{};
    std::array<float, kMonths + 1> calculated{};

    Chart() {
        use[0] = calculated[0] = kMonths;
        for (int i = 1; i <= kMonths; ++i) {
            const float season = static_cast<float>((i % 12) - 6);
            use[i] = 600.0f + 12.0f * season * season;
            calculated[i] = use[i] * 0.95f + 20.0f;
        }
    }

    void draw() {
        TKPAGE();
        BINITT();
        AGSTOR(AGXIDX(3), 8);  // labelled in years: the chart spans more than two years
        AGCHEK(months.data(), use.data());
        AGSTOR(AGGIDX(0), 0);   // markers only
        AGSTOR(AGGIDX(1), 4);
        AGPLOT(months.data(), use.data());
        AGSTOR(AGGIDX(0), 1);   // the calculated series as a line
        AGSTOR(AGGIDX(1), 0);
        AGCURV(months.data(), calculated.data());
    }
};

void BM_MonthlyChart48(benchmark::State& state) {
    OvtRegisterGraphicsReceiver(countPrimitive);
    INITT(120);
    Chart chart;
    primitives = 0;
    for (auto _ : state) chart.draw();
    state.counters["primitives"] =
        benchmark::Counter(static_cast<double>(primitives), benchmark::Counter::kAvgIterations);
    OvtRegisterGraphicsReceiver(nullptr);
}
BENCHMARK(BM_MonthlyChart48);

}  // namespace

// Writing and reading back the fuel-cost block line, the longest report line
// the core formats item by item.
#include <benchmark/benchmark.h>

#include "core/records/fields.h"
#include "core/services/format/format.h"

namespace {

using namespace ovt;

// Times the formatter in both directions on one 140-character line: two texts, two integers and
// five pairs of reals. Both benchmarks share this format and writeBlockLine(), so the reader
// parses exactly what the writer produces.
constexpr std::string_view kBlockLine = "(1x,a8, 3x, a30, 2x, 2i3,   5(f8.1,f10.3) )";

format::Output writeBlockLine() {
    return format::write(kBlockLine,
                         {"Electric", "Hydro utility rate", 1, 4, 100.0f, 0.0835f, 250.5f, 0.0712f,
                          1000.0f, 0.06f, 5000.25f, 0.0555f, 99999.0f, 0.05f});
}

void BM_WriteBlockLine(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(writeBlockLine());
}
BENCHMARK(BM_WriteBlockLine);

void BM_ReadBlockLine(benchmark::State& state) {
    // Written once before the loop, so the timing covers reading alone.
    const format::Output line = writeBlockLine();
    Chars<8> id;
    Chars<30> name;
    I4 units, steps;
    Array<R4, 2, 5> rates;
    for (auto _ : state) {
        // The targets follow the order of the written values, pair by pair. Reals come back
        // rounded to the printed decimals: 0.0712 returns in rates(2, 2) as 0.071.
        const format::Status status = format::read(
            line.records.front(), kBlockLine,
            {id, name, units, steps, rates(1, 1), rates(2, 1), rates(1, 2), rates(2, 2),
             rates(1, 3), rates(2, 3), rates(1, 4), rates(2, 4), rates(1, 5), rates(2, 5)});
        benchmark::DoNotOptimize(status);
        benchmark::DoNotOptimize(rates);
    }
}
BENCHMARK(BM_ReadBlockLine);

}  // namespace

// The row builder of the exports over all 458 variables of the catalogue,
// on the reference house of the calculation tests calculated, with a writer
// that only counts the values (the row's characters are the writer's cost,
// not the builder's). Goal: under 5 ms a row.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "bench/reference_run.h"
#include "core/cases/export_row.h"
#include "core/records/case_list.h"
#include "core/records/device.h"
#include "core/records/rawdat.h"

namespace {

using namespace ovt;

int64_t countedValues = 0;

void countValue(int32_t*, char*, float*, int32_t*, int32_t*) { ++countedValues; }

void BM_RowOfEveryCatalogueVariable(benchmark::State& state) {
    bench::ShippedHome home;
    if (!bench::startOnShippedData(home, state) || !bench::calculateReferenceHouse(state)) return;
    PFILE1.NumSel = kCatalogueSize;
    for (int32_t v = 1; v <= kCatalogueSize; ++v) PFILE1.SelVar(v) = v;
    std::array<int32_t, 23> iExtra{};
    std::array<float, 75> rExtra{};
    std::string text(kRowTextSlot, ' ');
    std::string code = "224004";
    int64_t perRow = 0;
    for (auto _ : state) {
        countedValues = 0;
        TSrow(&countValue, iExtra.data(), rExtra.data(), text.data(), code.data());
        perRow = countedValues;
    }
    state.counters["values"] = double(perRow);
}
BENCHMARK(BM_RowOfEveryCatalogueVariable)->Unit(benchmark::kMillisecond);

}  // namespace

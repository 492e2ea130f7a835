// A house's defaults lookup in the standard structure library: the library
// opened without a window and one record transferred into LIBREC1/LIBREC2,
// as Build House does each time it applies the defaults (goal: 5 ms).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/started_core.h"
#include "app/structure_library/library_transfer.h"
#include "app/structure_library/structure_library.h"

namespace {

using namespace ovt::structlib;

void BM_LibraryLookup(benchmark::State& state) {
    const std::filesystem::path library = std::filesystem::path(OVT_PROGRAM_DIR) / "Dat/LVSTD.SLB";
    const LibraryMessages messages{"bench", ""};
    if (!ovt::testing::startedCore()) state.SkipWithError("the core could not start on the shipped data");
    for (auto _ : state) {
        StructureLibrary lookup(1);
        if (!lookup.OnOpenDocument(library, messages)) {
            state.SkipWithError("the standard library could not be opened");
            break;
        }
        AppliedRecord applied;
        if (TransferRecord(lookup, "Ottawa Airport", 1985, messages, applied) != 1) {
            state.SkipWithError("no record was transferred");
            break;
        }
    }
    state.SetLabel("goal: under 5 ms");
}
BENCHMARK(BM_LibraryLookup)->Unit(benchmark::kMillisecond);

}  // namespace

// The range table of the export checks (EFTRange.Dat).
#include "core/cases/range_table.h"
#include "harness/fuzz_home.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovt;
    fuzz::fuzzHome();
    fuzz::writeHomeFile("Dat/EFTRange.Dat", {data, size});
    static RangeTable table;
    int32_t ok = 0;
    GetRng(ok, table);
    return 0;
}

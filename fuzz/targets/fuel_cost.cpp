// Fuel-cost files in the text form (FuelLib.FLC and the .CST files), which
// carry their own read format.
#include "core/records/fields.h"
#include "core/services/fuel/fuel_load.h"
#include "harness/fuzz_home.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovt;
    fuzz::fuzzHome();
    fuzz::writeHomeFile("RATES.CST", {data, size});
    Chars<256> name;
    name.assign(fuzz::homeText() + "RATES.CST");
    int32_t ok = 0;
    FuelLD(name, 0, ok);
    return 0;
}

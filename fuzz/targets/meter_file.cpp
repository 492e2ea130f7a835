// A meter file (meter "NAME" FUEL UNITS TYPE, then YYYY-MM-DD VALUE lines)
// read into the house's meters as ovthost's meters command reads it; the
// meters it loads are listed one by one, their reading dates turned back
// into calendar dates.
#include "core/calc/reconciliation/meter_series.h"
#include "core/records/meters.h"
#include "harness/calculated_house.h"
#include "harness/fuzz_home.h"
#include "host/reconciliation_commands.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovt;
    fuzz::quietHost();
    fuzz::writeHomeFile("METERS.TXT", {data, size});
    if (!host::loadMeters(fuzz::fuzzHome() / "METERS.TXT").empty()) return 0;
    for (int32_t m = 1; m <= Meter01Record::kMeters; ++m) MtrLst(m);
    return 0;
}

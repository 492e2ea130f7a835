// An economic analysis read from a description (EcoAmt(1,3) = 1234.5 ...)
// or an economics file, calculated and reported as ovthost's economics
// command does. An analysis reported as calculated must have figures that
// are numbers.
#include <cmath>
#include <cstdlib>

#include "core/records/economics.h"
#include "harness/calculated_house.h"
#include "harness/fuzz_home.h"
#include "host/economics_commands.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovt;
    fuzz::quietHost();
    fuzz::writeHomeFile("ECONOMY.TXT", {data, size});
    const std::string failure =
        host::economicsAnalysis(fuzz::fuzzHome() / "ECONOMY.TXT", fuzz::fuzzHome() / "ECONOMY.RPT");
    const EcodatRecord& e = ECODAT;
    if (!failure.empty() || e.NUMBRH < 2) return 0;
    for (const float figure : {e.SmpPay.get(), e.DscPay.get(), e.RetPct.get(), e.PvSav.get()}) {
        if (!std::isfinite(figure)) std::abort();
    }
    return 0;
}

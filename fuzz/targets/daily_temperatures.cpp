// A daily temperature file of the reconciliation (a header "(4I5,A40)", then
// per month a line of year, month and days and its values "(11F7.2)"), read
// into the temperature series of year slot 1 for the year its header names.
// A file that is read must leave a series whose running sums are numbers:
// every mean of the reconciliation is taken from them.
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/calc/reconciliation/temperature_series.h"
#include "core/records/device.h"
#include "core/records/reconciliation_tables.h"
#include "core/services/files/file_units.h"
#include "harness/fuzz_home.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovt;
    fuzz::fuzzHome();
    fuzz::writeHomeFile("DAILY.TMP", {data, size});
    // The slot's year is the header's, so the months are read.
    std::string_view text(reinterpret_cast<const char*>(data), size);
    text = text.substr(0, std::min<std::size_t>(5, text.size()));
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    int32_t year = 0;
    std::from_chars(text.data(), text.data() + text.size(), year);
    MCP001.TMPYR(1) = year;
    std::string path = fuzz::homeText() + "DAILY.TMP";
    path.resize(256, ' ');
    const int32_t unit = DEVICE.LUNTAB(6), slot = 1, quiet = 0;
    int32_t status = 1;  // the first year: the series starts anew
    GetTmp(unit, slot, path.c_str(), status, quiet);
    closeUnit(unit);
    if (status != 0) return 0;
    for (int32_t day = 1; day <= 366; ++day) {
        if (!std::isfinite(temperatureSumAt(day))) std::abort();
    }
    return 0;
}

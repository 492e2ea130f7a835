// Plot data ("x y" or "YYYY-MM-DD y", one point a line) drawn as ovthost's
// plot command draws it, axes, labels and all, into an SVG page.
#include "harness/calculated_house.h"
#include "harness/fuzz_home.h"
#include "host/plot_command.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovt;
    fuzz::quietHost();
    fuzz::writeHomeFile("PLOT.TXT", {data, size});
    host::drawPlot(fuzz::fuzzHome() / "PLOT.TXT", fuzz::fuzzHome() / "PLOT.SVG");
    return 0;
}

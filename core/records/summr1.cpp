#include "core/records/summr1.h"

namespace {

constexpr ovt::Summr1Record initialSummary() {
    ovt::Summr1Record r{};
    r.ENDCAT = {{4, 1, 3, 3, 1, 4, 1, 1, 2, 2, 1, 4, 2, 1, 4, 2,
                 4, 4, 4, 4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}};
    r.ENDFUL = {{1, 0, 0, 0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 4, 5}};
    // kWh, cubic metres of natural gas, litres of oil, litres of propane and
    // units of wood per MJ.
    r.FULCNV = {{0.2777777f, 0.0268391f, 0.0259578f, 0.0390625f, 7.16538e-05f}};
    return r;
}

}  // namespace

extern "C" {
OVT_EXPORT constinit ovt::Summr1Record SUMMR1 = initialSummary();
}

// The iteration of the annual calculation. A house without an attached
// garage is calculated once; with one the garage's temperature depends on
// the house, so the year is calculated again until its total settles.
#include <cmath>

#include "core/calc/balance/building_balance.h"
#include "core/calc/balance/garage.h"
#include "core/calc/balance/monthly_balance.h"
#include "core/records/device.h"
#include "core/records/garagedat.h"
#include "core/records/qem005.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "core/runs/calculation/annual_calculation.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"

namespace ovt {

namespace {

// Reaching this limit ends the iteration even when the total has not settled, and the last pass
// stands as the result.
constexpr int kMostPasses = 11;
constexpr float kSettledMJ = 1.0f;
constexpr float kSettledPercent = 0.1f;

float endUseSum() {
    float sum = 0.0f;
    for (int k = 1; k <= 22; ++k) sum += SUMMR1.ENDUSE(k);
    return sum;
}

}  // namespace

void ANNUAL_CALCULATIONS() {
    const bool garage = GARAGEDAT.GARNUM > 0;
    // This chooses which balance runs. It is independent of the garage count, which decides
    // whether the year is repeated.
    const bool attachedZone = QEM005.QemInfo5.view().substr(0, 6) == "Garage";
    const bool diagnostics = diagnosticsOn();
    if (diagnostics || attachedZone) {
        ROUTSTR(composeLine("(a,i4,2l3)", {" ANNUAL_CALCULATIONS", GARAGEDAT.GARNUM,
                                           format::Value::logical(garage), format::Value::logical(attachedZone)}));
    }
    int n = 0;
    float previous = 0.0f;
    bool done = false;
    while (!done) {
        if (attachedZone) BHB();
        else MONBAL();
        const float sum = endUseSum();
        // A failed pass leaves the flag below 1, which CALANN later reads as a failed calculation.
        if (RAWDAT.resultsFlag() < 1) break;
        ++n;
        if (diagnostics) ROUTSTR(composeLine("(a,i4,f14.1)", {" Iteration#", n, sum}));
        if (n >= kMostPasses) break;
        const float change = previous - sum;
        // The floor of 1 keeps a zero total from dividing by zero.
        const float percent = change * 100.0f / std::max(sum, 1.0f);
        // Either limit is enough. From 80000 to 79950 the change is 50 MJ, above the first limit,
        // but about 0.06 %, so the total counts as settled.
        if (std::fabs(change) < kSettledMJ || std::fabs(percent) < kSettledPercent) {
            if (diagnostics) ROUTSTR(composeLine("(a,i4)", {" End?Iteration#", n}));
            // The first pass is compared with 0 and not with an earlier year, so it cannot end the
            // iteration as settled.
            if (n > 1) break;
        }
        if (!garage) {
            done = true;
            if (diagnostics) ROUTSTR(" No Garage ");
        } else {
            int32_t status = 0;
            GARAGE_MANAGER(1, status);
            // The garage step can also end the iteration, by returning a status other than 0.
            done = status != 0;
        }
        previous = sum;
    }
}

}  // namespace ovt

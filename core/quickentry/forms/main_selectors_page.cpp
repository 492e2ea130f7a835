// The main selectors page: the year built and the floors choice with the
// half storey it sets. The region and the location it offers come from the
// weather library, which a house file may replace once read, so they are
// not held here: the generator refuses a location outside the library.
#include "core/quickentry/forms/form_holds.h"
#include "core/quickentry/forms/page_ranges.h"
#include "core/quickentry/model_holds.h"

namespace ovt::qem {
namespace {

constexpr int32_t kNames = 10316;  // the page's field labels

}  // namespace

void holdMainSelectorsPage(ModelHolds& holds) {
    using F = ranges::MainSelectorsForm;
    holds.choice(kNames, 1, 2, F::earliestYear, F::latestYear());
    holds.choice(kNames, 2, 135, 1, F::floors);
    holds.choice(kNames, 2, 136, 1, F::halfStoreys);
}

}  // namespace ovt::qem

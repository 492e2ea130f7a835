// The project identification page: its application, ownership and
// vermiculite lists. The provinces it offers are the weather library's
// regions, which a house file may replace once read; the reader puts a
// province outside them back to the house's region.
#include "core/quickentry/forms/form_holds.h"
#include "core/quickentry/forms/page_ranges.h"
#include "core/quickentry/model_holds.h"

namespace ovt::qem {
namespace {

constexpr int32_t kNames = 10317;  // the page's field labels

}  // namespace

void holdProjectIdPage(ModelHolds& holds) {
    using F = ranges::ProjectIdForm;
    holds.choice(kNames, 1, 165, 1, F::applications);
    holds.choice(kNames, 2, 153, 1, F::ownershipsOfOlderFiles);
    holds.choice(kNames, 3, 161, 0, F::lastVermiculiteAnswer);
}

}  // namespace ovt::qem

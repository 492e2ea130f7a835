// The project identification page: its application list. The provinces it
// offers are the weather library's regions, which a house file may replace
// once read; the reader puts a province outside them back to the house's
// region. The ownership and the vermiculite answer are left to the reader,
// which renumbers the ownership of older files (one outside their lists
// becomes the first entry) and clears the answer of files from before it
// was asked.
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
}

}  // namespace ovt::qem

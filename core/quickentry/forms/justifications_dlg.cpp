// The justifications dialog: whether the house is justified at all, and its
// Quorvel box.
#include "core/quickentry/forms/form_holds.h"
#include "core/quickentry/forms/page_ranges.h"
#include "core/quickentry/model_holds.h"

namespace ovt::qem {
namespace {

constexpr int32_t kNames = 10318;  // the dialog's field labels

}  // namespace

void holdJustifications(ModelHolds& holds) {
    using F = ranges::JustificationsForm;
    holds.choice(kNames, 1, 160, F::yes, F::no);
    holds.choice(kNames, 2, 163, F::yes, F::no);
}

}  // namespace ovt::qem

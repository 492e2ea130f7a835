// The Garage page: the garage's width and depth and the dimensions that
// place a custom garage; its choices (included, heated, size, level,
// location) are among the builder's listed choices.
#include "core/quickentry/forms/builder_ranges.h"
#include "core/quickentry/forms/form_holds.h"
#include "core/quickentry/model_holds.h"

namespace ovt::qem {

void holdGaragePage(ModelHolds& holds) {
    constexpr int32_t kNames = 10308;  // the page's field labels
    for (int32_t field = 1; field <= 4; ++field)
        holds.value(kNames, field, 12 + field, ranges::GarageForm::dimension);
}

}  // namespace ovt::qem

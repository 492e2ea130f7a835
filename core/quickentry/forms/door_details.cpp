// Door Details: the type, height, width and number of doors of its three
// rows (two of main floor doors, one of basement doors).
#include "core/quickentry/forms/envelope_ranges.h"
#include "core/quickentry/forms/form_holds.h"
#include "core/quickentry/model_conventions.h"
#include "core/quickentry/model_holds.h"

namespace ovt::qem {
namespace {

constexpr int32_t kNames = 10294;  // the form's field labels, four to a row
// The door types of a row: the form offers the seven with a fixed RSI, and
// the core gives the first row the page's typed door as well.
constexpr int32_t kDoorTypes = 8;

}  // namespace

void holdDoorDetails(ModelHolds& holds) {
    using F = ranges::DoorDetailsForm;
    for (int32_t r = 0; r < 3; ++r) {
        const int32_t item = 4 * r;
        holds.choice(kNames, item + 1, 89 + r, 1, kDoorTypes);
        holds.value(kNames, item + 2, 74 + 2 * r, F::storedIn(F::height, metricModel()));
        holds.value(kNames, item + 3, 75 + 2 * r, F::storedIn(F::width, metricModel()));
        holds.choice(kNames, item + 4, 92 + r, 0, F::mostDoors);
    }
}

}  // namespace ovt::qem

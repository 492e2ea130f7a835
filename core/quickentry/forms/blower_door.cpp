// The blower door test dialog: the test's results, the flue and the
// exhaust devices test, with their choices.
#include "core/quickentry/form_ranges.h"
#include "core/quickentry/forms/form_holds.h"
#include "core/quickentry/model_conventions.h"
#include "core/quickentry/model_holds.h"

namespace ovt::qem {
namespace {

constexpr int32_t kNames = 10295;  // the dialog's field labels
constexpr int32_t kTestKinds = 2, kYesNo = 2, kTestStatuses = 3;

}  // namespace

void holdBlowerDoor(ModelHolds& holds) {
    using F = ranges::BlowerDoorForm;
    holds.value(kNames, 1, 4, F::volumeIn(metricModel()));
    holds.value(kNames, 2, 5, F::airChanges);
    holds.value(kNames, 3, 6, F::leakageArea);
    holds.value(kNames, 4, 80, F::flueDiameter);
    holds.value(kNames, 5, 244, F::depressurization);
    holds.choice(kNames, 6, 65, 1, kTestKinds);
    holds.choice(kNames, 7, 56, 1, kYesNo);
    holds.choice(kNames, 8, 138, 1, kYesNo);
    holds.choice(kNames, 9, 154, 1, kTestStatuses);
}

}  // namespace ovt::qem

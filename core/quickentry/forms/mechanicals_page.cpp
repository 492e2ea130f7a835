// The mechanical systems page: its temperatures, efficiencies, ventilation
// flows, heating capacity and base load.
#include "core/quickentry/form_ranges.h"
#include "core/quickentry/forms/form_holds.h"
#include "core/quickentry/model_holds.h"

namespace ovt::qem {
namespace {

constexpr int32_t kNames = 10291;  // the page's field labels

// The capacity is typed in kW or Btu/h and kept as both: the Btu/h of the
// largest capacity the form takes in kW (the core's CNVFAC(22)).
constexpr float kBtuhPerKw = 3412.14f;
constexpr ranges::Range kCapacityBtuh{0.0f, ranges::MechanicalsForm::capacity.high * kBtuhPerKw};

}  // namespace

void holdMechanicalsPage(ModelHolds& holds) {
    using F = ranges::MechanicalsForm;
    using ranges::PhysicalBounds;
    holds.value(kNames, 1, 3, PhysicalBounds::baseLoad);
    holds.value(kNames, 2, 7, F::mainHeating);
    holds.value(kNames, 3, 8, F::basementHeating);
    holds.value(kNames, 4, 10, F::mainCooling);
    holds.value(kNames, 5, 11, F::efficiency);
    holds.value(kNames, 6, 12, F::energyFactor);
    holds.value(kNames, 7, 17, F::recoveryEfficiency);
    holds.value(kNames, 8, 19, F::coolingEfficiency);
    holds.value(kNames, 9, 69, F::capacity);
    holds.value(kNames, 9, 70, kCapacityBtuh);
    holds.value(kNames, 10, 102, PhysicalBounds::fanFlow);
    holds.value(kNames, 11, 103, PhysicalBounds::fanFlow);
}

}  // namespace ovt::qem

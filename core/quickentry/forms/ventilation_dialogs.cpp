// The Ventilation Details and Ventilation Targets dialogs: the heat
// recovery efficiency at -25 C, the temperatures that control the
// ventilation, the target's kind, room count, air changes and capacity.
// The efficiency at 0 C is the Mechanicals page's heat recovery efficiency.
#include "core/quickentry/forms/builder_ranges.h"
#include "core/quickentry/forms/form_holds.h"
#include "core/quickentry/model_conventions.h"
#include "core/quickentry/model_holds.h"

namespace ovt::qem {
namespace {

constexpr int32_t kNames = 10311;  // the dialogs' field labels
enum Name : int32_t {
    kEfficiencyAtMinus25 = 1,
    kCentralLower,
    kCentralUpper,
    kExhaustLower,
    kExhaustUpper,
    kAirChanges,
    kCapacity,
    kRooms,
    kTargetKind,
    kBasementShare,
    kCentral,
    kExhaustOnly,
};

}  // namespace

void holdVentilationDialogs(ModelHolds& holds) {
    using ranges::ModelBounds;
    const ranges::Range temperature = ModelBounds(metricModel()).temperature();
    holds.value(kNames, kEfficiencyAtMinus25, 18, ModelBounds::efficiency);
    holds.value(kNames, kCentralLower, 108, temperature);
    holds.value(kNames, kCentralUpper, 110, temperature);
    holds.value(kNames, kExhaustLower, 109, temperature);
    holds.value(kNames, kExhaustUpper, 115, temperature);
    holds.value(kNames, kAirChanges, 111, ranges::VentilationTargetsForm::airChanges);
    // A flow in the house's units, bounded as the page's supply and exhaust
    // flows are.
    holds.value(kNames, kCapacity, 112, ranges::PhysicalBounds::fanFlowIn(metricModel()));
    holds.choice(kNames, kRooms, 99, 0, ranges::VentilationTargetsForm::mostRooms);
    holds.choice(kNames, kTargetKind, 98, 1, 4);     // none, F-326, air changes, capacity
    holds.choice(kNames, kBasementShare, 100, 1, 3);  // the three basement radios
    holds.choice(kNames, kCentral, 101, 1, 2);        // 1 checked, 2 not
    holds.choice(kNames, kExhaustOnly, 102, 1, 2);
}

}  // namespace ovt::qem

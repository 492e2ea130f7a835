// The savings calculator's set-up: each measure's box and cost, the windows'
// box and the box that runs each measure alone.
#include "core/quickentry/forms/form_holds.h"
#include "core/quickentry/forms/page_ranges.h"
#include "core/quickentry/model_holds.h"
#include "core/records/qem001.h"

namespace ovt::qem {
namespace {

// The dialog's field labels: the measures' boxes in the order of their
// numbers, then their costs, then the windows' and the run's boxes.
constexpr int32_t kNames = 10319;

}  // namespace

void holdSavingsSetup(ModelHolds& holds) {
    using F = ranges::SavingsSetupForm;
    constexpr int32_t kMeasures = F::lastMeasure - F::firstMeasure + 1;
    Qem001Record& q = QEM001;
    const auto box = [&](int32_t item, int32_t element) {
        holds.choice(kNames, item, modelSlot("ECMflags", element), q.ECMflags(element), F::clear, F::ticked);
    };
    for (int32_t m = F::firstMeasure; m <= F::lastMeasure; ++m) {
        const int32_t item = m - F::firstMeasure + 1;
        box(item, m);
        holds.value(kNames, kMeasures + item, modelSlot("ECMopt2", m), q.ECMopt2(m), F::cost);
    }
    box(2 * kMeasures + 1, F::windowsBox);
    box(2 * kMeasures + 2, F::individuallyBox);
}

}  // namespace ovt::qem

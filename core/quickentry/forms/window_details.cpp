// Window Details: each row of the model's window table (four facades of
// ten rows), and the window size the form passes to the core to work out a
// row's window code.
#include <string>

#include "core/quickentry/forms/envelope_ranges.h"
#include "core/quickentry/forms/form_holds.h"
#include "core/quickentry/model_conventions.h"
#include "core/quickentry/model_holds.h"
#include "core/quickentry/option_ranges.h"
#include "core/records/qem001.h"

namespace ovt::qem {
namespace {

constexpr int32_t kNames = 10293;  // the form's field labels
enum Item : int32_t { kLocation = 1, kCount, kWidth, kHeight, kFrame, kGlazing, kOverhang, kHeader };
constexpr int32_t kFacades = 4, kRows = 10;
constexpr int32_t kLocations = 8;
// The frames and glazings of the Building Envelope page, which the core
// copies into every row of a default table: the widest lists a row holds.
constexpr int32_t kFrames = optionRange(19)->high, kGlazings = optionRange(20)->high;

std::string tableSlot(const char* name, int32_t f, int32_t k, int32_t r) {
    return std::string(name) + "(" + std::to_string(f) + "," + std::to_string(k) + "," + std::to_string(r) + ")";
}

}  // namespace

void holdWindowDetails(ModelHolds& holds) {
    using F = ranges::WindowDetailsForm;
    Qem001Record& m = QEM001;
    const ranges::Range size = F::sizeIn(metricModel());
    for (int32_t f = 1; f <= kFacades; ++f) {
        for (int32_t r = 1; r <= kRows; ++r) {
            const auto choice = [&](Item item, int32_t k, int32_t low, int32_t high) {
                holds.choice(kNames, item, tableSlot("WinOpt", f, k, r), m.WinOpt(f, k, r), low, high);
            };
            const auto value = [&](Item item, int32_t k, ranges::Range range) {
                holds.value(kNames, item, tableSlot("WinRel", f, k, r), m.WinRel(f, k, r), range);
            };
            choice(kLocation, 1, 1, kLocations);
            choice(kCount, 2, 0, F::mostWindows);
            choice(kFrame, 3, 1, kFrames);
            choice(kGlazing, 4, 1, kGlazings);
            value(kWidth, 1, size);
            value(kHeight, 2, size);
            value(kOverhang, 3, F::overhangWidth);
            value(kHeader, 4, F::headerHeight);
        }
    }
    holds.value(kNames, kWidth, 60, size);
    holds.value(kNames, kHeight, 61, size);
}

}  // namespace ovt::qem

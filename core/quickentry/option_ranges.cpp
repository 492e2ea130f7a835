#include "core/quickentry/option_ranges.h"

#include "core/records/qem001.h"

namespace ovt::qem {

std::optional<OptionRange> choiceOutsideList(bool noChoiceAllowed) {
    for (const OptionRange& r : kOptionRanges) {
        const int32_t value = QEM001.QemOpt(r.element);
        if (value >= r.low && value <= r.high) continue;
        if (noChoiceAllowed && value >= kNoChoiceMade && value <= 0) continue;
        return r;
    }
    return std::nullopt;
}

}  // namespace ovt::qem

/*
 * Looks up quick-entry choices against their numbered lists and words the refusal of one outside.
 * The model-wide search hands back the failing range entry; the host call tests a passed value and
 * fills a fixed-width text.
 */
#include "core/quickentry/option_ranges.h"

#include <algorithm>

#include "core/quickentry/model_holds.h"
#include "core/quickentry/shown_choices.h"
#include "core/records/qem001.h"
#include "core/services/texts/text_store.h"

namespace ovt::qem {

int32_t choiceNameItem(int32_t element) {
    // Items count from 1 in table order: element 5, the third entry, gives 3. Reordering
    // kOptionRanges would mislabel choices.
    for (std::size_t k = 0; k < kOptionRanges.size(); ++k)
        if (kOptionRanges[k].element == element) return int32_t(k) + 1;
    return 0;
}

std::string namedChoice(int32_t element, int32_t value) {
    std::string named = "QemOpt(" + std::to_string(element) + ")";
    if (const int32_t item = choiceNameItem(element); item != 0)
        named = listItemText(kChoiceNamesList, item) + " (" + named + ")";
    return named + " = " + std::to_string(value);
}

std::optional<OptionRange> choiceOutsideList(bool noChoiceAllowed) {
    for (const OptionRange& r : kOptionRanges) {
        const int32_t value = QEM001.QemOpt(r.element);
        if (value >= r.low && value <= r.high) continue;
        // Lets 0 and -1 through; -2 is still returned as outside.
        if (noChoiceAllowed && value >= kNoChoiceMade && value <= 0) continue;
        return r;
    }
    return std::nullopt;
}

}  // namespace ovt::qem

int32_t OvtQuickChoiceRefusal(const int32_t& element, const int32_t& value, char* text) {
    using namespace ovt::qem;
    const std::optional<OptionRange> range = optionRange(element);
    std::string reason;
    if (range && (value < range->low || value > range->high)) {
        reason = namedChoice(element, value) + " is outside its list, " + std::to_string(range->low) + " to " +
                 std::to_string(range->high);
    } else {
        // Also reached by elements without a range.
        reason = shownChoiceRefusal(element, value);
    }
    // Taken before padding, which leaves the string never empty.
    const bool refused = !reason.empty();
    // Cuts or pads to exactly 256 characters; no terminating null is written.
    reason.resize(kChoiceRefusalSize, ' ');
    std::copy(reason.begin(), reason.end(), text);
    return refused ? 1 : 0;
}

// The Building Envelope page: its typed RSI values, the choices it offers
// beyond those of option_ranges.h, and the copies of both it keeps while
// the composite RSI calculator runs.
#include <array>

#include "core/quickentry/forms/envelope_ranges.h"
#include "core/quickentry/forms/form_holds.h"
#include "core/quickentry/model_holds.h"
#include "core/quickentry/option_ranges.h"

namespace ovt::qem {
namespace {

constexpr int32_t kNames = 10292;  // the page's field labels

// A choice of the page, kept as its list position + 1: 1..high.
struct PageChoice {
    int32_t item, element, high;
};
constexpr std::array<PageChoice, 4> kChoices{{
    {6, 39, kRoofTypes},                // sloped roof type, a position in the full roof-type list
    {7, 40, optionRange(16)->high},     // sloped ceiling insulation, from the flat ceiling's lists
    {8, 41, 8},                         // doors: seven types with a fixed RSI and the typed one
    {9, 77, 12},                        // exposed floor: library floor, code, typed value, nine levels
}};

// A choice copied before the calculator runs and put back when it ends
// without a composite: the copy takes the list of the choice.
struct KeptChoice {
    int32_t item, element, copied;
};
constexpr std::array<KeptChoice, 7> kKeptChoices{{
    {10, 114, 15}, {6, 115, 39}, {12, 116, 17}, {11, 118, 16}, {7, 119, 40}, {13, 120, 18}, {9, 147, 77},
}};

int32_t highestChoice(int32_t element) {
    if (const std::optional<OptionRange> listed = optionRange(element)) return listed->high;
    for (const PageChoice& c : kChoices)
        if (c.element == element) return c.high;
    return 0;
}

// A typed value and the copy the calculator restores it from.
struct PageValue {
    int32_t item, element, kept;
};
constexpr std::array<PageValue, 4> kValues{{{1, 104, 166}, {2, 105, 167}, {3, 106, 168}, {4, 73, 169}}};

}  // namespace

void holdEnvelopePage(ModelHolds& holds) {
    const ranges::Range rsi = ranges::EnvelopeForm::resistance;
    for (const PageValue& v : kValues) {
        holds.value(kNames, v.item, v.element, rsi);
        holds.value(kNames, v.item, v.kept, rsi);
    }
    holds.value(kNames, 5, 116, rsi);
    for (const PageChoice& c : kChoices) holds.choice(kNames, c.item, c.element, 1, c.high);
    for (const KeptChoice& k : kKeptChoices) holds.choice(kNames, k.item, k.element, 1, highestChoice(k.copied));
}

}  // namespace ovt::qem

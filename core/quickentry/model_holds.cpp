/*
 * Checks the quick-entry model against the ranges and lists its forms allow. Each form's function
 * adds its holds to a ModelHolds, which keeps the label's numbers, a slot name, the limits and a
 * pointer to the model's element; firstRefusal walks them in order and stops at the first that
 * fails. As the pointers lead to the model itself, a check sees the values of the moment it runs.
 * The host's entry point tries the forms, then the upgrade measures, then the construction codes,
 * and reports one reason.
 */
#include "core/quickentry/model_holds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/quickentry/forms/form_holds.h"
#include "core/quickentry/model_code_holds.h"
#include "core/quickentry/option_ranges.h"
#include "core/records/qem001.h"
#include "core/services/texts/text_store.h"

namespace ovt::qem {
namespace {

std::string named(int32_t list, int32_t item, const std::string& slot, const std::string& value) {
    return listItemText(list, item) + " (" + slot + ") = " + value;
}

// The model keeps its values as 4-byte reals: a range's end typed as a
// decimal, or a value brought back from the other units (500 ft through
// metres comes back as 500.0000305), can sit a few units of the last place
// beyond the end's own 4-byte value. Such a value is held as the end.
bool heldAllowingRounding(float value, ranges::Range range) {
    // About 4.8E-7 of the end's size: an end of 500 allows some 0.00024 beyond it, so 500.0000305
    // passes, while an end of 0 allows nothing. The fabs makes a negative end widen outward too.
    constexpr float kRounding = 4.0f * std::numeric_limits<float>::epsilon();
    return value >= range.low - std::fabs(range.low) * kRounding &&
           value <= range.high + std::fabs(range.high) * kRounding;
}

std::optional<ModelRefusal> refusal(const HeldChoice& c) {
    const int32_t value = *c.value;
    if ((value >= c.low && value <= c.high) || (value >= kNoChoiceMade && value <= 0)) return std::nullopt;
    return ModelRefusal{named(c.namesList, c.nameItem, c.slot, std::to_string(value)), true, double(c.low),
                        double(c.high)};
}

std::optional<ModelRefusal> refusal(const HeldValue& v) {
    const float value = *v.value;
    // 0 passes even where the range starts above it. NaN fails these comparisons and is refused.
    if (heldAllowingRounding(value, v.range) || value == 0.0f) return std::nullopt;
    return ModelRefusal{named(v.namesList, v.nameItem, v.slot, shownNumber(value)), false, v.range.low,
                        v.range.high};
}

// The first refusal of the holds of `holds` over the model's element at
// `slot` (all of them when `slot` is none).
template <typename Held, typename Slot>
std::optional<ModelRefusal> firstRefusal(const std::vector<Held>& holds, const Slot* slot) {
    for (const Held& held : holds) {
        // Matched by address, so slot must point at the record's own element, not at a copy of its
        // value.
        if (slot != nullptr && held.value != slot) continue;
        if (std::optional<ModelRefusal> refused = refusal(held)) return refused;
    }
    return std::nullopt;
}

std::optional<ModelRefusal> outsideHolds(const ModelHolds& holds) {
    // Choices go first, so a bad choice is named ahead of a bad value even from an earlier form.
    if (auto refused = firstRefusal<HeldChoice, I4>(holds.choices(), nullptr)) return refused;
    return firstRefusal<HeldValue, R4>(holds.values(), nullptr);
}

}  // namespace

std::string modelSlot(const char* name, int32_t element) { return std::string(name) + "(" + std::to_string(element) + ")"; }

// The order of the calls decides which of several bad choices, or of several bad values, is
// reported.
ModelHolds formHolds() {
    ModelHolds holds;
    holdMechanicalsPage(holds);
    holdEnvelopePage(holds);
    holdWindowDetails(holds);
    holdDoorDetails(holds);
    holdBlowerDoor(holds);
    holdFoundationPages(holds);
    holdCompositeResistance(holds);
    holdGaragePage(holds);
    holdOutsideDimensionsDialogs(holds);
    holdGeometryDetailsDialog(holds);
    holdVentilationDialogs(holds);
    holdMainSelectorsPage(holds);
    holdProjectIdPage(holds);
    holdJustifications(holds);
    holdGeneratorInputs(holds);
    return holds;
}

ModelHolds measureHolds() {
    ModelHolds holds;
    holdSavingsSetup(holds);
    return holds;
}

std::string shownNumber(double number) {
    char text[32];
    // Seven significant digits, so a 4-byte 0.1 shows as 0.1 without the extra digits its double
    // form carries.
    std::snprintf(text, sizeof text, "%.7G", number);
    return text;
}

void ModelHolds::value(int32_t list, int32_t item, int32_t element, ranges::Range range) {
    value(list, item, modelSlot("QemRel", element), QEM001.QemRel(element), range);
}

void ModelHolds::value(int32_t list, int32_t item, std::string slot, R4& value, ranges::Range range) {
    // Only the address of value is kept, so it must outlive the holds.
    values_.push_back({list, item, std::move(slot), &value, range});
}

void ModelHolds::choice(int32_t list, int32_t item, int32_t element, int32_t low, int32_t high) {
    choice(list, item, modelSlot("QemOpt", element), QEM001.QemOpt(element), low, high);
}

void ModelHolds::choice(int32_t list, int32_t item, std::string slot, I4& value, int32_t low, int32_t high) {
    choices_.push_back({list, item, std::move(slot), &value, low, high});
}

std::optional<ModelRefusal> modelOutsideForms() { return outsideHolds(formHolds()); }

std::optional<ModelRefusal> valueRefusal(int32_t element, ranges::Range within) {
    // A copy, as values() refers into a temporary that ends with this statement.
    std::vector<HeldValue> holds = formHolds().values();
    // Takes the overlap of both ranges: 0 to 100 within 2 to 5 becomes 2 to 5, so 7 is refused
    // with those ends. 0 still passes.
    for (HeldValue& held : holds)
        held.range = {std::max(held.range.low, within.low), std::min(held.range.high, within.high)};
    return firstRefusal(holds, &QEM001.QemRel(element));
}

std::optional<ModelRefusal> choiceRefusal(int32_t element) {
    if (const std::optional<OptionRange> listed = optionRange(element)) {
        const HeldChoice held{kChoiceNamesList, choiceNameItem(element), modelSlot("QemOpt", element),
                              &QEM001.QemOpt(element), listed->low, listed->high};
        // Passing the listed range is not enough; the forms' own holds are tried after it.
        if (std::optional<ModelRefusal> refused = refusal(held)) return refused;
    }
    return firstRefusal(formHolds().choices(), &QEM001.QemOpt(element));
}

std::string heldChoiceNamed(int32_t element) { return heldChoiceNamed(element, QEM001.QemOpt(element)); }

std::string heldChoiceNamed(int32_t element, int32_t value) {
    const I4& choice = QEM001.QemOpt(element);
    const std::string slot = modelSlot("QemOpt", element), shown = std::to_string(value);
    const ModelHolds holds = formHolds();
    // The value shown is the caller's, which the model need not hold; the element's address only
    // finds the label.
    for (const HeldChoice& held : holds.choices())
        if (held.value == &choice) return named(held.namesList, held.nameItem, slot, shown);
    return slot + " = " + shown;
}

std::optional<ModelRefusal> measuresOutsideForm() { return outsideHolds(measureHolds()); }

}  // namespace ovt::qem

int32_t OvtQuickModelRefusal(char* text) {
    using namespace ovt::qem;
    std::optional<ModelRefusal> refusal = modelOutsideForms();
    if (!refusal) refusal = measuresOutsideForm();
    std::string reason = refusal ? refusal->named + (refusal->choice ? " is outside its list, " : " is outside its range, ") +
                                       shownNumber(refusal->low) + " to " + shownNumber(refusal->high)
                                 : std::string();
    // Codes are looked at only when nothing else was refused, since text carries a single reason.
    const std::optional<std::string> code = refusal ? std::nullopt : modelCodeOutsideAlphabet();
    if (code) reason = codeRefusal(*code);
    reason.resize(kModelRefusalSize, ' ');
    std::copy(reason.begin(), reason.end(), text);
    return refusal || code ? 1 : 0;
}

// What the house builder's forms hold the quick-entry model (QEM001) to:
// each form lists the values (QemRel) it enters with its range and the
// choices (QemOpt) it offers with their list, named by the labels of its
// fields. The forms refuse anything else as it is typed; the house readers
// and the quick-entry description refuse a model holding it, so the
// generator never builds a house from a number no form would have let
// through.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/export.h"
#include "core/quickentry/form_ranges.h"
#include "core/records/fields.h"

namespace ovt::qem {

// A value of the model, named by an item of a form's list of field labels.
struct HeldValue {
    int32_t namesList, nameItem;
    std::string slot;  // the model's name of the value, "QemRel(13)"
    R4* value;         // where the model keeps it
    ranges::Range range;
};

// A choice of the model, a position in a list running low..high.
struct HeldChoice {
    int32_t namesList, nameItem;
    std::string slot;  // "QemOpt(42)"
    I4* value;
    int32_t low, high;
};

// The values and choices of the current model that the forms hold.
class ModelHolds {
public:
    // QemRel(element), entered in a field labelled by item `item` of `list`.
    void value(int32_t list, int32_t item, int32_t element, ranges::Range range);
    // A real of the model other than QemRel, under its own name.
    void value(int32_t list, int32_t item, std::string slot, R4& value, ranges::Range range);
    // QemOpt(element), chosen from a list of low..high.
    void choice(int32_t list, int32_t item, int32_t element, int32_t low, int32_t high);
    // A whole number of the model other than QemOpt (a window row's choice
    // or count), under its own name, held to low..high.
    void choice(int32_t list, int32_t item, std::string slot, I4& value, int32_t low, int32_t high);

    const std::vector<HeldValue>& values() const { return values_; }
    const std::vector<HeldChoice>& choices() const { return choices_; }

private:
    std::vector<HeldValue> values_;
    std::vector<HeldChoice> choices_;
};

// The first value or choice outside what its form takes, as a refusal names
// it: the field's label with the model's name and the value ("Garage width
// (QemRel(13)) = 1E+30"), and the ends of its range or list. A value or
// choice of 0 passes (a cleared model holds zeros, and -1 for a choice, in
// what no form has entered yet).
struct ModelRefusal {
    std::string named;
    bool choice;
    double low, high;
};
std::optional<ModelRefusal> modelOutsideForms();

// What every form holds the current model to.
ModelHolds formHolds();

inline constexpr ranges::Range kAnyValue{-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};

// The refusal of the one value QemRel(element), or the one choice
// QemOpt(element), as the forms (for a choice, first the data fix's lists of
// option_ranges.h) hold it; none when it holds or nothing holds it. For a
// host that fills a field from an answer of its own and names the answer.
// A value's hold may be narrowed `within` a range of the host's (a height
// within another).
std::optional<ModelRefusal> valueRefusal(int32_t element, ranges::Range within = kAnyValue);
std::optional<ModelRefusal> choiceRefusal(int32_t element);

// The choice QemOpt(element) as the form that holds it names it, with its
// value (or `value`): "Hot water system type (QemOpt(13)) = 7"; the model's
// name alone when no form holds it.
std::string heldChoiceNamed(int32_t element);
std::string heldChoiceNamed(int32_t element, int32_t value);

// What the savings calculator's set-up holds the upgrade measures to (their
// flags and costs). A house file carries them after the rest of the model,
// so they are held apart, once read.
ModelHolds measureHolds();
std::optional<ModelRefusal> measuresOutsideForm();

// The model's name of element `element` of its array `name`: "ECMopt2(5)".
std::string modelSlot(const char* name, int32_t element);

// A value or a range's end as a refusal shows it: "100", "0.5", "1E+30".
std::string shownNumber(double number);

}  // namespace ovt::qem

// For a host's quick-entry description: 1 when the model, with its upgrade
// measures, now holds a value or choice outside what its form takes, or a
// construction code outside the code alphabet, with the reason in the
// user's words ("Garage width (QemRel(13)) = 1E+30 is outside its range, 0
// to 100") in the 256 characters of `text`; 0, with `text` blank, otherwise.
inline constexpr int kModelRefusalSize = 256;
OVT_API int32_t OvtQuickModelRefusal(char* text);

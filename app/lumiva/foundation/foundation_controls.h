// What the foundation editors do with their controls and the quick-entry
// operations: combos filled from the core's lists and worked by the user,
// values shown as the editors show them, code buttons, and the operations
// called through the core seam.
#pragma once

#include <QComboBox>

#include <cstdint>
#include <functional>
#include <string>

#include "core/records/fields.h"
#include "platform/ui/dialog.h"

namespace ovt::lumiva::foundation {

// The quick-entry operation; true when its status came back 0.
bool runQuickEntry(int32_t op);

// The list with the number of a metric list: itself, or the next number
// for the other units.
inline int32_t unitList(int32_t metricList, bool metric) { return metric ? metricList : metricList + 1; }

QComboBox* combo(const ui::Dialog& d, int id);
void fill(const ui::Dialog& d, int id, int32_t list);
void select(const ui::Dialog& d, int id, int index);
int selected(const ui::Dialog& d, int id);
int itemCount(const ui::Dialog& d, int id);
// The coverage code of item `index` (its leading digit + 1); 1 without one.
int coverageCode(const ui::Dialog& d, int id, int index);
// The user's choice in a combo (not a selection made by the program).
void onChoice(ui::Dialog& d, int id, std::function<void()> handler);

// The FormatFieldValue kind of the editors' values: two decimals, as the
// Building Envelope page shows its values.
inline constexpr int kValueKind = 1;
// A value as the editors show it: two decimals, no leading blanks.
void showValue(ui::Dialog& d, int id, float value);
std::string buttonText(const ui::Dialog& d, int id);
void setButtonText(ui::Dialog& d, int id, const std::string& text);
bool checked(const ui::Dialog& d, int id);
void setChecked(ui::Dialog& d, int id, bool check);

// The first n characters of a code field (up to a zero byte, trailing
// blanks removed); a code written into a field, blank-filled.
std::string codeText(const Chars<10>& field, int n);
void storeCode(Chars<10>& field, const std::string& code, int width = 10);

// The marker item an editor shows for a composite resistance.
std::string compositeMarker();

// Skirt and edge insulation exclude each other: the one just set clears
// and disables the other; cleared, it enables the other again.
void excludeEdgeAndSkirt(ui::Dialog& d, int changed, int other);

}  // namespace ovt::lumiva::foundation

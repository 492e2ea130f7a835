// The model values function 1 of the wizard saves into WIZARD and function
// 2 takes back: the geometry summary and heights in rWizard(35..68), the
// pony wall height, attachment length and a further value in (88..90), and
// areas, perimeters and the volume in (73..87).
#include "core/quickentry/wizard/wizard_steps.h"
#include "core/records/qem001.h"

namespace ovt::wizard {
namespace {

struct Slot {
    int wizard;  // rWizard element
    int model;   // QemRel element
};

// rWizard(34 + i) = QemRel(A(i)), i = 1..34.
constexpr int kSummary[34] = {34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50,
                              51, 52, 53, 54, 55, 56, 177, 178, 180, 181, 182, 176, 59, 57, 58, 62, 63};
// rWizard(72 + i) = QemRel(B(i)), i = 1..15.
constexpr int kAreas[15] = {21, 23, 45, 26, 22, 25, 114, 24, 27, 28, 29, 30, 31, 32, 33};
constexpr Slot kSingles[3] = {{88, 96}, {89, 240}, {90, 64}};

template <typename Copy>
void forEachSlot(Copy copy) {
    for (int i = 1; i <= 34; ++i) copy(Slot{34 + i, kSummary[i - 1]});
    for (const Slot s : kSingles) copy(s);
    for (int i = 1; i <= 15; ++i) copy(Slot{72 + i, kAreas[i - 1]});
}

}  // namespace

void saveModelValues() {
    forEachSlot([](Slot s) { value(s.wizard) = QEM001.QemRel(s.model); });
}

void restoreModelValues() {
    forEachSlot([](Slot s) { QEM001.QemRel(s.model) = value(s.wizard); });
}

}  // namespace ovt::wizard

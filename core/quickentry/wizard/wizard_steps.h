// The house wizard: a host's questionnaire answers (WIZARD: iWizard by
// question, rWizard numeric answers and working values) turned into a
// quick-entry model and a generated house (function 1), and the house
// rebuilt later from the values function 1 saved (function 2). The two
// entries differ: OVTWIZ first fills the default library record from the
// answers, OVTWIZARD uses the record the host loaded and takes three more
// answers.
#pragma once

#include <cstdint>

#include "core/records/wizard.h"

namespace ovt::wizard {

enum class Entry { Ovtwizard, Ovtwiz };

inline constexpr int32_t WIZ_BUILD = 1;
inline constexpr int32_t WIZ_APPLY = 2;

inline I4& answer(int i) { return WIZARD.iWizard(i); }
inline R4& value(int j) { return WIZARD.rWizard(j); }

// Units of the model (answer 4): 2 imperial and 3 US convert lengths and
// flows given in metric units.
bool imperialModel();
// Answer 25 is 1: pony walls.
bool ponyWalls();
// Answer 24 is 2: the footprint is given by its perimeter and area.
bool givenByPerimeter();

// With pony walls in imperial or US units, a basement's depth below grade
// is lowered by this many feet.
inline constexpr float kPonyDepthAllowance = 0.01f;

// Function 1's status when the answer rWizard(j) is refused: this plus j (a
// refused iWizard(i) gives i).
inline constexpr int32_t kRealAnswerStatus = 100;

// True when an answer, now in the model, fills a field outside the list or
// range its form holds it to: a box names the answer and the field, and
// status tells the answer.
bool answersRefused(Entry entry, int32_t& status);

// Function 1; status: the status of the last quick-entry operation run.
void build(Entry entry, int32_t& status);
// Function 2.
void apply(Entry entry, int32_t& status);

// The default library record of OVTWIZ from the answers.
void fillDefaultLibraryRecord();

// The values function 1 saves into WIZARD for function 2, and back.
void saveModelValues();
void restoreModelValues();

}  // namespace ovt::wizard

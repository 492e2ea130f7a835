// The quick-entry model a house file brings (QEM001), checked against what
// the house builder's forms take: the lists they offer the choices from
// (core/quickentry/option_ranges.h and the forms' own lists) and the ranges
// of the values they enter (core/quickentry/model_holds.h). A choice beyond
// its list would reach the generator as a shape or a storey count no house
// has, a value beyond its range as a house no one could build.
#pragma once

#include <cstdint>

#include "core/house/house_refusal.h"

namespace ovt::house {

// True when every choice the data fix knows is in its list or not yet made;
// otherwise a box names the house file in HFILE1 and the choice, and status
// becomes kChoiceRefused. Runs as soon as the first choices are read.
bool choicesHold(int32_t& status, HouseCheck check = HouseCheck::Reading);

// True when the whole model, read to its window table, holds every choice
// and value of the forms and its construction codes are in the code
// alphabet; otherwise a box names the house file, the field and its range
// (or the code), and status becomes kChoiceRefused, kModelValueRefused or
// kCodeRefused.
bool modelHolds(int32_t& status, HouseCheck check = HouseCheck::Reading);

// The same for the upgrade measures' flags and costs, which a house file
// carries after the rest of the model: run once they are read.
bool measuresHold(int32_t& status, HouseCheck check = HouseCheck::Reading);

// The same for the images of the base and upgrade cases a file carries,
// which become the model when the user turns to a case: run once they are
// read. The working model is left as it was.
bool caseImagesHold(int32_t& status, HouseCheck check = HouseCheck::Reading);

}  // namespace ovt::house

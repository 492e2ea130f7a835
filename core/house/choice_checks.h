// The quick-entry model a house file brings (QEM001), checked against the
// lists the house builder offers its choices from
// (core/quickentry/option_ranges.h): a choice beyond its list would reach
// the generator as a shape or a storey count no house has.
#pragma once

#include <cstdint>

namespace ovt::house {

// True when every choice is in its list or not yet made; otherwise a box
// names the house file in HFILE1 and the choice, and status becomes
// kChoiceRefused.
bool choicesHold(int32_t& status);

}  // namespace ovt::house

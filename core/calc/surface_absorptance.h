// The two surface-absorptance options of a house (ABSOP1/ABSVL1 and
// ABSOP2/ABSVL2): an index into selection list 88, whose items 2..11 carry
// the absorptance in characters 15-20; item 1 is the user's own value.
#pragma once

#include "core/records/fields.h"

namespace ovt {

// Settles one option and its value: an option outside 1..11, or option 1
// with a value outside 0..1, becomes 10; an option other than 1 takes the
// value of its list item, or 0.4 when the label cannot be read.
void settleAbsorptance(I2& option, R4& value);

}  // namespace ovt

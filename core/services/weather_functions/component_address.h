// CMPADR: the address of a component within the house, as the checks meet
// it: a component letter followed by one or two digits ("M1", "B12").
#pragma once

#include <cstdint>

#include "core/records/fields.h"

namespace ovt {

// True when the address is invalid. The code is upper-cased in place; kind
// is the kind of its letter (the position of the letter among the component
// letters HSTLET, the fourth giving 10 and the sixth 15; 0 for another
// character), entry the component number 1..64 it names. An invalid code
// may leave entry as it was.
bool CMPADR(Chars<3>& code, int32_t& kind, int32_t& entry);

}  // namespace ovt

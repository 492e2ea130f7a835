// The construction codes a house file brings for its components. A library
// code is expanded character by character into layers, so each of its ten
// characters must be one of the code alphabet ("0"-"9", "A"-"V"): another
// byte would silently give another layer (a ceiling of RSI 6 taken as one
// of 0.3). A code the house defines itself (position 2 "1") is found by its
// name and is not checked here.
#pragma once

#include <cstdint>

#include "core/house/house_refusal.h"

namespace ovt::house {

// True when the codes of the components in use hold; otherwise a box names
// the house file in HFILE1, the component and its code, and status becomes
// kCodeRefused.
bool codesHold(int32_t& status, HouseCheck check = HouseCheck::Reading);

}  // namespace ovt::house

// The window code that covers the largest window area of the house in
// memory, for the exports that name the house's usual window.
#pragma once

#include <cstdint>
#include <string>

#include "core/export.h"

namespace ovt {

// The code (6 characters) whose windows of all orientations sum to the
// largest area above 0, the first met of equal areas; six blanks when no
// window with a code not beginning with "0" has an area. A found code is
// also routed as a diagnostic line.
std::string FAVORITEWINDOW();

}  // namespace ovt

// code6 receives the code; the second argument is not read.
OVT_API void FAVORITEWINDOW(char* code6, int32_t* other);

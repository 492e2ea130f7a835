// The core's message boxes on a console: each box is printed on standard
// error and answered with its default button, as pressing Enter would.
#pragma once

#include <cstdint>

namespace ovt::host {

int32_t showOnConsole(const char* caption, const char* text, int32_t style, int32_t owner, void* context);

// The button a box of this style answers when its default is taken.
int32_t defaultButton(int32_t style);

}  // namespace ovt::host

// The construction-code service the import listing asks for a window's
// solar heat gain coefficient. The window values by code are not part of
// the core yet: until they are, it gives no value (found = false) and the
// listing prints 0.
#pragma once

#include <string_view>

namespace ovt {

struct PendingValue {
    float value = 0.0f;
    bool found = false;
};

// WINPAR: the solar heat gain coefficient of the window code for a window
// of the given width and height (m), option 0.
PendingValue pendingWindowGain(std::string_view code, float width, float height);

}  // namespace ovt

// How the graphing library hands one primitive to the host: the position
// (and text) go into ASCIIT/ASCIITC, then one call of the graphics receiver
// with the mode code.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/graphics/graphics_modes.h"

namespace ovt::graphing {

using platform::GraphicsMode;

// The longest text of one text primitive (the text field of ASCIITC).
inline constexpr int32_t kTextFieldLength = 72;

void sendPrimitive(GraphicsMode mode, int32_t x, int32_t y);

// A primitive that carries no words (open, reset, erase, bell).
void sendSignal(GraphicsMode mode);

// A text primitive of the first 72 characters of `text` at most, blank padded
// in the text field.
void sendText(GraphicsMode mode, int32_t x, int32_t y, std::string_view text);

// The character of a code 1..127 from the character table, a Windows-1252
// letter past ASCII (192..255 but for the signs 215 and 247) itself, "*" for
// any other code.
char tableCharacter(int32_t code);

// The character of a code 1..127 or of a Windows-1252 letter past ASCII
// itself, "*" for any other code.
char codeCharacter(int32_t code);

}  // namespace ovt::graphing

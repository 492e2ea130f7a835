// The mode codes of the graphics exchange between the core and its host: the
// core stores a primitive's position (and text) in ASCIIT/ASCIITC and calls
// the host's graphics receiver with one of these codes.
#pragma once

#include <cstdint>

namespace ovt::platform {

enum GraphicsMode : int32_t {
    GR_OPEN = 1,    // the host sets the screen extents and character cell
    GR_ERASE = 2,   // erase the screen
    GR_FLUSH = 3,   // x = -999; recorded only
    GR_POINT = 4,   // one point at (x, y)
    GR_MOVE = 5,    // move the pen to (x, y)
    GR_DRAW = 6,    // line from the pen to (x, y)
    GR_TEXT = 7,    // text at (x, y)
    GR_BELL = 8,    // audible alarm
    GR_VTEXT = 9,   // text turned 90 degrees at (x, y)
    GR_RESET = 11,  // forget the primitives recorded so far
};

// The virtual screen: raster x 0..1023 to the right, y 0..780 upward.
inline constexpr int32_t kScreenXMax = 1023;
inline constexpr int32_t kScreenYMax = 780;

}  // namespace ovt::platform

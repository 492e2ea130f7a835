// Thermal resistivity of a material code "ML" + group letter A/B/C + group
// digit + item character (8 characters, blank-padded), from the core's
// material table; a few masonry-unit codes also have a fixed thickness.
//
// The table lists the groups one after another (A1..A5, B1..B4, C1); the
// letter's offset plus the group digit picks the group, the item character's
// position in DIGITS the entry within it. An item past the end of its group
// reads on into the next group.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/export.h"

namespace ovt {

// A material code's resistivity could not be found.
inline constexpr float kUnknownResistivity = 1.0e-6f;

// The resistivity (RSI per mm) of the code, 1.0e-6 with a diagnostic line
// when it is unknown; thickness is replaced only for "MLA26".."MLA2C".
float materialResistivity(std::string_view code, float& thickness);

// The same for a code whose thickness does not matter.
float materialResistivity(std::string_view code);

}  // namespace ovt

// code: 8 characters; value out (RSI per mm); thickness in/out (mm).
OVT_API void MLVAL(char* code8, float* value, float* thickness);

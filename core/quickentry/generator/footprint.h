// The equivalent rectangle of the quick-entry plan: the outside width and
// depth the generator builds the storeys and the foundation on.
#pragma once

#include <cstdint>

namespace ovt::generator {

inline constexpr int32_t kNoRectangle = 2193;  // the area and perimeter admit no rectangle

// The plan's width and depth (QemRel(1), QemRel(2), or for a walkout plan
// QemRel(231), QemRel(230)) scaled by the root of the plan shape factor, or,
// for a plan given by its area QemRel(92) and perimeter QemRel(93) (QemOpt(80)
// = 1), the rectangle of that area and perimeter. QemRel(97), QemRel(98) =
// width, depth. status 0, or kNoRectangle (message 2193 with the perimeter and
// the area in the house's units in a box; nothing written) when no rectangle
// has them; a measured square's rounded pair is the square
// (qem::rectangleRoot).
void FootPrint(float shape, float& width, float& depth, float& area, int32_t& status);

}  // namespace ovt::generator

// The footprint of the quick-entry house in its two forms, width and depth
// or floor area and perimeter, converted one into the other with the plan
// shape's fill ratio: an L- or T-shaped plan covers less of its enclosing
// rectangle than a plain one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt::qem {

// The shape factor f = sqrt(fill ratio) of the plan shape QemOpt(5). A code
// whose corner count lies outside the table is taken as the plain rectangle
// (the code the data fix gives), with a diagnostic line.
float planShapeFactor();

// The rectangle of a perimeter and an area in the house's units: the root
// sqrt(P² - 16A) that parts the perimeter into its sides, the depth
// (P + root) / 4 and the width (P - root) / 4. A measured square, its
// perimeter and area each rounded, may come out a little above the square's
// P² / 16: an area no more than P / 160 + 0.5 above it (what a perimeter
// rounded to a tenth and an area rounded to a whole unit can add) is taken
// for the square, root 0. Beyond that no rectangle has them: nothing.
std::optional<float> rectangleRoot(float perimeter, float area);

// Message 2193 for a perimeter and an area that no rectangle has, in the
// house's units, each named with its unit.
std::string noRectangleText(float perimeter, float area, bool metric);

// DIMENSIONSF over the model's own fields (R4) and a status the caller reads.
void footprint(int32_t function, R4& width, R4& depth, R4& area, R4& perimeter, int32_t& status);

}  // namespace ovt::qem

// Values in the model's units (QemOpt(6)). Functions 1, 3, 5, 7: area and
// perimeter from width and depth; 2, 4, 6, 8: width and depth from area and
// perimeter (status = function when no rectangle has them, sides kept; a
// measured square's rounded pair makes the square, as rectangleRoot says);
// 9: checks that the perimeter can enclose the area, else takes the default
// footprint's aspect (status 9). Functions 1, 2, 5 and 6 and 9 explain a
// failure in a box, the others are silent. A side below 1 m (1 m in feet)
// sets status = function. On a walkout foundation only 5 to 8 work:
// functions 1 to 4 answer status = function with the sides and area
// unchanged, 9 returns at once. Any other function shows a box and computes
// nothing.
OVT_API void DIMENSIONSF(const int32_t& function, float& width, float& depth, float& area, float& perimeter,
                         int32_t& status);

// Walkout basement geometry: one of four walkout types and ten dimensions
// in metres, the lengths L1 to L4 and the heights d1 to d5 and H (the total
// basement wall height). TESTWALKOUT checks that they make a possible
// walkout and explains each rule broken; WALKAREA turns a valid shape into
// its five areas.
#pragma once

#include <cstdint>

#include "core/export.h"

namespace ovt {

inline constexpr int32_t kWalkoutTypeOutOfRange = 999;
inline constexpr int32_t kWalkoutAreas = 5;

// Divides the ten values in place by 0.3048 (metres to feet) when the
// house's input units GenDes(126) are imperial or US (2 or more).
void WALKFEET(float& L1, float& L2, float& L3, float& L4, float& d1, float& d2, float& d3, float& d4, float& d5,
              float& H);

}  // namespace ovt

// The walkout type is |iTyp|; a negative iTyp checks silently and stops at
// the first rule broken. status: 0 when the shape passes; else the number of
// the first test failed (silent) or the sum of the tests reported (the user
// ends the tests with any answer but OK); 999 for a type outside 1..4. The
// dimensions are read only: the values shown are converted copies.
OVT_API void TESTWALKOUT(const int32_t& iTyp, const float& L1, const float& L2, const float& L3, const float& L4,
                         const float& d1, const float& d2, const float& d3, const float& d4, const float& d5,
                         const float& H, int32_t& status);

// area(1..5): above-grade wall, below-grade wall, upper wall, basement floor
// and slab floor areas of walkout type |iTyp|. status 0, or 999 (with a box,
// the areas untouched) for a type outside 1..4.
OVT_API void WALKAREA(const int32_t& iTyp, const float& L1, const float& L2, const float& L3, const float& L4,
                      const float& d1, const float& d2, const float& d3, const float& d4, const float& d5,
                      const float& H, float* area, int32_t& status);

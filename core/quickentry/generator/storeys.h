// The main storeys of the generated house: which DFLTD01 row describes each
// storey, the glazed fractions by facade, the storey floor areas that the
// ceiling step starts from, and the storey walls with their floor headers,
// windows and volumes.
#pragma once

#include <cstdint>

#include "core/quickentry/generator/generator_state.h"

namespace ovt::generator {

inline constexpr int32_t kStoreyTooSmallMessage = 2205;  // format: inside width, inside depth

// Default window size, glazed fractions F and G by facade, storey rows and
// the heights above each storey (QemRel(84..87) too); HSEVOL = 0.
void setStoreyRowsAndFractions(GeneratorState& state);

// Floor area of each storey (rQemRel(48..50)); the largest storey's inside
// width, depth and area for the ceiling step. False (after message 2205)
// when a storey's inside width or depth is not positive.
bool setStoreyAreas(GeneratorState& state, float& largestArea);

// The storey walls, floor headers, automatic windows and volumes, after
// the ceiling step made nWall walls. Sets SectNum(2), QemOpt(70), totFlr.
void buildStoreyWalls(GeneratorState& state, int32_t nWall);

}  // namespace ovt::generator

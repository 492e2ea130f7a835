// The thermal resistances of the foundation components and the inputs of the
// below-grade heat-loss correlation (operation 2 of the foundation check),
// and the wall thicknesses they use.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/codes/assembly_entry_points.h"

namespace ovt {

// The insulation category (1..4) of parameter set p at element p - 1; 0 for
// the sets the table does not hold.
using InsulationCategories = std::array<int32_t, 256>;

// Gives every foundation its wall, floor and floor-above RSI, runs the
// correlation of each foundation of input way 1 (whose basements take their
// RSI by the category of their set) and forms the effective RSI of the types
// 5..17, the assembly resistances through `arguments`. status: 0, or 2 when
// a type's net area sum is empty. Operation 1 must have run on the house.
int32_t foundationResistances(const InsulationCategories& categories, AssemblyArguments& arguments);

// The total thickness of the layers of a 10-character code, m;
// "0000000000" or an unknown user code give 0.6. A user code (second
// character "1") is found by the identifier components carry, uStrCd.
float FNDTHK(std::string_view code);

// The thickness of the wall of foundation i, m: its wall layers (or its
// wall RSI / 15) plus 50 for a set of category 1, else 200, in millimetres.
float FNDWTH(int32_t i);

// The correlation the resistances call; tests put a recorder in its place.
using CorrelationCall = void (*)(const int32_t& foundation, const int32_t& set, const float& height,
                                 const float& depth, const float& length, const float& width,
                                 const float& insulationDepth, float& rsi, const float& soil, const float& waterTable);
void setCorrelationCall(CorrelationCall call);  // nullptr: BASESIMP

}  // namespace ovt

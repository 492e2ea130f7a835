// Expansion of a 10-character foundation code into the layer list of a code
// slot, outside to inside: LAYTAB1 for a foundation wall (exterior
// insulation board, second insulation, framing with its cavity, interior),
// LAYTAB2 for a foundation floor (framing with its cavity or a single
// insulation layer, sheathing, interior).
//
// Boards and the floor's insulation come from the 15-entry foundation layer
// table; framing sizes from list 669, spacings from list 405. A digit that
// points past the table adds no layer.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/export.h"

namespace ovt {

// Slots 1..32; any other slot is left alone.
void LAYTAB1(int32_t slot, std::string_view code);
void LAYTAB2(int32_t slot, std::string_view code);

}  // namespace ovt

// slot: 1..32 (any other value does nothing); code: 10 characters.
OVT_API void LAYTAB1(int32_t* slot, char* code10);
OVT_API void LAYTAB2(int32_t* slot, char* code10);

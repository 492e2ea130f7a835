// Expansion of a library assembly code into the layer list of a code slot
// (CODAT1/CODAT2), outside to inside: exterior finish and its air space;
// then sheathing, continuous insulation and the structure (framed, solid,
// sandwich panel or a deck of "MLA18"), or for floors the continuous
// insulation, drop framing, joists and subfloor; then the interior finish.
//
// Member sizes, spacings and deck insulation values come from the numbers in
// the labels of lists 399..406 and 466; a label that cannot be read gives a
// fixed value and a message box, and the expansion goes on.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/export.h"

namespace ovt {

// The default thickness (mm) of item i (1..128) of the layer selection table,
// 0 outside it or for blank items.
float LAYTHK(int32_t item);

// Segment start k (1..7) of the layer selection table.
int32_t LAYBAS(int32_t k);

// Expands the code into slot 1..32; other slots are left alone.
void expandLibraryCode(int32_t slot, std::string_view code);

}  // namespace ovt

// slot: 1..32 (any other value does nothing); code: 10 characters.
OVT_API void GENLAY(int32_t* slot, char* code10);

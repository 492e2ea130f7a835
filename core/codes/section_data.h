// Which row of the house's section data (SectAD) holds the dimensions or the
// framing percentage of a component type.
#pragma once

#include <cstdint>

namespace ovt {

// The row for component type 1..26 (types above 18 count as 18, whose row
// is 11); 0 when the type has no section data.
int32_t sectionDataIndex(int32_t type);

// SectAD(row, 1, n) of the type's row, 0 without one or for n outside 1..64.
float sectionDatum(int32_t type, int32_t n);

// Sets SectAD(row, 1, n) of the type's row, the dimension across the joists
// that the layer calculation reads for a framed ceiling or floor; nothing
// without a row or for n outside 1..64.
void setSectionDatum(int32_t type, int32_t n, float value);

}  // namespace ovt

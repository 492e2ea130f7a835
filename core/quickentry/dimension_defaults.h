// The built-in dimension defaults DFLTD01 of the quick-entry model, in
// metres. Column i is a row of the storey scheme, k the quantity:
// DFLTD01(1, i) a height; DFLTD01(2, i) a wall thickness (rows 1-10) or a
// width (rows 11, 12); DFLTD01(3, i) the row's floor-area ratio to the
// footprint (rows 1-10) or an overhang value (rows 11, 12).
//
// Rows: 1 crawl space, 2 shallow basement, 3 full basement and walkout,
// 4 first storey and slab, 5 second storey, 6 third storey, 7 half storey
// over one storey, 8 over two storeys, 9 and 10 height above grade of the
// shallow and the full basement, 11 door height and width and eave
// overhang width, 12 window height and width and the distance from the top
// storey's window heads to the eaves, 13 to 16 set elsewhere or spare (0).
#pragma once

#include <cstdint>

namespace ovt::qem {

inline constexpr int32_t kDimensionQuantities = 3;
inline constexpr int32_t kDimensionRows = 16;
// Rows whose height the model restores when it falls below 0.01 m.
inline constexpr int32_t kStoreySchemeRows = 10;

// The built-in value of DFLTD01(k, i); 0 outside the table.
float builtInDimensionDefault(int32_t k, int32_t i);

// DFLTD01 := the built-in table.
void setBuiltInDimensionDefaults();

}  // namespace ovt::qem

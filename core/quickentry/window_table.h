// The window table of the quick-entry model: rows j = 1 to 10 of the four
// facades i = 1 to 4 (front, right, back, left as seen from the front).
// WinOpt(i, 1, j) storey-code number, (i, 2, j) number of windows, (i, 3, j)
// and (i, 4, j) frame and glazing choices (frame 1: the row's own code
// WinCod(i, j)); WinRel(i, 1, j) and (i, 2, j) window width and height (mm or
// in), (i, 3, j) eave overhang width, (i, 4, j) height of the eaves above the
// window head.
#pragma once

#include <cstdint>
#include <string_view>

namespace ovt::qem {

inline constexpr int32_t kFacades = 4;
inline constexpr int32_t kWindowRows = 10;
inline constexpr int32_t kStoreyCodes = 8;

// The two-character storey code of number n (1 to 8): "M1", "M3", "M5" the
// main storeys, "B1" the basement, "V1", "C1", "C2", "P1"; empty outside.
std::string_view storeyCode(int32_t n);

}  // namespace ovt::qem

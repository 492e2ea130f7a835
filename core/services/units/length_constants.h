// Fixed factors between imperial and metric lengths, areas and volumes, for
// code that converts without the CNVFAC table of CONDAT (the same values).
#pragma once

namespace ovt {

inline constexpr float kMetresPerFoot = 0.3048f;
inline constexpr float kFeetPerMetre = 3.28084f;
inline constexpr float kMillimetresPerInch = 25.4f;
inline constexpr float kMetresPerInch = 0.0254f;
inline constexpr float kInchesPerMillimetre = 0.03937008f;
inline constexpr float kSquareMetresPerSquareFoot = 0.09290304f;
inline constexpr float kCubicFeetPerCubicMetre = 35.31467f;

}  // namespace ovt

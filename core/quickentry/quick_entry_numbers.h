// The operation numbers of QEMFUN and the check numbers of QEMCHK
// (runs/quick_entry), the quick-entry model's numbered routines.
#pragma once

#include <cstdint>

namespace ovt {

// QEMFUN
inline constexpr int32_t QEM_GEOCHK = 1;    // generate in check mode
inline constexpr int32_t QEM_DATFIX = 2;    // out-of-range selections to defaults
inline constexpr int32_t QEM_BUILD = 3;     // generate the detailed house
inline constexpr int32_t QEM_NEWHSE = 4;    // new untitled house
inline constexpr int32_t QEM_CLEAR = 6;     // clears the quick-entry model
inline constexpr int32_t QEM_GARAGE = 7;    // attached-garage defaults
inline constexpr int32_t QEM_FDNCOD = 10;   // interior foundation wall insulation
inline constexpr int32_t QEM_HDRCOD = 11;   // basement floor header
inline constexpr int32_t QEM_FLRCOD = 12;   // exposed floor
inline constexpr int32_t QEM_EXTRSI = 15;   // exterior foundation wall insulation
inline constexpr int32_t QEM_CALC = 27;     // the calculation run of the working house
inline constexpr int32_t QEM_GEODEF = 32;   // geometry details to defaults
inline constexpr int32_t QEM_LODCHK = 33;   // loaded house generated from a model?
inline constexpr int32_t QEM_STOREY = 37;   // main-selector change check
inline constexpr int32_t QEM_OUTDIM = 98;   // walkout dimensions to defaults
inline constexpr int32_t QEM_DEFHSE = 99;   // fills the model with the default house

// QEMCHK
inline constexpr int32_t CHK_DOORDF = 1;
inline constexpr int32_t CHK_DOORS = 2;
inline constexpr int32_t CHK_CEILTY = 3;
inline constexpr int32_t CHK_DOORRS = 4;
inline constexpr int32_t CHK_WINSAV = 5;
inline constexpr int32_t CHK_WINCUS = 6;
inline constexpr int32_t CHK_WINRST = 7;
inline constexpr int32_t CHK_TOIMPERIAL = 8;
inline constexpr int32_t CHK_TOMETRIC = 9;
inline constexpr int32_t CHK_GARAGE = 10;
inline constexpr int32_t CHK_CALC = 11;
inline constexpr int32_t CHK_GEODEF = 12;
inline constexpr int32_t CHK_GEOCALC = 13;
inline constexpr int32_t CHK_BSMSTR = 14;
inline constexpr int32_t CHK_WALKOUT = 15;

}  // namespace ovt

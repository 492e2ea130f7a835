// HERSSUM: the rating summary block of the energy results: the annual
// space-heating, ventilation and hot-water energies, the programme's energy
// figures and rating, and, for programme kind 3, the window energy-rating
// test (WINRAT), the ventilation-standard line, the hot-water stand-by check
// (DHWCHK) and the air conditioner's seasonal efficiency check (SEERCHK).
//
// The checks report failures only as report lines. DHWCHK leaves the
// stand-by losses it works out in GenDat(104) and GenDat(105).
#pragma once

#include <cstdint>
#include <string_view>

#include "core/export.h"

namespace ovt {

void HERSSUM(std::string_view mark, bool metric);
void WINRAT(bool metric);
void DHWCHK();
void SEERCHK(int32_t unit);

}  // namespace ovt

OVT_API void HERSSUM(char* mark, int32_t* metric);
OVT_API void WINRAT(int32_t* metric);
OVT_API void DHWCHK();
OVT_API void SEERCHK(int32_t* unit);

// The client's and the mailing province of the house as the quick-entry
// model keeps them (QemOpt 149 and 150, a region of the weather library).
// A province the user has not picked (a number below 1 or past the
// library's regions) stands for the house's own weather region, as the
// Project ID page shows it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/records/fields.h"

namespace ovt {

inline constexpr std::size_t kClientProvinceWord = 149, kMailingProvinceWord = 150;
inline constexpr int32_t kProvinceNotPicked = 0;

// The region the province word stands for; 0 without a weather library.
int32_t provinceRegion(std::size_t word);

// The province as a report prints it, in the report's language: the name
// of its region in the interactive program, where the province is always a
// region; elsewhere the house's own text of it.
const Chars<20>& provinceName(std::size_t word, const Chars<20>& text, bool french);

// A province the user has not picked takes the name of the house's region,
// so that the house, saved and read again, keeps that region.
void followHouseRegion();

}  // namespace ovt

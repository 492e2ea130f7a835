// The component types that number the house's element tables (the first
// index of NTRIES, ARNET, ARENT, SectCod and the tables like them).
#pragma once

#include <cstdint>

namespace ovt {

inline constexpr int32_t kCeilings = 1;
inline constexpr int32_t kMainWalls = 2;
inline constexpr int32_t kDoors = 3;
inline constexpr int32_t kExposedFloors = 4;
inline constexpr int32_t kCrawlSpaceWalls = 5;
inline constexpr int32_t kFoundationWalls = 10;
inline constexpr int32_t kPonyWalls = 15;
// Windows are listed by orientation, in the eight types that follow 17.
inline constexpr int32_t kWindowGroups = 8;

}  // namespace ovt

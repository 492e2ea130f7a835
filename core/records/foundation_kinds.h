// Foundation kinds iFndatn(i, 1) of BSMT96; 1 or less is no foundation.
#pragma once

namespace ovt {

inline constexpr int kBasement = 2;
inline constexpr int kSlabOnGrade = 3;
inline constexpr int kClosedCrawlSpace = 4;
inline constexpr int kVentedCrawlSpace = 5;
inline constexpr int kOpenCrawlSpace = 6;
inline constexpr int kWalkoutBasement = 7;

inline bool isBasement(int kind) { return kind == kBasement || kind == kWalkoutBasement; }
inline bool isEnclosedCrawlSpace(int kind) { return kind == kClosedCrawlSpace || kind == kVentedCrawlSpace; }

}  // namespace ovt

// The corner-correction table of the below-grade heat-loss correlation:
// coefficient m = 1..19 of column col = 1..16 is kCornerCorrection[m-1][col-1].
// Corner column c = 1..8 takes column 2c - 1 as its steady factor and 2c as
// its varying factor. The table is data: data/params/corner-correction.csv,
// written as a source at build time (tools/params/make_corner_table).
#pragma once

namespace ovt {

inline constexpr int kCornerTerms = 19;
inline constexpr int kCornerTableColumns = 16;
inline constexpr int kCornerColumns = 8;

extern const float kCornerCorrection[kCornerTerms][kCornerTableColumns];

}  // namespace ovt

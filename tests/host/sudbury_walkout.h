// A front walkout basement at Sudbury, 1980, of the standard library, as
// quick-entry lines: the house, then the walkout's shape as its dialog
// takes it (without pony walls or slab, L3 4 m, L4 3 m, H 2.6 m, d1 to d5
// 2, 0.9, 0.9, 2 and 0 m), to which its plan is added.
#pragma once

namespace ovt::testing {

inline constexpr const char* kSudburyWalkout =
    "Library = \"LVSTD.SLB\"\nQemOpt(36) = 61\nQemOpt(2) = 1980\nQemOpt(3) = 1\nQemOpt(161) = 0\nQemOpt(7) = 3\n";
inline constexpr const char* kSudburyWalkoutShape =
    "QemOpt(81) = 1\nQemOpt(82) = 1\nQemRel(232) = 4\nQemRel(233) = 3\nQemRel(234) = 2.6\nQemRel(235) = 2\n"
    "QemRel(236) = 0.9\nQemRel(237) = 0.9\nQemRel(238) = 2\nQemRel(239) = 0\n";

}  // namespace ovt::testing

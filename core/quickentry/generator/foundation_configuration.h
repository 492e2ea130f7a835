// The foundation configuration of the quick-entry foundation: the number of
// the PARAM8.DAT parameter set that stands for the model's wall and slab
// insulation choices, and the length over which interior and exterior wall
// insulation overlap. Combinations no set covers take a neighbouring set;
// a fixed note in the diagnostics explains each such substitution.
#pragma once

#include <cstdint>

namespace ovt::generator {

inline constexpr int32_t kWallsAndFloor = 1;  // basement and walkout walls with their floor
inline constexpr int32_t kFloorOnly = 2;      // slab on grade, crawl-space floor

// Where the basement walls carry insulation (LVUTIL operation 1).
enum WallInsulation : int32_t {
    kNoWallInsulation = 0,
    kInteriorOnly = 1,
    kExteriorOnly = 2,
    kInteriorAndExterior = 3,
};

// The configuration of the model's choices for a known wall insulation
// placement. overlap: in, the starting length (the depth below grade in mode
// 1, 0 in mode 2); out, the overlap. Any other mode changes nothing.
void foundationConfiguration(int32_t mode, int32_t placement, int32_t& config, float& overlap);

// The same with the placement asked of LVUTIL.
void FdnConfig(const int32_t& mode, int32_t& config, float& overlap);

}  // namespace ovt::generator

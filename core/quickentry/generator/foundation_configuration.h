// The foundation configuration of the quick-entry foundation: the number of
// the PARAM8.DAT parameter set that stands for the model's wall and slab
// insulation choices, and the length over which interior and exterior wall
// insulation overlap. Combinations no set covers take a neighbouring set:
// those the pages offer the one the table of nearest configurations names,
// others the one a fixed note in the diagnostics explains.
#pragma once

#include <cstdint>

#include "core/quickentry/generator/build_run.h"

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

// Whether a calculation's substitution is shown to the user or only logged:
// a generation shows it once, in its full build, not in the check that runs
// before it.
enum class Substitution { Shown, Logged };

inline Substitution substitutionOf(int32_t generationMode) {
    return generationMode == kFullBuild ? Substitution::Shown : Substitution::Logged;
}

// The same with the placement asked of LVUTIL, for the model's choices as
// the calculation takes them.
void FdnConfig(const int32_t& mode, int32_t& config, float& overlap,
               Substitution substitution = Substitution::Logged);

}  // namespace ovt::generator

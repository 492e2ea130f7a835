// The basement editors' rules that need no window: where the walls carry
// insulation, which slab coverage list fits the wall coverages, and which
// combinations of wall coverages are refused. The page and the library
// dialog form differ in some rows of both tables.
#pragma once

namespace ovt::lumiva {

enum class BasementForm { Page, LibraryDialog };

// Structure types: concrete walls and slab, wood walls on a concrete slab,
// wood walls and floor.
inline constexpr int kConcrete = 0, kWoodOnConcrete = 1, kWoodFloor = 2;

// Wall rows a change came from (the rule keeps that row's coverage).
inline constexpr int kNoRow = 0, kInteriorRow = 1, kExteriorRow = 3;

// P: 0 no wall insulation, 1 interior only, 2 exterior only, 3 both. The
// interior counts with a coverage above 0 and insulation other than item 2
// (none), the exterior with a coverage above 0 and insulation other than
// item 1 (none).
int insulationPlacement(int interiorCoverage, int interiorInsulation, int exteriorCoverage, int exteriorInsulation);

struct SlabRuleState {
    bool concrete = true;        // decided by the first structure button
    bool woodFloor = false;
    int placement = 0;           // P
    int interior = 0;            // I, changed by the rule
    int exterior = 0;            // E, changed by the rule
    int slabIndex = 0;           // changed by the rule
    bool exteriorComposite = false;  // E is left alone while it holds
    int lastRow = kNoRow;
};

struct SlabRuleResult {
    int list = 0;                  // the slab coverage list to show; 0: unchanged
    bool disableSlabRow = false;   // wood floor without wall insulation
};

// Applies the slab coverage rule of the form to the state.
SlabRuleResult applySlabRule(BasementForm form, SlabRuleState& s);

enum class CoverageAnswer { Accept, Restore, First };

// A new interior coverage I (exterior coverage E standing), or a new
// exterior coverage E (interior coverage I standing); exteriorInsulation is
// the exterior insulation index (-1: none selected).
CoverageAnswer interiorCoverageAnswer(bool concrete, int I, int E, int exteriorInsulation);
CoverageAnswer exteriorCoverageAnswer(BasementForm form, bool concrete, bool woodFloor, int I, int E);

}  // namespace ovt::lumiva

// The basement page's rules that need no window: where the walls carry
// insulation, which slab coverage list fits the wall coverages, and which
// combinations of wall coverages are refused. The page and the library
// dialog form differ in some rows of both tables. Inline, so that Lumiva's
// editors and the core's judgement of a described house run the one table.
//
// Coverages and insulations are the page's combo indices: the model's
// choice less 1 (QemOpt(21), QemOpt(73): 0 none, 1 full height, 2 part
// height, 3 above grade inside or below grade only outside).
#pragma once

namespace ovt::qem::basement {

enum class BasementForm { Page, LibraryDialog };

// Structure types: concrete walls and slab, wood walls on a concrete slab,
// wood walls and floor.
inline constexpr int kConcrete = 0, kWoodOnConcrete = 1, kWoodFloor = 2;

// Wall rows a change came from (the rule keeps that row's coverage).
inline constexpr int kNoRow = 0, kInteriorRow = 1, kExteriorRow = 3;

// The slab coverage lists: each offers the coverages that go with one
// arrangement of wall insulation.
inline constexpr int kAllCoverages = 27, kWoodFloorCoverages = 28, kPartCoverages = 631, kFullBothCoverages = 639,
                     kPartInteriorCoverages = 640, kUninsulatedOnly = 641, kBelowGradeCoverages = 643;

// P: 0 no wall insulation, 1 interior only, 2 exterior only, 3 both. The
// interior counts with a coverage above 0 and insulation other than item 2
// (none), the exterior with a coverage above 0 and insulation other than
// item 1 (none).
inline int insulationPlacement(int interiorCoverage, int interiorInsulation, int exteriorCoverage,
                               int exteriorInsulation) {
    const bool interior = interiorCoverage > 0 && interiorInsulation != 2;
    const bool exterior = exteriorCoverage > 0 && exteriorInsulation != 1;
    return (interior ? 1 : 0) + (exterior ? 2 : 0);
}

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

namespace detail {

inline void clamp(int& index, int last) {
    if (index < 0 || index > last) index = 0;
}

inline SlabRuleResult show(int list, SlabRuleState& s, int last) {
    if (last < 0) s.slabIndex = 0;
    else clamp(s.slabIndex, last);
    return {list, false};
}

inline SlabRuleResult concreteRule(BasementForm form, SlabRuleState& s) {
    const bool dialog = form == BasementForm::LibraryDialog;
    int& I = s.interior;
    int& E = s.exterior;
    switch (s.placement) {
        case 1:
            if (dialog) {
                if (I == 1) return show(kFullBothCoverages, s, 2);
                if (I == 2) return show(kPartInteriorCoverages, s, 1);
            } else if (I == 1 || I == 2) {
                return show(kAllCoverages, s, 4);
            }
            if (I == 3) return show(kUninsulatedOnly, s, -1);
            return {};
        case 2:
            if (dialog) {
                if (!s.exteriorComposite && E != 1 && E != 2) E = 1;
                if (E == 1) return show(kFullBothCoverages, s, 2);
                if (E == 2) return show(kPartInteriorCoverages, s, 1);
                return {};
            }
            if (!s.exteriorComposite && (E <= 0 || E > 3)) E = 1;
            if (E == 1 || E == 2) return show(kAllCoverages, s, 4);
            if (E == 3) return show(kBelowGradeCoverages, s, -1);
            return {};
        case 3:
            if (I == 1) {
                if (!s.exteriorComposite && (E < 0 || E > 3)) E = 0;
                if (E == 1) return show(kFullBothCoverages, s, 2);
                if (E == 2) return show(kPartCoverages, s, 3);
                if (E == 3) return show(kPartInteriorCoverages, s, 1);
                return {};
            }
            if (I == 2) {
                if (!s.exteriorComposite && E != 1 && E != 3) E = 1;
                return show(kPartInteriorCoverages, s, 1);
            }
            if (I == 3) {
                if (!s.exteriorComposite) E = 3;
                return show(kUninsulatedOnly, s, -1);
            }
            return {};
        default: return {};
    }
}

inline SlabRuleResult woodRule(BasementForm form, SlabRuleState& s) {
    const bool dialog = form == BasementForm::LibraryDialog;
    int& I = s.interior;
    int& E = s.exterior;
    switch (s.placement) {
        case 0:
            if (s.lastRow != kInteriorRow) I = 0;
            if (s.lastRow != kExteriorRow) E = 0;
            if (s.woodFloor) {
                s.slabIndex = 0;
                return {0, true};
            }
            return {};
        case 1:
            if (I <= 0 || I > 2) I = 1;
            if (s.woodFloor) return I == 1 ? show(kWoodFloorCoverages, s, 2) : show(kUninsulatedOnly, s, -1);
            E = 0;
            if (dialog && I == 2) return show(kPartInteriorCoverages, s, 1);
            return show(kAllCoverages, s, 4);
        case 2:
            if (s.woodFloor) {
                if (!s.exteriorComposite && E != 1 && E != 3) E = 1;
                return show(kUninsulatedOnly, s, -1);
            }
            if (!s.exteriorComposite && E != 1 && E != 2) E = 1;
            return dialog ? show(kPartInteriorCoverages, s, 1) : show(kAllCoverages, s, 4);
        default: return {};
    }
}

}  // namespace detail

// Applies the slab coverage rule of the form to the state.
inline SlabRuleResult applySlabRule(BasementForm form, SlabRuleState& s) {
    return s.concrete ? detail::concreteRule(form, s) : detail::woodRule(form, s);
}

enum class CoverageAnswer { Accept, Restore, First };

// A new interior coverage I (exterior coverage E standing), or a new
// exterior coverage E (interior coverage I standing); exteriorInsulation is
// the exterior insulation index (-1: none selected).
inline CoverageAnswer interiorCoverageAnswer(bool concrete, int I, int E, int exteriorInsulation) {
    if (!concrete) {
        if (I > 0 && E > 0) return CoverageAnswer::First;
        if (E <= 0 && (I < 0 || I > 2)) return CoverageAnswer::Restore;
        return CoverageAnswer::Accept;
    }
    const bool exteriorInsulated = exteriorInsulation != 1 && exteriorInsulation != -1;
    if (E != 0 && exteriorInsulated && ((I == 2 && E == 2) || (I == 3 && E != 3))) return CoverageAnswer::Restore;
    return CoverageAnswer::Accept;
}

inline CoverageAnswer exteriorCoverageAnswer(BasementForm form, bool concrete, bool woodFloor, int I, int E) {
    if (!concrete) {
        if (I > 0 && E > 0) return CoverageAnswer::First;
        if (I <= 0) {
            const bool refused = woodFloor ? (E != 0 && E != 1 && E != 3) : (E < 0 || E > 2);
            if (refused) return CoverageAnswer::Restore;
        }
        return CoverageAnswer::Accept;
    }
    const int highest = form == BasementForm::LibraryDialog ? 2 : 3;
    if ((I == 2 && E != 0 && E != 1 && E != 3) || (I == 3 && E != 0 && E != 3) || (I <= 0 && (E < 0 || E > highest)))
        return CoverageAnswer::Restore;
    return CoverageAnswer::Accept;
}

}  // namespace ovt::qem::basement

// The basement editors' slab coverage rule and coverage refusals, as
// tables over the structure, the placement and the wall coverages, for the
// page and for the library dialog form where they differ.
#include <gtest/gtest.h>

#include "app/lumiva/foundation/basement_rules.h"

namespace ovt::lumiva {
namespace {

// The two forms share one rule function and differ just in rows that name them, so every table row
// and every exterior refusal below has to say which form it is for.
constexpr auto kPage = BasementForm::Page;
constexpr auto kForm = BasementForm::LibraryDialog;

// Arguments come as interior coverage, interior insulation, exterior coverage, exterior
// insulation. A side counts when its coverage is above 0 and its insulation is not that side's
// none item; interior adds 1 and exterior adds 2. Item 0 counts as insulation: exterior coverage 2
// with item 0 gives 2, and both sides insulated give 3.
TEST(BasementRules, PlacementCountsASideWithCoverageAndInsulation) {
    EXPECT_EQ(insulationPlacement(0, 4, 0, 3), 0);
    EXPECT_EQ(insulationPlacement(1, 2, 0, 3), 0);  // interior item 2 is none
    EXPECT_EQ(insulationPlacement(1, 3, 1, 1), 1);  // exterior item 1 is none
    EXPECT_EQ(insulationPlacement(0, 3, 2, 0), 2);
    EXPECT_EQ(insulationPlacement(2, 0, 3, 5), 3);
}

TEST(BasementRules, SlabCoverageListAndIndexByStructureAndWallCoverages) {
    struct Case {
        BasementForm form;
        bool concrete, woodFloor;
        int P, I, E, slab;
        // When set, an exterior coverage the rule would otherwise change is left alone: with
        // concrete walls, placement 3 and both coverages 2, the exterior goes to 1 without the
        // flag and stays 2 with it.
        bool exteriorComposite;
        // Decides which side survives when placement 0 meets two coverages that cannot stand
        // together. Wood walls with interior 2 and exterior 1 end as 2 and 0 after the interior
        // row, but as 0 and 1 after the exterior row.
        int lastRow;
        // Expected outcome: the id of the slab coverage list, then the indices after the rule. The
        // slab index is a position in that list, so a slab that no longer fits falls back to 0:
        // concrete, placement 1, interior 2 turns slab 6 into 0 in list 27, while interior 1 keeps
        // slab 3 there.
        int list, slabAfter, IAfter, EAfter;
        bool disable;
    };
    const Case cases[] = {
        // Concrete walls, page.
        {kPage, true, false, 0, 0, 0, 3, false, kNoRow, 0, 3, 0, 0, false},
        {kPage, true, false, 1, 1, 0, 3, false, kNoRow, 27, 3, 1, 0, false},
        {kPage, true, false, 1, 2, 0, 6, false, kNoRow, 27, 0, 2, 0, false},
        {kPage, true, false, 1, 3, 0, 2, false, kNoRow, 641, 0, 3, 0, false},
        {kPage, true, false, 2, 0, 2, 4, false, kNoRow, 27, 4, 0, 2, false},
        {kPage, true, false, 2, 0, 3, 2, false, kNoRow, 643, 0, 0, 3, false},
        {kPage, true, false, 2, 0, 5, 2, false, kNoRow, 27, 2, 0, 1, false},
        {kPage, true, false, 3, 1, 1, 3, false, kNoRow, 639, 0, 1, 1, false},
        {kPage, true, false, 3, 1, 2, 3, false, kNoRow, 631, 3, 1, 2, false},
        {kPage, true, false, 3, 1, 3, 1, false, kNoRow, 640, 1, 1, 3, false},
        {kPage, true, false, 3, 2, 2, 1, false, kNoRow, 640, 1, 2, 1, false},
        {kPage, true, false, 3, 2, 2, 1, true, kNoRow, 640, 1, 2, 2, false},  // exterior composite kept
        {kPage, true, false, 3, 3, 1, 1, false, kNoRow, 641, 0, 3, 3, false},
        {kPage, true, false, 3, 3, 3, 1, false, kNoRow, 641, 0, 3, 3, false},
        // Wood walls on a concrete slab.
        {kPage, false, false, 0, 2, 1, 2, false, kInteriorRow, 0, 2, 2, 0, false},
        {kPage, false, false, 0, 2, 1, 2, false, kExteriorRow, 0, 2, 0, 1, false},
        {kPage, false, false, 1, 3, 2, 4, false, kNoRow, 27, 4, 1, 0, false},
        {kPage, false, false, 2, 0, 3, 1, false, kNoRow, 27, 1, 0, 1, false},
        {kPage, false, false, 3, 1, 1, 2, false, kNoRow, 0, 2, 1, 1, false},
        // Wood walls and floor.
        {kPage, false, true, 0, 1, 1, 2, false, kNoRow, 0, 0, 0, 0, true},
        {kPage, false, true, 1, 1, 0, 2, false, kNoRow, 28, 2, 1, 0, false},
        {kPage, false, true, 1, 2, 0, 2, false, kNoRow, 641, 0, 2, 0, false},
        {kPage, false, true, 2, 0, 2, 1, false, kNoRow, 641, 0, 0, 1, false},
        {kPage, false, true, 2, 0, 2, 1, true, kNoRow, 641, 0, 0, 2, false},
        // The library dialog form's own rows.
        {kForm, true, false, 0, 0, 0, 3, false, kNoRow, 0, 3, 0, 0, false},
        {kForm, true, false, 1, 1, 0, 3, false, kNoRow, 639, 0, 1, 0, false},
        {kForm, true, false, 1, 2, 0, 1, false, kNoRow, 640, 1, 2, 0, false},
        {kForm, true, false, 2, 0, 3, 2, false, kNoRow, 639, 2, 0, 1, false},
        {kForm, true, false, 2, 0, 2, 2, false, kNoRow, 640, 0, 0, 2, false},
        {kForm, false, false, 1, 1, 1, 4, false, kNoRow, 27, 4, 1, 0, false},
        {kForm, false, false, 1, 2, 0, 4, false, kNoRow, 640, 0, 2, 0, false},
        {kForm, false, false, 2, 0, 3, 1, false, kNoRow, 640, 1, 0, 1, false},
        {kForm, true, false, 3, 1, 2, 3, false, kNoRow, 631, 3, 1, 2, false},  // as the page
    };
    // Each row starts from a fresh state, because the rule changes the state it is given.
    for (const Case& c : cases) {
        SlabRuleState s;
        s.concrete = c.concrete;
        s.woodFloor = c.woodFloor;
        s.placement = c.P;
        s.interior = c.I;
        s.exterior = c.E;
        s.slabIndex = c.slab;
        s.exteriorComposite = c.exteriorComposite;
        s.lastRow = c.lastRow;
        // The result carries the list and the disable flag, while the corrected slab, interior and
        // exterior indices come back in s. The checks below therefore read from both.
        const SlabRuleResult r = applySlabRule(c.form, s);
        // The label is built from the row and not from s, whose coverages may already have been
        // rewritten by the call.
        const std::string where = std::string(c.form == kPage ? "page" : "form") + (c.concrete ? " concrete" : " wood") +
                                  (c.woodFloor ? " floor" : "") + " P" + std::to_string(c.P) + " I" +
                                  std::to_string(c.I) + " E" + std::to_string(c.E);
        EXPECT_EQ(r.list, c.list) << where;
        EXPECT_EQ(s.slabIndex, c.slabAfter) << where;
        EXPECT_EQ(s.interior, c.IAfter) << where;
        EXPECT_EQ(s.exterior, c.EAfter) << where;
        EXPECT_EQ(r.disableSlabRow, c.disable) << where;
    }
}

TEST(BasementRules, RefusedCoverageCombinations) {
    using A = CoverageAnswer;
    // Interior coverage to I, with E and the exterior insulation standing.
    EXPECT_EQ(interiorCoverageAnswer(false, 1, 1, 3), A::First);
    // With the leading flag false, interior 3 is put back even though no exterior coverage stands,
    // whereas interior 2 is taken.
    EXPECT_EQ(interiorCoverageAnswer(false, 3, 0, 1), A::Restore);
    EXPECT_EQ(interiorCoverageAnswer(false, 2, 0, 1), A::Accept);
    // These three calls share the coverages and differ in the exterior insulation alone: item 3
    // makes the pair 2 and 2 conflict, while 1 and -1 leave nothing for the interior to conflict
    // with.
    EXPECT_EQ(interiorCoverageAnswer(true, 2, 2, 3), A::Restore);
    EXPECT_EQ(interiorCoverageAnswer(true, 2, 2, 1), A::Accept);   // exterior insulation none
    EXPECT_EQ(interiorCoverageAnswer(true, 2, 2, -1), A::Accept);  // nothing selected
    EXPECT_EQ(interiorCoverageAnswer(true, 3, 1, 4), A::Restore);
    EXPECT_EQ(interiorCoverageAnswer(true, 3, 3, 4), A::Accept);
    EXPECT_EQ(interiorCoverageAnswer(true, 1, 2, 4), A::Accept);
    // Exterior coverage to E, with I standing.
    EXPECT_EQ(exteriorCoverageAnswer(kPage, false, false, 1, 1), A::First);
    // The second flag swaps which exterior coverage is refused: with it set, 2 is restored and 3
    // accepted; without it, 3 is restored and 2 accepted.
    EXPECT_EQ(exteriorCoverageAnswer(kPage, false, true, 0, 2), A::Restore);
    EXPECT_EQ(exteriorCoverageAnswer(kPage, false, true, 0, 3), A::Accept);
    EXPECT_EQ(exteriorCoverageAnswer(kPage, false, false, 0, 3), A::Restore);
    EXPECT_EQ(exteriorCoverageAnswer(kPage, false, false, 0, 2), A::Accept);
    // An interior coverage of 3 or 2 accepts exterior 3 here and puts back the smaller choice
    // tried against it, 1 or 2 respectively.
    EXPECT_EQ(exteriorCoverageAnswer(kPage, true, false, 3, 1), A::Restore);
    EXPECT_EQ(exteriorCoverageAnswer(kPage, true, false, 3, 3), A::Accept);
    EXPECT_EQ(exteriorCoverageAnswer(kPage, true, false, 2, 2), A::Restore);
    EXPECT_EQ(exteriorCoverageAnswer(kPage, true, false, 2, 3), A::Accept);
    EXPECT_EQ(exteriorCoverageAnswer(kPage, true, false, 0, 3), A::Accept);
    // Same arguments as the page call above, opposite answer: the form puts exterior 3 back when
    // the interior is 0, and takes 2.
    EXPECT_EQ(exteriorCoverageAnswer(kForm, true, false, 0, 3), A::Restore);
    EXPECT_EQ(exteriorCoverageAnswer(kForm, true, false, 0, 2), A::Accept);
}

}  // namespace
}  // namespace ovt::lumiva

// The measure flags: which conservation measures differ between the images.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "case_memory_fixture.h"
#include "core/cases/memtran.h"
#include "core/records/device.h"

namespace ovt::testing {
namespace {

using Flags = std::vector<int32_t>;
using MeasureFlagsTest = CaseMemoryTest;

// These values go into identicalCases as the foundation type, and the type decides which
// foundation fields are compared. Types 1 to 6 take the basement fields, so 1 and 4 fall inside
// that range and 8 and 10 outside it.
constexpr int32_t kFullBasementType = 1;
constexpr int32_t kWalkoutType = 4;
constexpr int32_t kCrawlSpaceType = 8;
constexpr int32_t kSlabType = 10;

// Returns a reference to the global record, so the captureless lambdas in the tables can write
// straight into the images. The first index of CaseRel, CaseOpt and CaseCod picks the image: 1 for
// the base case, 2 for the upgrade.
EcodatRecord& e() { return ECODAT; }

// One row of a comparison table. The change is stored as a function, not as data, because rows
// write different kinds of field and sometimes several of them, in one image or in both. It must
// not run before identicalCases has made the images alike.
struct Difference {
    const char* what;
    int32_t type;                    // foundation type of the working case
    std::function<void()> change;    // made to the images after they were saved alike
    // Compared as a whole vector with setFlags(), so a flag too many fails a row just as a missing
    // one does, and an empty list demands that no measure is flagged. The tables run with
    // MEMTRAN_FLAGS are compared in the same way.
    Flags expected;                  // after MEMTRAN_FLAGS0
};

// Each row writes a single field of the upgrade image and leaves the base image alone, so the
// resulting flag can be traced to that field. Measure 5 is repeated for three foundation types
// because a field such as O(74) is tried on a basement and O(68) on a slab.
TEST_F(MeasureFlagsTest, OneChangedFieldSetsExactlyItsMeasure) {
    // A row has force only while its new value differs from what identicalCases stored. R(157),
    // for example, is changed to 0, which counts as a difference because the stored wall value is
    // not 0.
    const Difference cases[] = {
        {"ceiling value R(104)", kSlabType, [] { e().CaseRel(2, 104) = 9.0f; }, {2}},
        {"ceiling detail R(141)", kSlabType, [] { e().CaseRel(2, 141) = 9.0f; }, {2}},
        {"ceiling code C(1)", kSlabType, [] { e().CaseCod(2, 1).assign("9999999999"); }, {2}},
        {"sloped ceiling O(111)", kSlabType, [] { e().CaseOpt(2, 111) = 1; }, {3}},
        {"main walls R(157)", kSlabType, [] { e().CaseRel(2, 157) = 0.0f; }, {4}},
        {"main walls O(18)", kSlabType, [] { e().CaseOpt(2, 18) = 1; }, {4}},
        {"foundation O(52)", kSlabType, [] { e().CaseOpt(2, 52) = 1; }, {5}},
        {"slab O(68) (type above 6)", kSlabType, [] { e().CaseOpt(2, 68) = 1; }, {5}},
        {"slab code C(10)", kSlabType, [] { e().CaseCod(2, 10).assign("1234567891"); }, {5}},
        {"slab details R(229)", kSlabType, [] { e().CaseRel(2, 229) = 1.0f; }, {5}},
        {"basement O(74)", kFullBasementType, [] { e().CaseOpt(2, 74) = 1; }, {5}},
        {"basement code C(4)", kFullBasementType, [] { e().CaseCod(2, 4).assign("0000000001"); }, {5}},
        {"basement R(72)", kFullBasementType, [] { e().CaseRel(2, 72) = 1.0f; }, {5}},
        {"crawl space C(8)", kCrawlSpaceType, [] { e().CaseCod(2, 8).assign("0000000001"); }, {5}},
        {"crawl space R(88)", kCrawlSpaceType, [] { e().CaseRel(2, 88) = 1.0f; }, {5}},
        {"exposed floors O(77)", kSlabType, [] { e().CaseOpt(2, 77) = 2; }, {6}},
        {"exposed floors R(73)", kSlabType, [] { e().CaseRel(2, 73) = 1.0f; }, {6}},
        {"air tightness R(5)", kSlabType, [] { e().CaseRel(2, 5) = 1.5f; }, {11}},
        {"air tightness R(82)", kSlabType, [] { e().CaseRel(2, 82) = 1.5f; }, {11}},
        {"air tightness O(58)", kSlabType, [] { e().CaseOpt(2, 58) = 1; }, {11}},
        {"air tightness O(65)", kSlabType, [] { e().CaseOpt(2, 65) = 2; }, {11}},
        {"doors O(41)", kSlabType, [] { e().CaseOpt(2, 41) = 1; }, {12}},
        {"heating R(70)", kSlabType, [] { e().CaseRel(2, 70) = 1.0f; }, {13}},
        {"heating O(49)", kSlabType, [] { e().CaseOpt(2, 49) = 1; }, {13}},
        {"hot water O(13)", kSlabType, [] { e().CaseOpt(2, 13) = 1; }, {14}},
        {"set points R(10)", kSlabType, [] { e().CaseRel(2, 10) = 20.0f; }, {17}},
        {"basement set point R(8)", kFullBasementType, [] { e().CaseRel(2, 8) = 20.0f; }, {17}},
        {"crawl space set point R(9)", kCrawlSpaceType, [] { e().CaseRel(2, 9) = 20.0f; }, {17}},
    };
    for (const Difference& c : cases) {
        // Has to come first in each pass. The rows share global records, so without a new start
        // the field changed by one row would still differ in the next and add its measure to that
        // row's flags.
        identicalCases(c.type);
        c.change();
        // Both checks are non-fatal and carry the row's name, so one failing row is identified and
        // the rest of the table still runs.
        EXPECT_EQ(runMemtran(MEMTRAN_FLAGS0), 0) << c.what;
        EXPECT_EQ(setFlags(), c.expected) << c.what;
    }
}

// Mostly pairs of rows that make the same change under two conditions, one where the field is
// compared and one where it is not. R(198) shows the pattern: with mark 107 set in both images its
// change gives no flag, with the mark in one image it gives measure 5. When a rule changes, both
// rows of its pair need a look.
TEST_F(MeasureFlagsTest, ExceptionsAndBranchesOfTheComparisons) {
    // The last two rows fix the limit for reals: 0 against 0.01 still counts as equal, 0 against
    // 0.0101 sets measure 14. The rows with ECMflags(15) and ECMflags(16) expect an empty list
    // although the user set the flag, because with no ventilation or no cooling in either case the
    // measure is dropped even then.
    const Difference cases[] = {
        // A detail range is not compared when its value was entered in both cases.
        {"R(198) with 107 entered in both", kFullBasementType,
         [] { e().CaseRel(2, 198) = 1.0f; e().CaseRelFlg(1, 107) = 1; e().CaseRelFlg(2, 107) = 1; }, {}},
        {"R(198) with 107 entered in one", kFullBasementType,
         [] { e().CaseRel(2, 198) = 1.0f; e().CaseRelFlg(2, 107) = 1; }, {5}},
        {"R(222) with 71 entered in both", kSlabType,
         [] { e().CaseRel(2, 222) = 1.0f; e().CaseRelFlg(1, 71) = 1; e().CaseRelFlg(2, 71) = 1; }, {}},
        {"R(160) with 73 entered in both", kSlabType,
         [] { e().CaseRel(2, 160) = 1.0f; e().CaseRelFlg(1, 73) = 1; e().CaseRelFlg(2, 73) = 1; }, {}},
        // Foundation types: basement fields count only for types 1 to 6.
        {"O(21) of a slab", kSlabType, [] { e().CaseOpt(2, 21) = 1; }, {}},
        {"O(21) of a basement", kFullBasementType, [] { e().CaseOpt(2, 21) = 1; }, {5}},
        {"O(53) of a basement", kFullBasementType, [] { e().CaseOpt(2, 53) = 1; }, {}},
        {"C(8) of a basement", kFullBasementType, [] { e().CaseCod(2, 8).assign("0000000001"); }, {}},
        // The second foundation wall counts when its choice (83, or 81 for a walkout) is 2.
        {"O(75) without a second wall", kFullBasementType, [] { e().CaseOpt(2, 75) = 1; }, {}},
        {"O(75) with a second wall", kFullBasementType, [] { QEM001.QemOpt(83) = 2; e().CaseOpt(2, 75) = 1; }, {5}},
        {"C(11) of a walkout with its wall", kWalkoutType, [] { QEM001.QemOpt(81) = 2; e().CaseCod(2, 11).assign("0000000001"); }, {5}},
        {"C(11) of a walkout by the basement's choice", kWalkoutType, [] { QEM001.QemOpt(83) = 2; e().CaseCod(2, 11).assign("0000000001"); }, {}},
        // The covering code C(27) is not compared when both coverings are 1 or 5.
        {"C(27) with coverings 5", kFullBasementType,
         [] { e().CaseOpt(1, 54) = 5; e().CaseOpt(2, 54) = 5; e().CaseCod(2, 27).assign("0000000001"); }, {}},
        {"C(27) with coverings 2", kFullBasementType,
         [] { e().CaseOpt(1, 54) = 2; e().CaseOpt(2, 54) = 2; e().CaseCod(2, 27).assign("0000000001"); }, {5}},
        // Exposed floors: R(73) and C(28) need a floor in one of the cases.
        {"C(28) with 77 = 1 in both", kSlabType, [] { e().CaseOpt(1, 77) = 1; e().CaseOpt(2, 77) = 1; e().CaseCod(2, 28).assign("0000000001"); }, {}},
        // Doors: details entered in both, one or neither case.
        {"door details in both, R(76)", kSlabType,
         [] { e().CaseOptFlg(1, 2) = 1; e().CaseOptFlg(2, 2) = 1; e().CaseRel(2, 76) = 1.0f; }, {12}},
        {"door details in both, O(41) ignored", kSlabType,
         [] { e().CaseOptFlg(1, 2) = 1; e().CaseOptFlg(2, 2) = 1; e().CaseOpt(2, 41) = 1; }, {}},
        {"door details in both, R(118) of user doors", kSlabType,
         [] { e().CaseOptFlg(1, 2) = 1; e().CaseOptFlg(2, 2) = 1; e().CaseOpt(1, 90) = 8; e().CaseOpt(2, 90) = 8; e().CaseRel(2, 118) = 1.0f; }, {12}},
        {"door details in both, R(118) of library doors", kSlabType,
         [] { e().CaseOptFlg(1, 2) = 1; e().CaseOptFlg(2, 2) = 1; e().CaseRel(2, 118) = 1.0f; }, {}},
        {"door details in one", kSlabType, [] { e().CaseOptFlg(2, 2) = 1; }, {12}},
        {"no door details, R(116) of a user door", kSlabType,
         [] { e().CaseOpt(1, 41) = 8; e().CaseOpt(2, 41) = 8; e().CaseRel(2, 116) = 1.0f; }, {12}},
        {"no door details, R(76) ignored", kSlabType, [] { e().CaseRel(2, 76) = 1.0f; }, {}},
        // Ventilation kinds.
        {"ventilation none in both, user flag", kSlabType, [] { QEM001.ECMflags(15) = 1; }, {}},
        {"ventilation kinds differ", kSlabType, [] { e().CaseOpt(2, 14) = 3; }, {15}},
        {"ventilation kind 9 counts as none", kSlabType, [] { e().CaseOpt(1, 14) = 9; e().CaseOpt(2, 14) = 1; }, {}},
        {"ventilation 3, R(103)", kSlabType, [] { e().CaseOpt(1, 14) = 3; e().CaseOpt(2, 14) = 3; e().CaseRel(2, 103) = 1.0f; }, {15}},
        {"ventilation 3, R(17) ignored", kSlabType, [] { e().CaseOpt(1, 14) = 3; e().CaseOpt(2, 14) = 3; e().CaseRel(2, 17) = 1.0f; }, {}},
        {"ventilation 2, R(17)", kSlabType, [] { e().CaseOpt(1, 14) = 2; e().CaseOpt(2, 14) = 2; e().CaseRel(2, 17) = 1.0f; }, {15}},
        {"ventilation 2, rates entered in one", kSlabType,
         [] { e().CaseOpt(1, 14) = 2; e().CaseOpt(2, 14) = 2; e().CaseOpt(1, 101) = 1; }, {15}},
        {"ventilation 2, rates entered in both, R(110)", kSlabType,
         [] { e().CaseOpt(1, 14) = 2; e().CaseOpt(2, 14) = 2; e().CaseOpt(1, 101) = 1; e().CaseOpt(2, 101) = 1; e().CaseRel(2, 110) = 1.0f; }, {15}},
        {"ventilation 2, rates not entered, R(110) ignored", kSlabType,
         [] { e().CaseOpt(1, 14) = 2; e().CaseOpt(2, 14) = 2; e().CaseRel(2, 110) = 1.0f; }, {}},
        {"ventilation 5, second rates R(115)", kSlabType,
         [] { e().CaseOpt(1, 14) = 5; e().CaseOpt(2, 14) = 5; e().CaseOpt(1, 102) = 1; e().CaseOpt(2, 102) = 1; e().CaseRel(2, 115) = 1.0f; }, {15}},
        {"ventilation 2, second rates R(115) ignored", kSlabType,
         [] { e().CaseOpt(1, 14) = 2; e().CaseOpt(2, 14) = 2; e().CaseOpt(1, 102) = 1; e().CaseOpt(2, 102) = 1; e().CaseRel(2, 115) = 1.0f; }, {}},
        // Cooling.
        {"cooling in the upgrade only", kSlabType, [] { e().CaseOpt(2, 38) = 1; }, {16}},
        {"no cooling in either, user flag", kSlabType, [] { QEM001.ECMflags(16) = 1; e().CaseRel(2, 19) = 1.0f; }, {}},
        {"cooling in both, R(19)", kSlabType, [] { e().CaseOpt(1, 38) = 2; e().CaseOpt(2, 38) = 2; e().CaseRel(2, 19) = 1.0f; }, {16}},
        {"cooling kind 0 counts as none", kSlabType, [] { e().CaseOpt(1, 38) = 0; }, {}},
        // Set points: the cooling set points count when both cases are cooled.
        {"O(30) of an uncooled basement", kFullBasementType, [] { e().CaseOpt(2, 30) = 1; }, {}},
        {"O(30) of a cooled basement", kFullBasementType,
         [] { e().CaseOpt(1, 38) = 1; e().CaseOpt(2, 38) = 1; e().CaseOpt(2, 30) = 1; }, {17}},
        {"O(31) 3 against 2 counts as equal", kFullBasementType, [] { e().CaseOpt(1, 31) = 2; e().CaseOpt(2, 31) = 3; }, {}},
        // Reals at the equality limit.
        {"R(12) 0.01 apart", kSlabType, [] { e().CaseRel(1, 12) = 0.0f; e().CaseRel(2, 12) = 0.01f; }, {}},
        {"R(12) 0.0101 apart", kSlabType, [] { e().CaseRel(1, 12) = 0.0f; e().CaseRel(2, 12) = 0.0101f; }, {14}},
        // User flags are kept by operation 5, cleared by operation 6.
    };
    for (const Difference& c : cases) {
        // The rows also rely on this call to put back QemOpt and the user flags. The walkout row
        // that sets choice 83 expects no flag, which holds only if the choice 81 = 2 from the row
        // before it is gone.
        identicalCases(c.type);
        c.change();
        // Operation 5 is needed here because it keeps user flags. With MEMTRAN_FLAGS0 the flags 15
        // and 16 set by two rows would be cleared anyway, and their empty result would say nothing
        // about the ventilation and cooling rules.
        EXPECT_EQ(runMemtran(MEMTRAN_FLAGS), 0) << c.what;
        EXPECT_EQ(setFlags(), c.expected) << c.what;
    }
}

// Fields of the upgrade sheet's pages that a measure holds with its own:
// each alone keeps the upgrade. A wood system's kind of wood and the fuel
// the page shows count only where either case burns wood.
TEST_F(MeasureFlagsTest, EveryFieldTheUpgradeSheetEditsCounts) {
    // The value that stands for wood both in O(10), the heating, and in O(12), the water heating.
    constexpr int32_t kWood = 5;
    // Where a row needs a condition such as wood heating or fan kind 4, it writes the same value
    // to both images, so the condition itself is no difference and the flag comes from the last
    // assignment alone. The rows for oil equipment leave the condition out and expect the same
    // kind of change to be ignored.
    const Difference cases[] = {
        {"wood kind O(156), wood heating in both", kSlabType,
         [] { e().CaseOpt(1, 10) = e().CaseOpt(2, 10) = kWood; e().CaseOpt(2, 156) = 1; }, {13}},
        {"fuel shown O(158), wood heating in the base", kSlabType,
         [] { e().CaseOpt(1, 10) = kWood; e().CaseOpt(2, 10) = kWood; e().CaseOpt(2, 158) = 4; }, {13}},
        {"wood kind O(156) of an oil furnace", kSlabType, [] { e().CaseOpt(2, 156) = 1; }, {}},
        {"fuel shown O(158) of an oil furnace", kSlabType, [] { e().CaseOpt(2, 158) = 2; }, {}},
        {"wood kind O(157), wood water heating in both", kSlabType,
         [] { e().CaseOpt(1, 12) = e().CaseOpt(2, 12) = kWood; e().CaseOpt(2, 157) = 2; }, {14}},
        {"fuel shown O(159), wood water heating in both", kSlabType,
         [] { e().CaseOpt(1, 12) = e().CaseOpt(2, 12) = kWood; e().CaseOpt(2, 159) = 8; }, {14}},
        {"wood kind O(157) of an oil water heater", kSlabType, [] { e().CaseOpt(2, 157) = 2; }, {}},
        {"co-venting O(78)", kSlabType, [] { e().CaseOpt(2, 78) = 1; }, {13}},
        {"fireplace damper O(138)", kSlabType, [] { e().CaseOpt(2, 138) = 1; }, {11}},
        {"exhaust-only fan, R(103)", kSlabType,
         [] { e().CaseOpt(1, 14) = e().CaseOpt(2, 14) = 4; e().CaseRel(2, 103) = 10.0f; }, {15}},
        {"exhaust-only fan, its rates entered in one", kSlabType,
         [] { e().CaseOpt(1, 14) = e().CaseOpt(2, 14) = 4; e().CaseOpt(2, 102) = 1; }, {15}},
        {"exhaust-only fan, its rates R(115) entered in both", kSlabType,
         [] {
             // The same fan kind goes into both images, because kinds that differ would set
             // measure 15 by themselves.
             e().CaseOpt(1, 14) = e().CaseOpt(2, 14) = 4;
             // Mark 102 must be alike too: the row before this one shows that the mark in one
             // image is already enough for measure 15.
             e().CaseOpt(1, 102) = e().CaseOpt(2, 102) = 1;
             // This leaves the rate as the one remaining difference, so measure 15 proves that
             // R(115) is compared for kind 4.
             e().CaseRel(2, 115) = 1.0f;
         },
         {15}},
        {"exhaust-only fan, R(17) ignored", kSlabType,
         [] { e().CaseOpt(1, 14) = e().CaseOpt(2, 14) = 4; e().CaseRel(2, 17) = 1.0f; }, {}},
        {"heated mark O(29) of an uncooled basement", kFullBasementType, [] { e().CaseOpt(2, 29) = 2; }, {17}},
        {"heated mark O(29) of a crawl space", kCrawlSpaceType, [] { e().CaseOpt(2, 29) = 2; }, {17}},
        {"temperature R(8) of a crawl space", kCrawlSpaceType, [] { e().CaseRel(2, 8) = 13.0f; }, {17}},
        {"heated mark O(29) of a slab", kSlabType, [] { e().CaseOpt(2, 29) = 2; }, {}},
    };
    for (const Difference& c : cases) {
        identicalCases(c.type);
        c.change();
        // Operation 6 clears the user flags first. No row of this table sets one, so what remains
        // comes from the comparison.
        EXPECT_EQ(runMemtran(MEMTRAN_FLAGS0), 0) << c.what;
        EXPECT_EQ(setFlags(), c.expected) << c.what;
    }
}

// The second index of the window tables is the facade, and facades 1 to 4 belong to measures 7 to
// 10: a change in facade 2 gives 8. Measure 31 goes along with any facade flag in these rows. A
// whole-house difference flags all four facades at once, unless the choice in O(19) rules it out.
TEST_F(MeasureFlagsTest, WindowTablesAgainstTheWholeHouseChoice) {
    // O(19) is written to the base image alone, and the row with choice 7 still expects no flags,
    // so a difference in the choice itself is not a measure. The last row shows how a user's
    // choice of facade limits the whole-house difference: O(20) alone gives 7, 8, 9, 10 and 31,
    // but with flag 9 already set the result stays at 9 and 31.
    const Difference cases[] = {
        {"facade 2's table", kSlabType, [] { e().CaseWinOpt(2, 2, 3, 7) = 5; }, {8, 31}},
        {"facade 4's code", kSlabType, [] { e().CaseWinCod(2, 4, 10).assign("210000"); }, {10, 31}},
        {"facade 1's real 0.0101 apart", kSlabType, [] { e().CaseWinRel(2, 1, 4, 1) += 0.0101f; }, {7, 31}},
        {"facade 3's code differs only in #", kSlabType, [] { e().CaseWinCod(2, 3, 1).assign("20000#"); }, {9, 31}},
        {"whole-house code with choice 1", kSlabType,
         [] { e().CaseOpt(1, 19) = 1; e().CaseCod(2, 5).assign("0000000005"); }, {7, 8, 9, 10, 31}},
        {"whole-house code with other choices", kSlabType, [] { e().CaseCod(2, 5).assign("0000000005"); }, {}},
        {"whole-house O(20)", kSlabType, [] { e().CaseOpt(2, 20) = 1; }, {7, 8, 9, 10, 31}},
        {"whole-house choice 7", kSlabType, [] { e().CaseOpt(1, 19) = 7; e().CaseOpt(2, 20) = 1; }, {}},
        {"whole-house R(101)", kSlabType, [] { e().CaseRel(2, 101) = 0.5f; }, {7, 8, 9, 10, 31}},
        {"a user-set facade flag", kSlabType, [] { QEM001.ECMflags(9) = 1; e().CaseOpt(2, 20) = 1; }, {9, 31}},
    };
    for (const Difference& c : cases) {
        identicalCases(c.type);
        c.change();
        // The row with ECMflags(9) depends on operation 5. Operation 6 would clear that flag
        // first, and the O(20) difference would then spread to all four facades.
        EXPECT_EQ(runMemtran(MEMTRAN_FLAGS), 0) << c.what;
        EXPECT_EQ(setFlags(), c.expected) << c.what;
    }
}

// The comparison writes to the images as well as reading them: a '#' in a code is replaced by a
// blank. Code that needs the original characters must take them before MEMTRAN runs. Window codes
// behave differently, as the facade 3 row above still counts a '#' as a difference.
TEST_F(MeasureFlagsTest, CodesDifferingOnlyInHashAreEqualAndBlankedInTheImages) {
    identicalCases(kSlabType);
    // The codes differ in their sixth character alone, '#' in the base image and a blank in the
    // upgrade, so the blanking is all that can make them equal.
    e().CaseCod(1, 2).assign("12345#7890");
    e().CaseCod(2, 2).assign("12345 7890");
    runMemtran(MEMTRAN_FLAGS0);
    EXPECT_EQ(setFlags(), Flags{});
    EXPECT_EQ(e().CaseCod(1, 2).view(), "12345 7890");
    EXPECT_EQ(e().CaseCod(2, 2).view(), "12345 7890");
}

TEST_F(MeasureFlagsTest, UserFlagsStayWithOperation5AndGoWithOperation6) {
    identicalCases(kSlabType);
    // Set after identicalCases and with no field changed, so flag 4 can come from nowhere but the
    // user.
    QEM001.ECMflags(4) = 1;
    runMemtran(MEMTRAN_FLAGS);
    EXPECT_EQ(setFlags(), Flags{4});
    EXPECT_EQ(QEM001.QemOpt(66), 1) << "a flag keeps the upgrade";
    // Runs on the state the first call left, without saving the images again. The operation is
    // thus the one thing that differs between the two results: 5 kept the flag, 6 removes it.
    runMemtran(MEMTRAN_FLAGS0);
    EXPECT_EQ(setFlags(), Flags{});
}

// With no measure left the upgrade is given up, which shows as zeros in entries 66 and 67 of
// QemOpt and of both images. The test above shows the opposite case, where one flag keeps
// QemOpt(66) at 1. The second run checks that the diagnostics setting adds a message box but
// leaves the result unchanged.
TEST_F(MeasureFlagsTest, NoDifferenceEndsTheUpgradeInBothSlots) {
    struct Run { const char* what; int32_t diagnostics; std::size_t boxes; };
    for (const Run& r : {Run{"quiet", 0, 0}, Run{"with diagnostics", 1, 1}}) {
        identicalCases(kSlabType);
        const int32_t diagnostics = DEVICE.IODFLT(42);
        DEVICE.IODFLT(42) = r.diagnostics;
        // The boxes collect over both runs, and the count below is exact, so the list has to start
        // empty each time.
        boxes.clear();
        runMemtran(MEMTRAN_FLAGS0);
        // Put back before the assertions, because a failing ASSERT leaves the test at once and
        // would otherwise leave diagnostics switched on in the global record.
        DEVICE.IODFLT(42) = diagnostics;
        // Fatal on purpose: the next check reads the first box, which must exist.
        ASSERT_EQ(boxes.shown().size(), r.boxes) << r.what;
        if (r.boxes > 0) {
            EXPECT_NE(boxes.shown()[0].text.find("No Flags set == NoUpgrade"), std::string::npos);
        }
        // Three places per entry have to agree, the working choices and the two images. A zero in
        // one of them alone would leave the upgrade half ended.
        for (const int32_t n : {66, 67}) {
            EXPECT_EQ(QEM001.QemOpt(n), 0) << r.what << n;
            EXPECT_EQ(e().CaseOpt(1, n), 0) << r.what << n;
            EXPECT_EQ(e().CaseOpt(2, n), 0) << r.what << n;
        }
    }
}

}  // namespace
}  // namespace ovt::testing

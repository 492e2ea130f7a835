// QEMCHK: door rows, ceiling type against roof types, the window package,
// the unit conversion of the model and its case images, the garage, the
// height defaults, the code strings and the walkout kind.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "core/house/house_snapshot.h"
#include "core/records/rawchr.h"
#include "core/runs/quick_entry/quick_entry_routines.h"
#include "quick_entry_fixture.h"

namespace ovt::testing {
namespace {

// Calls QEMCHK one check number at a time and compares its status, the records it rewrites and the
// boxes it shows with worked cases. A test writes the global records the check reads, calls
// check() and reads the results back from the same records. SetUp lays down a metric house with
// known door defaults. Within one test the records carry over from call to call, so the order of
// the calls is part of the case.
class QuickEntryChecksTest : public QuickEntryTest {
protected:
    void SetUp() override {
        QuickEntryTest::SetUp();
        // 1 is metric and 2 imperial. Column 11 of DFLTD01 holds the door's height and width in
        // metres, and QemOpt(8) = 2 means no attached garage.
        QEM001.QemOpt(6) = 1;
        QEM001.DFLTD01(1, 11) = 2.07f;
        QEM001.DFLTD01(2, 11) = 0.81f;
        QEM001.QemOpt(41) = 2;
        QEM001.QemOpt(8) = 2;
    }
    static int32_t check(int32_t op) {
        // Starts at -1, which no case expects, so a check that left the status untouched could not
        // be taken for a pass.
        int32_t status = -1;
        QEMCHK(op, status);
        return status;
    }
    HouseRestoredOnExit house;
};

TEST_F(QuickEntryChecksTest, DoorRowsCountAsDefaultWithinATenthOfTheDefaultSize) {
    struct Case {
        float width;
        int32_t rowTwoCount;
        int32_t customised, widthFlag;
    };
    const Case cases[] = {
        {0.81f, 0, 0, 0},
        {0.86f, 0, 0, 0},  // 0.05 m off: still the default
        {0.96f, 0, 1, 1},  // 0.15 m off: customised, the width flagged
        {0.81f, 2, 1, 0},  // a second row present
    };
    for (const Case& c : cases) {
        QEM001.QemRel(74) = 2.07f;
        QEM001.QemRel(75) = c.width;
        QEM001.QemOpt(92) = 2;
        QEM001.QemOpt(89) = 2;
        QEM001.QemRel(76) = 2.0f;
        QEM001.QemRel(77) = 0.9f;
        QEM001.QemOpt(93) = c.rowTwoCount;
        EXPECT_EQ(check(CHK_DOORS), 0);
        EXPECT_EQ(QEM001.QemOptFlg(2), c.customised) << c.width << " " << c.rowTwoCount;
        EXPECT_EQ(QEM001.QemRelFlg(75), c.widthFlag) << c.width;
        EXPECT_EQ(QEM001.QemOptFlg(93), c.rowTwoCount > 0 ? 1 : 0);
    }
    // A second row with a height but no width is no row at all.
    QEM001.QemRel(76) = 2.0f;
    QEM001.QemRel(77) = 0.0f;
    QEM001.QemOpt(93) = 1;
    check(CHK_DOORS);
    EXPECT_EQ(QEM001.QemRel(76), 0.0f);
    EXPECT_EQ(QEM001.QemOpt(93), 0);
}

TEST_F(QuickEntryChecksTest, DoorDefaultsAndResetFollowTheGarageAndUnits) {
    QEM001.QemOpt(8) = 1;
    QEM001.QemOpt(6) = 2;
    QEM001.QemOpt(41) = 0;
    EXPECT_EQ(check(CHK_DOORDF), 0);
    EXPECT_EQ(QEM001.QemOpt(92), 3) << "three doors with an attached garage";
    EXPECT_EQ(QEM001.QemOpt(41), 2) << "a door type below 1 becomes 2";
    // DFLTD01 holds metres, so an imperial house gets 2.07 x 3.28084 = 6.79 ft.
    EXPECT_NEAR(QEM001.QemRel(74), 2.07f * 3.28084f, 1e-3f);
    QEM001.QemOptFlg(2) = 1;
    QEM001.QemRel(74) = 9.0f;
    check(CHK_DOORDF);
    EXPECT_EQ(QEM001.QemRel(74), 9.0f) << "customised doors are left alone";
    // The flag has to go first: while it is 1 the doors count as customised and are left alone,
    // and the type beyond the table would not be replaced.
    QEM001.QemOptFlg(2) = 0;
    QEM001.QemOpt(41) = 40;  // beyond the door table
    check(CHK_DOORDF);
    EXPECT_EQ(QEM001.QemOpt(89), 2);
    EXPECT_EQ(QEM001.QemOpt(41), 2);
    QEM001.QemOpt(41) = 12;
    QEM001.QemOpt(94) = 4;
    check(CHK_DOORRS);
    EXPECT_EQ(QEM001.QemOptFlg(2), 0);
    EXPECT_EQ(QEM001.QemOpt(89), 2);
    EXPECT_EQ(QEM001.QemOpt(94), 0);
    EXPECT_NEAR(QEM001.QemRel(75), 0.81f * 3.28084f, 1e-3f);
}

TEST_F(QuickEntryChecksTest, CeilingTypeAgainstRoofTypes) {
    struct Case {
        int32_t type, flatRoof, slopedRoof;
        float flatArea, slopedArea;
        int32_t message;
    };
    // A roof of 1 means no roof. Type 1 needs the flat roof (942 if missing), type 11 the sloped
    // one (943) and type 5 both (944). Type 12 goes by the areas: 20 and 0 needs only the flat
    // roof, 0 and 20 only the sloped one, and even 0.05 of sloped area calls for both, which turns
    // the missing flat roof from 942 into 944.
    const Case cases[] = {
        {1, 2, 3, 0, 0, 0},      {1, 1, 3, 0, 0, 942},   {11, 2, 3, 0, 0, 0},  {11, 2, 0, 0, 0, 943},
        {12, 1, 2, 20, 0, 942},  {12, 1, 2, 20, 0.05f, 944}, {12, 2, 2, 20, 20, 0},
        {12, 2, 1, 0, 20, 943},  {5, 2, 1, 0, 0, 944},   {5, 2, 2, 0, 0, 0},
    };
    for (const Case& c : cases) {
        boxes.clear();
        QEM001.QemOpt(27) = c.type;
        QEM001.QemOpt(15) = c.flatRoof;
        QEM001.QemOpt(39) = c.slopedRoof;
        QEM001.QemRel(57) = c.flatArea;
        QEM001.QemRel(58) = c.slopedArea;
        EXPECT_EQ(check(CHK_CEILTY), c.message) << c.type << " " << c.flatRoof << " " << c.slopedRoof;
        EXPECT_EQ(boxes.shown().size(), c.message != 0 ? 1u : 0u);
    }
    // The ceiling the type leaves out: no roof, and the one insulation
    // entry the envelope page lists for no roof; its code stays.
    QEM001.QemOpt(27) = 1;
    QEM001.QemOpt(15) = 2;
    QEM001.QemOpt(16) = 14;
    QEM001.QemOpt(39) = 4;
    QEM001.QemOpt(40) = 14;
    QEM002.QemCod(2).assign("2231L91000");
    // With QemOpt(135) at 0 the check fills it from the storey selection: 4, two and a half
    // storeys, gives 5.
    QEM001.QemOpt(3) = 4;
    QEM001.QemOpt(135) = 0;
    check(CHK_CEILTY);
    EXPECT_EQ(QEM001.QemOpt(39), 1) << "all flat: no sloped roof";
    EXPECT_EQ(QEM001.QemOpt(40), 1);
    EXPECT_EQ(QEM002.QemCod(2).view(), "2231L91000");
    EXPECT_EQ(QEM001.QemOpt(16), 14) << "the flat ceiling's insulation";
    EXPECT_EQ(QEM001.QemOpt(135), 5);
    EXPECT_EQ(QEM001.QemOpt(136), 1);
    // All sloped: no flat roof, but over the attic of a half storey (two
    // storeys, then two and a half) the flat ceiling as it was.
    for (const auto& [floors, flatRoof, flatInsulation] : {std::tuple{4, 1, 1}, std::tuple{5, 2, 14}}) {
        // QemOpt(3) is still 4 from above, so only QemOpt(135) separates the two passes: at 4 the
        // flat roof and its insulation fall to 1, at 5 they stay 2 and 14. The roof fields are
        // refilled because the check overwrites them.
        QEM001.QemOpt(27) = 11;
        QEM001.QemOpt(15) = 2;
        QEM001.QemOpt(16) = 14;
        QEM001.QemOpt(39) = 4;
        QEM001.QemOpt(40) = 14;
        QEM001.QemOpt(135) = floors;
        EXPECT_EQ(check(CHK_CEILTY), 0);
        EXPECT_EQ(QEM001.QemOpt(15), flatRoof) << floors;
        EXPECT_EQ(QEM001.QemOpt(16), flatInsulation) << floors;
        EXPECT_EQ(QEM001.QemOpt(40), 14) << floors;
    }
}

TEST_F(QuickEntryChecksTest, WindowPackageKeptComparedAndRestored) {
    QEM001.QemOptFlg(1) = 0;
    QEM001.QemOpt(9) = 1;  // front facing south: facade 1 is orientation 1
    QEM001.QemOpt(19) = 3;
    QEM001.QemOpt(20) = 4;
    QEM001.QemOpt(37) = 2;
    QEM001.QemRel(101) = 0.5f;
    RAWDAT.SectNum()(18) = 2;
    RAWCHR.LvlCod()(1, 1).assign("M3");
    RAWCHR.LvlCod()(1, 2).assign("ZZ");
    RAWDAT.WinNum()(1, 1) = 3;
    RAWDAT.WinDim()(1, 3, 1) = 0.9f;
    RAWDAT.WinDim()(1, 6, 1) = 1.2f;
    RAWDAT.WinDim()(1, 7, 1) = 0.6f;
    RAWCHR.WinCodH()(1, 1).assign("234004");
    // The save must come first: it copies the house's windows into the model, turning metres into
    // millimetres (0.9 to 900), and leaves the reference that the comparison and the restore below
    // work from. QemOpt(60) takes the selection in QemOpt(19), here 3.
    EXPECT_EQ(check(CHK_WINSAV), 0);
    EXPECT_EQ(QEM001.WinOpt(1, 1, 1), 2) << "M3 is the second storey";
    EXPECT_EQ(QEM001.WinOpt(1, 1, 2), 1) << "an unknown storey code is level 1";
    EXPECT_EQ(QEM001.WinOpt(1, 2, 1), 3);
    EXPECT_NEAR(QEM001.WinRel(1, 1, 1), 900.0f, 1e-2f);
    EXPECT_NEAR(QEM001.WinRel(1, 2, 1), 1200.0f, 1e-2f);
    EXPECT_EQ(QEM002.WinCod(1, 1).view(), "234004");
    EXPECT_EQ(QEM001.QemOpt(60), 3);

    check(CHK_WINCUS);
    EXPECT_EQ(QEM001.QemOptFlg(1), 0);
    // 0.5 in 900 is about 0.06 %; the 1000 below is 11 % off and raises the flag.
    QEM001.WinRel(1, 1, 1) = 900.5f;  // a relative change below 0.1 %
    check(CHK_WINCUS);
    EXPECT_EQ(QEM001.QemOptFlg(1), 0);
    QEM001.WinRel(1, 1, 1) = 1000.0f;
    check(CHK_WINCUS);
    EXPECT_EQ(QEM001.QemOptFlg(1), 1);

    QEM001.QemOpt(19) = 1;
    QEM001.QemRel(101) = 0.9f;
    check(CHK_WINRST);
    EXPECT_EQ(QEM001.QemOptFlg(1), 0);
    EXPECT_EQ(QEM001.QemOpt(19), 3);
    EXPECT_EQ(QEM001.QemRel(101), 0.5f);
    EXPECT_NEAR(QEM001.WinRel(1, 1, 1), 900.0f, 1e-2f);
}

TEST_F(QuickEntryChecksTest, UnitConversionThereAndBackOverEveryElement) {
    // Distinct, nonzero values, so that an element converted in one direction only shows up in the
    // round trip.
    for (int32_t n = 1; n <= 256; ++n) {
        QEM001.QemRel(n) = 1.0f + 0.5f * float(n);
        ECODAT.CaseRel(1, n) = 2.0f + float(n);
        ECODAT.CaseRel(2, n) = 3.0f + float(n);
    }
    QEM001.QemRel(7) = 21.0f;
    QEM001.WinRel(2, 1, 3) = 900.0f;
    QEM001.WinRel(2, 3, 3) = 0.6f;
    ECODAT.CaseWinRel(2, 1, 2, 1) = 1200.0f;
    QEM001.QemOpt(66) = 1;
    const Qem001Record before = QEM001;
    const EcodatRecord casesBefore = ECODAT;

    EXPECT_EQ(check(CHK_TOIMPERIAL), 0);
    // A temperature needs the offset as well as the factor: 21 x 1.8 + 32 = 69.8.
    EXPECT_NEAR(QEM001.QemRel(7), 69.8f, 1e-3f) << "21 C";
    EXPECT_NEAR(QEM001.QemRel(1), 1.5f * 3.28084f, 1e-4f) << "a length";
    EXPECT_NEAR(QEM001.QemRel(172), before.QemRel(172) * 5.678263f, 1e-2f) << "a kept resistance";
    EXPECT_NEAR(QEM001.WinRel(2, 1, 3), 900.0f * 0.03937008f, 1e-3f);
    EXPECT_NEAR(QEM001.WinRel(2, 3, 3), 0.6f * 3.28084f, 1e-4f);
    EXPECT_NEAR(ECODAT.CaseWinRel(2, 1, 2, 1), 1200.0f * 0.03937008f, 1e-3f);
    EXPECT_EQ(QEM001.QemRel(3), before.QemRel(3)) << "an element without a unit kind";
    EXPECT_EQ(QEM001.QemOpt(6), 1) << "the caller sets the units";

    // QemOpt(6) has stayed 1 throughout, so the direction comes from the check number alone. The
    // spot checks above fix the factors; this pass shows that the two directions undo each other
    // to within 1 part in 10000.
    check(CHK_TOMETRIC);
    for (int32_t n = 1; n <= 256; ++n) {
        const float was = before.QemRel(n);
        EXPECT_NEAR(QEM001.QemRel(n), was, std::fabs(was) * 1e-4f) << n;
        for (int32_t slot = 1; slot <= 2; ++slot) {
            const float image = casesBefore.CaseRel(slot, n);
            EXPECT_NEAR(ECODAT.CaseRel(slot, n), image, std::fabs(image) * 1e-4f) << slot << " " << n;
        }
    }
}

TEST_F(QuickEntryChecksTest, GarageAgainstHouseAndFoundation) {
    struct Case {
        float houseWidth, garageWidth;
        int32_t foundation, level, userAreas;
        int32_t message, garageAfter;
    };
    // Messages 947 and 946 concern sizes and leave the garage in place: 6 m against a house 4 m
    // wide, and 6 m attached on a garage 5 m wide. Message 949 removes the garage by setting
    // QemOpt(8) to 2: for a walkout (foundation 4), for a crawl space (8) at level 1 but not at
    // level 2, and when QemRelFlg(50) marks areas the user entered.
    const Case cases[] = {
        {10, 6, 1, 2, 0, 0, 1},    {4, 6, 1, 2, 0, 947, 1},  {10, 5, 1, 2, 0, 946, 1},
        {10, 6, 4, 2, 0, 949, 2},  {10, 6, 8, 1, 0, 949, 2}, {10, 6, 8, 2, 0, 0, 1},
        {10, 6, 1, 2, 1, 949, 2},
    };
    for (const Case& c : cases) {
        boxes.clear();
        QEM001.QemOpt(8) = 1;
        QEM001.QemRel(1) = c.houseWidth;
        QEM001.QemRel(2) = 12.0f;
        QEM001.QemRel(13) = c.garageWidth;
        QEM001.QemRel(14) = 6.0f;
        QEM001.QemRel(15) = 6.0f;
        QEM001.QemRel(16) = 3.0f;
        QEM001.QemOpt(7) = c.foundation;
        QEM001.QemOpt(34) = c.level;
        QEM001.QemRelFlg(50) = c.userAreas;
        EXPECT_EQ(check(CHK_GARAGE), c.message) << c.houseWidth << " " << c.foundation;
        EXPECT_EQ(QEM001.QemOpt(8), c.garageAfter);
    }
    // The list was cleared before each case, so this is the last case's box. It shares 949 with
    // the foundation refusals, and only the text tells the reason.
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("entered by hand"), std::string::npos) << boxes.shown()[0].text;
}

TEST_F(QuickEntryChecksTest, HeightDefaultsByFoundationAndStoreys) {
    // With these heights at 0 the check has to fall back on values of its own, which are the
    // numbers expected below.
    for (int i = 1; i <= 10; ++i) QEM001.DFLTD01(1, i) = 0.0f;
    QEM001.QemOpt(7) = 1;
    QEM001.QemOpt(83) = 2;  // a pony wall
    QEM001.QemOpt(3) = 4;
    QEM001.QemRelFlg(176) = 1;
    EXPECT_EQ(check(CHK_GEODEF), 0);
    EXPECT_NEAR(QEM001.QemRel(183), 1.3f, 1e-5f);
    EXPECT_NEAR(QEM001.QemRel(184), 2.5f, 1e-5f);
    EXPECT_NEAR(QEM001.QemRel(186), 1.0f, 1e-5f);
    EXPECT_NEAR(QEM001.QemRel(187), 2.46f, 1e-5f);
    EXPECT_NEAR(QEM001.QemRel(189), 1.3f, 1e-5f);
    EXPECT_EQ(QEM001.QemRel(176), QEM001.QemRel(183));
    EXPECT_EQ(QEM001.QemRelFlg(176), 0);
    EXPECT_EQ(QEM001.QemRel(96), QEM001.QemRel(186));
    QEM001.QemOpt(6) = 2;
    QEM001.QemOpt(7) = 8;
    QEM001.QemRel(176) = 4.0f;
    // Recomputes the default heights only, here for a crawl space in feet: 185 becomes 0.6 x
    // 3.28084 = 1.97, and the basement's 183 goes to 0.
    check(CHK_GEOCALC);
    EXPECT_NEAR(QEM001.QemRel(185), 0.6f * 3.28084f, 1e-4f);
    EXPECT_EQ(QEM001.QemRel(183), 0.0f);
    EXPECT_EQ(QEM001.QemRel(176), 4.0f) << "13 leaves the entered heights";
}

TEST_F(QuickEntryChecksTest, CodeStringsOutsideTheAlphabetAreReset) {
    for (int k = 1; k <= 32; ++k) QEM002.QemCod(k).assign("1800100220");
    QEM002.QemCod(3).assign("2311Z10220");
    QEM002.QemCod(4).assign("2B4C0A    ");  // six characters: a basement's foundation wall
    QEM002.QemCod(16).assign("N/A");
    QEM002.QemCod(6).assign("??????????");  // not checked
    QEM001.QemOpt(7) = 1;
    check(CHK_BSMSTR);
    EXPECT_EQ(QEM002.QemCod(3).view(), "0000000000");
    EXPECT_EQ(QEM002.QemCod(4).view(), "2B4C0A    ");
    EXPECT_EQ(QEM002.QemCod(16).view().substr(0, 3), "N/A");
    EXPECT_EQ(QEM002.QemCod(6).view(), "??????????");
    // The same string that passed as a basement wall now fails, since the length expected depends
    // on the foundation.
    QEM001.QemOpt(7) = 8;  // a crawl space wants ten characters
    check(CHK_BSMSTR);
    EXPECT_EQ(QEM002.QemCod(4).view(), "0000000000");
}

TEST_F(QuickEntryChecksTest, WalkoutNeedsBothSelectors) {
    QEM001.QemOpt(7) = 4;
    // One selector at 0 is enough for the message. The second call changes only the foundation,
    // which shows that the selectors count for a walkout alone.
    QEM001.QemOpt(81) = 0;
    QEM001.QemOpt(82) = 1;
    EXPECT_EQ(check(CHK_WALKOUT), 1077);
    QEM001.QemOpt(7) = 1;
    EXPECT_EQ(check(CHK_WALKOUT), 0) << "not a walkout";
}

TEST_F(QuickEntryChecksTest, AnUnknownCheckIsReportedAndNotTakenForAPass) {
    EXPECT_EQ(check(16), 16);
    EXPECT_FALSE(boxes.shown().empty());
    EXPECT_NE(boxes.shown()[0].text.find("ILL QemChk call #"), std::string::npos);
}

}  // namespace
}  // namespace ovt::testing

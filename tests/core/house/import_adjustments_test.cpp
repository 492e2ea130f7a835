/*
 * Runs IMPADJ on hand-filled global records and checks the fields it leaves behind: walkout
 * dimensions, insulation values, slab and wall choices, message boxes and the import stamp. The
 * fixture clears the records, a test sets the few options its case depends on, and IMPADJ then
 * changes those same records in place. Input and output share storage, so the tests that loop over
 * cases call SetUp() again before each one. QemOpt(7) picks the kind of foundation and QemOpt(6)
 * the units, 1 for metric and 2 for imperial.
 */
#include "core/house/import_adjustments.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/rawdat.h"
#include "core/house/house_snapshot.h"
#include "platform/testing/scripted_message_boxes.h"

namespace ovt {
namespace {

constexpr float kFeetPerMetre = 3.28084f;
// Turns a metric resistance into an imperial one; IMPADJ reads it from CNVFAC(8), so the expected
// values must use the same number.
constexpr float kImperialRsiFactor = 5.678263f;

// The saved copies are taken while the fixture is constructed, before SetUp() clears anything. A
// further SetUp() call inside a test therefore cannot overwrite them with cleared records.
class ImportAdjustments : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(static_cast<void*>(&QEM001), 0, sizeof QEM001);
        // Blanks rather than zeros, because QEM002 holds text fields that are compared with their
        // padding.
        std::memset(static_cast<void*>(&QEM002), ' ', sizeof QEM002);
        std::memset(static_cast<void*>(&CALDAT), 0, sizeof CALDAT);
        std::memset(static_cast<void*>(&RAWDAT), 0, sizeof RAWDAT);
        std::memset(static_cast<void*>(&DEVICE), 0, sizeof DEVICE);
        CONDAT.CNVFAC(1) = 0.3048f;
        CONDAT.CNVFAC(2) = kFeetPerMetre;
        CONDAT.CNVFAC(8) = kImperialRsiFactor;
        FILNAM.PRGNAM.assign("Lumiva");
        FILNAM.VERNUM.assign("2.74 b12");
        // Metric by default; the imperial tests set this to 2 after calling basement().
        QEM001.QemOpt(6) = 1;
        QEM001.QemRel(1) = 10.0f;  // width
        QEM001.QemRel(2) = 8.0f;   // depth
    }

    // A basement of the given type whose wall stands e above grade.
    static void basement(int type, float aboveGrade, float belowGrade = 1.5f) {
        // The total height is the sum of the two depths, so 2.0 above and 1.5 below give 3.5 in
        // QemRel(234). Both are given in metres even when the model is imperial. The wall value in
        // QemRel(107) starts at 2.0, well above the 0.21 step, so a test of thin insulation must
        // lower it afterwards.
        QEM001.QemOpt(7) = type;
        QEM001.DFLTD01(1, 3) = aboveGrade;
        QEM001.DFLTD01(1, 10) = belowGrade;
        QEM001.QemRel(107) = 2.0f;
    }

    // Collects the boxes IMPADJ shows instead of waiting for a user. SetUp() does not empty it, so
    // a test that counts boxes must call IMPADJ once only.
    testing::ScriptedMessageBoxes boxes;

private:
    // The records the tests clear are put back afterwards.
    DeviceRecord device_ = DEVICE;
    FilnamRecord filnam_ = FILNAM;
    // Takes its snapshot when constructed and writes it back when the fixture is destroyed, which
    // is after TearDown() has run.
    HouseRestoredOnExit house_;
    void TearDown() override {
        DEVICE = device_;
        FILNAM = filnam_;
    }
};

// With depth 8 and an exposed height of 2.0, the second length is 8 x 0.6 / 2.0 = 2.4 and the
// first is 8 - 2.4 - 2.4 = 3.2. At 0.9 the first length is 0 and the second 5.33; at 0.5 the
// second is simply half the depth, 4.
TEST_F(ImportAdjustments, WalkoutCasesSplitTheDepthByTheExposedHeight) {
    struct Case {
        float aboveGrade;
        float c1;
        float c2;
    };
    const float y = 8.0f;
    const Case cases[] = {
        {0.5f, 0.0f, y / 2.0f},                                     // case 1: below the low limit
        {0.9f, 0.0f, y * 0.6f / 0.9f},                              // case 2
        {2.0f, y - y * 0.6f / 2.0f - 0.6f * y / 2.0f, y * 0.6f / 2.0f},  // case 3
    };
    for (const Case& c : cases) {
        SetUp();
        basement(3, c.aboveGrade);
        IMPADJ();
        SCOPED_TRACE(c.aboveGrade);
        EXPECT_FLOAT_EQ(QEM001.QemRel(232), c.c1);
        EXPECT_FLOAT_EQ(QEM001.QemRel(233), c.c2);
        EXPECT_FLOAT_EQ(QEM001.QemRel(230), y);
        EXPECT_FLOAT_EQ(QEM001.QemRel(231), 10.0f);
        EXPECT_FLOAT_EQ(QEM001.QemRel(234), c.aboveGrade + 1.5f);
        EXPECT_FLOAT_EQ(QEM001.QemRel(235), c.aboveGrade);
        EXPECT_FLOAT_EQ(QEM001.QemRel(238), c.aboveGrade);
        EXPECT_EQ(QEM001.QemOpt(81), 1);
        EXPECT_EQ(QEM001.QemOpt(82), 2);
        EXPECT_EQ(QEM001.QemOpt(83), 0);
    }
}

// The 0.6 limit must be converted along with the heights. The height is 7 m = 22.97 ft and the
// exposed part 6.56 ft, so the ratio, and with it the 3.2 and 2.4 split of the depth of 8, is the
// same as in metric.
TEST_F(ImportAdjustments, WalkoutLimitsFollowImperialUnits) {
    basement(4, 2.0f, 5.0f);  // e = 2 m, above the high limit once both are in feet
    QEM001.QemOpt(6) = 2;
    IMPADJ();
    const float h = 7.0f * kFeetPerMetre;
    const float e = h - 5.0f * kFeetPerMetre;
    EXPECT_FLOAT_EQ(QEM001.QemRel(234), h);
    EXPECT_FLOAT_EQ(QEM001.QemRel(232), 8.0f - 8.0f * 0.6f * kFeetPerMetre / e -
                                            0.6f * kFeetPerMetre * 8.0f / e);
}

// The exposed height of 2.0 would give a walkout for type 3, so it is the type that rules it out
// here. The three option fields come out as the reverse of the walkout case: 0, 0, 1 instead of 1,
// 2, 0.
TEST_F(ImportAdjustments, ShallowBasementsHaveNoWalkout) {
    basement(2, 2.0f);
    IMPADJ();
    EXPECT_EQ(QEM001.QemOpt(81), 0);
    EXPECT_EQ(QEM001.QemOpt(82), 0);
    EXPECT_EQ(QEM001.QemOpt(83), 1);
    EXPECT_FLOAT_EQ(QEM001.QemRel(233), 0.0f);
}

// 0.15 - 0.21 would be negative, so the value stops at 0. The wall choice must then fall back to 1
// although QemOpt(113) still asks for a placement.
TEST_F(ImportAdjustments, InsulationBelowTheStepFloorsAtZeroAndLeavesTheWallUninsulated) {
    basement(1, 0.5f);
    QEM001.QemRel(107) = 0.15f;
    QEM001.QemOpt(113) = 2;
    IMPADJ();
    EXPECT_FLOAT_EQ(QEM001.QemRel(107), 0.0f);
    EXPECT_EQ(QEM001.QemOpt(21), 1);
    EXPECT_EQ(QEM001.QemOpt(51), 1);
    EXPECT_EQ(QEM001.QemOpt(52), 1);
}

// The wall keeps 2.0 - 0.21 = 1.79, so it stays insulated and QemOpt(113) decides the choice: 2
// gives 4 and 1 gives 2.
TEST_F(ImportAdjustments, InsulatedBasementWallChoosesItsPlacement) {
    struct Case {
        int placement113;
        int opt21;
    };
    for (const Case c : {Case{2, 4}, Case{1, 2}}) {
        SetUp();
        basement(1, 0.5f);
        QEM001.QemOpt(113) = c.placement113;
        IMPADJ();
        SCOPED_TRACE(c.placement113);
        EXPECT_FLOAT_EQ(QEM001.QemRel(107), 2.0f - 0.21f);
        EXPECT_EQ(QEM001.QemOpt(21), c.opt21);
        EXPECT_EQ(QEM001.QemOpt(22), 2);
    }
}

// The slab loses the same 0.21 as the wall: 1.0 becomes 0.79, and placements 2 and 3 move up by
// two while 6 stays. A slab of 0.2 is used up, giving value 0 and placement 1, yet QemOpt(51) is
// still 12.
TEST_F(ImportAdjustments, SlabUnderAnInsulatedBasementLosesTheStepToo) {
    struct Case {
        float slabRsi;
        int slabChoice;
        int expectedChoice;
        float expectedRsi;
    };
    const Case cases[] = {{1.0f, 3, 5, 0.79f}, {1.0f, 2, 4, 0.79f}, {1.0f, 6, 6, 0.79f}, {0.2f, 3, 1, 0.0f}};
    for (const Case& c : cases) {
        SetUp();
        basement(1, 0.5f);
        QEM001.QemOpt(113) = 1;
        QEM001.QemRel(71) = c.slabRsi;
        QEM001.QemOpt(52) = c.slabChoice;
        IMPADJ();
        SCOPED_TRACE(c.slabChoice);
        EXPECT_EQ(QEM001.QemOpt(52), c.expectedChoice);
        EXPECT_EQ(QEM001.QemOpt(51), 12);
        EXPECT_NEAR(QEM001.QemRel(71), c.expectedRsi, 1e-6);
    }
}

// The step is a metric figure, so it is scaled before it is taken off: 0.21 x 5.678263 = 1.192,
// leaving 0.808. Taking off a plain 0.21 would leave 1.79.
TEST_F(ImportAdjustments, ImperialModelLowersByTheStepInImperialUnits) {
    basement(1, 0.5f);
    QEM001.QemOpt(6) = 2;
    QEM001.QemRel(107) = 2.0f;
    IMPADJ();
    EXPECT_FLOAT_EQ(QEM001.QemRel(107), 2.0f - 0.21f * kImperialRsiFactor);
}

TEST_F(ImportAdjustments, BasementLineIsShownOnce) {
    basement(1, 0.5f);
    IMPADJ();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("Basement LV1->2 Slab"), std::string::npos);
}

// Type 10 goes through the slab mapping without a basement wall. Only the rows that start as
// insulated slabs lose 0.21; the others keep their 1.0 even where the choice becomes 1. Old choice
// 9 splits on the placement: 2 behaves like choice 2, while 3 becomes 1 and also sets a code text.
TEST_F(ImportAdjustments, SlabChoicesMapToTheCurrentList) {
    struct Case {
        int opt51, opt52;
        float rsi71;
        int want51, want52;
        float want71;
    };
    const Case cases[] = {
        {2, 1, 1.0f, 12, 1, 0.79f},   // old choice below 4: insulated slab
        {2, 2, 1.0f, 12, 4, 0.79f},   // the placement choice moves up by two
        {2, 2, 0.1f, 1, 1, 0.0f},     // insulation used up: uninsulated
        {4, 3, 1.0f, 1, 1, 1.0f},
        {6, 1, 1.0f, 8, 1, 1.0f},
        {7, 1, 1.0f, 3, 1, 1.0f},
        {8, 1, 1.0f, 11, 1, 1.0f},
        {9, 2, 1.0f, 12, 4, 0.79f},
        {9, 3, 1.0f, 1, 3, 1.0f},
        {5, 1, 1.0f, 5, 1, 1.0f},
    };
    for (const Case& c : cases) {
        SetUp();
        QEM001.QemOpt(7) = 10;
        QEM001.QemOpt(51) = c.opt51;
        QEM001.QemOpt(52) = c.opt52;
        QEM001.QemRel(71) = c.rsi71;
        IMPADJ();
        SCOPED_TRACE(::testing::Message() << c.opt51 << "/" << c.opt52);
        EXPECT_EQ(QEM001.QemOpt(51), c.want51);
        EXPECT_EQ(QEM001.QemOpt(52), c.want52);
        EXPECT_NEAR(QEM001.QemRel(71), c.want71, 1e-6);
        EXPECT_EQ(QEM001.QemOpt(68), 2);
        if (c.opt51 == 9 && c.opt52 == 3) {
            EXPECT_EQ(QEM002.QemCod(10).view(), "00801     ");
        }
    }
}

TEST_F(ImportAdjustments, VentedCrawlSpaceTakesItsWallValueFromTheHouse) {
    QEM001.QemOpt(7) = 8;
    QEM001.QemOpt(52) = 2;
    QEM001.QemRel(71) = 1.0f;
    QEM001.QemRel(72) = 2.0f;
    CALDAT.ELANET(5, 1) = 1.0f;
    CALDAT.ARENT(5, 1) = 10.0f;
    CALDAT.ARENT(5, 2) = 4.0f;
    CALDAT.ARGROS(5) = 14.0f;
    RAWDAT.CmpRel(5, 1, 1) = 3.0f;
    RAWDAT.CmpRel(5, 1, 2) = 5.0f;
    IMPADJ();
    EXPECT_FLOAT_EQ(QEM001.QemRel(107), 14.0f / (4.0f / 2.0f + 10.0f / 1.0f));
    EXPECT_FLOAT_EQ(QEM001.QemRel(178), 8.0f);
    EXPECT_FLOAT_EQ(QEM001.QemRel(88), 1.0f);
    EXPECT_FLOAT_EQ(QEM001.QemRel(71), 0.79f);
    EXPECT_EQ(QEM001.QemOpt(71), 2);
    EXPECT_EQ(QEM001.QemOpt(52), 5);
    EXPECT_EQ(QEM001.QemOpt(51), 12);
    EXPECT_EQ(QEM002.QemCod(8).view(), "4232000500");
    EXPECT_EQ(QEM002.QemCod(4).view(), "0000000000");
}

// QemRel(88) receives the 0.5 as it was entered, without the 0.21 step, while the earlier wall
// value of 3.0 is replaced by 0.
TEST_F(ImportAdjustments, UninsulatedCrawlFloorKeepsItsValue) {
    QEM001.QemOpt(7) = 7;
    QEM001.QemOpt(52) = 1;
    QEM001.QemRel(71) = 0.5f;
    QEM001.QemRel(107) = 3.0f;
    IMPADJ();
    EXPECT_FLOAT_EQ(QEM001.QemRel(107), 0.0f);
    EXPECT_FLOAT_EQ(QEM001.QemRel(88), 0.5f);
    EXPECT_EQ(QEM001.QemOpt(71), 3);
    EXPECT_EQ(QEM001.QemOpt(53), 2);
    EXPECT_EQ(QEM002.QemCod(8).view(), "0000000000");
}

// The cleared record leaves the leakage area at zero. Option 65 falls from 2 to 1, and the warning
// has to come first of the two boxes.
TEST_F(ImportAdjustments, ZeroLeakageAreaBlowerDoorFallsBackWhenBoxesAreOn) {
    QEM001.QemOpt(7) = 10;
    QEM001.QemOpt(23) = 1;
    QEM001.QemOpt(65) = 2;
    DEVICE.IODFLT(43) = 1;
    IMPADJ();
    EXPECT_EQ(QEM001.QemOpt(65), 1);
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_NE(boxes.shown()[0].text.find("set to ZERO.  This is not correct."), std::string::npos);
}

// Only the start of each text is compared, since the fields are longer than the stamp. The version
// keeps its number, but a backslash stands where the "b12" of VERNUM began.
TEST_F(ImportAdjustments, StampsTheImportingProgramAndClearsUserFlags) {
    QEM001.QemOpt(7) = 10;
    QEM001.QemRelFlg(107) = 1;
    QEM001.QemOpt(66) = 4;
    IMPADJ();
    EXPECT_EQ(QEM002.QemInfo(1).view().substr(0, 19), "Imported by Lumiva ");
    EXPECT_EQ(QEM002.QemInfo(2).view().substr(0, 15), "Version 2.74 \\ ");
    EXPECT_EQ(QEM001.QemOpt(151), 1);
    EXPECT_EQ(QEM001.QemRelFlg(107), 0);
    EXPECT_EQ(QEM001.QemOpt(66), 0);
    EXPECT_EQ(QEM001.QemOpt(62), 1);
}

}  // namespace
}  // namespace ovt

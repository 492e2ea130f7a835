/*
 * Exercises the steps that bring house data from older files up to date, by writing values
 * straight into the global records, calling one step, and reading the same records back. No file
 * is read here, so each test sets up the state a reader would have left behind. The basement wall
 * and garage floor steps are checked in the working model and in the base and upgrade case images,
 * since the three can differ. The records are shared by all tests in the program, so each fixture
 * or test holds the ones it touches in Kept objects.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/house/basement_wall_types.h"
#include "core/house/completion_steps.h"
#include "core/house/foundation_fixups.h"
#include "core/house/garage_floor_marks.h"
#include "core/house/kept_record.h"
#include "core/records/bsmt96.h"
#include "core/records/case_images.h"
#include "core/records/codat.h"
#include "core/records/economics.h"
#include "core/records/qem001.h"
#include "core/records/rawdat.h"
#include "core/services/texts/text_files_fixture.h"

namespace ovt {
namespace {

using testing::Kept;

// One row of foundation input and the values expected after FixFnd(). The length and width are the
// same for each row, so they are set in the test body.
struct FoundationCase {
    const char* name;
    int32_t type;
    int32_t walkout;          // iFndatn(f, 8)
    int32_t perimeterChoice;  // iFndatn(f, 12)
    float perimeter;          // rFndatn(f, 3)
    int32_t choiceAfter;
    float perimeterAfter;
    int32_t modeAfter;        // iSpecExposed(f)
    float exposedAfter;       // rSpecExposed(f, 1)
};

class FixFndTest : public ::testing::TestWithParam<FoundationCase> {
protected:
    Kept<Bsmt96Record> bsmt96_{BSMT96};
};

TEST_P(FixFndTest, DerivesPerimeterChoiceAndExposedPerimeter) {
    const FoundationCase& c = GetParam();
    constexpr std::size_t f = 2;
    BSMT96.iFndatn(f, 1) = c.type;
    BSMT96.iFndatn(f, 8) = c.walkout;
    BSMT96.iFndatn(f, 12) = c.perimeterChoice;
    BSMT96.rFndatn(f, 3) = c.perimeter;
    // Length 10 and width 8 give the derived perimeter 2 * (10 + 8) = 36 that the table expects.
    BSMT96.rFndatn(f, 4) = 10.0F;
    BSMT96.rFndatn(f, 18) = 8.0F;
    FixFnd();
    EXPECT_EQ(BSMT96.iFndatn(f, 12), c.choiceAfter);
    EXPECT_FLOAT_EQ(BSMT96.rFndatn(f, 3), c.perimeterAfter);
    EXPECT_EQ(BSMT96.iSpecExposed(f), c.modeAfter);
    EXPECT_FLOAT_EQ(BSMT96.rSpecExposed(f, 1), c.exposedAfter);
}

// The exposed perimeter in mode 1 is the perimeter cut to two decimals, less 0.01: 12.345 becomes
// 12.34 and then 12.33, and 36 becomes 35.99. Mode 2 rows expect 0 instead. Type 3 with choice 0
// takes its perimeter from length and width, with or without the walkout flag, while type 7 keeps
// its 5.0.
INSTANTIATE_TEST_SUITE_P(
    Foundations, FixFndTest,
    ::testing::Values(FoundationCase{"basementFromLengthAndWidth", 3, 0, 0, 0.0F, 1, 36.0F, 1, 35.99F},
                      FoundationCase{"givenPerimeterTruncatedBelow", 3, 0, 2, 12.345F, 2, 12.345F, 1, 12.33F},
                      FoundationCase{"roundPerimeter", 4, 0, 2, 12.0F, 2, 12.0F, 1, 11.99F},
                      FoundationCase{"walkoutKeepsItsPerimeter", 3, 1, 0, 5.0F, 1, 36.0F, 2, 0.0F},
                      FoundationCase{"typeSevenIsAWalkout", 7, 0, 0, 5.0F, 1, 5.0F, 2, 0.0F},
                      FoundationCase{"typeOneUntouched", 1, 0, 0, 5.0F, 0, 5.0F, 0, 0.0F}),
    [](const auto& info) { return std::string(info.param.name); });

// Type 3 in place 7 would get choice 1 and mode 1 if the step reached it, as the first table row
// does.
TEST(FixFnd, LeavesFoundationsAfterTheSixthAlone) {
    Kept<Bsmt96Record> bsmt96{BSMT96};
    BSMT96.iFndatn(7, 1) = 3;
    FixFnd();
    EXPECT_EQ(BSMT96.iFndatn(7, 12), 0);
    EXPECT_EQ(BSMT96.iSpecExposed(7), 0);
}

// Two small texts stand for messages 1591 and 1592 so the boxes show which
// case was converted.
class BasementWallTypesTest : public testing::TextStoreTest {
protected:
    void SetUp() override {
        TextStoreTest::SetUp();
        writeTexts({.messages = {{1591, {"BASE CONVERTED"}}, {1592, {"UPGRADE CONVERTED"}}}});
        // A failed load ends SetUp() here, and the test body is then not run.
        ASSERT_EQ(load(), 1);
        // Drops any box raised while loading, so that shown() lists just those of the conversion.
        boxes.clear();
    }
    // Strips the leading carriage returns from each box text. Each text needs at least one other
    // character, because substr() throws when the search finds none.
    std::vector<std::string> shown() const {
        std::vector<std::string> texts;
        for (const std::string& text : boxTexts()) texts.push_back(text.substr(text.find_first_not_of('\r')));
        return texts;
    }

    Kept<Qem001Record> qem001_{QEM001};
    Kept<EcodatRecord> ecodat_{ECODAT};
};

// Both images hold 3, so each is converted and reports itself with its own box, the base case
// first.
TEST_F(BasementWallTypesTest, OldCoverageThreeBecomesFourInEachCase) {
    QEM001.QemOpt(21) = 3;
    setCaseOption(kBaseCase, 21, 3);
    setCaseOption(kUpgradeCase, 21, 3);
    convertBasementWallTypes(2.205F);
    EXPECT_EQ(QEM001.QemOpt(21), 4);
    EXPECT_EQ(caseOption(kBaseCase, 21), 4);
    EXPECT_EQ(caseOption(kUpgradeCase, 21), 4);
    EXPECT_EQ(shown(), (std::vector<std::string>{"BASE CONVERTED", "UPGRADE CONVERTED"}));
}

// The working model also holds the old 3 but stays as it is, because the base case needed no
// conversion. Converting the upgrade alone must not change it.
TEST_F(BasementWallTypesTest, OnlyTheUpgradeConvertedLeavesTheWorkingModel) {
    QEM001.QemOpt(21) = 3;
    setCaseOption(kBaseCase, 21, 2);
    setCaseOption(kUpgradeCase, 21, 3);
    convertBasementWallTypes(2.1F);
    EXPECT_EQ(QEM001.QemOpt(21), 3);
    EXPECT_EQ(caseOption(kBaseCase, 21), 2);
    EXPECT_EQ(caseOption(kUpgradeCase, 21), 4);
    EXPECT_EQ(shown(), std::vector<std::string>{"UPGRADE CONVERTED"});
}

// With 2.205 above, this brackets the version limit: 2.205 still converts, 2.3 does not.
TEST_F(BasementWallTypesTest, CurrentCodingIsLeftAlone) {
    setCaseOption(kBaseCase, 21, 3);
    convertBasementWallTypes(2.3F);
    EXPECT_EQ(caseOption(kBaseCase, 21), 3);
    EXPECT_TRUE(boxes.shown().empty());
}

// A floor over the garage marked typed at the garage's area, as the
// foundation generator marked it before, is the garage's again, in the
// model and in each case image; any other floor keeps its mark.
TEST(GarageFloorMarksTest, TheGaragesAreaMarkedTypedIsTheGaragesAgain) {
    Kept<Qem001Record> qem001{QEM001};
    Kept<EcodatRecord> ecodat{ECODAT};
    struct Case {
        const char* name;
        int32_t units, garage, floorOverGarage;
        float width, depth, floor;
        int32_t markAfter;
    };
    // The tolerance is 0.05 m2 in both unit systems. 6.096 * 6.096 = 37.161, so 37.2 is 0.039 off
    // and loses its mark. In feet the area is 400: 400.5 is 0.5 ft2 or about 0.046 m2 off and
    // passes, while 400.9 is about 0.084 m2 off and stays typed.
    const Case cases[] = {
        {"the garage's area", 1, 1, 2, 6.096f, 6.096f, 37.2f, 0},
        {"within 0.05 m2", 1, 1, 2, 6.0f, 6.0f, 36.04f, 0},
        {"typed larger", 1, 1, 2, 6.0f, 6.0f, 36.1f, 1},
        {"in feet", 2, 1, 2, 20.0f, 20.0f, 400.5f, 0},
        {"in feet, 0.9 ft2 off", 2, 1, 2, 20.0f, 20.0f, 400.9f, 1},
        {"no garage", 1, 2, 2, 6.0f, 6.0f, 36.0f, 1},
        {"the floor over the garage not exposed", 1, 1, 1, 6.0f, 6.0f, 36.0f, 1},
    };
    // The step changes the marks in place and the records last for the whole loop, so each row
    // writes all its inputs again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QEM001.QemOpt(6) = c.units;
        QEM001.QemOpt(8) = c.garage;
        QEM001.QemOpt(34) = c.floorOverGarage;
        QEM001.QemRel(15) = c.width;
        QEM001.QemRel(16) = c.depth;
        QEM001.QemRel(59) = c.floor;
        QEM001.QemRelFlg(59) = 1;
        for (const std::size_t image : {kBaseCase, kUpgradeCase}) {
            setCaseOption(image, 6, c.units);
            setCaseOption(image, 8, c.garage);
            setCaseOption(image, 34, c.floorOverGarage);
            setCaseValue(image, 15, c.width);
            setCaseValue(image, 16, c.depth);
            setCaseValue(image, 59, c.floor);
            setCaseValueFlag(image, 59, 1);
        }
        setCaseValueFlag(kUpgradeCase, 59, 0);  // the upgrade's floor already the garage's
        forgetGarageFloorMarks();
        EXPECT_EQ(QEM001.QemRelFlg(59), c.markAfter);
        EXPECT_EQ(caseValueFlag(kBaseCase, 59), c.markAfter);
        EXPECT_EQ(caseValueFlag(kUpgradeCase, 59), 0);
    }
}

class CompactUserCodesTest : public ::testing::Test {
protected:
    Kept<Codat1Record> codat1_{CODAT1};
    Kept<Codat2Record> codat2_{CODAT2};
    Kept<RawdatRecord> rawdat_{RAWDAT};
};

// Lintel 2 has first word 0, so lintel 3 moves down into place 2 with its numbers and texts, and
// place 3 is cleared. Both counts, nUsrLin and GenDes(47), must follow, and the code text is
// filled from uLinID, padded with blanks.
TEST_F(CompactUserCodesTest, LintelsWithoutAFirstWordAreDroppedAndTakeTheirCodeText) {
    CODAT1.nUsrLin = 3;
    for (std::size_t i = 1; i <= 3; ++i) {
        CODAT1.uLinInt(i, 1) = i == 2 ? 0 : static_cast<int16_t>(i);
        CODAT1.uLinInt(i, 2) = static_cast<int16_t>(10 * i);
        CODAT1.uLinRel(i, 3) = static_cast<float>(i);
        CODAT2.uLinID(i, 1).assign("LIN" + std::to_string(i));
        CODAT2.uLinStr(i).assign("NAME" + std::to_string(i));
    }
    compactUserCodes(true);
    EXPECT_EQ(CODAT1.nUsrLin, 2);
    EXPECT_EQ(RAWDAT.GenDes(47), 2);
    EXPECT_EQ(CODAT1.uLinInt(2, 1), 3);
    EXPECT_EQ(CODAT1.uLinInt(2, 2), 30);
    EXPECT_FLOAT_EQ(CODAT1.uLinRel(2, 3), 3.0F);
    EXPECT_EQ(CODAT2.uLinStr(2).view().substr(0, 6), "NAME3 ");
    EXPECT_EQ(CODAT2.uLinCod(2).view(), "LIN3            ");
    EXPECT_EQ(CODAT1.uLinInt(3, 1), 0);
}

}  // namespace
}  // namespace ovt

// The house wizard: both entries, functions 1 and 2, on answer fixtures;
// the steps around every call; nothing saved after a failure; house types.
#include <gtest/gtest.h>

#include <string>

#include "core/quickentry/wizard/house_wizard.h"
#include "core/quickentry/wizard/wizard_steps.h"
#include "core/records/coolcm.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/heatpm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "tests/core/quickentry/wizard/wizard_fixture.h"

namespace ovt::testing {
namespace {

using HouseWizardTest = WizardTest;

int32_t ovtwiz(int32_t iFun) {
    int32_t status = -1;
    OVTWIZ(iFun, status);
    return status;
}

int32_t ovtwizard(int32_t iFun) {
    int32_t status = -1;
    OVTWIZARD(iFun, status);
    return status;
}

// The steps every call ends with.
void expectClosed(const char* stamp) {
    EXPECT_EQ(trimmed(RAWCHR.FileID.view()), "");
    EXPECT_EQ(trimmed(RAWCHR.PreviousFileID.view()), "");
    EXPECT_EQ(trimmed(RAWCHR.Company.view()), "");
    EXPECT_EQ(trimmed(RAWCHR.BLDNAM().view()), "");
    const std::string line(QEM002.QemInfo(1).view());
    const std::string expected = std::string(stamp) + std::string(FILNAM.VERNUM.view().substr(0, 5)) + "   ";
    EXPECT_EQ(line.substr(0, expected.size()), expected) << line;
    EXPECT_EQ(DEVICE.IODFLT(11), 0);
    EXPECT_EQ(DEVICE.IODFLT(23), 2000) << "the host's application type is put back";
}

TEST_F(HouseWizardTest, OvtwizBuildsAndSavesThenApplies) {
    FILNAM.VERNUM.assign("2.74 abc");
    RAWCHR.FileID.assign("old id");
    ASSERT_EQ(ovtwiz(1), 0);
    expectClosed("Wizard ");
    EXPECT_EQ(trimmed(LIBREC2.LibTtl.view()), "OvtWizard March, 2001");
    EXPECT_EQ(LIBREC1.LibOpt(1), 1999);
    EXPECT_EQ(LIBREC1.LibOpt(20), 1);
    EXPECT_EQ(RAWDAT.WTHRF, kOttawaAirport);
    EXPECT_EQ(QEM001.QemOpt(36), kOttawaAirport);
    EXPECT_EQ(QEM001.QemOpt(2), 1990);
    EXPECT_EQ(QEM001.QemOpt(5), 2) << "plan shape increased by 1";
    EXPECT_EQ(QEM001.QemOpt(62), RAWDAT.programMode());
    EXPECT_FLOAT_EQ(QEM001.QemRel(1), 10.0f);
    EXPECT_FLOAT_EQ(QEM001.QemRel(2), 8.0f);
    EXPECT_FLOAT_EQ(QEM001.QemRel(92), 80.0f);
    EXPECT_FLOAT_EQ(QEM001.QemRel(93), 36.0f);
    EXPECT_NEAR(QEM001.QemRel(177), 2.44f, 1e-4);
    EXPECT_NEAR(QEM001.QemRel(176), 0.61f, 1e-4);
    EXPECT_FLOAT_EQ(QEM001.QemRel(102), 60.0f) << "answer 17 = 2";
    EXPECT_FLOAT_EQ(QEM001.QemRel(103), 60.0f);
    // The values function 2 needs.
    EXPECT_FLOAT_EQ(value(69), 2.44f);
    EXPECT_NEAR(value(70), 1.22f, 1e-5);
    EXPECT_FLOAT_EQ(value(35), QEM001.QemRel(34));
    EXPECT_FLOAT_EQ(value(58), QEM001.QemRel(177));
    EXPECT_FLOAT_EQ(value(68), QEM001.QemRel(63));
    EXPECT_FLOAT_EQ(value(73), QEM001.QemRel(21));
    EXPECT_FLOAT_EQ(value(79), QEM001.QemRel(114));
    EXPECT_FLOAT_EQ(value(87), QEM001.QemRel(33));
    EXPECT_FLOAT_EQ(value(89), QEM001.QemRel(240));
    EXPECT_GT(value(79), 100.0f) << "the house volume";

    QEM001.QemRel(21) = -1.0f;  // function 2 takes the saved values back
    RAWDAT.BSMFRC = -1.0f;
    ASSERT_EQ(ovtwiz(2), 0);
    expectClosed("Wizard ");
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(80), HEATPM.Cop);
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(81), COOLCM.COP);
    EXPECT_FLOAT_EQ(RAWDAT.BSMFRC, 0.15f);
    EXPECT_EQ(RAWDAT.GenDes(92), 1);
    EXPECT_EQ(RAWDAT.GenDes(93), 1);
    EXPECT_EQ(RAWDAT.GenDes(56), 1);
    const int16_t rooms[6] = {3, 1, 3, 2, 2, 1};
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(RAWDAT.roomCounts(k), rooms[k - 1]) << k;
}

// The wood kinds of answers 27 and 28 are those of a wood fuel: wood heating
// keeps its kind, and gas hot water has none, as the Mechanicals page holds
// the fuels.
TEST_F(HouseWizardTest, OvtwizardUsesTheHostsLibraryRecord) {
    wizard::fillDefaultLibraryRecord();
    LIBREC2.LibTtl.assign("Host record");
    answer(11) = 5;  // wood heating
    answer(13) = 2;  // gas hot water
    answer(27) = 2;
    answer(28) = 3;
    ASSERT_EQ(ovtwizard(1), 0);
    expectClosed("Wizard v");
    EXPECT_EQ(trimmed(LIBREC2.LibTtl.view()), "Host record") << "not replaced";
    EXPECT_EQ(QEM001.QemOpt(156), 2);
    EXPECT_EQ(QEM001.QemOpt(157), 0);
    EXPECT_EQ(RAWDAT.GenDes(157), 2);
}

// An imperial library record: its lengths are converted once into the
// metric model, and the basement heights, given in metres, reach the model
// as metres.
TEST_F(HouseWizardTest, ImperialLibraryRecordIsConvertedOnce) {
    answer(21) = 2;
    value(21) = 0.5f;        // basement wall thickness, ft
    value(18) = 0.75f;       // header heights, ft
    value(19) = 0.75f;
    value(31) = 36.0f;       // window size, in
    value(32) = 48.0f;
    ASSERT_EQ(ovtwiz(1), 0);
    EXPECT_EQ(LIBREC1.LibOpt(20), 2);
    EXPECT_NEAR(LIBREC1.LibRel(23), 2.44f / 0.3048f, 1e-3) << "the record holds feet";
    EXPECT_NEAR(QEM001.DFLTD01(2, 3), 0.5f * 0.3048f, 1e-5);
    EXPECT_NEAR(QEM001.DFLTD01(1, 2), 1.22f, 1e-4) << "the shallow basement height";
    EXPECT_NEAR(QEM001.DFLTD01(2, 12), 0.9144f, 1e-4) << "3 ft of window width";
    EXPECT_NEAR(QEM001.QemRel(130), 0.2286f, 1e-4);
}

// An imperial model: the basement heights and the flows in its units.
TEST_F(HouseWizardTest, ImperialModel) {
    answer(4) = 2;
    answer(25) = 2;  // no pony walls
    answer(17) = 5;
    ASSERT_EQ(ovtwiz(1), 0);
    EXPECT_EQ(QEM001.QemOpt(6), 2);
    EXPECT_NEAR(QEM001.QemRel(177), 8.005f, 2e-3);
    EXPECT_NEAR(QEM001.QemRel(176), 2.001f, 2e-3);
    EXPECT_NEAR(QEM001.QemRel(102), 60.0f * 2.11888f, 0.05f);
    EXPECT_NEAR(QEM001.QemRel(103), 70.0f * 2.11888f, 0.05f);
}

TEST_F(HouseWizardTest, AnswersIntoTheModel) {
    struct Case {
        const char* name;
        int answerNumber, answerValue;
        int element, expected;
    };
    const Case cases[] = {
        {"floors 6: storey model 4", 5, 6, 3, 4},
        {"floors 6: choice kept", 5, 6, 135, 6},
        {"floors 6: second of a pair", 5, 6, 136, 2},
        {"floors 2", 5, 2, 136, 1},
        {"floors out of range", 5, 9, 135, 1},
        {"heating fuel", 11, 3, 10, 3},
        {"air conditioner", 16, 1, 38, 1},
        {"a station out of range is not taken", 1, 999, 36, 0},
        // The other forms of the twins the answers give, as the house
        // builder's pages show them.
        {"Ottawa Airport, Ontario's 13th location", 1, 55, 26, 13},
        {"Bagotville, Quebec's second after Kuujjuaq", 1, 70, 26, 2},
        {"Bagotville: the region", 1, 70, 1, 6},
        // The provinces, which the answers do not give, are not picked (0),
        // as on a house made on the pages, so that they follow the region
        // when the house is moved (they were the region, 6, and stayed).
        {"Bagotville: the client's province", 1, 70, 149, 0},
        {"Bagotville: the mailing province", 1, 70, 150, 0},
        {"floors 2: the half storey's ceilings all sloped", 5, 2, 27, 11},
        {"wood heating: the first wood entry shown", 11, 5, 158, 4},
        {"wood heating: that entry's wood kind", 11, 5, 156, 3},
        {"oil heating: its entry shown", 11, 3, 158, 2},
        {"oil hot water: its entry shown", 13, 3, 159, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t kept = answer(c.answerNumber);
        answer(c.answerNumber) = c.answerValue;
        ovtwiz(1);
        if (c.element != 36) {
            EXPECT_EQ(QEM001.QemOpt(c.element), c.expected);
        } else {
            EXPECT_NE(QEM001.QemOpt(36), 999);
        }
        answer(c.answerNumber) = kept;
    }
}

// What the wizard built is the house builder's as its main selectors were
// last left: the footprint, in metres, and each selector kept for the
// change check, so that the next change of one that shapes the house is
// asked about; in metric and in imperial units. The closed crawl space's
// walls are the record's foundation wall.
TEST_F(HouseWizardTest, KeepsWhatItBuiltForTheChangeCheck) {
    constexpr int kSelectors[10][2] = {{1, 122}, {2, 123}, {3, 124}, {4, 125}, {5, 126},
                                       {7, 127}, {9, 128}, {26, 129}, {27, 130}, {135, 131}};
    answer(8) = 9;
    answer(5) = 4;
    for (const int units : {1, 2}) {
        SCOPED_TRACE(units);
        answer(4) = units;
        value(1) = units == 1 ? 10.0f : 32.8084f;
        value(2) = units == 1 ? 8.0f : 26.2467f;
        ASSERT_EQ(ovtwiz(1), 0);
        EXPECT_NEAR(QEM001.QemRel(132), 10.0f, 1e-4);
        EXPECT_NEAR(QEM001.QemRel(133), 8.0f, 1e-4);
        for (const auto& [selector, kept] : kSelectors) EXPECT_EQ(QEM001.QemOpt(kept), QEM001.QemOpt(selector)) << selector;
        EXPECT_EQ(QEM001.QemOpt(127), 9);
        EXPECT_EQ(QEM001.QemOpt(131), 4);
        EXPECT_EQ(trimmed(LIBREC2.LIBSTR(28).view()), "1610000000");
        EXPECT_EQ(trimmed(QEM002.QemCod(4).view()), "1610000000");
        EXPECT_EQ(QEM001.QemOpt(21), 1) << "the wall of the code entered";
    }
}

TEST_F(HouseWizardTest, WalkoutShapeFromTheFootprint) {
    answer(8) = 3;
    value(1) = 9.0f;
    value(2) = 12.0f;
    ovtwiz(1);
    EXPECT_FLOAT_EQ(QEM001.QemRel(230), 12.0f);
    EXPECT_FLOAT_EQ(QEM001.QemRel(231), 9.0f);
    EXPECT_FLOAT_EQ(QEM001.QemRel(232), 4.0f);
    EXPECT_FLOAT_EQ(QEM001.QemRel(233), 4.0f);
    EXPECT_FLOAT_EQ(QEM001.QemRel(234), 2.6f);
    EXPECT_FLOAT_EQ(QEM001.QemRel(235), 1.3f);
    EXPECT_FLOAT_EQ(QEM001.QemRel(239), 0.0f) << "no pony walls";
    EXPECT_EQ(QEM001.QemOpt(82), 2);
    EXPECT_EQ(QEM001.QemOpt(81), 1);
}

// A back walkout answered by the footprint's perimeter and area, which
// leave its sides unanswered, has the plan of the footprint they make (8 m
// wide, 10 m deep), as answered by those sides: L1 the depth, L2 the width,
// L3 and L4 a third of the depth; the walkout's measured box stays ticked.
// Before, the perimeter and area gave L1 = L2 = 0 and no house.
TEST_F(HouseWizardTest, AWalkoutsPlanIsTheFootprintWhicheverFormGaveIt) {
    struct Case {
        int32_t form;  // answer 24: 2 by perimeter and area, else by sides
        float width, depth, perimeter, area;
        int32_t measured;  // QemOpt(84)
    };
    answer(8) = 4;
    for (const Case c : {Case{1, 8, 10, 0, 0, 2}, Case{2, 0, 0, 36, 80, 1}}) {
        SCOPED_TRACE(c.form);
        answer(24) = c.form;
        value(1) = c.width;
        value(2) = c.depth;
        value(71) = c.perimeter;
        value(72) = c.area;
        ASSERT_EQ(ovtwiz(1), 0);
        EXPECT_NEAR(QEM001.QemRel(230), 10.0f, 1e-4f);
        EXPECT_NEAR(QEM001.QemRel(231), 8.0f, 1e-4f);
        EXPECT_NEAR(QEM001.QemRel(232), 10.0f / 3, 1e-4f);
        EXPECT_NEAR(QEM001.QemRel(233), 10.0f / 3, 1e-4f);
        EXPECT_EQ(QEM001.QemOpt(84), c.measured);
    }
}

TEST_F(HouseWizardTest, VentilationFlowsByAnswer) {
    struct Case {
        int32_t choice;
        float supply, exhaust;
    };
    for (const Case c : {Case{1, 0, 0}, Case{2, 60, 60}, Case{3, 60, 60}, Case{4, 0, 10}, Case{5, 60, 70}}) {
        SCOPED_TRACE(c.choice);
        answer(17) = c.choice;
        ovtwiz(1);
        EXPECT_FLOAT_EQ(QEM001.QemRel(102), c.supply);
        EXPECT_FLOAT_EQ(QEM001.QemRel(103), c.exhaust);
    }
}

// A library record whose codes fail their check ends function 1 after the
// library defaults: nothing is generated and nothing saved.
TEST_F(HouseWizardTest, FailedLibraryDefaultsGenerateNothing) {
    wizard::fillDefaultLibraryRecord();
    LIBREC2.LIBSTR(3).assign("ZZZZZZZZZZ");
    RAWDAT.WTHRF = -5;
    value(35) = -7.0f;
    const int32_t status = ovtwizard(1);
    EXPECT_NE(status, 0);
    EXPECT_EQ(RAWDAT.WTHRF, -5) << "no house generated";
    EXPECT_FLOAT_EQ(value(35), -7.0f) << "nothing saved";
    EXPECT_TRUE(shownBox(" ILL QEMDFLT call ="));
    expectClosed("Wizard v");
}

TEST_F(HouseWizardTest, FailedGenerationSavesNothing) {
    answer(7) = 2;  // an end of row
    answer(6) = 3;  // whose plan is not a rectangle
    value(35) = -7.0f;
    EXPECT_EQ(ovtwiz(1), 3) << "the generation's status";
    EXPECT_FLOAT_EQ(value(35), -7.0f);
    expectClosed("Wizard ");
}

TEST_F(HouseWizardTest, UnknownFunctionOnlyCloses) {
    QEM001.QemOpt(36) = 42;
    EXPECT_EQ(ovtwiz(7), 7);
    EXPECT_TRUE(shownBox(" ILL OVTWIZ call #  7"));
    EXPECT_EQ(QEM001.QemOpt(36), 42);
    expectClosed("Wizard ");
    boxes.clear();
    EXPECT_EQ(ovtwizard(0), 0);
    EXPECT_TRUE(shownBox(" ILL OVTWIZARD call #  0"));
}

// Function 2 of OVTWIZARD by house type (answer 26): types 2 to 6 take the
// standard inputs of their mode (3 as 5), others fixed loads as type 1.
TEST_F(HouseWizardTest, HouseTypesOfFunctionTwo) {
    wizard::fillDefaultLibraryRecord();
    answer(16) = 1;  // an air conditioner, which mode 2 removes
    ASSERT_EQ(ovtwizard(1), 0);
    struct Case {
        int32_t type;
        int16_t kept;
        float baseLoad, basement;
        char airConditioner;
        bool wrongModeBox;
    };
    const Case cases[] = {
        {9, 1, 24.0f, -1.0f, 'Y', false},
        {1, 1, 24.0f, -1.0f, 'Y', false},
        {2, 2, 24.0f, 19.0f, 'N', false},
        {3, 3, 24.0f, 19.0f, 'Y', false},
        {4, 4, 12.0f, 20.0f, 'Y', false},
        {6, 6, 24.0f, 20.0f, 'Y', true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        boxes.clear();
        answer(26) = c.type;
        ASSERT_EQ(ovtwizard(2), 0);
        EXPECT_EQ(RAWDAT.programMode(), c.kept);
        EXPECT_FLOAT_EQ(RAWDAT.BLDAY, c.baseLoad);
        if (c.basement > 0) {
            EXPECT_FLOAT_EQ(RAWDAT.TBSMNT, c.basement);
        } else {
            EXPECT_FLOAT_EQ(RAWDAT.BLFAC, 2.4f);
            EXPECT_FLOAT_EQ(RAWDAT.BLXTRA, 4.0f);
            EXPECT_FLOAT_EQ(RAWDAT.GenDat(13), 14.0f);
        }
        EXPECT_EQ(RAWCHR.AIRCON(1), c.airConditioner);
        EXPECT_EQ(shownBox("SetSTDin BUG"), c.wrongModeBox);
        EXPECT_EQ(RAWDAT.GenDes(105), 2);
    }
}

}  // namespace
}  // namespace ovt::testing

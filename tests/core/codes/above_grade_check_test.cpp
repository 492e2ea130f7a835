/*
 * Runs ABVCHK on small houses built in the global records and reads back what it leaves there: net
 * areas, the mean RSI of each type, the host of each window and door, the opening size tables and
 * the window leakage. The fixture's helpers fill the records, check() makes the call, and the
 * tests then look at the records, the returned status and the message boxes. A status of 0 means
 * the house passed. Records and boxes outlast a call, so a test that builds a second, different
 * house calls clearHouse() first.
 */
#include "core/codes/above_grade_check.h"

#include <gtest/gtest.h>

#include <string>

#include "core/runs/house_check/house_check_fixture.h"

namespace ovt {
namespace {

using platform::kButtonCancel;
using platform::kButtonOk;

class AboveGrade : public testing::HouseCheckTest {
protected:
    // The status starts at -99, a value no test expects, so a call that returns without setting it
    // is noticed.
    int32_t check(int32_t messages = 0) {
        int32_t status = -99;
        AssemblyArguments arguments;
        ABVCHK(messages, status, arguments);
        return status;
    }
    // The check reads every entry with an area, counted or not.
    void clearHouse() {
        RAWDAT.NCOMP = {};
        CALDAT = CaldatRecord{};
        boxes.clear();
    }
};

TEST_F(AboveGrade, NetAreasAndTheRsiOfEachType) {
    entry(1, 1, 0.0f, 3.0f);  // no area: packed away
    entry(1, 2, 50.0f, 5.0f);
    entry(2, 1, 10.0f, 2.0f);
    entry(2, 2, 20.0f, 4.0f);
    // Four windows of 1.0 x 1.5 m take 6 m2 from the 10 m2 of M1, and the door takes 1.8 m2 from
    // the 20 m2 of M2. That leaves 4.0 and 18.2 m2.
    window(1, 1, "M1", 4, 1.0f, 1.5f);
    door(1, "M2", 0.9f, 2.0f, 0.5f);
    RAWDAT.GenDes(23) = 3;

    EXPECT_EQ(check(), 0);
    // The entry without area is dropped and the second moves into its place, so the 50 m2 are now
    // found at entry 1.
    EXPECT_EQ(RAWDAT.NCOMP(1), 1);
    EXPECT_FLOAT_EQ(CALDAT.ARENT(1, 1), 50.0f);
    EXPECT_EQ(RAWDAT.WCFint()(1, 2, 1), 2);
    EXPECT_NEAR(CALDAT.RSITYP(1), 5.0f, 1e-4f);
    EXPECT_EQ(SUMMR1.WHSTYP(1, 1), 2);
    EXPECT_EQ(SUMMR1.WHSENT(1, 1), 1);
    EXPECT_NEAR(CALDAT.ARNETH(2, 1), 4.0f, 1e-5f);
    EXPECT_NEAR(CALDAT.ARNETH(2, 2), 18.2f, 1e-5f);
    EXPECT_NEAR(CALDAT.ARNET(2), 22.2f, 1e-4f);
    // The mean is weighted by net area through the conductances: 22.2 / (2.0 + 4.55) is about
    // 3.39.
    EXPECT_NEAR(CALDAT.RSITYP(2), 22.2f / (4.0f / 2.0f + 18.2f / 4.0f), 1e-3f);
    EXPECT_NEAR(CALDAT.ARNET(3), 1.8f, 1e-5f);
    EXPECT_EQ(SUMMR1.WGROUP(9, 1), 1);
    EXPECT_EQ(ROOMDAT.OPNCNT(1, 1), 4);
    EXPECT_EQ(ROOMDAT.OPNCNT(1, 2), 1);
    // Sizes are kept in mm. For a main wall the widths fill slots 1 to 180 and the heights follow
    // from 181, so opening 4 has its height at 180 + 4 = 184.
    EXPECT_FLOAT_EQ(ROOMDAT.OPNWAL(1, 4), 1000.0f);
    EXPECT_FLOAT_EQ(ROOMDAT.OPNWAL(1, 184), 1500.0f);
    EXPECT_FLOAT_EQ(ROOMDAT.OPNWAL(2, 181), 2000.0f);
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(24), 0.55f);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(AboveGrade, HostProblemsAnsweredOkAndCancel) {
    struct Case {
        const char* address;
        bool door;
        float tilt;
        int32_t problem;
        const char* line;
    };
    // X1 has an unknown letter, while M9 and B3 name entries this house does not have. M1 exists,
    // but its tilt of 183 asks for a ceiling's slope, which a wall cannot give.
    const Case cases[] = {
        {"X1", false, 181.1f, 142, "wall address X1 is not valid"},
        {"M9", false, 181.1f, 75, "no component at address M9"},
        {"B1", true, 0.0f, 683, "door  1: no component at address B1"},
        {"B3", false, 181.1f, 683, "no component at address B3"},
        {"M1", false, 183.1f, 638, "wall address M1 is not valid"},
    };
    for (const Case& c : cases) {
        for (const int32_t answer : {kButtonOk, kButtonCancel}) {
            SCOPED_TRACE(std::string(c.address) + (answer == kButtonOk ? " OK" : " Cancel"));
            clearHouse();
            entry(2, 1, 30.0f, 2.0f);
            foundation(1, 4, 1, 1);
            if (c.door) {
                door(1, c.address, 0.9f, 2.0f, 0.5f);
            } else {
                window(1, 1, c.address, 1, 1.0f, 1.0f);
                RAWDAT.WndRel(1, 1, 1) = c.tilt;
            }
            // A second problem, 142, after the first in the same row.
            if (c.door) {
                door(2, "Q1", 0.9f, 2.0f, 0.5f);
            } else {
                window(1, 2, "Q1", 1, 1.0f, 1.0f);
            }
            boxes.script({answer});
            const int32_t status = check();
            ASSERT_FALSE(boxes.shown().empty());
            EXPECT_NE(boxes.shown()[0].text.find(c.line), std::string::npos) << boxes.shown()[0].text;
            // OK lets the check go on, and the status is then that of the last problem; Cancel
            // returns at once with the first. For X1 both are 142, so only the number of boxes
            // tells the answers apart.
            if (answer == kButtonOk) {
                EXPECT_EQ(status, 142);
                EXPECT_EQ(boxes.shown().size(), 2u);
            } else {
                EXPECT_EQ(status, c.problem);
                EXPECT_EQ(boxes.shown().size(), 1u);
            }
        }
    }
}

TEST_F(AboveGrade, ATiltBeyondEveryCodeIsNoCeilingSlopeCode) {
    // 183 marks a window that follows its ceiling's slope; a tilt far beyond
    // the codes (as a damaged file may hold) names no code at all.
    for (const float tilt : {3.0e9f, 3.4e38f}) {
        SCOPED_TRACE(tilt);
        clearHouse();
        entry(2, 1, 30.0f, 2.0f);
        window(1, 1, "M1", 1, 1.0f, 1.0f);
        RAWDAT.WndRel(1, 1, 1) = tilt;
        EXPECT_EQ(check(), 0);
        EXPECT_TRUE(boxes.shown().empty());
    }
}

TEST_F(AboveGrade, AWindowOnACrawlSpaceIsPlacedOnItsWall) {
    foundation(2, 5, 3, 1);
    entry(5, 3, 20.0f, 1.0f);
    window(1, 1, "B2", 2, 0.5f, 1.0f);
    EXPECT_EQ(check(), 0);
    EXPECT_EQ(SUMMR1.WHSTYP(1, 1), 5);
    // The host is recorded as foundation 2, whereas the areas and openings below go by the wall's
    // own entry, 3.
    EXPECT_EQ(SUMMR1.WHSENT(1, 1), 2);
    EXPECT_NEAR(CALDAT.ARNETH(5, 3), 19.0f, 1e-5f);
    EXPECT_EQ(ROOMDAT.OPNCNT(2, 3), 2);
    // A foundation wall has 90 slots for widths before the heights, so the height of opening 2 is
    // at 90 + 2 = 92.
    EXPECT_FLOAT_EQ(ROOMDAT.OPNFND(3, 92), 1000.0f);
}

TEST_F(AboveGrade, OpeningsBeyondTheSizeTableStopTheCheck) {
    foundation(1, 2, 1, 1);
    entry(10, 1, 200.0f, 1.0f);
    // 91 openings are one more than the 90 slots of a foundation wall. The box offers only OK,
    // because the check cannot go on.
    window(1, 1, "B1", 91, 0.5f, 0.5f);
    EXPECT_EQ(check(), 492);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].buttons(), platform::kButtonsOk);

    clearHouse();
    entry(2, 1, 200.0f, 2.0f);
    // 180 openings just fill a main wall's table and must pass: 200 - 180 x 0.25 = 155 m2.
    window(1, 1, "M1", 180, 0.5f, 0.5f);
    EXPECT_EQ(check(), 0);
    EXPECT_EQ(ROOMDAT.OPNCNT(1, 1), 180);
    EXPECT_NEAR(CALDAT.ARNETH(2, 1), 155.0f, 1e-3f);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(AboveGrade, ADoorInAPonyWallJoinsTheFoundationDoors) {
    entry(15, 1, 10.0f, 1.0f);
    door(1, "P1", 1.0f, 2.0f, 0.5f);
    // The preset 1.0 shows that the check adds the door's area over RSI, 2.0 / 0.5 = 4, to what is
    // there, giving 5.
    RAWDAT.GenDat(20) = 1.0f;
    EXPECT_EQ(check(), 0);
    EXPECT_NEAR(RAWDAT.GenDat(20), 1.0f + 2.0f / 0.5f, 1e-5f);
    EXPECT_EQ(SUMMR1.WGROUP(9, 1), 2);
    EXPECT_FLOAT_EQ(CALDAT.ARNET(3), 0.0f);
    // Pony walls are entries of type 15 but keep their net area in row 6 of ARNETH.
    EXPECT_NEAR(CALDAT.ARNETH(6, 1), 8.0f, 1e-5f);
    EXPECT_EQ(ROOMDAT.OPNCNT(3, 1), 1);
}

TEST_F(AboveGrade, OpeningsLargerThanTheirHost) {
    for (const int32_t answer : {kButtonOk, kButtonCancel}) {
        clearHouse();
        entry(2, 1, 10.0f, 2.0f);
        entry(2, 2, 5.0f, 2.0f);
        // The windows take 8 x 1.5 = 12 m2 of a 10 m2 wall, and below 4 x 1.5 = 6 m2 of a 5 m2
        // wall.
        window(1, 1, "M1", 8, 1.0f, 1.5f);
        window(1, 2, "M2", 4, 1.0f, 1.5f);
        boxes.setDefaultAnswer(answer);
        EXPECT_EQ(check(), 2);
        // Each oversized wall shows the box of message 1381 and alert 76;
        // Cancel stops after the first.
        EXPECT_EQ(boxes.shown().size(), answer == kButtonOk ? 4u : 2u);
        EXPECT_NE(boxes.shown()[0].text.find("larger than its area"), std::string::npos);
    }
    boxes.setDefaultAnswer(kButtonOk);
}

// A foundation component has no name of its own: the box names an
// oversized pony wall by its type and number.
TEST_F(AboveGrade, AnOversizedPonyWallIsNamedByItsNumber) {
    entry(15, 1, 1.0f, 1.0f);
    door(1, "P1", 1.0f, 2.0f, 0.5f);
    EXPECT_EQ(check(), 2);
    ASSERT_FALSE(boxes.shown().empty());
    const std::string& told = boxes.shown()[0].text;
    EXPECT_NE(told.find(" 1: its windows and doors are larger than its area."), std::string::npos) << told;
    EXPECT_EQ(told.find('~'), std::string::npos) << told;
}

TEST_F(AboveGrade, EntriesWithoutResistanceAndCodesOfNoKnownKind) {
    entry(2, 1, 10.0f, 0.0f);
    RAWCHR.CmpCod(2, 1).blank();
    entry(4, 1, 10.0f, -1.0f);
    RAWCHR.CmpCod(4, 1).blank();
    EXPECT_EQ(check(), 2);
    EXPECT_EQ(shownWith("its RSI is 0 or less"), 2);

    clearHouse();
    entry(2, 1, 10.0f, 2.0f);
    // The RSI of 2.0 is acceptable, so the first character of the code is the only thing left to
    // report.
    RAWCHR.CmpCod(2, 1).assign("5000000000");
    EXPECT_EQ(check(), 1599);
    EXPECT_EQ(shownWith("must begin with 1, 2, 3 or 4"), 1);
}

TEST_F(AboveGrade, FoundationWallsCarryTheirCategoryMinimum) {
    struct Case {
        int32_t category;
        float rsi;
    };
    // Category 0 lifts the wall's 0.2 to the minimum of 0.346; categories 1 and 7 leave it at 0.2.
    for (const Case c : {Case{0, 0.346f}, Case{1, 0.2f}, Case{7, 0.2f}}) {
        foundation(1, 2, 1, 5);
        PARM.categoryWord(5) = c.category;
        entry(10, 1, 20.0f, 0.2f);
        EXPECT_EQ(check(), 0);
        EXPECT_FLOAT_EQ(CALDAT.ELANET(10, 1), c.rsi) << c.category;
    }
}

TEST_F(AboveGrade, WindowLeakageByClassAndFloorsAbove) {
    // Classes 0 and 4 overwrite the preset 9.0 with their own leakage; class 5 keeps the value
    // already entered.
    for (const auto& [cls, leakage] : {std::pair{0, 2.79f}, std::pair{4, 0.25f}, std::pair{5, 9.0f}}) {
        RAWDAT.GenDes(23) = static_cast<int16_t>(cls);
        RAWDAT.GenDat(24) = 9.0f;
        EXPECT_EQ(check(), 0);
        EXPECT_FLOAT_EQ(RAWDAT.GenDat(24), leakage) << cls;
    }
    entry(26, 1, 40.0f, 0.05f);
    entry(26, 2, 40.0f, 2.0f);
    EXPECT_EQ(check(), 0);
    EXPECT_FLOAT_EQ(CALDAT.ELANET(26, 1), 0.1f);
    // The first floor counts with its raised RSI of 0.1: 40 / 0.1 + 40 / 2.0 = 420, and 80 / 420
    // is about 0.19.
    EXPECT_NEAR(CALDAT.RSITYP(26), 80.0f / (400.0f + 20.0f), 1e-4f);
    EXPECT_EQ(RAWDAT.NCOMP(26), 2);
}

}  // namespace
}  // namespace ovt

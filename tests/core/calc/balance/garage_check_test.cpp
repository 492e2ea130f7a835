// The garage check: packing whole items, placing openings with the user's
// answers, net areas, resistances and window values, and the work space it
// borrows from the house given back on every path.
#include "core/calc/balance/garage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/codes/window_values.h"
#include "core/records/device.h"
#include "core/records/bsmt96.h"
#include "core/calc/format_problems.h"
#include "core/records/summr1.h"
#include "garage_fixture.h"

namespace ovt {
namespace {

using platform::kButtonCancel;
using platform::kButtonOk;

class GarageCheck : public testing::GarageTest {};

TEST_F(GarageCheck, NetAreasPlacementAndOneBoxPerMainWall) {
    item(1, 1, 36.0f, 5.0f);
    item(2, 1, 14.4f, 2.0f, 2.4f, 6.0f);
    item(2, 2, 14.4f, 2.5f, 2.4f, 6.0f);
    item(4, 1, 36.0f, 3.0f);
    window(1, 1, "M1", 2, 1.0f, 1.5f);
    door(1, "M2", 2.4f, 2.1f, 0.8f);
    markBorrowed();
    const auto before = borrowedBytes();

    EXPECT_EQ(check(), 0);
    EXPECT_EQ(GARAGEDAT.GNCOMP(2), 2);
    EXPECT_EQ(GARAGEDAT.GNCOMP(18), 1);
    EXPECT_FLOAT_EQ(GARAGEDAT.grossTotal(2), 28.8f);
    EXPECT_NEAR(GARAGEDAT.GNETAREA(2, 1), 11.4f, 1e-5f);
    EXPECT_NEAR(GARAGEDAT.GNETAREA(2, 2), 14.4f - 5.04f, 1e-5f);
    EXPECT_NEAR(GARAGEDAT.netTotal(2), 11.4f + 9.36f, 1e-4f);
    EXPECT_NEAR(GARAGEDAT.netTotal(3), 5.04f, 1e-5f);
    EXPECT_FLOAT_EQ(GARAGEDAT.netTotal(4), 36.0f);
    EXPECT_EQ(GARAGEDAT.itemIntegers(1, 2, 1), 2);  // ceilings and floors: the second integer is 2
    EXPECT_EQ(GARAGEDAT.itemIntegers(4, 2, 1), 2);
    EXPECT_FLOAT_EQ(GARAGEDAT.GRSI(2, 1), 2.0f);  // a code of zeros keeps the entered RSI
    EXPECT_FLOAT_EQ(GARAGEDAT.ceilingLength(1), 6.0f);  // below 0.1: the root of the area
    EXPECT_FLOAT_EQ(GARAGEDAT.GAREA(18, 1), 3.0f);
    EXPECT_GT(GARAGEDAT.GRSI(18, 1), 0.2f);
    EXPECT_GT(GARAGEDAT.windowShgc(1, 1), 0.3f);
    EXPECT_EQ(borrowedBytes(), before);

    ASSERT_EQ(boxes.shown().size(), 2u);
    // Core boxes begin with a line break.
    EXPECT_EQ(boxes.shown()[0].text, "\rMain walls   1      2.40      6.00     14.40");
    EXPECT_EQ(boxes.shown()[1].text, "\rMain walls   2      2.40      6.00     14.40");
    check();
    EXPECT_EQ(boxes.shown().size(), 4u);  // again on every call
}

TEST_F(GarageCheck, AnEmptyItemBeforeARealOneMovesWholeItems) {
    item(2, 1, 0.0f, 9.0f, 3.0f, 3.0f);
    GARAGEDATC.constructionCode(2, 1).assign("1211230140");
    item(2, 2, 19.2f, 2.0f, 2.4f, 8.0f);
    GARAGEDAT.itemIntegers(2, 3, 2) = 4;
    GARAGEDATC.itemText(2, 2).assign("East wall");
    GARAGEDATC.lintelCode(2).assign("000");
    GARAGEDATC.lintelCode(1).assign("Lxx");
    item(2, 3, 14.4f, 2.5f, 2.4f, 6.0f);
    // Window 1 has no count; window 2 is the real one, with its own code,
    // placed on the second wall (after packing).
    window(1, 1, "M1", 0, 3.0f, 3.0f);
    GARAGEDATC.windowCode(1, 1).assign("300000");
    window(1, 2, "M2", 1, 1.0f, 1.5f, 89.5f);

    ASSERT_EQ(check(), 0);
    EXPECT_EQ(GARAGEDAT.GNCOMP(2), 2);
    EXPECT_FLOAT_EQ(GARAGEDAT.GAREA(2, 1), 19.2f);
    EXPECT_FLOAT_EQ(GARAGEDAT.GRSI(2, 1), 2.0f);
    EXPECT_FLOAT_EQ(GARAGEDAT.dimensions(2, 1, 1), 2.4f);
    EXPECT_FLOAT_EQ(GARAGEDAT.dimensions(2, 2, 1), 8.0f);
    EXPECT_EQ(GARAGEDAT.itemIntegers(2, 3, 1), 4);
    EXPECT_EQ(GARAGEDATC.constructionCode(2, 1).view(), "0000000000");
    EXPECT_EQ(GARAGEDATC.itemText(2, 1).view(), "East wall       ");
    EXPECT_EQ(GARAGEDATC.lintelCode(1).view(), "000");
    EXPECT_FLOAT_EQ(GARAGEDAT.GAREA(2, 2), 14.4f);
    EXPECT_FLOAT_EQ(GARAGEDAT.GRSI(2, 2), 2.5f);
    EXPECT_FLOAT_EQ(GARAGEDAT.GAREA(2, 3), 0.0f);
    EXPECT_FLOAT_EQ(GARAGEDAT.dimensions(2, 1, 3), 0.0f);

    EXPECT_EQ(GARAGEDAT.GNCOMP(18), 1);
    EXPECT_EQ(GARAGEDAT.windowCount(1, 1), 1);
    EXPECT_EQ(GARAGEDATC.windowCode(1, 1).view(), "200000");
    EXPECT_EQ(GARAGEDATC.GATTCODE(1, 1).view(), "M2 ");
    EXPECT_FLOAT_EQ(GARAGEDAT.windowSize1(1, 1), 1.0f);
    EXPECT_FLOAT_EQ(GARAGEDAT.windowSize2(1, 1), 1.5f);
    EXPECT_FLOAT_EQ(GARAGEDAT.windowTilt(1, 1), 89.5f);
    EXPECT_FLOAT_EQ(GARAGEDAT.GNETAREA(2, 1), 19.2f);
    EXPECT_NEAR(GARAGEDAT.GNETAREA(2, 2), 12.9f, 1e-5f);
    EXPECT_FLOAT_EQ(GARAGEDAT.windowSize1(1, 2), 0.0f);
    EXPECT_EQ(GARAGEDATC.windowCode(1, 2).view(), "000000");
    EXPECT_EQ(GARAGEDATC.GATTCODE(1, 2).view(), "   ");

    // A second pass finds the record packed and leaves it as it is.
    const GaragedatRecord packed = GARAGEDAT;
    const GaragedatcRecord packedTexts = GARAGEDATC;
    ASSERT_EQ(check(), 0);
    EXPECT_EQ(std::memcmp(&packed, &GARAGEDAT, sizeof packed), 0);
    EXPECT_EQ(std::memcmp(&packedTexts, &GARAGEDATC, sizeof packedTexts), 0);
}

TEST_F(GarageCheck, AttachmentProblemsAnsweredOkAndCancel) {
    struct Case {
        const char* address;
        bool door;
        float tilt;
        int32_t problem;
        const char* line;
    };
    const Case cases[] = {
        {"X1", false, 181.1f, 142, "window  1: wall address X1 is not valid"},
        {"X1", true, 0.0f, 142, "door  1: wall address X1 is not valid"},
        {"M9", false, 181.1f, 75, "window  1: no component at address M9"},
        {"M9", true, 0.0f, 75, "door  1: no component at address M9"},
        {"B1", true, 0.0f, 683, "door  1: no component at address B1"},  // kind 5 holds windows only
        {"B3", false, 181.1f, 683, "no component at address B3"},        // a slab holds none
        {"M1", false, 183.1f, 638, "window  1: wall address M1 is not valid"},
    };
    for (const Case& c : cases) {
        for (const int32_t answer : {kButtonOk, kButtonCancel}) {
            SCOPED_TRACE(std::string(c.address) + (c.door ? " door" : " window") + (answer == kButtonOk ? " OK" : " Cancel"));
            GARAGEDAT = GaragedatRecord{};
            item(2, 1, 30.0f, 2.0f, 2.4f, 12.5f);
            foundation(1, 5, 1, 1);
            foundation(3, 3, 1, 1);
            if (c.door) {
                door(1, c.address, 0.9f, 2.0f, 0.5f);
                door(2, "Q1", 0.9f, 2.0f, 0.5f);  // a second problem after the first
            } else {
                window(1, 1, c.address, 1, 1.0f, 1.0f, c.tilt);
                window(1, 2, "Q1", 1, 1.0f, 1.0f);
            }
            GARAGEDAT.GNCOMP(3) = c.door ? 2 : 0;
            markBorrowed();
            const auto before = borrowedBytes();
            boxes.clear();
            boxes.script({kButtonOk, answer});  // the main-wall line, then the alert
            const int32_t status = check();
            const auto shown = alerts();
            ASSERT_FALSE(shown.empty());
            EXPECT_NE(shown[0].find(c.line), std::string::npos) << shown[0];
            if (answer == kButtonOk) {
                EXPECT_EQ(status, 142);
                EXPECT_EQ(shown.size(), 2u);
            } else {
                EXPECT_EQ(status, c.problem);
                EXPECT_EQ(shown.size(), 1u);
            }
            EXPECT_EQ(borrowedBytes(), before);
        }
    }
}

TEST_F(GarageCheck, WindowsInFoundationsAndCrawlSpaces) {
    item(2, 1, 30.0f, 2.0f, 2.4f, 12.5f);
    foundation(1, 5, 1, 1);  // a vented crawl space: the window goes in its wall
    foundation(2, 2, 1, 1);  // a basement holds doors and windows
    foundation(3, 7, 1, 1);  // so does a walkout
    window(1, 1, "B1", 1, 1.0f, 1.0f);
    window(2, 1, "B2", 1, 1.0f, 1.0f);
    door(1, "B3", 0.9f, 2.0f, 0.5f);
    // The placement itself is work space; its effect is that nothing is refused.
    EXPECT_EQ(check(), 0);
    EXPECT_TRUE(alerts().empty());
    EXPECT_NEAR(GARAGEDAT.netTotal(2), 30.0f, 1e-5f);  // foundation openings leave the garage walls whole
}

TEST_F(GarageCheck, OpeningsInEachFoundationKind) {
    // Basements and walkouts hold doors and windows; crawl spaces (closed,
    // vented, open) windows only; a slab or no foundation neither.
    struct Case {
        int32_t kind;
        bool door, accepted;
    };
    const Case cases[] = {
        {2, false, true}, {2, true, true},   {7, false, true},  {7, true, true},   {4, false, true},
        {4, true, false}, {5, false, true},  {5, true, false},  {6, false, true},  {6, true, false},
        {3, false, false}, {3, true, false}, {0, false, false}, {0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + (c.door ? " door" : " window"));
        GARAGEDAT = GaragedatRecord{};
        item(2, 1, 30.0f, 2.0f, 2.4f, 12.5f);
        foundation(2, c.kind, 1, 1);
        if (c.door) {
            door(1, "B2", 0.9f, 2.0f, 0.5f);
        } else {
            window(1, 1, "B2", 1, 1.0f, 1.0f);
        }
        boxes.clear();
        boxes.script({kButtonOk, kButtonCancel});
        EXPECT_EQ(check(), c.accepted ? 0 : 683);
        EXPECT_EQ(alerts().size(), c.accepted ? 0u : 1u);
        // Openings in a foundation leave the garage walls whole.
        if (c.accepted) {
            EXPECT_FLOAT_EQ(GARAGEDAT.netTotal(2), 30.0f);
        }
    }
}

TEST_F(GarageCheck, OpeningsOfOneWallUpToTheLimit) {
    for (const int32_t count : {180, 181}) {
        SCOPED_TRACE(count);
        GARAGEDAT = GaragedatRecord{};
        item(2, 1, 400.0f, 2.0f, 2.4f, 160.0f);
        window(1, 1, "M1", count, 0.5f, 0.5f);
        markBorrowed();
        const auto before = borrowedBytes();
        boxes.clear();
        const int32_t status = check();
        EXPECT_EQ(borrowedBytes(), before);
        if (count == 180) {
            EXPECT_EQ(status, 0);
            EXPECT_NEAR(GARAGEDAT.GNETAREA(2, 1), 355.0f, 1e-3f);
            EXPECT_TRUE(alerts().empty());
        } else {
            EXPECT_EQ(status, 492);
            ASSERT_EQ(alerts().size(), 1u);
            EXPECT_EQ(boxes.shown().back().buttons(), platform::kButtonsOk);
        }
    }
}

TEST_F(GarageCheck, OpeningsLargerThanTheirWall) {
    for (const int32_t answer : {kButtonOk, kButtonCancel}) {
        GARAGEDAT = GaragedatRecord{};
        item(2, 1, 2.0f, 2.0f, 1.0f, 2.0f);
        item(2, 2, 20.0f, 2.0f, 2.5f, 8.0f);
        window(1, 1, "M1", 1, 1.5f, 1.5f);
        window(1, 2, "M2", 1, 1.0f, 1.0f);
        markBorrowed();
        const auto before = borrowedBytes();
        boxes.clear();
        boxes.script({kButtonOk, kButtonOk, kButtonOk, answer});  // two wall lines, the Alert 76 line
        EXPECT_EQ(check(), 2);
        const auto shown = alerts();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_NE(shown[0].find("   Alert 76"), std::string::npos) << shown[0];
        EXPECT_NE(shown[1].find("its windows and doors are larger than its area"), std::string::npos) << shown[1];
        // OK goes on with the next wall, which keeps its net area; the type total is not formed.
        EXPECT_FLOAT_EQ(GARAGEDAT.GNETAREA(2, 2), answer == kButtonOk ? 19.0f : 0.0f);
        EXPECT_FLOAT_EQ(GARAGEDAT.netTotal(2), 0.0f);
        EXPECT_EQ(borrowedBytes(), before);
    }
}

TEST_F(GarageCheck, TiltsSkylightsAndTheirResistance) {
    GARAGEDAT.ceilingSlope(2) = 1.0f;  // ceiling 2 rises 45 degrees
    const float Rv = WINPAR(testing::kDoubleGlazedWindow, 1.0f, 1.0f, false).rsi;
    const float Rh = WINPAR(testing::kDoubleGlazedWindow, 1.0f, 1.0f, true).rsi;
    ASSERT_GT(Rv, Rh);
    struct Case {
        float tilt;
        const char* address;
        float degrees;
    };
    const Case cases[] = {
        {89.5f, "C1", 90.0f}, {0.8f, "C1", 0.0f},   {179.2f, "C1", 0.0f}, {45.0f, "C1", 45.0f},
        {181.0f, "C1", 90.0f}, {182.0f, "C1", 0.0f}, {183.0f, "C02", 45.0f}, {183.0f, "C0", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tilt) + " " + c.address);
        window(3, 1, c.address, 1, 1.0f, 1.0f, c.tilt);
        int32_t group = 3;
        GARAGE_WINDOWS(group, 1, 1);
        EXPECT_EQ(group, 3);
        EXPECT_NEAR(GARAGEDAT.GRSI(20, 1), Rh + (Rv - Rh) * c.degrees / 90.0f, 1e-5f);
    }
}

TEST_F(GarageCheck, AWindowWithoutUsableValues) {
    for (const int32_t answer : {kButtonOk, kButtonCancel}) {
        SCOPED_TRACE(answer);
        GARAGEDAT = GaragedatRecord{};
        item(2, 1, 30.0f, 2.0f, 2.4f, 12.5f);
        window(1, 1, "M1", 1, 1.0f, 1.0f);
        window(1, 2, "M1", 1, 1.2f, 0.8f);
        window(1, 3, "M1", 1, 1.0f, 1.0f);
        GARAGEDATC.windowCode(1, 2).assign("0UNDEF");  // a user code the house does not define
        markBorrowed();
        const auto before = borrowedBytes();
        boxes.clear();
        boxes.script({kButtonOk, kButtonOk, answer});  // the wall line, the code lookup's box, the alert
        EXPECT_EQ(check(), -2);
        const auto shown = alerts();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_NE(shown[0].find("code NOT found"), std::string::npos) << shown[0];
        EXPECT_NE(shown[1].find("window   2, code 0UNDEF"), std::string::npos) << shown[1];
        // OK goes on to the third window; Cancel stops before it.
        EXPECT_EQ(GARAGEDAT.GRSI(18, 3) > 0.0f, answer == kButtonOk);
        EXPECT_EQ(borrowedBytes(), before);
    }
}

TEST_F(GarageCheck, ResistancesFromConstructionCodes) {
    item(2, 1, 19.2f, 0.5f, 2.4f, 8.0f);
    item(2, 2, 19.2f, 0.5f, 2.4f, 8.0f);
    GARAGEDATC.constructionCode(2, 1).blank();  // ten blanks keep the entered RSI
    GARAGEDATC.constructionCode(2, 2).assign("1211230140");
    GARAGEDATC.lintelCode(2).assign("000");
    window(1, 1, "M2", 1, 1.0f, 1.0f);
    markBorrowed();
    const auto before = borrowedBytes();
    EXPECT_EQ(check(), 0);
    EXPECT_FLOAT_EQ(GARAGEDAT.GRSI(2, 1), 0.5f);
    EXPECT_GT(GARAGEDAT.GRSI(2, 2), 1.0f);
    EXPECT_EQ(borrowedBytes(), before);

    // A resistance below the least of the unit system is raised to it.
    GARAGEDAT.GRSI(2, 1) = 0.01f;
    EXPECT_EQ(check(), 0);
    EXPECT_FLOAT_EQ(GARAGEDAT.GRSI(2, 1), 0.1f);
}

TEST_F(GarageCheck, TheManagerRunsTheCheckAndReportsAFailure) {
    window(1, 1, "X1", 1, 1.0f, 1.0f);
    int32_t status = -1;
    GARAGE_MANAGER(0, status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(GARAGEDAT.GNCOMP(18), 1);  // not checked

    DEVICE.IODFLT(42) = 1;
    boxes.script({kButtonOk, kButtonCancel});
    GARAGE_MANAGER(1, status);
    EXPECT_EQ(status, 142);
    ASSERT_EQ(boxes.shown().size(), 3u);
    EXPECT_EQ(boxes.shown()[0].text, "\r Garage Manager");  // core boxes begin with a line break
    EXPECT_EQ(boxes.shown()[2].text, "\r Garage Failed Check, status =   142");
}

// With the diagnostics switch on, every line of the check fits its format:
// the formatter reports no bad format and no mismatched item.
TEST_F(GarageCheck, DiagnosticLinesFitTheirFormats) {
    testing::collectFormatProblems();
    DEVICE.IODFLT(42) = 1;
    boxes.setDefaultAnswer(kButtonOk);
    item(2, 1, 2.0f, 2.0f, 1.0f, 2.0f);
    window(1, 1, "M1", 1, 1.5f, 1.5f);   // larger than its wall: the Alert 76 lines
    window(1, 2, "M7", 1, 0.5f, 0.5f);   // no such wall: the trace of the counts
    window(1, 3, "Q1", 1, 0.5f, 0.5f);   // unreadable: the error trace
    int32_t status = 0;
    GARAGE_MANAGER(1, status);
    EXPECT_EQ(status, 142);
    GARAGEDAT.GRSI(2, 1) = 2.0f;
    GARAGEDATC.GATTCODE(1, 2).assign("M1");
    GARAGEDATC.GATTCODE(1, 3).assign("M1");
    GARAGEDAT.GAREA(2, 1) = 20.0f;
    GARAGE_MANAGER(1, status);  // the type summaries
    EXPECT_EQ(status, 0);
    testing::routeFormatDiagnostics();
    EXPECT_TRUE(testing::formatProblems().empty()) << testing::formatProblems().front();
}

}  // namespace
}  // namespace ovt

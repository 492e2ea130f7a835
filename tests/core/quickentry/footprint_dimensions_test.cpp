// DIMENSIONSF: width and depth against area and perimeter by plan shape,
// its silent and interactive functions, walkouts and the smallest side.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/quickentry/footprint_dimensions.h"
#include "quick_entry_fixture.h"

namespace ovt::testing {
namespace {

// DIMENSIONSF takes these fields by reference, so one object holds both the input and the result.
// Functions 1, 3, 5 and 7 turn the sides into area and perimeter; 2, 4, 6 and 8 go the other way.
struct Footprint {
    float width, depth, area, perimeter;
};

class FootprintTest : public QuickEntryTest {
protected:
    void SetUp() override {
        QuickEntryTest::SetUp();
        // Options 5, 6 and 7 are the plan shape, the units (1 metres, 2 feet) and the foundation
        // type. The 12 x 18 below is the pair a failed aspect check puts in place of the sides.
        QEM001.QemOpt(5) = 1;
        QEM001.QemOpt(6) = 1;
        QEM001.QemOpt(7) = 1;
        QEM001.QemRel(1) = 12.0f;
        QEM001.QemRel(2) = 18.0f;
    }
    std::string lastBox() const { return boxes.shown().empty() ? std::string() : boxes.shown().back().text; }
    static int32_t run(int32_t function, Footprint& f) {
        // Starts at -1, which no test expects, so a call that leaves the status unset cannot pass
        // for success.
        int32_t status = -1;
        DIMENSIONSF(function, f.width, f.depth, f.area, f.perimeter, status);
        return status;
    }
};

TEST_F(FootprintTest, AreaAndPerimeterByPlanShape) {
    struct Case {
        int32_t shape;
        float ratio;
    };
    // The ratio scales the area and its square root the perimeter: shape 3 turns 10 x 8 into 80 *
    // 0.90 = 72 and 36 * sqrt(0.90) = about 34.15.
    const Case cases[] = {{1, 1.0f}, {2, 1.0f}, {3, 0.90f}, {4, 0.85f}, {5, 0.90f},
                          {6, 0.85f}, {7, 0.82f}, {8, 0.80f}, {9, 1.0f}};  // 9: beyond the table
    for (const Case& c : cases) {
        QEM001.QemOpt(5) = c.shape;
        for (int32_t function : {1, 3, 5, 7}) {
            Footprint f{10.0f, 8.0f, 0.0f, 0.0f};
            EXPECT_EQ(run(function, f), 0);
            EXPECT_NEAR(f.area, 80.0f * c.ratio, 1e-3f) << c.shape;
            EXPECT_NEAR(f.perimeter, 36.0f * std::sqrt(c.ratio), 1e-3f) << c.shape;
            // The sides start at zero, so they can come only from the area and perimeter. With the
            // ratio undone, half the perimeter is 18 and the area 80, which gives 10 and 8.
            Footprint back{0.0f, 0.0f, f.area, f.perimeter};
            EXPECT_EQ(run(function + 1, back), 0);
            EXPECT_NEAR(back.depth, 10.0f, 1e-3f) << "the depth is the longer side";
            EXPECT_NEAR(back.width, 8.0f, 1e-3f);
        }
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(FootprintTest, NoRectangleHasThePerimeterAndArea) {
    for (int32_t function : {2, 4, 6, 8}) {
        boxes.clear();
        // A perimeter of 20 encloses at most 5 x 5 = 25, so 30 is out of reach even with the
        // rounding allowance of 20 / 160 + 0.5 = 0.625. The refusal returns the function's own
        // number, and only 2 and 6 show a box.
        Footprint f{5.0f, 6.0f, 30.0f, 20.0f};
        EXPECT_EQ(run(function, f), function);
        EXPECT_EQ(f.width, 5.0f);
        EXPECT_EQ(f.depth, 6.0f);
        EXPECT_EQ(boxes.shown().size(), function == 2 || function == 6 ? 1u : 0u) << function;
    }
}

// A square measured and rounded may come out a little above the square's
// area: up to P / 160 + 0.5 in the house's units it is the square; beyond,
// refused, the pair named in the house's units.
TEST_F(FootprintTest, AMeasuredSquaresRoundedPairIsTheSquare) {
    struct Case {
        int32_t units;  // QemOpt(6)
        float perimeter, area;
        float side;         // the square's, 0 when refused
        const char* named;  // the refusal's pair, with its units
    };
    // For 39.8 the square is 9.95 x 9.95 = 99.0025; 99.4 exceeds it by about 0.40, within the
    // bound of 0.74875. For 131.2 ft the square is 1075.84, so 1080 is 4.16 over, against a bound
    // of 1.32.
    const Case cases[] = {
        {1, 39.8f, 99.4f, 9.95f, nullptr},
        {2, 131.2f, 1076.0f, 32.8f, nullptr},
        {3, 131.2336f, 1076.3911f, 32.8084f, nullptr},
        {1, 40.0f, 100.75f, 10.0f, nullptr},  // the bound: 0.25 + 0.5
        {1, 40.0f, 100.8f, 0.0f, "40.00 m and an area of    100.80 m2"},
        {2, 131.2f, 1080.0f, 0.0f, "131.20 ft and an area of   1080.00 ft2"},
        {1, 20.0f, 30.0f, 0.0f, "20.00 m and an area of     30.00 m2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        QEM001.QemOpt(6) = c.units;
        // Function 2 reports a refusal in a box and 4 stays silent; status and sides must agree
        // between them.
        for (int32_t function : {2, 4}) {
            boxes.clear();
            Footprint f{5.0f, 6.0f, c.area, c.perimeter};
            const int32_t status = run(function, f);
            if (c.named == nullptr) {
                EXPECT_EQ(status, 0);
                EXPECT_NEAR(f.width, c.side, 1e-3f);
                EXPECT_NEAR(f.depth, c.side, 1e-3f);
                EXPECT_TRUE(boxes.shown().empty());
            } else {
                EXPECT_EQ(status, function);
                EXPECT_EQ(f.width, 5.0f) << "the sides stay";
                ASSERT_EQ(boxes.shown().size(), function == 2 ? 1u : 0u);
                if (function == 2) EXPECT_NE(lastBox().find(c.named), std::string::npos) << lastBox();
            }
        }
    }
}

TEST_F(FootprintTest, ASideBelowTheSmallestFails) {
    Footprint f{0.5f, 10.0f, 0.0f, 0.0f};
    EXPECT_EQ(run(1, f), 1);
    EXPECT_NEAR(f.area, 5.0f, 1e-4f) << "computed all the same";
    EXPECT_EQ(boxes.shown().size(), 1u);
    QEM001.QemOpt(6) = 2;
    Footprint feet{3.0f, 30.0f, 0.0f, 0.0f};
    EXPECT_EQ(run(3, feet), 3) << "3 ft is less than a metre";
    // Half the perimeter is 10.5 and the area 5, which solves exactly to 0.5 and 10. The pair is
    // therefore a real rectangle, and the failure comes from the short side alone.
    Footprint sides{0.0f, 0.0f, 5.0f, 21.0f};  // 0.5 x 10 m
    QEM001.QemOpt(6) = 1;
    // The first call of this test left a box, which would spoil the count below.
    boxes.clear();
    EXPECT_EQ(run(2, sides), 2);
    ASSERT_EQ(boxes.shown().size(), 1u);
}

TEST_F(FootprintTest, WalkoutsWorkOnlyThroughFunctionsFiveToEight) {
    QEM001.QemOpt(7) = 4;
    for (int32_t function : {1, 2, 3, 4}) {
        // Area 1 and perimeter 2 do not belong to 10 x 8, so a computed 80 would show up as a
        // change.
        Footprint f{10.0f, 8.0f, 1.0f, 2.0f};
        EXPECT_EQ(run(function, f), function) << "no footprint: the caller learns so";
        EXPECT_EQ(f.area, 1.0f);
        EXPECT_EQ(f.width, 10.0f);
    }
    Footprint f{10.0f, 8.0f, 1.0f, 2.0f};
    EXPECT_EQ(run(5, f), 0);
    EXPECT_NEAR(f.area, 80.0f, 1e-4f);
    // No rectangle has area 500 within a perimeter of 20, yet function 9 returns 0 and keeps the
    // sides: with a walkout the aspect check does not apply.
    Footprint aspect{1.0f, 1.0f, 500.0f, 20.0f};
    EXPECT_EQ(run(9, aspect), 0);
    EXPECT_EQ(aspect.width, 1.0f);
}

TEST_F(FootprintTest, AspectCheck) {
    Footprint fits{8.0f, 10.0f, 80.0f, 36.0f};
    EXPECT_EQ(run(9, fits), 0);
    EXPECT_EQ(fits.width, 8.0f);
    EXPECT_TRUE(boxes.shown().empty());
    // A perimeter of 36 encloses at most 9 x 9 = 81, so 200 fails. The sides are replaced by the
    // defaults from SetUp, while the area stays as given.
    Footprint tooSmall{8.0f, 10.0f, 200.0f, 36.0f};
    EXPECT_EQ(run(9, tooSmall), 9);
    EXPECT_EQ(tooSmall.width, 12.0f) << "the default footprint";
    EXPECT_EQ(tooSmall.depth, 18.0f);
    EXPECT_EQ(tooSmall.area, 200.0f);
    // A perimeter of 36 in the 12 : 18 proportions: 7.2 x 10.8 = 77.76, less a margin.
    ASSERT_EQ(boxes.shown().size(), 1u) << "the failure is explained";
    const std::string& text = boxes.shown()[0].text;
    for (const char* part : {"Full basement", "36.00", "200.00", "76.00"})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
}

TEST_F(FootprintTest, AnUnknownFunctionIsShown) {
    Footprint f{8.0f, 10.0f, 1.0f, 2.0f};
    // The status is 0 here as after a success, so the box is the only sign that 12 is not a known
    // function.
    EXPECT_EQ(run(12, f), 0);
    EXPECT_EQ(f.area, 1.0f);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("ILL DIMENSIONSF call #"), std::string::npos);
}

}  // namespace
}  // namespace ovt::testing

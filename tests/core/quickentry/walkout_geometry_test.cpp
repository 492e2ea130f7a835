// TESTWALKOUT and WALKAREA: the rules of the four walkout shapes, the
// silent and the interactive check, and the five areas of each shape.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <limits>

#include "core/quickentry/walkout_geometry.h"
#include "platform/message_box.h"
#include "quick_entry_fixture.h"

namespace ovt::testing {
namespace {

// These tests hand one set of walkout dimensions, in metres, to the rule check and to the area
// calculation, and read back a status, the areas and the message boxes raised. The defaults form a
// base shape that passes the rules of all four types: L3 + L4 = 5 stays below L1 = 10, and d5 + d2
// = 2.0 below H = 2.5. Each test therefore changes only the dimensions it needs. The sign of the
// type matters: a positive one reports broken rules in boxes, a negative one only through the
// status.
struct Shape {
    float L1 = 10.0f, L2 = 8.0f, L3 = 3.0f, L4 = 2.0f;
    float d1 = 1.0f, d2 = 1.5f, d3 = 2.0f, d4 = 0.5f, d5 = 0.5f, H = 2.5f;
};

// Status starts at -1, which no rule gives, so a call that never sets it cannot pass for a shape
// in order.
int32_t check(int32_t type, const Shape& s) {
    int32_t status = -1;
    TESTWALKOUT(type, s.L1, s.L2, s.L3, s.L4, s.d1, s.d2, s.d3, s.d4, s.d5, s.H, status);
    return status;
}

std::array<float, 5> areas(int32_t type, const Shape& s, int32_t& status) {
    std::array<float, 5> a;
    // 7.0 marks the areas beforehand, so a test can tell an area left alone from one set to zero.
    a.fill(7.0f);
    WALKAREA(type, s.L1, s.L2, s.L3, s.L4, s.d1, s.d2, s.d3, s.d4, s.d5, s.H, a.data(), status);
    return a;
}

// Holds the number 5, so it fits only calls made with type 5; the boxes put a carriage return
// before it.
const std::string kOutOfRange = "TESTWALKOUT argument iTyp =    5  is out of range 1...4 (Interface Error)";

using WalkoutTest = QuickEntryTest;

TEST_F(WalkoutTest, ASilentCheckAnswersTheFirstRuleBroken) {
    struct Case {
        const char* what;
        int32_t type;
        Shape shape;
        int32_t status;
    };
    // Each case starts from a fresh base shape, so no change carries over into the next.
    auto with = [](auto change) {
        Shape s;
        change(s);
        return s;
    };
    // Some shapes break two rules to fix the order: with L3 = 1 and L4 = 10, L1 = 10 equals L4 and
    // is also below the sum 11, yet the answer is 9, not 10. Others sit just past one limit: d5 =
    // 1.1 gives d5 + d2 = 2.6 against H = 2.5, rule 7.
    const Case cases[] = {
        {"every type passes the base shape", -1, Shape{}, 0},
        {"type 2", -2, Shape{}, 0},
        {"type 3", -3, Shape{}, 0},
        {"type 4", -4, Shape{}, 0},
        {"d3 below 0.09 m", -1, with([](Shape& s) { s.d3 = 0.05f; }), 1},
        {"type 2 does not use d3", -2, with([](Shape& s) { s.d3 = 0.05f; }), 0},
        {"H below d1", -2, with([](Shape& s) { s.H = 2.4f, s.d1 = 2.5f; }), 2},
        {"H below d4", -1, with([](Shape& s) { s.d4 = 2.6f; }), 3},
        {"type 3 does not test d4", -3, with([](Shape& s) { s.d4 = 2.6f; }), 0},
        {"H below d2", -3, with([](Shape& s) { s.d2 = 2.6f; }), 4},
        {"H below d3", -1, with([](Shape& s) { s.d3 = 2.6f; }), 5},
        {"H below d5 + d1", -4, with([](Shape& s) { s.d5 = 1.6f; }), 6},
        {"H below d5 + d2", -3, with([](Shape& s) { s.d5 = 1.1f; }), 7},
        {"L1 equal to L3", -1, with([](Shape& s) { s.L3 = 10.0f; }), 8},
        {"L1 equal to L4 comes before L3 + L4", -2, with([](Shape& s) { s.L3 = 1.0f, s.L4 = 10.0f; }), 9},
        {"L1 not beyond L3 + L4", -4, with([](Shape& s) { s.L3 = 5.0f, s.L4 = 5.0f; }), 10},
        {"types 1 and 3 have no L4 rule", -1, with([](Shape& s) { s.L3 = 5.0f, s.L4 = 5.0f; }), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(check(c.type, c.shape), c.status) << c.what;
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(WalkoutTest, ATypeOutsideOneToFourIsAnInterfaceError) {
    // The smallest int32_t has no positive counterpart, so its sign cannot simply be dropped to
    // find the type. Negative types raise the box here too: silence covers broken rules, not a
    // wrong type.
    for (int32_t type : {5, -5, 0, std::numeric_limits<int32_t>::min()}) {
        boxes.clear();
        EXPECT_EQ(check(type, Shape{}), kWalkoutTypeOutOfRange) << type;
        ASSERT_EQ(boxes.shown().size(), 1u);
        if (type == 5) {
            EXPECT_EQ(boxes.shown()[0].text, "\r" + kOutOfRange);
        }
    }
}

// Type 2 breaking tests 2, 3, 9 and 10.
Shape brokenTypeTwo() {
    // H = 2.4 lies below d1 = 2.5 and d4 = 2.6, and L1 = 3 equals L4 and is below L3 + L4 = 4. L3
    // = 1 keeps rule 8 unbroken.
    Shape s;
    s.H = 2.4f, s.d1 = 2.5f, s.d4 = 2.6f, s.L1 = 3.0f, s.L3 = 1.0f, s.L4 = 3.0f;
    return s;
}

TEST_F(WalkoutTest, OkGoesOnAndCancelStops) {
    struct Case {
        std::initializer_list<int32_t> answers;
        int32_t status;
        std::size_t alerts;
    };
    using namespace platform;
    // The status adds up the numbers of the rules shown, and a rule counts before its box is
    // answered: Cancel at the second box gives 2 + 3 = 5, and Cancel at the fourth still gives 24.
    for (const Case& c : {Case{{kButtonOk, kButtonOk, kButtonOk, kButtonOk}, 2 + 3 + 9 + 10, 4},
                          Case{{kButtonCancel}, 2, 1}, Case{{kButtonOk, kButtonCancel}, 5, 2},
                          Case{{kButtonOk, kButtonOk, kButtonOk, kButtonCancel}, 24, 4}}) {
        boxes.clear();
        boxes.script(c.answers);
        EXPECT_EQ(check(2, brokenTypeTwo()), c.status);
        EXPECT_EQ(boxes.shown().size(), c.alerts);
    }
    // These are the boxes of the last case, so a case with four alerts must stay last in the list.
    ASSERT_EQ(boxes.shown().size(), 4u);
    EXPECT_EQ(boxes.shown()[0].buttons(), platform::kButtonsOkCancel);
    EXPECT_TRUE(boxes.shown()[0].text.starts_with("\rA depth below grade is greater than the total wall height H."));
    EXPECT_TRUE(boxes.shown()[0].text.ends_with("\r\r Total wall height H =    2.40   depth d1 =    2.50"));
    EXPECT_TRUE(boxes.shown()[1].text.ends_with("\r\r Total wall height H =    2.40   depth d4 =    2.60"));
    EXPECT_TRUE(boxes.shown()[2].text.starts_with("\rThe walkout length L1 must be greater than the length L4."));
    EXPECT_TRUE(boxes.shown()[2].text.ends_with("\r\r Length L1 =    3.00   length L4 =    3.00"));
    EXPECT_TRUE(boxes.shown()[3].text.ends_with("\r\r Length L1 =    3.00   L3 + L4 =    4.00"));
}

TEST_F(WalkoutTest, TheSizeRuleShowsTheDimensionsOfItsType) {
    Shape s;
    s.d3 = 0.05f;
    EXPECT_EQ(check(1, s), 1);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.shown()[0].text.starts_with("\rA walkout dimension is too small"));
    // Type 1 lists seven dimensions; L3, L4 and d5 are absent.
    EXPECT_TRUE(boxes.shown()[0].text.ends_with(
        "\r\r H, L1, L2, d1, d2, d3, d4 =      2.50     10.00      8.00      1.00      1.50      0.05      0.50"));
}

TEST_F(WalkoutTest, AnImperialHouseSeesFeetOnceAndKeepsItsValues) {
    RAWDAT.GenDes(126) = 2;
    const Shape before = brokenTypeTwo();
    Shape s = before;
    int32_t status = 0;
    TESTWALKOUT(2, s.L1, s.L2, s.L3, s.L4, s.d1, s.d2, s.d3, s.d4, s.d5, s.H, status);
    EXPECT_EQ(status, 24);
    EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0) << "the caller's dimensions are left as they were";
    ASSERT_EQ(boxes.shown().size(), 4u);
    // 2.4 m / 0.3048 = 7.87 ft. The later boxes show H and the lengths converted once as well; a
    // second conversion would give 25.83.
    EXPECT_TRUE(boxes.shown()[0].text.ends_with(" Total wall height H =    7.87   depth d1 =    8.20"));
    EXPECT_TRUE(boxes.shown()[1].text.ends_with(" Total wall height H =    7.87   depth d4 =    8.53"));
    EXPECT_TRUE(boxes.shown()[3].text.ends_with(" Length L1 =    9.84   L3 + L4 =   13.12"));
}

TEST_F(WalkoutTest, FeetOnlyForImperialAndUsUnits) {
    for (int16_t units : {1, 2, 3}) {
        RAWDAT.GenDes(126) = units;
        std::array<float, 10> v{};
        // 3.048 m is exactly 10 ft, so a value converted twice or not at all stands out.
        v.fill(3.048f);
        WALKFEET(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]);
        for (float x : v) EXPECT_FLOAT_EQ(x, units == 1 ? 3.048f : 10.0f) << units;
    }
}

TEST_F(WalkoutTest, TheAreasOfEachShape) {
    struct Case {
        int32_t type;
        Shape shape;
        std::array<float, 5> areas;
    };
    Shape part;  // the example of the walkout dimensions dialog: L1 10, L2 8, L3 3, L4 2, d1 1, d4 2, H 2.5
    part.d4 = 2.0f;
    // Worked by hand from the base shape (d1 1, d2 1.5, d3 2, d4 0.5, d5 0.5, H 2.5).
    const Case cases[] = {
        {1, Shape{}, {48.0f, 42.0f, 0.0f, 80.0f, 0.0f}},
        {2, part, {61.5f, 28.5f, 0.0f, 64.0f, 16.0f}},
        {-2, part, {61.5f, 28.5f, 0.0f, 64.0f, 16.0f}},
        {3, Shape{}, {18.0f, 43.5f, 28.5f, 80.0f, 0.0f}},
        {4, Shape{}, {12.0f, 19.0f, 59.0f, 64.0f, 16.0f}},
    };
    for (const Case& c : cases) {
        int32_t status = -1;
        const std::array<float, 5> a = areas(c.type, c.shape, status);
        EXPECT_EQ(status, 0);
        for (int k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(a[k], c.areas[k]) << "type " << c.type << " area " << k + 1;
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(WalkoutTest, AreasOfAnUnknownTypeAreLeftAlone) {
    int32_t status = 0;
    const std::array<float, 5> a = areas(5, Shape{}, status);
    EXPECT_EQ(status, kWalkoutTypeOutOfRange);
    for (float x : a) EXPECT_EQ(x, 7.0f);
    // Comparing the whole list also proves that the wrong type is reported once, not again by a
    // later step.
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"\r" + kOutOfRange});
}

}  // namespace
}  // namespace ovt::testing

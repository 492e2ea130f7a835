// The window rating and pass test: zone limits, classes and the truncation,
// tilt interpolation, out-of-range tilt and leakage, and the alert for a
// window without a usable value.
#include <gtest/gtest.h>

#include "core/codes/window_rating.h"
#include "window_fixture.h"

namespace ovt::testing {
namespace {

class WindowRatingTest : public WindowTest {
protected:
    ~WindowRatingTest() override { PARM.DEGDAY = degreeDays_; }

private:
    float degreeDays_ = PARM.DEGDAY;
};

TEST_F(WindowRatingTest, ZonesEndAt3500And6800DegreeDays) {
    // Both limits belong to the lower zone: 3500 is still zone 1 and 6800 still zone 2.
    EXPECT_EQ(windowZone(3500.0f), 1);
    EXPECT_EQ(windowZone(3500.5f), 2);
    EXPECT_EQ(windowZone(6800.0f), 2);
    EXPECT_EQ(windowZone(6800.5f), 3);
}

TEST_F(WindowRatingTest, PassTestByZoneClassAndTruncatedRating) {
    // The type, the last argument, is what the "0USER1" row below depends on. "0OTHER" is not
    // entered in the table, which is how its rows reach the fallback type.
    userWindow(1, "0USER1", 0.5f, 0.4f, 0.3f, 50.0f, 0.6f, 3);
    struct Case {
        float degreeDays;
        const char* code;
        float rating;
        bool passes;
        float required;
        bool applies;
    };
    // The rating is cut toward zero and raised by 1 before it meets the limit, and equality
    // passes. So -10.9 becomes -10, then -9, and passes a limit of -10, while -12 becomes -11 and
    // fails. The type 4 row lands exactly on its limit: -11 becomes -10.
    const Case cases[] = {
        {3000.0f, "200000", -10.9f, true, -10.0f, true},   // class 2: -10.9 counts as -9
        {3000.0f, "200000", -12.0f, false, -10.0f, true},  // -12 counts as -11
        {3000.0f, "200010", -18.5f, true, -18.0f, true},   // type 2, class 1
        {5000.0f, "200020", -13.0f, true, -13.0f, true},   // -13 counts as -12
        {5000.0f, "200040", -3.0f, true, -3.0f, false},    // type 5: class 2, not applicable
        {8000.0f, "200000", -0.5f, true, 0.0f, true},      // -0.5 counts as 1
        {8000.0f, "200030", -11.0f, true, -10.0f, true},   // type 4, class 1
        {8000.0f, "0USER1", -11.0f, true, -10.0f, true},   // the user window's type 3
        {8000.0f, "0OTHER", -10.0f, true, -10.0f, true},   // unknown user window: type 2
        {8000.0f, "0OTHER", 0.0f, true, -10.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.code << " " << c.rating << " at " << c.degreeDays);
        // The zone comes from this global, not from an argument: 3000, 5000 and 8000 fall in zones
        // 1, 2 and 3.
        PARM.DEGDAY = c.degreeDays;
        const PassTest t = ovt::Z7KERPASS(c.code, c.rating);
        EXPECT_EQ(t.passes, c.passes);
        EXPECT_EQ(t.required, c.required);
        EXPECT_EQ(t.applies, c.applies);
    }
}

TEST_F(WindowRatingTest, RatingAtTheRatingSizeOfTheWindowType) {
    char code[] = "200040";  // sliding patio door: 2.085 x 1.83 m
    // A variable, not a literal, because WINDOWCALC writes a replaced leakage back through this
    // argument.
    float leakage = 2.79f;
    const WindowRating r = WINDOWCALC(code, false, 1000.0f, 1000.0f, 90.0f, leakage);
    const WindowValues rated = ovt::WINPAR(code, 2.085f, 1.83f, false);
    // The rating uses the fixed size of the window type, not the 1000 x 1000 mm passed in. The
    // leakage term is 0.54 x 2.79 / 3.81555 m2, about 0.395. The RSI and SHGC returned beside it
    // belong to the real size, as the checks below show.
    EXPECT_NEAR(r.rating, 72.2f * rated.shgc - 21.9f / rated.rsi - 0.54f * 2.79f / (2.085f * 1.83f), 1.0e-4f);
    const WindowValues real = ovt::WINPAR(code, 1.0f, 1.0f, false);
    EXPECT_FLOAT_EQ(r.rsi, real.rsi);
    EXPECT_FLOAT_EQ(r.shgc, real.shgc);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(WindowRatingTest, TiltInterpolatesBetweenVerticalAndHorizontal) {
    char code[] = "200000";
    float leakage = 2.79f;
    const float vertical = ovt::WINPAR(code, 1.0f, 1.0f, false).rsi;
    const float horizontal = ovt::WINPAR(code, 1.0f, 1.0f, true).rsi;
    // With equal values the tilt checks below would pass whatever the interpolation did. The
    // fixture tables give about 0.824 vertical and 0.616 horizontal.
    ASSERT_NE(vertical, horizontal);
    EXPECT_FLOAT_EQ(WINDOWCALC(code, false, 1000.0f, 1000.0f, 45.0f, leakage).rsi, (vertical + horizontal) / 2.0f);
    EXPECT_FLOAT_EQ(WINDOWCALC(code, false, 1000.0f, 1000.0f, 0.0f, leakage).rsi, horizontal);
    // Tilts this close to 90 count as vertical. Plain interpolation would give about 0.0001 less,
    // which EXPECT_FLOAT_EQ would not accept.
    EXPECT_FLOAT_EQ(WINDOWCALC(code, false, 1000.0f, 1000.0f, 89.95f, leakage).rsi, vertical);
    // Inches in, an R-value out.
    EXPECT_NEAR(WINDOWCALC(code, true, 1000.0f / 25.4f, 1000.0f / 25.4f, 45.0f, leakage).rsi,
                (vertical + horizontal) / 2.0f * 5.678263f, 1.0e-4f);
}

TEST_F(WindowRatingTest, OutOfRangeTiltAndLeakageAreReplacedWithABox) {
    char code[] = "200000";
    const float vertical = ovt::WINPAR(code, 1.0f, 1.0f, false).rsi;
    float leakage = 2.79f;
    // A tilt beyond either end is replaced with 90, so even -1, which lies next to horizontal,
    // gives the vertical value.
    EXPECT_FLOAT_EQ(WINDOWCALC(code, false, 1000.0f, 1000.0f, 120.0f, leakage).rsi, vertical);
    EXPECT_FLOAT_EQ(WINDOWCALC(code, false, 1000.0f, 1000.0f, -1.0f, leakage).rsi, vertical);
    EXPECT_EQ(shownWith("is outside 0 to 90 degrees"), 2);
    // This reference is made with a leakage of 2.79, so the comparisons in the loop hold only
    // while kDefaultLeakage gives the same rating.
    const float rating = WINDOWCALC(code, false, 1000.0f, 1000.0f, 90.0f, leakage).rating;
    for (const float bad : {0.005f, 150.0f}) {
        leakage = bad;
        EXPECT_FLOAT_EQ(WINDOWCALC(code, false, 1000.0f, 1000.0f, 90.0f, leakage).rating, rating);
        EXPECT_EQ(leakage, kDefaultLeakage);
    }
    EXPECT_EQ(shownWith("is outside 0.01 to 99"), 2);
}

TEST_F(WindowRatingTest, UserWindowsRateAtTheRatingSizeWithoutTilt) {
    userWindow(1, "0ABCDE", 0.5f, 0.4f, 0.3f, 50.0f, 0.6f, 3);
    char code[] = "0ABCDE";
    float leakage = 2.79f;
    // The tilt of 45 must have no effect: DEFUWD has no tilt argument, and the RSI has to equal
    // its plain result. Sizes are millimetres here but metres in the DEFUWD calls, where 1.55 x
    // 0.92 m is the rating size for type 3.
    const WindowRating r = WINDOWCALC(code, false, 1000.0f, 1000.0f, 45.0f, leakage);
    const UserWindow real = DEFUWD(false, code, 1.0f, 1.0f);
    const UserWindow rated = DEFUWD(false, code, 1.55f, 0.92f);
    EXPECT_FLOAT_EQ(r.rsi, real.values.rsi);
    EXPECT_NEAR(r.rating, 72.2f * rated.values.shgc - 21.9f / rated.values.rsi - 0.54f * 2.79f / (1.55f * 0.92f),
                1.0e-4f);
}

TEST_F(WindowRatingTest, AWindowWithoutValuesRaisesAlert145) {
    // The first digit picks the glazing row, and the tables end at 8.
    char code[] = "900000";
    float leakage = 2.79f;
    const WindowRating r = WINDOWCALC(code, false, 1000.0f, 1000.0f, 90.0f, leakage);
    EXPECT_EQ(r.rsi, kNoWindowRsi);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown().front().text.find("no usable thermal resistance"), std::string::npos);
    // The blanks before the 0 are part of the expected text, since the window number is padded.
    EXPECT_NE(boxes.shown().front().text.find("COMPNM(n), window   0, code 900000"), std::string::npos);
    EXPECT_EQ(boxes.shown().front().buttons(), platform::kButtonsOkCancel);
}

}  // namespace
}  // namespace ovt::testing

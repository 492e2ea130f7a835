// Window values by code: the area fractions, each code digit's table, the
// frame column at the unit thickness 26.0, the spacer blends, invalid codes
// and the user-defined windows.
#include <gtest/gtest.h>

#include <cstring>

#include "window_fixture.h"

namespace ovt::testing {
namespace {

using WindowValuesTest = WindowTest;

// The expected fractions are exact at six decimals (0.773 x 0.773 = 0.597529), so the tolerance
// has to absorb little more than float rounding.
constexpr float kTolerance = 1.0e-5f;

void expectFractions(const AreaFractions& actual, const AreaFractions& expected) {
    EXPECT_NEAR(actual.frame, expected.frame, kTolerance);
    EXPECT_NEAR(actual.centre, expected.centre, kTolerance);
    EXPECT_NEAR(actual.edge, expected.edge, kTolerance);
}

TEST_F(WindowValuesTest, AreaFractions) {
    struct Case {
        int32_t type;
        float width, height, frame;
        AreaFractions expected;
    };
    // The edge band is 63.5 mm on each side of a pane, so 900 mm of glass leaves 773 mm of centre.
    // Two sashes share three frame members across the width: 1000 - 150 = 850 mm of glass, and
    // four bands leave 596. In the turned case, taking 200 mm as the width would give a frame
    // fraction of 0.775 instead of 0.575. In the 80 mm case both glass sides come out negative and
    // their product positive, so the sides must stop at zero before they are multiplied.
    const Case cases[] = {
        // One sash: glazing 900 x 900, centre 773 x 773.
        {1, 1000.0f, 1000.0f, 50.0f, kSquareMetre},
        {6, 1000.0f, 1000.0f, 50.0f, kSquareMetre},
        // Two sashes side by side: glazing 900 x 850, centre 773 x 596.
        {3, 1000.0f, 1000.0f, 50.0f, {0.235f, 0.460708f, 0.304292f}},
        // 1 m wide, 0.2 m high, and the same turned: the longer side is the width.
        {3, 1000.0f, 200.0f, 50.0f, {0.575f, 0.0f, 0.425f}},
        {3, 200.0f, 1000.0f, 50.0f, {0.575f, 0.0f, 0.425f}},
        // Glass narrower than the edge bands: all of it edge.
        {1, 200.0f, 200.0f, 50.0f, {0.75f, 0.0f, 0.25f}},
        // Frame wider than the window: all frame.
        {2, 80.0f, 80.0f, 50.0f, {1.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << " " << c.width << " x " << c.height);
        expectFractions(windowAreaFractions(c.type, c.width, c.height, c.frame), c.expected);
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(WindowValuesTest, AWindowWithoutAreaIsShownAndCountedAsAThousandthSquareMillimetre) {
    const AreaFractions f = windowAreaFractions(1, 0.0f, 0.0f, 50.0f);
    EXPECT_EQ(shownWith("has no area"), 1);
    // The order is frame, centre, edge: this window counts as all edge, whereas the 80 mm window
    // above is all frame. A true area of zero would leave the fractions as 0 / 0.
    expectFractions(f, {0.0f, 0.0f, 1.0f});
}

// The values of a 1 m square one-sash window (type digit 0 or 1) with the
// table indices given.
WindowValues expectedSquare(int32_t v, int32_t G, int32_t A, int32_t S, int32_t F, int32_t T, int32_t column = 1) {
    const float ucg = WindowTest::centreU(v, G, A);
    // Follows from the spacer coefficients 0.1 S, 1 and 0 that setTables stores.
    const float ueg = ucg + 0.1f * float(S);
    const float f1 = WindowTest::frameU(column, F, T), f2 = WindowTest::frameU(column + 1, F, T);
    // The spacer index picks a mix of two neighbouring frame columns. With F = T = 1 they hold
    // 1.11 and 2.11, so S = 1 to 4 give 1.11, 1.61, 2.11 and 0.15 x 1.11 + 0.85 x 2.11 = 1.96.
    const float ufr = S == 1 ? f1 : S == 2 ? (f1 + f2) / 2.0f : S == 3 ? f2 : 0.15f * f1 + 0.85f * f2;
    const AreaFractions f = kSquareMetre;
    const float shgc = 0.5f + 0.01f * float(G) + 0.001f * float(A);
    // Conductances are weighted by area and then inverted. Code 200000 upright gives 0.597529 x
    // 1.211 + 0.212471 x 1.311 + 0.19 x 1.11 = 1.213, an RSI of about 0.824. The frame adds a
    // little to the SHGC through its U value.
    return {1.0f / (f.centre * ucg + f.edge * ueg + f.frame * ufr),
            0.0135f * f.frame * ufr + (f.edge + f.centre) * shgc};
}

TEST_F(WindowValuesTest, EachDigitReadsItsTable) {
    struct Case {
        const char* code;
        bool horizontal;
        int32_t v, G, A, S, F, T;
    };
    // The first digit is G itself; the others are one below their index, with B standing for 11.
    // Codes run G, A, v, S, T, F, but the rows here list v first and F before T. So 354213 means G
    // 3, A 6, v 5, S 3, T 2, F 4. A horizontal window adds 7 to v, which turns 206000 from row 7
    // into row 14.
    const Case cases[] = {
        {"100000", false, 1, 1, 1, 1, 1, 1},  {"200000", false, 1, 2, 1, 1, 1, 1},
        {"800000", false, 1, 8, 1, 1, 1, 1},  {"2B0000", false, 1, 2, 12, 1, 1, 1},
        {"206000", false, 7, 2, 1, 1, 1, 1},  {"206000", true, 14, 2, 1, 1, 1, 1},
        {"230000", true, 8, 2, 4, 1, 1, 1},   {"200006", false, 1, 2, 1, 1, 7, 1},
        {"200010", false, 1, 2, 1, 1, 1, 2},  {"354213", false, 5, 3, 6, 3, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const WindowValues expected = expectedSquare(c.v, c.G, c.A, c.S, c.F, c.T);
        const WindowValues actual = ovt::WINPAR(c.code, 1.0f, 1.0f, c.horizontal);
        EXPECT_NEAR(actual.rsi, expected.rsi, kTolerance);
        EXPECT_NEAR(actual.shgc, expected.shgc, kTolerance);
    }
}

TEST_F(WindowValuesTest, UnitsThickerThan26MillimetresTakeTheTripleFrameColumns) {
    struct Case {
        float thickness;
        int32_t column;
        float frameWidth;
    };
    // The limit is strict, so 26.0 itself keeps the first pair of columns. Past it both the frame
    // U and the frame width change, which is why the fractions are worked out again for 60 mm.
    for (const Case c : {Case{25.9f, 1, 50.0f}, Case{26.0f, 1, 50.0f}, Case{26.1f, 3, 60.0f}}) {
        SCOPED_TRACE(c.thickness);
        PARM.gapWidth(1, 2) = c.thickness;
        const WindowValues actual = ovt::WINPAR("200000", 1.0f, 1.0f, false);
        const AreaFractions f = windowAreaFractions(1, 1000.0f, 1000.0f, c.frameWidth);
        const float ucg = centreU(1, 2, 1);
        const float ufr = frameU(c.column, 1, 1);
        EXPECT_NEAR(actual.rsi, 1.0f / (f.centre * ucg + f.edge * (ucg + 0.1f) + f.frame * ufr), kTolerance);
    }
}

TEST_F(WindowValuesTest, SpacerDigitsBlendTheTwoFrameColumns) {
    const char* codes[] = {"200000", "200100", "200200", "200300"};
    for (int32_t S = 1; S <= 4; ++S) {
        SCOPED_TRACE(codes[S - 1]);
        EXPECT_NEAR(ovt::WINPAR(codes[S - 1], 1.0f, 1.0f, false).rsi, expectedSquare(1, 2, 1, S, 1, 1).rsi,
                    kTolerance);
    }
}

TEST_F(WindowValuesTest, CodesOutsideTheTablesGiveTheInvalidValues) {
    // Each code breaks one rule: a first digit outside 1 to 8, another index past its table, a
    // character that is no digit, a blank, or a missing sixth character. In 207000 the index
    // becomes 8, a row that exists but belongs to horizontal windows, so the limit of 7 has to be
    // applied before the 7 is added.
    const char* codes[] = {"000000", "900000", "2C0000", "207000", "200400", "200070",
                           "200007", "2x0000", "2000 0", "20000"};
    for (const char* code : codes) {
        SCOPED_TRACE(code);
        // A good window is read before each bad code, so a result left over from the previous call
        // would show up.
        ASSERT_GT(ovt::WINPAR("200100", 1.0f, 1.0f, false).rsi, 0.0f);
        const WindowValues v = ovt::WINPAR(code, 1.0f, 1.0f, false);
        EXPECT_EQ(v.rsi, kNoWindowRsi);
        EXPECT_EQ(v.shgc, kNoWindowShgc);
    }
}

TEST_F(WindowValuesTest, TheExportedFormsTakeMetresMillimetresOrInches) {
    char code[] = "200000";
    float width = 1.0f, height = 1.0f, rsi = 0.0f, shgc = 0.0f;
    // The exported forms take their flags as integers by address: horizontal 0 is vertical, and
    // units 1 is millimetres, 0 inches.
    int32_t horizontal = 0, units = 1;
    ::WINPAR(code, &width, &height, &horizontal, &rsi, &shgc);
    const WindowValues expected = expectedSquare(1, 2, 1, 1, 1, 1);
    EXPECT_NEAR(rsi, expected.rsi, kTolerance);
    EXPECT_NEAR(shgc, expected.shgc, kTolerance);
    width = height = 1000.0f;
    ::WINPARM(code, &units, &width, &height, &horizontal, &rsi, &shgc);
    EXPECT_NEAR(rsi, expected.rsi, kTolerance);
    units = 0;
    width = height = 1000.0f / 25.4f;
    ::WINPARM(code, &units, &width, &height, &horizontal, &rsi, &shgc);
    // Inch input also turns the result into an R-value, about 0.824 x 5.678 = 4.68. The tolerance
    // is wider because the factor enlarges the rounding error too.
    EXPECT_NEAR(rsi, expected.rsi * 5.678263f, 1.0e-4f);
}

TEST_F(WindowValuesTest, UserWindowsWeightTheirResistancesByArea) {
    userWindow(1, "0ABCDE", 0.5f, 0.4f, 0.3f, 50.0f, 0.6f, 1);
    // An edge resistance of 0 would be a divisor in the area weighting.
    userWindow(2, "0XYZ01", 0.2f, 0.0f, 0.3f, 50.0f, 0.6f, 3);
    char code[] = "0ABCDE";
    const AreaFractions f = kSquareMetre;
    // The table holds resistances, so each fraction is divided by its value: 0.531 + 0.633 + 1.195
    // = 2.360, an RSI of about 0.424.
    const float rsi = 1.0f / (f.edge / 0.4f + f.frame / 0.3f + f.centre / 0.5f);
    UserWindow w = DEFUWD(false, code, 1.0f, 1.0f);
    EXPECT_NEAR(w.values.rsi, rsi, kTolerance);
    EXPECT_NEAR(w.values.shgc, (f.centre + f.edge) * 0.6f + 0.0135f * f.frame / 0.3f, kTolerance);
    EXPECT_EQ(w.type, 1);
    // DEFUWD takes imperial sizes in feet, unlike WINPARM with its inches.
    w = DEFUWD(true, code, 1.0f / 0.3048f, 1.0f / 0.3048f);
    EXPECT_NEAR(w.values.rsi, rsi * 5.678263f, 1.0e-4f);
    // A value below 0.001 is raised in the table.
    char second[] = "0XYZ01";
    EXPECT_EQ(DEFUWD(false, second, 1.0f, 1.0f).type, 3);
    // Read from the global record because DEFUWD changes the stored entry itself, not a copy.
    EXPECT_EQ(float(CALDAT.UWVAL(2, 2)), 0.001f);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(WindowValuesTest, UserWindowNulsBecomeBlanksWithABox) {
    userWindow(1, "0AB CD", 0.5f, 0.4f, 0.3f, 50.0f, 0.6f, 1);
    // Position 4 counts from 1, so this is the same character as code[3] below. The escape in that
    // literal ends at the C, which is no octal digit.
    CALDATC.UWCOD(1)(4) = '\0';
    char code[] = "0AB\0CD";
    const UserWindow w = DEFUWD(false, code, 1.0f, 1.0f);
    // The length is given because a plain C string would end at a NUL still in place. Both the
    // caller's buffer and the table entry are repaired before they are compared, so the window is
    // found, with one box for each repair.
    EXPECT_EQ(std::string_view(code, 6), "0AB CD");
    EXPECT_EQ(CALDATC.UWCOD(1).view(), "0AB CD");
    EXPECT_GT(w.values.rsi, 0.0f);
    EXPECT_EQ(shownWith("DEFUWD window code# has a NULL in position  4"), 1);
    EXPECT_EQ(shownWith("User defined window code#  has a NULL in position  4"), 1);
}

TEST_F(WindowValuesTest, AnUnknownUserWindowGivesTheInvalidValues) {
    userWindow(1, "0AB CD", 0.5f, 0.4f, 0.3f, 50.0f, 0.6f, 3);
    CALDAT.UWNUM = int16_t{40};  // more than the table holds: 32 are searched
    char code[] = "0ZZZZZ";
    const UserWindow w = DEFUWD(false, code, 1.0f, 1.0f);
    EXPECT_EQ(w.values.rsi, kNoWindowRsi);
    EXPECT_EQ(w.values.shgc, kNoWindowShgc);
    // The fallback is type 1, not the 3 of the one window entered, and not the type 2 that
    // Z7KERPASS assumes for an unknown code.
    EXPECT_EQ(w.type, 1);
    EXPECT_EQ(shownWith("DEFUWD code NOT found"), 1);
}

}  // namespace
}  // namespace ovt::testing

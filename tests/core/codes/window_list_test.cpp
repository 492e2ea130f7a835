// The calculation window list of a wall group: packing, tilt codes, alert
// 145 with its two answers, the window kinds and the group totals.
#include <gtest/gtest.h>

#include <cmath>

#include "core/codes/window_list.h"
#include "core/records/energy_code.h"
#include "window_fixture.h"

namespace ovt::testing {
namespace {

constexpr int32_t kGroup = 1;
constexpr int32_t kType = 17 + kGroup;

class WindowListTest : public WindowTest {
protected:
    WindowListTest() { ECODEA.RSIMIN = 0.0f; }
    ~WindowListTest() override { ECODEA.RSIMIN = rsiMin_; }

    // Window j of the group: count, code, address, tilt value, width and
    // height (m), covering resistance, and the host it was placed on.
    static void window(int32_t j, int16_t count, const char* code, const char* address, float tilt, float width,
                       float height, float covering = 0.0f, int16_t hostType = 2, int16_t hostEntry = 1) {
        RAWDAT.WndInt(kGroup, j) = count;
        RAWCHR.WndCod(kGroup, j).assign(code);
        RAWCHR.LocCod(kGroup, j).assign(address);
        RAWDAT.WndRel(kGroup, 1, j) = tilt;
        RAWDAT.WndRel(kGroup, 3, j) = width;
        RAWDAT.WndRel(kGroup, 4, j) = covering;
        RAWDAT.WINHT(kGroup, j) = height;
        SUMMR1.WHSTYP(kGroup, j) = hostType;
        SUMMR1.WHSENT(kGroup, j) = hostEntry;
    }

    static int32_t run(int32_t mode = 1, int32_t units = 1) {
        int32_t group = kGroup;
        WINLST(group, units, mode);
        return group;
    }

    static float vertical(const char* code, float w, float h) { return WINPAR(code, w, h, false).rsi; }
    static float horizontal(const char* code, float w, float h) { return WINPAR(code, w, h, true).rsi; }

private:
    float rsiMin_ = ECODEA.RSIMIN;
};

TEST(WindowTilt, CodesAboveTheLastAreVertical) {
    constexpr float kHostSlope = 30.0f;
    EXPECT_EQ(windowTiltDegrees(182.5f, kHostSlope), 0.0f);
    EXPECT_EQ(windowTiltDegrees(183.1f, kHostSlope), kHostSlope);
    // A value far beyond the codes (as a damaged file may hold) is no
    // code of its own.
    EXPECT_EQ(windowTiltDegrees(3.0e9f, kHostSlope), 90.0f);
    EXPECT_EQ(windowTiltDegrees(3.4e38f, kHostSlope), 90.0f);
}

TEST_F(WindowListTest, PacksWindowsWithAnAreaAndReadsTheTiltCodes) {
    RAWDAT.RoofSlp(2) = 1.0f;  // 45 degrees
    window(1, 1, "200000", "M1 ", 181.0f, 1.0f, 1.0f);
    window(2, 0, "300000", "M1 ", 181.0f, 1.0f, 1.0f);  // no count: dropped
    window(3, 2, "210000", "M2 ", 182.0f, 0.5f, 1.0f, 0.0f, 2, 2);
    window(4, 1, "220000", "C02", 183.0f, 1.0f, 1.0f);  // the slope of ceiling 2
    window(5, 1, "230000", "M1 ", 183.0f, 1.0f, 1.0f);  // no ceiling: horizontal
    window(6, 1, "240000", "M1 ", 89.5f, 1.0f, 1.0f);   // snaps to vertical
    window(7, 1, "250000", "M1 ", 179.5f, 1.0f, 0.0f);  // no height: dropped
    RAWCHR.WndCod(kGroup, 9).assign("260000");          // a leftover past the list

    EXPECT_EQ(run(), kGroup);
    EXPECT_EQ(RAWDAT.NTRIES()(kType), 5);
    const char* codes[] = {"200000", "210000", "220000", "230000", "240000"};
    for (int32_t n = 1; n <= 5; ++n) EXPECT_EQ(RAWCHR.WndCod(kGroup, n).view(), codes[n - 1]) << n;
    EXPECT_EQ(RAWCHR.WndCod(kGroup, 6).view(), "000000");
    EXPECT_EQ(RAWCHR.WndCod(kGroup, 9).view(), "000000");
    EXPECT_EQ(RAWCHR.LocCod(kGroup, 2).view(), "M2 ");
    EXPECT_EQ(SUMMR1.WHSENT(kGroup, 2), 2);  // the placement moves with the window
    EXPECT_EQ(RAWDAT.WndInt(kGroup, 2), 2);
    EXPECT_FLOAT_EQ(CALDAT.ARENT(kType, 2), 1.0f);  // 2 x 0.5 x 1

    EXPECT_FLOAT_EQ(CALDAT.ELANET(kType, 1), vertical("200000", 1, 1));
    EXPECT_FLOAT_EQ(CALDAT.ELANET(kType, 2), horizontal("210000", 0.5f, 1));
    EXPECT_NEAR(CALDAT.ELANET(kType, 3), (vertical("220000", 1, 1) + horizontal("220000", 1, 1)) / 2, 1e-5);
    EXPECT_FLOAT_EQ(CALDAT.ELANET(kType, 4), horizontal("230000", 1, 1));
    EXPECT_FLOAT_EQ(CALDAT.ELANET(kType, 5), vertical("240000", 1, 1));
    EXPECT_FLOAT_EQ(RAWDAT.WINSHG(kGroup, 1), WINPAR("200000", 1, 1, false).shgc);
    EXPECT_NE(vertical("220000", 1, 1), horizontal("220000", 1, 1));
}

TEST_F(WindowListTest, APlainListingTakesTheVerticalValues) {
    window(1, 1, "200000", "M1 ", 182.0f, 1.0f, 1.0f);
    window(2, 1, "900000", "M1 ", 90.0f, 1.0f, 1.0f);  // invalid: no alert in a listing
    EXPECT_EQ(run(0), kGroup);
    EXPECT_FLOAT_EQ(CALDAT.ELANET(kType, 1), vertical("200000", 1, 1));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(WindowListTest, ImperialSizesInFeetGiveRValues) {
    window(1, 1, "200000", "M1 ", 90.0f, 1.0f / 0.3048f, 1.0f / 0.3048f);
    EXPECT_EQ(run(1, 0), kGroup);
    EXPECT_NEAR(CALDAT.ELANET(kType, 1), vertical("200000", 1, 1) * 5.678263f, 1e-4);
}

TEST_F(WindowListTest, Alert145AnsweredOkGoesOnAndCancelStops) {
    for (int32_t answer : {platform::kButtonOk, platform::kButtonCancel}) {
        SCOPED_TRACE(answer);
        boxes.clear();
        window(1, 1, "200000", "M1 ", 90.0f, 1.0f, 1.0f);
        window(2, 1, "900000", "M1 ", 90.0f, 1.0f, 1.0f);
        window(3, 1, "210000", "M1 ", 90.0f, 1.0f, 1.0f);
        CALDAT.ELANET(kType, 3) = 0.0f;
        RAWDAT.NTRIES()(kType) = 3;
        boxes.script({answer});
        EXPECT_EQ(run(), -2);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_NE(boxes.shown().front().text.find("900000"), std::string::npos);
        EXPECT_EQ(boxes.shown().front().buttons(), platform::kButtonsOkCancel);
        if (answer == platform::kButtonOk) {
            EXPECT_FLOAT_EQ(CALDAT.ELANET(kType, 3), vertical("210000", 1, 1));
        } else {
            EXPECT_EQ(CALDAT.ELANET(kType, 3), 0.0f);  // the run stopped at window 2
        }
    }
}

TEST_F(WindowListTest, WindowKindsSendBasementOpeningsToTheHouseConductances) {
    SUMMR1.WHSTYP(9, 1) = 10;  // door 1 in a foundation wall
    SUMMR1.WHSTYP(9, 2) = 2;   // door 2 in a main wall
    window(1, 1, "200000", "M1 ", 90.0f, 1.0f, 1.0f, 0.5f, 2, 1);   // main wall: kind 2
    window(2, 1, "210000", "B1 ", 90.0f, 1.0f, 1.0f, 0.5f, 10, 1);  // foundation wall: kind 4
    window(3, 1, "220000", "P1 ", 90.0f, 2.0f, 1.0f, 0.5f, 15, 1);  // pony wall: kind 4
    window(4, 1, "230000", "D1 ", 90.0f, 0.5f, 1.0f, 0.5f, 3, 1);   // door in a foundation wall: kind 3
    window(5, 1, "240000", "D2 ", 90.0f, 0.5f, 2.0f, 0.5f, 3, 2);   // door in a main wall: kind 0
    window(6, 1, "250000", "F1 ", 90.0f, 1.0f, 1.0f, 0.5f, 26, 1);  // another host: counts to the group
    RAWDAT.GenDat(17) = 0.25f;
    RAWDAT.GenDat(18) = 0.0f;
    RAWDAT.GenDat(40) = 0.0f;

    EXPECT_EQ(run(), kGroup);
    const float r1 = vertical("200000", 1, 1);
    const float r5 = vertical("240000", 0.5f, 2);
    const float r6 = vertical("250000", 1, 1);
    EXPECT_NEAR(RAWDAT.GenDat(17), 0.25f + 0.5f / vertical("230000", 0.5f, 1), 1e-5);
    EXPECT_NEAR(RAWDAT.GenDat(18), 1.0f / vertical("210000", 1, 1) + 2.0f / vertical("220000", 2, 1), 1e-5);
    EXPECT_EQ(RAWDAT.GenDat(40), 0.0f);
    EXPECT_EQ(RAWDAT.NTRIES()(kType), 6);  // every window stays listed
    const float conductance = 1.0f / r1 + 1.0f / r5 + 1.0f / r6;
    EXPECT_FLOAT_EQ(CALDAT.ARNET(kType), 3.0f);
    EXPECT_NEAR(CALDAT.RSITYP(kType), 3.0f / conductance, 1e-5);
    const float covered = 1.0f / (0.5f + r1) + 1.0f / (0.5f + r5) + 1.0f / (0.5f + r6);
    EXPECT_NEAR(CALDAT.WINCOV(kGroup), 3.0f / covered - 3.0f / conductance, 1e-5);

    // The same windows in a plain listing all count to the group.
    RAWDAT.GenDat(18) = 0.0f;
    EXPECT_EQ(run(0), kGroup);
    EXPECT_EQ(RAWDAT.GenDat(18), 0.0f);
    EXPECT_NEAR(CALDAT.ARNET(kType), 6.5f, 1e-5);
}

TEST_F(WindowListTest, GroupTotals) {
    // Only basement windows: kept, with no area of the group's own.
    window(1, 1, "200000", "B1 ", 90.0f, 1.0f, 1.0f, 0.5f, 10, 1);
    EXPECT_EQ(run(), kGroup);
    EXPECT_EQ(RAWDAT.NTRIES()(kType), 1);
    EXPECT_EQ(CALDAT.ARNET(kType), 0.0f);
    EXPECT_EQ(CALDAT.RSITYP(kType), 0.0f);

    // No window with an area: the group is emptied.
    window(1, 0, "200000", "M1 ", 90.0f, 1.0f, 1.0f);
    CALDAT.WINCOV(kGroup) = 3.0f;
    EXPECT_EQ(run(), kGroup);
    EXPECT_EQ(RAWDAT.NTRIES()(kType), 0);
    EXPECT_EQ(RAWCHR.WndCod(kGroup, 1).view(), "000000");
    EXPECT_EQ(CALDAT.ARNET(kType), 0.0f);
    EXPECT_EQ(CALDAT.WINCOV(kGroup), 0.0f);

    // No covering: no covering resistance; RSIMIN raises a window's RSI.
    ECODEA.RSIMIN = 5.0f;
    window(1, 1, "200000", "M1 ", 90.0f, 1.0f, 1.0f);
    EXPECT_EQ(run(), kGroup);
    EXPECT_FLOAT_EQ(CALDAT.ELANET(kType, 1), 5.0f);
    EXPECT_FLOAT_EQ(CALDAT.RSITYP(kType), 5.0f);
    EXPECT_NEAR(CALDAT.WINCOV(kGroup), 0.0f, 1e-5);
}

}  // namespace
}  // namespace ovt::testing

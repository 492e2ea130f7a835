/*
 * Checks the window gain factor against its formula, with the table value and glass group of each
 * case written out by hand, so that a wrong row, column or group in the lookup shows up as a wrong
 * factor. The fixture sets a base state in the global records, which each test then varies by dry
 * bulb, tilt, latitude or resistance. The records are saved before that and put back afterwards,
 * so no test depends on another.
 */
#include "core/calc/rooms/window_gain_factor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "core/records/parm.h"
#include "core/records/rawdat.h"

namespace ovt {
namespace {

constexpr int kCoolingMonth = 7;

class WindowGainFactor : public ::testing::Test {
protected:
    // The saved copies below are made by member initialisers, which run before this body, so they
    // hold the records as they were before these writes. The 5 that expected() subtracts belongs
    // to the range of 10 set here; change one and the other must follow.
    WindowGainFactor() {
        RAWDAT.GenDes(12) = kCoolingMonth;
        PARM.TDIFM2(kCoolingMonth) = 10.0f;  // Tc = DCDBT - 5 - 24
        PARM.WLAT = 40.0f;           // latitude factor 1
        PARM.DCDBT = 35.0f;
    }
    ~WindowGainFactor() override {
        PARM = *parm_;
        RAWDAT = *rawdat_;
    }

    // The factor by the formula, for table value V of glass group G.
    static float expected(float V, int G, float dryBulb, float solar, float rsi) {
        // Both arrays are indexed by glass group less one, so G must lie between 1 and 4.
        const float E[] = {5.91f, 3.46f, 2.56f, 2.5f};
        const float S[] = {1.0f, 0.88f, 0.58f, 0.8f};
        const float Tc = dryBulb - 5.0f - 24.0f;
        // With V = 255, group 2, dry bulb 35, solar 0.6 and resistance 0.5, Tc is 6 and the factor
        // is (255 - 3.46 * 6) * (0.6 / 0.87) / 0.88 + 6 / 0.5, about 195.6.
        return (V - E[G - 1] * Tc) * (solar / 0.87f) / S[G - 1] + Tc / rsi;
    }

private:
    std::unique_ptr<ParmRecord> parm_ = std::make_unique<ParmRecord>(PARM);
    std::unique_ptr<RawdatRecord> rawdat_ = std::make_unique<RawdatRecord>(RAWDAT);
};

TEST_F(WindowGainFactor, TableRowsColumnsAndGlassGroups) {
    struct Case {
        const char* what;
        const char* code;
        int group;
        float dryBulb;
        float V;  // the table value the case must read
        int G;
    };
    // The first digit of the code picks the glass group, and it is not the group number itself: 3
    // gives group 4 and 6 gives group 3. A dry bulb of 30.5 lies halfway between two rows, hence
    // (107 + 114) / 2 = 110.5. Outside the rows only the table value is held; at 20 degrees Tc
    // still becomes 20 - 29 = -9.
    const Case cases[] = {
        {"double glazing, east, on a row", "200000", 3, 35.0f, 255.0f, 2},
        {"below the first row takes it", "200000", 3, 20.0f, 243.0f, 2},
        {"above the last row takes it", "100000", 1, 50.0f, 227.0f, 1},
        {"between two rows, linear", "100000", 5, 30.5f, (107.0f + 114.0f) / 2.0f, 1},
        {"group 4 has three rows", "300000", 4, 41.0f, 167.0f, 4},
        {"triple glazing is group 3", "600000", 3, 38.0f, 177.0f, 3},
        {"an unknown first digit is double glazing", "X00000", 3, 35.0f, 255.0f, 2},
        {"north-west mirrors north-east", "200000", 6, 35.0f, 186.0f, 2},
        {"west mirrors east", "200000", 7, 35.0f, 255.0f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PARM.DCDBT = c.dryBulb;
        // WGAINF takes the resistance by reference and may raise it, so each case starts with a
        // fresh one.
        float rsi = 0.5f;
        const float F = WGAINF(c.code, c.group, 90.0f, rsi, 0.6f);
        EXPECT_NEAR(F, expected(c.V, c.G, c.dryBulb, 0.6f, 0.5f), 1e-3f);
    }
}

// The horizontal value is mixed in by the cosine of the tilt: nothing at 90 degrees, all of it at
// 0, about 0.71 at 45. Solar 0.87 makes the ratio in the formula 1.
TEST_F(WindowGainFactor, TiltBlendsTheHorizontalColumn) {
    float rsi = 0.5f;
    const float vertical = expected(255.0f, 2, 35.0f, 0.87f, 0.5f);
    const float horizontal = expected(442.0f, 2, 35.0f, 0.87f, 0.5f);
    EXPECT_NEAR(WGAINF("200000", 3, 90.4f, rsi, 0.87f), vertical, 1e-3f) << "within half a degree is vertical";
    EXPECT_NEAR(WGAINF("200000", 3, 0.0f, rsi, 0.87f), horizontal, 1e-3f);
    const float cos45 = std::cos(45.0f * std::numbers::pi_v<float> / 180.0f);
    EXPECT_NEAR(WGAINF("200000", 3, 45.0f, rsi, 0.87f), vertical + cos45 * (horizontal - vertical), 1e-2f);
}

TEST_F(WindowGainFactor, LatitudeCorrectsSouthFacingGroupsOnly) {
    struct Case {
        float latitude;
        int group;
        float V;
        float factor;
    };
    // The factor grows by 0.0375 per degree from 1 at latitude 40: 44 gives 1.15 and 48 gives 1.3.
    // It is held between 0.7 and 1.3, so 60 gives no more than 48. Groups 3 and 7 keep factor 1
    // even at 60.
    const Case cases[] = {
        {44.0f, 2, 271.0f, 1.15f}, {48.0f, 2, 271.0f, 1.3f}, {60.0f, 8, 271.0f, 1.3f}, {20.0f, 1, 189.0f, 0.7f},
        {60.0f, 3, 300.0f, 1.0f},  {60.0f, 7, 300.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latitude);
        PARM.WLAT = c.latitude;
        float rsi = 0.5f;
        EXPECT_NEAR(WGAINF("100000", c.group, 90.0f, rsi, 0.87f), expected(c.V, 1, 35.0f, 0.87f, 0.5f) * c.factor,
                    1e-2f);
    }
}

// The raised resistance goes back to the caller and is also the one used: with Tc = 6 the
// conduction part is 6 / 0.05 = 120, not 6 / 0.01 = 600.
TEST_F(WindowGainFactor, ResistanceRaisedInPlace) {
    float rsi = 0.01f;
    const float F = WGAINF("200000", 3, 90.0f, rsi, 0.87f);
    EXPECT_FLOAT_EQ(rsi, 0.05f);
    EXPECT_NEAR(F, expected(255.0f, 2, 35.0f, 0.87f, 0.05f), 1e-3f);
}

TEST_F(WindowGainFactor, CoolingMonthOutsideTheYearHasNoRange) {
    RAWDAT.GenDes(12) = 13;
    EXPECT_EQ(coolingMonthRange(), 0.0f);
    RAWDAT.GenDes(12) = kCoolingMonth;
    EXPECT_EQ(coolingMonthRange(), 10.0f);
}

}  // namespace
}  // namespace ovt

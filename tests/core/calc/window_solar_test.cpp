#include "core/calc/window_solar.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc_fixture.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/services/solar/monthly_solar.h"
#include "core/services/solar/tilted_beam.h"

namespace ovt {
namespace {

class WindowSolarTest : public testing::CalcTest {
protected:
    // One vertical window of 1.2 m x 1.5 m in each orientation, no overhang.
    static void bareWindows() {
        for (int k = 1; k <= 8; ++k) {
            RAWDAT.NTRIES()(k + 17) = 1;
            CALDAT.ARENT(k + 17, 1) = 1.8f;
            ROOMDAT.WTILTF(k, 1) = 0;
            RAWDAT.WINHT(k, 1) = 1.5f;
            RAWDAT.OHDEP(k, 1) = 0.0f;
            RAWDAT.OHOFF(k, 1) = 0.0f;
        }
    }
};

TEST_F(WindowSolarTest, MirroredOrientationsReceiveTheSame) {
    bareWindows();
    for (const int k : {2, 3, 4}) {
        ROOMDAT.WTILTF(k, 1) = 1;
        ROOMDAT.WTILT(k, 1) = 35.0f;
        ROOMDAT.WTILTF(10 - k, 1) = 1;
        ROOMDAT.WTILT(10 - k, 1) = 35.0f;
    }
    WINSHD();
    for (int m = 1; m <= 12; ++m) {
        for (const int k : {2, 3, 4}) {
            EXPECT_EQ(SOLTLT(m, k, 35.0f), SOLTLT(m, 10 - k, 35.0f)) << m << " " << k;
            EXPECT_NEAR(ROOMDAT.WSHADE(k, 1, m), ROOMDAT.WSHADE(10 - k, 1, m), 1e-5f) << m << " " << k;
        }
    }
}

TEST_F(WindowSolarTest, TiltedRadiationIsTheHorizontalAtTiltZeroAndFallsTowardsNorth) {
    for (int m = 1; m <= 12; ++m) {
        for (int k = 1; k <= 8; ++k) {
            EXPECT_NEAR(SOLTLT(m, k, 0.0f), PARM.HHOR(m), 2e-3f * PARM.HHOR(m)) << m << " " << k;
        }
        // A south roof of 45 degrees receives more than a north one.
        EXPECT_GT(SOLTLT(m, 1, 45.0f), SOLTLT(m, 5, 45.0f)) << m;
    }
    // Winter sun favours a steep south surface over the horizontal.
    EXPECT_GT(SOLTLT(1, 1, 60.0f), PARM.HHOR(1));
    PARM.HHOR(3) = 0.005f;
    EXPECT_EQ(SOLTLT(3, 1, 30.0f), 0.0f);
}

TEST_F(WindowSolarTest, GlassAloneShadesABareWindowAndTinyOverhangsAreIgnored) {
    bareWindows();
    WINSHD();
    Array<R4, 8, 64, 12> bare = ROOMDAT.WSHADE;
    for (int m = 1; m <= 12; ++m) {
        for (int k = 1; k <= 8; ++k) {
            EXPECT_LT(bare(k, 1, m), 1.0f) << m << " " << k;
            EXPECT_GT(bare(k, 1, m), 0.6f) << m << " " << k;
        }
    }
    // Depth 0.005 x height with no offset: no overhang.
    RAWDAT.OHDEP(1, 1) = 0.005f * 1.5f;
    // A real overhang on the south-west window: 0.6 m deep, 0.3 m above.
    RAWDAT.OHDEP(8, 1) = 0.6f;
    RAWDAT.OHOFF(8, 1) = 0.3f;
    WINSHD();
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(ROOMDAT.WSHADE(1, 1, m), bare(1, 1, m)) << m;
        EXPECT_LT(ROOMDAT.WSHADE(8, 1, m), bare(8, 1, m)) << m;
    }
    // The high summer sun is cut more than the low winter sun.
    EXPECT_LT(ROOMDAT.WSHADE(8, 1, 7) / bare(8, 1, 7), ROOMDAT.WSHADE(8, 1, 12) / bare(8, 1, 12));
}

TEST_F(WindowSolarTest, PolarNightAndSmallWindowsAndMissingRadiation) {
    bareWindows();
    CALDAT.ARENT(20, 1) = 0.005f;  // east window below 0.01 m2
    PARM.WLAT = 80.0f;             // no sunrise in December
    SOLMON(1);
    PARM.HHOR(6) = 0.05f;          // June without measured radiation
    WINSHD();
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(ROOMDAT.WSHADE(k, 1, 12), 1.0f) << k;
        EXPECT_EQ(ROOMDAT.WSHADE(k, 1, 6), 1.0f) << k;
    }
    EXPECT_EQ(ROOMDAT.WSHADE(3, 1, 4), 0.0f);
    EXPECT_GT(ROOMDAT.WSHADE(1, 1, 4), 0.0f);
}

TEST_F(WindowSolarTest, BeamIntegralTakesItsLimitAtZeroEquivalentLatitudeAndAtTheEquator) {
    const float ws = PARM.WSSET(4);
    // An equivalent surface on the equator (q = 0) next to one just off it.
    const solar::EquivalentSurface exact{0.0f, 1.0f, 0.4f};
    const solar::EquivalentSurface near{1e-4f, std::sqrt(1.0f - 1e-8f), 0.4f};
    const float atZero = solar::RBTILT(-1.0f, 0.8f, ws, 4, exact);
    EXPECT_TRUE(std::isfinite(atZero));
    EXPECT_NEAR(atZero, solar::RBTILT(-1.0f, 0.8f, ws, 4, near), 1e-3f);

    // A station on the equator is taken at 1 degree: finite radiation.
    PARM.SINLAT = 0.0f;
    PARM.COSLAT = 1.0f;
    PARM.TANLAT = 0.0f;
    for (int k = 1; k <= 8; ++k) EXPECT_TRUE(std::isfinite(SOLTLT(4, k, 30.0f))) << k;
    bareWindows();
    WINSHD();
    for (int k = 1; k <= 8; ++k) EXPECT_TRUE(std::isfinite(ROOMDAT.WSHADE(k, 1, 4))) << k;
}

TEST_F(WindowSolarTest, VerticalRadiationOfTheStationIsTheTiltedIntegralAtNinetyDegrees) {
    // SUNGEO and the tilted windows share the beam integral: a vertical
    // south surface has the same beam ratio either way.
    const auto vertical = solar::equivalentSurface(0.0f, 1.0f, 0.0f, false);
    const float b = 90.0f / CONDAT.RADDEG;
    const auto tilted = solar::equivalentSurface(0.0f, std::sin(b), std::cos(b), false);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_NEAR(solar::beamRatio(vertical, m, PARM.WSSET(m), false),
                    solar::beamRatio(tilted, m, PARM.WSSET(m), false), 1e-4f)
            << m;
    }
}

}  // namespace
}  // namespace ovt

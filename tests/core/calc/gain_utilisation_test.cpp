#include "core/calc/gain_utilisation.h"

#include <gtest/gtest.h>

#include "calc_fixture.h"
#include "core/records/rawdat.h"

namespace ovt {
namespace {

using UtilisationTest = testing::CalcTest;

TEST_F(UtilisationTest, FirstKindUsesNinetyFivePercentUpToHalfTheLossAndAtMostTheLoss) {
    struct Case {
        float gains, loss, used;
    };
    const Case cases[] = {
        {500.0f, 1000.0f, 475.0f},           // ratio 0.5: 0.95
        {200.0f, 1000.0f, 190.0f},           // below 0.5: 0.95
        {2000.0f, 1000.0f, 945.52864f},      // ratio 2, by hand: 0.4727643
        {5000.0f, 1000.0f, 1000.0f},         // ratio 5: 1 / 5, all of the loss
        {9000.0f, 1000.0f, 1000.0f},
        {500.0f, 0.0f, 0.0f},                // no loss: nothing used
        {500.0f, -10.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(UTILF(1, c.gains, c.loss, 0.0f), c.used, 1e-3f * c.used + 1e-4f)
            << c.gains << " / " << c.loss;
    }
}

TEST_F(UtilisationTest, SecondKindInterpolatesTheMassTableOfTheHousesLevel) {
    RAWDAT.GenDes(15) = 2;
    // 100 MJ a day against 2000 W: x = 0.57870. Hand values from the level-2
    // rows: mass ratio 1.0 is row 1 alone, 5.0 lies between rows 2 and 3,
    // 0 and below take row 0.
    struct Case {
        float massRatio, used;
    };
    const Case cases[] = {{1.0f, 749.0964f}, {5.0f, 981.7311f}, {0.0f, 529.6167f}, {-3.0f, 529.6167f}};
    for (const Case& c : cases) {
        const float mass = c.massRatio * 100.0f / 24.0f;
        EXPECT_NEAR(UTILF(2, 100.0f, 2000.0f, mass), c.used, 0.05f) << c.massRatio;
    }
    // A ratio below 0.1 uses every gain: 10 MJ a day is 115.741 W.
    EXPECT_NEAR(UTILF(2, 10.0f, 2000.0f, 50.0f), 115.741f, 1e-3f);
    // Never more than the loss, and nothing without gains or loss.
    EXPECT_LE(UTILF(2, 1000.0f, 2000.0f, 1000.0f), 2000.0f);
    EXPECT_EQ(UTILF(2, 0.0f, 2000.0f, 50.0f), 0.0f);
    EXPECT_EQ(UTILF(2, -5.0f, 2000.0f, 50.0f), 0.0f);
    EXPECT_EQ(UTILF(2, 100.0f, 0.0f, 50.0f), 0.0f);
}

TEST_F(UtilisationTest, ALowMassRatioDoesNotDependOnThePreviousCall) {
    const float after = [] {
        UTILM(0.6f, 9.0f, 2);
        return UTILM(0.6f, 0.0f, 2);
    }();
    const float fresh = [] {
        UTILM(0.6f, 1.5f, 2);
        return UTILM(0.6f, 0.0f, 2);
    }();
    EXPECT_EQ(after, fresh);
}

TEST_F(UtilisationTest, MassLevelsBelowTwoAndAboveTwoUseTheLightAndHeavyRows) {
    const float mass = 5.0f * 100.0f / 24.0f;
    RAWDAT.GenDes(15) = 0;
    EXPECT_NEAR(UTILF(2, 100.0f, 2000.0f, mass), 2000.0f * UTILM(0.578705f, 5.0f, 1), 0.05f);
    RAWDAT.GenDes(15) = 7;
    EXPECT_NEAR(UTILF(2, 100.0f, 2000.0f, mass), 2000.0f * UTILM(0.578705f, 5.0f, 3), 0.05f);
    EXPECT_LT(UTILM(0.578705f, 5.0f, 1), UTILM(0.578705f, 5.0f, 3)) << "more mass uses more gains";
}

}  // namespace
}  // namespace ovt

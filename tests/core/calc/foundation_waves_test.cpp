/*
 * Checks which foundations FNDMON gives a monthly ground-wave term and what the term amounts to.
 * Each slot is first filled with 7, so a slot still holding 7 afterwards was not written. Type and
 * walkout sub-code decide whether the first part, the second part or neither is computed.
 */
#include "core/calc/foundation_waves.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc_fixture.h"
#include "core/records/bsmt96.h"
#include "core/records/condat.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"

namespace ovt {
namespace {

using FoundationWavesTest = testing::CalcTest;

// The pairs 0.5, 0.3 and 0.2, 1.1 differ, so the two parts of a walkout come out different.
void foundation(int i, int type, int walkout) {
    BSMT96.iFndatn(i, 1) = type;
    BSMT96.iFndatn(i, 4) = walkout;
    BSMT96.rFndatn(i, 12) = 0.5f;
    BSMT96.rFndatn(i, 13) = 0.3f;
    BSMT96.rFndatn(i, 22) = 0.2f;
    BSMT96.rFndatn(i, 23) = 1.1f;
}

TEST_F(FoundationWavesTest, MonthlyMeansOfTheGroundWaveThroughEachFoundation) {
    RAWDAT.GenDat(16) = 10.0f;
    RAWDAT.GenDat(65) = 0.2f;
    foundation(1, 2, 0);
    foundation(2, 7, 2);
    foundation(3, 7, 4);
    foundation(4, 7, 3);
    foundation(5, 1, 2);
    foundation(6, 8, 2);
    for (int i = 1; i <= 24; ++i) {
        for (int m = 1; m <= 12; ++m) {
            ROOMDAT.FHLmon(1, i, m) = 7.0f;
            ROOMDAT.FHLmon(2, i, m) = 7.0f;
        }
    }
    FNDMON();

    // January by hand: a = 0.5 x 10 / (2 pi / 365), p = 0.3 - pi/2 - 0.2,
    // (cos p - cos(31 w + p)) a / 31.
    EXPECT_NEAR(ROOMDAT.FHLmon(1, 1, 1), -4.61218f, 1e-3f);
    // Mean times days gives a difference of cosines at the month's two ends; over the year these
    // cancel in turn, whatever the phase.
    for (const int i : {1, 2, 3, 4}) {
        float year = 0.0f;
        for (int m = 1; m <= 12; ++m) year += ROOMDAT.FHLmon(1, i, m) * CONDAT.DAYMON(m);
        EXPECT_NEAR(year, 0.0f, 0.02f) << "foundation " << i << ": the wave sums to 0 over the year";
    }
    EXPECT_NE(ROOMDAT.FHLmon(2, 2, 1), 7.0f) << "walkout sub-code 2 has a slab part";
    EXPECT_NE(ROOMDAT.FHLmon(2, 3, 1), 7.0f) << "walkout sub-code 4 has a slab part";
    EXPECT_NE(ROOMDAT.FHLmon(2, 2, 1), ROOMDAT.FHLmon(1, 2, 1));
    EXPECT_EQ(ROOMDAT.FHLmon(2, 4, 1), 7.0f) << "sub-code 3 has none";
    EXPECT_EQ(ROOMDAT.FHLmon(2, 1, 1), 7.0f);
    // Types 1 and 8 stay untouched despite walkout sub-code 2, as does the unset foundation 7.
    for (const int i : {5, 6, 7}) {
        for (int m = 1; m <= 12; ++m) EXPECT_EQ(ROOMDAT.FHLmon(1, i, m), 7.0f) << i << " " << m;
    }

    // Without amplitude the months must be overwritten with 0, not left at the values of the first
    // run.
    RAWDAT.GenDat(16) = 0.0f;
    FNDMON();
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(ROOMDAT.FHLmon(1, 1, m), 0.0f) << m;
}

}  // namespace
}  // namespace ovt

/*
 * Checks the constants setStartupConstants derives into CONDAT against values worked out
 * beforehand, and that running it again changes no declination. The fixture copies CONDAT before
 * each test and puts it back afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/records/condat.h"
#include "core/services/startup/startup_constants.h"

namespace ovt {
namespace {

class StartupConstantsTest : public ::testing::Test {
protected:
    void TearDown() override { CONDAT = saved_; }
    CondatRecord saved_ = CONDAT;
};

TEST_F(StartupConstantsTest, DerivesPiTheHoursAndTheDeclinationFunctions) {
    setStartupConstants();
    EXPECT_FLOAT_EQ(CONDAT.PI, 3.14159265f);
    EXPECT_FLOAT_EQ(CONDAT.PIHALF, 1.57079633f);
    EXPECT_FLOAT_EQ(CONDAT.PIQUAR, 0.785398163f);
    EXPECT_FLOAT_EQ(CONDAT.PISIXT, 0.523598776f);
    EXPECT_FLOAT_EQ(CONDAT.RADDEG, 57.2957795f);
    // 28 days of 24 hours; a leap day is not counted.
    EXPECT_FLOAT_EQ(CONDAT.HRSMON(2), 672.0f);
    EXPECT_FLOAT_EQ(CONDAT.DECMON(1), -0.364773817f);  // -20.9 degrees
    EXPECT_FLOAT_EQ(CONDAT.SINDEC(6), 0.392337046f);   // sin 23.1 degrees
    EXPECT_FLOAT_EQ(CONDAT.COSDEC(6), 0.919821686f);
    EXPECT_FLOAT_EQ(CONDAT.TANDEC(12), -0.424474816f);  // tan -23.0 degrees
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(CONDAT.SINHR(k), 0.0f);
    // The sine of a rounded multiple of pi is not exactly zero, and EXPECT_FLOAT_EQ leaves almost
    // no tolerance around zero.
    EXPECT_NEAR(CONDAT.SINHR(6), 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(CONDAT.SINHR(9), -1.0f);
}

TEST_F(StartupConstantsTest, ASecondRunGivesTheSameDeclinations) {
    setStartupConstants();
    const CondatRecord first = CONDAT;
    setStartupConstants();
    // Compared exactly, so a conversion to radians applied to its own result would show.
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(CONDAT.DECMON(m), first.DECMON(m));
        EXPECT_EQ(CONDAT.TANDEC(m), first.TANDEC(m));
    }
}

}  // namespace
}  // namespace ovt

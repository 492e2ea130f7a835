#include <gtest/gtest.h>

#include <string>

#include "aim2_fixture.h"
#include "core/records/caldat.h"
#include "core/records/device.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/diagnostic_router.h"

namespace ovt {
namespace {

class AdjustBlowerDoorTest : public testing::Aim2Test {
protected:
    void SetUp() override {
        Aim2Test::SetUp();
        makeQuickBlowerDoor();
        RawdatRecord& r = RAWDAT;
        r.NDHW() = 1;
        r.GenDes(113) = 2;  // a hot-water flue of its own
    }

    void openings(float fp1, float fp2, float hotWater, float ff) {
        RAWDAT.FP1() = fp1;
        RAWDAT.FP2() = fp2;
        RAWDAT.DHWFLU(1) = hotWater;
        RAWDAT.FF() = ff;
    }

    int32_t adjust() {
        boxes.clear();
        int32_t status = -1;
        Adjust_As_OP_BlowerDoor(status);
        return status;
    }
};

TEST_F(AdjustBlowerDoorTest, ClosesFP1ThenFP2ThenHotWaterThenFFIn10mmSteps) {
    CALDAT.E1 = 0.8f;
    openings(30.0f, 30.0f, 30.0f, 230.0f);
    EXPECT_EQ(adjust(), 0);
    EXPECT_EQ(RAWDAT.FP1(), 0.0f);
    EXPECT_EQ(RAWDAT.FP2(), 0.0f);
    EXPECT_EQ(RAWDAT.DHWFLU(1), 0.0f);
    // 190 mm passes the range but not 0.9 (n' = 0.990); 150 mm gives 0.892.
    EXPECT_FLOAT_EQ(RAWDAT.FF(), 150.0f);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(AdjustBlowerDoorTest, StopsAtTheFirstOpeningThatPasses) {
    CALDAT.E1 = 0.8f;
    openings(200.0f, 30.0f, 0.0f, 0.0f);
    EXPECT_EQ(adjust(), 0);
    EXPECT_FLOAT_EQ(RAWDAT.FP1(), 150.0f);
    EXPECT_FLOAT_EQ(RAWDAT.FP2(), 30.0f);

    // A house that passes is left as it is.
    openings(30.0f, 30.0f, 30.0f, 100.0f);
    CALDAT.E1 = 0.65f;
    EXPECT_EQ(adjust(), 0);
    EXPECT_FLOAT_EQ(RAWDAT.FP1(), 30.0f);
    EXPECT_FLOAT_EQ(RAWDAT.FF(), 100.0f);
}

// An open fireplace whose flue would take more than 90 % of the measured
// leakage (above 243 mm here) is narrowed until flues and envelope split,
// not calculated as if the house had no flue.
TEST_F(AdjustBlowerDoorTest, AFlueTakingNearlyAllTheLeakageIsNarrowedUntilItSplits) {
    CALDAT.E1 = 0.65f;
    openings(300.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(adjust(), 0);
    // 240 mm splits with n' = 1.06, 230 mm with 0.93; 220 mm gives 0.86.
    EXPECT_FLOAT_EQ(RAWDAT.FP1(), 220.0f);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(AdjustBlowerDoorTest, KindOneHotWaterFlueIsSkippedBesideAnApplianceFlue) {
    CALDAT.E1 = 0.8f;
    RAWDAT.GenDes(113) = 1;
    openings(30.0f, 30.0f, 30.0f, 230.0f);
    EXPECT_EQ(adjust(), 0);
    EXPECT_FLOAT_EQ(RAWDAT.DHWFLU(1), 30.0f);
    EXPECT_FLOAT_EQ(RAWDAT.FF(), 150.0f);
}

TEST_F(AdjustBlowerDoorTest, NothingPassesShowsTheExponent) {
    home.write("ROutStr.Ovt", "      \r\n");
    resetDiagnosticRouter();
    DEVICE.IODFLT(42) = 1;
    CALDAT.E1 = 1.2f;
    openings(10.1f, 0.0f, 0.0f, 30.0f);
    EXPECT_EQ(adjust(), kAim2ExponentOutOfRange);
    resetDiagnosticRouter();
    EXPECT_NEAR(RAWDAT.FP1(), 0.1f, 1e-5f) << "reduced once";
    EXPECT_EQ(RAWDAT.FF(), 0.0f);
    EXPECT_TRUE(shownBox("out of range (0.5 to 1.0): n =  1.20"));
    const std::string lines = home.read("ROutStr.Txt");
    EXPECT_EQ(lines.find(" Adjust FP1"), std::string::npos) << "no set-up for an opening of 10.1 mm";
    EXPECT_NE(lines.find(" Adjust FF"), std::string::npos);
    EXPECT_NE(lines.find(" QBD n"), std::string::npos);
}

}  // namespace
}  // namespace ovt

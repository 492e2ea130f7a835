// The home energy rating run (HERSHAND) and its passes (HERSCALRPT) on the
// reference house of the calculation tests.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "rating_fixture.h"
#include "core/file_contents.h"
#include "core/house/house_bytes.h"
#include "core/house/house_snapshot.h"
#include "core/records/caldat.h"
#include "core/records/coolcm.h"
#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "core/runs/energy_code/rating_run.h"
#include "core/services/alerts/compose.h"
#include "core/services/texts/text_store.h"
#include "core/services/units/units.h"
#include "support/reference_house.h"

namespace ovt {
namespace {

using energy_code::energyRating;
using energy_code::ratingStars;
using RatingRun = testing::RatingTest;

constexpr int32_t kFailed = 234;
constexpr char kTemporaryHouse[] = "HERSTmp.hdf";

int32_t rate(int32_t op) {
    int32_t status = -1;
    HERSHAND(op, status);
    return status;
}

// The capacities (kW) the reference and the design house are sized for,
// each calculated on its own from the house as it is.
struct SizedLoads {
    float reference = 0.0f, design = 0.0f;
};
SizedLoads sizedLoads() {
    const HouseSnapshot start;
    SizedLoads load;
    for (const int32_t house : {4, 3}) {
        RAWDAT.GenDes(71) = 2;  // sized: the capacity test does not apply
        int32_t pass = house;
        HERSCALRPT(pass);
        EXPECT_EQ(pass, house);
        (house == 4 ? load.reference : load.design) = RAWDAT.GenDat(56);
        start.restore();
    }
    return load;
}

TEST(RatingFormula, HundredLessTwentyTimesTheEnergyRatio) {
    struct Case {
        float design, reference, rating;
    };
    for (const Case c : {Case{100.0f, 100.0f, 80.0f}, Case{0.0f, 500.0f, 100.0f}, Case{600.0f, 100.0f, -20.0f},
                         Case{1.0f, 0.0f, 80.0f}, Case{0.5f, 0.2f, 90.0f}}) {
        SCOPED_TRACE(c.design);
        EXPECT_FLOAT_EQ(energyRating(c.design, c.reference), c.rating) << "a reference below 1 counts as 1";
    }
}

TEST(RatingFormula, StarsByTheFirstStepBelowWhichTheRatingLies) {
    struct Case {
        float rating, stars;
    };
    for (const Case c : {Case{-20.0f, 1.0f}, Case{39.99f, 1.0f}, Case{40.0f, 2.0f}, Case{59.99f, 2.0f}, Case{60.0f, 3.0f},
                         Case{80.0f, 4.0f}, Case{85.99f, 4.0f}, Case{86.0f, 5.0f}, Case{91.99f, 5.0f},
                         Case{92.0f, 5.1f}, Case{100.0f, 5.1f}}) {
        SCOPED_TRACE(c.rating);
        EXPECT_FLOAT_EQ(ratingStars(c.rating), c.stars);
    }
}

TEST_F(RatingRun, RatesTheDesignHouseAgainstItsReference) {
    const std::filesystem::path planted = std::filesystem::path(homeFolder()) / kTemporaryHouse;
    std::ofstream(planted) << "a file of the user's";
    ASSERT_EQ(rate(1), 0);
    const float design = ECODEA.EnergyDesign, reference = ECODEA.EnergyReference;
    EXPECT_GT(design, 0.0f);
    EXPECT_GT(reference, 0.0f);
    EXPECT_NE(design, reference);
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(78), energyRating(design, reference));
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(79), ratingStars(RAWDAT.GenDat(78)));
    // The records hold the design house and its results.
    EXPECT_EQ(RAWDAT.resultsFlag(), 1);
    EXPECT_NEAR(design, SUMMR1.SPCON + SUMMR1.DHWCON() + 3.6f * SUMMR1.FULCON(1, 2), 1e-3f * design);
    EXPECT_FLOAT_EQ(CALDAT.ELANET(2, 1), 3.0f);
    EXPECT_FLOAT_EQ(RAWDAT.WINHT(1, 1), 1.2f);
    EXPECT_FLOAT_EQ(RAWDAT.TMAIN, 20.0f) << "under the standard operating conditions";
    EXPECT_EQ(DEVICE.IODFLT(10), 1);
    EXPECT_EQ(testing::fileContents(planted), "a file of the user's") << "no temporary house file is written";
}

// A rating depends on the house alone: an air-conditioned house calculated
// earlier in the process, whose unit's fan ran in its last cooling month,
// leaves the rating of a house without one as it was.
TEST_F(RatingRun, AnAirConditionedHouseCalculatedBeforeLeavesTheRatingAsItWas) {
    ASSERT_EQ(rate(1), 0);
    const float design = ECODEA.EnergyDesign, reference = ECODEA.EnergyReference, rating = RAWDAT.GenDat(78);

    testing::buildReferenceHouse();
    testing::fitAirConditioner();
    ASSERT_EQ(calculate(), 1);
    int lastCoolingMonth = 12;
    while (lastCoolingMonth > 1 && COOLCM.ACMON(lastCoolingMonth) == 0) --lastCoolingMonth;
    ASSERT_GT(COOLCM.CLFANM(lastCoolingMonth), 0.0f) << "the fan ran in month " << lastCoolingMonth;

    rateableHouse();
    ASSERT_EQ(rate(1), 0);
    EXPECT_EQ(ECODEA.EnergyDesign, design);
    EXPECT_EQ(ECODEA.EnergyReference, reference);
    EXPECT_EQ(RAWDAT.GenDat(78), rating);
}

// The design house comes back for its own calculation without losing the
// reference case the reference pass recorded for the comparison tables.
TEST_F(RatingRun, TheRecordedReferenceCaseOutlivesTheDesignHousesReturn) {
    ECODEA.ecCmp = {};
    ECODEA.ecFndCmp = {};
    ASSERT_EQ(rate(1), 0);
    constexpr float kDesignDoorRsi = 0.8f;
    constexpr float kReferenceDoorU = 5.678263f * 0.2f;  // W/(m2 K)
    EXPECT_NEAR(ECODEA.ecCmp(1, 1, 3, 1), 1.0f / kDesignDoorRsi, 1e-4f) << "the design case";
    EXPECT_NEAR(ECODEA.ecCmp(2, 1, 3, 1), kReferenceDoorU, 1e-4f) << "the reference case";
    const float referenceRsi = ECODEA.ecCmp(2, 1, 2, 1);
    EXPECT_GT(referenceRsi, 0.0f);
    EXPECT_NE(referenceRsi, ECODEA.ecCmp(1, 1, 2, 1));
    EXPECT_FLOAT_EQ(ECODEA.ecFndCmp(2, 1, 1), referenceRsi) << "the basement floor at the reference RSI";
}

// The report of the design house carries the rating summary and names the
// house standard; the house keeps its own program mode.
TEST_F(RatingRun, TheRatingReportNamesItsStandardAndTheHouseKeepsItsMode) {
    const std::filesystem::path report = std::filesystem::path(homeFolder()) / "Browse.Rpt";
    for (const int16_t mode : {int16_t(1), int16_t(4)}) {
        SCOPED_TRACE(mode);
        rateableHouse();
        RAWDAT.programMode() = mode;
        std::filesystem::remove(report);
        ASSERT_EQ(rate(4), 0);
        const std::string text = testing::fileContents(report);
        EXPECT_NE(text.find("HOME ENERGY RATINGS SYSTEM"), std::string::npos) << "the rating summary block";
        EXPECT_NE(text.find(listItemText(37, 5)), std::string::npos);
        EXPECT_EQ(text.find("PROGRAM BUG"), std::string::npos);
        EXPECT_EQ(RAWDAT.programMode(), mode);
    }
}

TEST_F(RatingRun, AnImperialHouseIsRatedInMetricAndGivenBackInItsUnits) {
    ASSERT_EQ(rate(1), 0);
    const float metricRating = RAWDAT.GenDat(78);
    rateableHouse();
    const float volume = RAWDAT.HSEVOL;
    CVUNIT("M", "I");
    RAWCHR.IUNITS.assign("I");
    ASSERT_EQ(rate(1), 0) << "the rating checks see the house in metric units";
    EXPECT_EQ(RAWCHR.IUNITS(1), 'I');
    EXPECT_NEAR(RAWDAT.GenDat(78), metricRating, 0.05f);
    EXPECT_GT(RAWDAT.HSEVOL, 30.0f * volume) << "the volume back in cubic feet";
}

TEST_F(RatingRun, AHouseThatFailsItsCheckIsPutBackByteForByte) {
    RAWDAT.WTHRF = 0;  // no weather location: the house check refuses the house
    ECODEA.EnergyDesign = 0.0f;
    ECODEA.EnergyReference = 0.0f;
    const auto before = testing::houseBytes();
    EXPECT_EQ(rate(1), 1);
    EXPECT_EQ(rate(4), 4);
    EXPECT_TRUE(testing::houseBytes() == before);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(homeFolder()) / kTemporaryHouse));
}

TEST_F(RatingRun, AHouseTheRatingChecksRefuseIsTheCheckedDesignHouse) {
    RAWDAT.AIR50P = 40.0f;  // far too leaky for the rating checks
    EXPECT_EQ(rate(1), 1);
    EXPECT_FLOAT_EQ(CALDAT.ELANET(2, 1), 3.0f);
    EXPECT_FLOAT_EQ(RAWDAT.WINHT(1, 1), 1.2f);
    EXPECT_FLOAT_EQ(RAWDAT.AIR50P, 40.0f);
}

TEST_F(RatingRun, WithoutTablesTheRunStopsBeforeChangingTheHouse) {
    DEVICE.IODFLT(15) = 0;
    const auto before = testing::houseBytes();
    EXPECT_EQ(rate(4), 4);
    EXPECT_TRUE(testing::houseBytes() == before);
    EXPECT_TRUE(shownBox(std::string(trimmed(messageText(1058)))));
}

TEST_F(RatingRun, AnUnknownOperationFailsWithoutTouchingTheHouse) {
    const auto before = testing::houseBytes();
    for (int32_t op : {0, 2, 3, 5}) EXPECT_EQ(rate(op), kFailed) << op;
    EXPECT_TRUE(testing::houseBytes() == before);
}

// A design house that needs more heating than the capacity it was entered
// with: the design calculation raises the capacity and fails.
TEST_F(RatingRun, AFailedDesignCalculationRatesZeroWithOneStar) {
    testing::setMainWallRsi(0.4f);
    CALDAT.ELANET(1, 1) = 0.8f;
    const SizedLoads load = sizedLoads();
    ASSERT_GT(load.design, 1.2f * load.reference) << "the design house needs more heating";
    RAWDAT.GenDes(71) = 1;
    RAWDAT.HTGCAP = 0.9f * (load.reference + load.design) / 2.0f;
    ECODEA.EnergyDesign = 123.0f;
    EXPECT_EQ(rate(1), kFailed);
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(78), 0.0f);
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(79), 1.0f);
    EXPECT_FLOAT_EQ(ECODEA.EnergyDesign, 0.0f) << "no energies of an earlier run stand";
}

// A design house entered with the capacity it needs, whose reference needs
// more: the reference is sized for itself (at the design's capacity its
// calculation raised the capacity and the rating failed), and the design
// house is calculated at its own capacity.
TEST_F(RatingRun, AReferenceNeedingMoreHeatingThanTheDesignIsSizedForItself) {
    testing::setMainWallRsi(6.0f);
    CALDAT.ELANET(1, 1) = 10.0f;
    const SizedLoads load = sizedLoads();
    ASSERT_GT(0.9f * load.reference, load.design) << "the reference house needs more heating";
    RAWDAT.GenDes(71) = 1;
    RAWDAT.HTGCAP = load.design;
    ASSERT_EQ(rate(1), 0);
    EXPECT_FLOAT_EQ(RAWDAT.SHCAP(), load.design);
    EXPECT_EQ(RAWDAT.GenDes(71), 1);
}

TEST_F(RatingRun, APassWhoseHouseCheckFailsReturnsTheCheckStatus) {
    RAWDAT.WTHRF = 0;
    DEVICE.IODFLT(4) = 0;
    int32_t pass = 3;
    HERSCALRPT(pass);
    EXPECT_NE(pass, 0);
    EXPECT_NE(pass, 3);
    EXPECT_EQ(DEVICE.IODFLT(4), 4) << "an output units choice outside 1..4 becomes the house's own";
}

}  // namespace
}  // namespace ovt

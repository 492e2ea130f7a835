#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/records/condat.h"
#include "core/services/startup/startup_constants.h"
#include "tools/weather/completion.h"
#include "tools/weather/wet_bulb.h"
#include "weather_source_fixture.h"

namespace ovt::testing {
namespace {

using namespace weather_tool;

class StationCompletion : public ::testing::Test {
protected:
    void SetUp() override { setStartupConstants(); }
    void TearDown() override { CONDAT = saved_; }

    weather_tool::Completion complete(const std::string& stations) {
        std::vector<std::string> problems;
        source_ = parseSource(sourceWithRegions(stations), problems);
        EXPECT_TRUE(problems.empty()) << problems.front();
        return completeStations(source_);
    }

private:
    CondatRecord saved_ = CONDAT;
    LibrarySource source_;
};

// The month's daily extraterrestrial radiation at a latitude, worked out in
// double precision.
double extraterrestrial(double latitude, int month) {
    const double phi = latitude * std::numbers::pi / 180.0;
    const double delta = kShippedDeclinationDegrees[month - 1] * std::numbers::pi / 180.0;
    const double ws = std::acos(-std::tan(phi) * std::tan(delta));
    return (std::sin(ws) * std::cos(delta) * std::cos(phi) + ws * std::sin(delta) * std::sin(phi)) *
           CONDAT.ETRMON(month);
}

TEST_F(StationCompletion, AMissingFieldComesFromTheNearestStationOfItsRegionFirst) {
    // C lacks the wind; B (Quebec) is nearer, A (Ontario, C's region) wins.
    const weather_tool::Completion result = complete(
        sourceStation("A", "Far Ontario", "ON", 48.0, -80.0) +
        sourceStation("B", "Near Quebec", "QC", 45.5, -74.0) +
        sourceStation("C", "Target", "ON", 45.4, -75.0, {"WNDSPD"}) +
        sourceStation("D", "Farther Ontario", "ON", 49.0, -88.0));
    ASSERT_EQ(result.stations.size(), 4u);
    ASSERT_EQ(result.fills.size(), 1u);
    const Fill& fill = result.fills[0];
    EXPECT_EQ(fill.station, "C");
    EXPECT_EQ(fill.field, "WNDSPD");
    EXPECT_EQ(fill.donor, "A");
    EXPECT_TRUE(fill.sameRegion);
    EXPECT_FALSE(fill.scaled);
    EXPECT_NEAR(fill.distanceKm, greatCircleKm(45.4, -75.0, 48.0, -80.0), 0.01);
    EXPECT_FLOAT_EQ(result.stations[2].series[WNDSPD][0], 14.8f);
    ASSERT_EQ(fill.values.size(), 12u);

    // Without a station of its own region, the nearest of any region.
    const weather_tool::Completion other = complete(sourceStation("A", "Far Ontario", "ON", 48.0, -80.0) +
                                                    sourceStation("B", "Near Quebec", "QC", 45.5, -74.0) +
                                                    sourceStation("C", "Target", "QC", 45.4, -75.0, {"DHDBT"}));
    ASSERT_EQ(other.fills.size(), 1u);
    EXPECT_EQ(other.fills[0].donor, "B");
    EXPECT_FLOAT_EQ(other.stations[2].values[DHDBT], -25.0f);
}

TEST_F(StationCompletion, GlobalRadiationIsScaledByTheExtraterrestrialRatio) {
    const weather_tool::Completion result = complete(sourceStation("A", "South", "ON", 45.0, -75.0) +
                                                     sourceStation("B", "North", "ON", 55.0, -75.0,
                                                                   {"SOLHOR", "SOLDIF"}));
    ASSERT_EQ(result.fills.size(), 1u);  // the diffuse series is left to the core
    EXPECT_TRUE(result.fills[0].scaled);
    const CompleteStation& north = result.stations[1];
    const double donor[12] = {5.63, 9.41, 13.27, 18.36, 20.71, 21.35,
                              21.50, 18.76, 14.03, 8.91, 5.27, 3.96};
    for (int m = 1; m <= 12; ++m) {
        const double expected = donor[m - 1] * extraterrestrial(55.0, m) / extraterrestrial(45.0, m);
        EXPECT_NEAR(north.series[SOLHOR][m - 1], expected, 1e-4 * expected) << m;
        EXPECT_EQ(north.series[SOLDIF][m - 1], 0.0f);
    }
}

TEST_F(StationCompletion, AMonthWithoutSunAtTheStationGetsNoRadiation) {
    const weather_tool::Completion result = complete(sourceStation("A", "South", "ON", 75.0, -95.0) +
                                                     sourceStation("B", "Polar", "ON", 82.5, -62.3, {"SOLHOR"}));
    const CompleteStation& polar = result.stations[1];
    EXPECT_EQ(polar.series[SOLHOR][11], 0.0f);  // December at 82.5 degrees
    EXPECT_GT(polar.series[SOLHOR][5], 0.0f);
}

TEST_F(StationCompletion, StationsThatCannotBeCompletedAreLeftOutWithTheReason) {
    const weather_tool::Completion result = complete(
        sourceStation("A", "Complete", "ON", 45.0, -75.0, {"TDIFM1"}) +
        sourceStation("B", "Twenty-one characters", "ON", 45.1, -75.0) +
        sourceStation("C", "Dash \xe2\x80\x93 in name", "ON", 45.2, -75.0) +
        sourceStation("D", "Nowhere", "XX", 45.3, -75.0) +
        sourceStation("E", "No position", "ON", 45.3, -75.0, {"LONGITUDE"}) +
        sourceStation("F", "No temperatures", "ON", 45.4, -75.0, {"TMPMON"}));
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"B", "the English name is longer than 20 characters"},
        {"C", "the English name holds a character the directory reader would change"},
        {"D", "no region"},
        {"E", "no position"},
        {"F", "no monthly temperatures"},
        {"A", "no station has TDIFM1"},  // F had it, but F is left out
    };
    ASSERT_EQ(result.exclusions.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(result.exclusions[i].station, expected[i].first);
        EXPECT_EQ(result.exclusions[i].reason, expected[i].second);
    }
    EXPECT_TRUE(result.stations.empty());
    EXPECT_TRUE(result.fills.empty());
}

TEST_F(StationCompletion, AStationWithoutDegreeDaysGetsItsOwnNotANeighbours) {
    // B lacks degree-days; A, 18 km away, has 4500.
    const weather_tool::Completion result =
        complete(sourceStation("A", "Ottawa", "ON", 45.32, -75.67) +
                 sourceStation("B", "Gatineau", "ON", 45.48, -75.70, {"DEGDAY"}));
    ASSERT_EQ(result.stations.size(), 2u);
    EXPECT_TRUE(result.fills.empty());
    ASSERT_EQ(result.worked.size(), 1u);
    EXPECT_EQ(result.worked[0].station, "B");
    EXPECT_EQ(result.worked[0].field, "DEGDAY");
    const CompleteStation& b = result.stations[1];
    const double own = ownDegreeDays(b.series[TMPMON], b.series[TDIFM1]);
    EXPECT_NEAR(b.values[DEGDAY], own, 0.51);
    EXPECT_EQ(b.values[DEGDAY], std::round(b.values[DEGDAY]));  // whole degree-days
    EXPECT_EQ(result.worked[0].value, b.values[DEGDAY]);
    // The plain sum of the monthly deficits is 4502.8: June, July and August
    // average 18.3 C and above and still have cold days.
    EXPECT_NEAR(own, 4607.9, 0.1);
    EXPECT_EQ(result.stations[0].values[DEGDAY], 4500.0f);  // a station's own value stays
}

TEST_F(StationCompletion, WithoutAUsableSpreadNoDegreeDaysCanBeWorkedOut) {
    std::string thin = sourceStation("A", "Thin spread", "ON", 45.32, -75.67, {"DEGDAY"});
    const std::string spreads = "2.9 2.7 2.4 1.9 1.9 1.3 1.1 1.1 1.3 1.5 1.7 3.2";
    thin.replace(thin.find(spreads), spreads.size(),
                 "2.9 2.7 2.4 1.9 1.9 1.3 0.1 1.1 1.3 1.5 1.7 3.2");  // July 0.1
    const weather_tool::Completion result = complete(thin);
    ASSERT_EQ(result.exclusions.size(), 1u);
    EXPECT_EQ(result.exclusions[0].reason, "a TDIFM1 below 0.2 K leaves no degree-days");
    EXPECT_TRUE(result.stations.empty());
}

TEST(GreatCircle, DistanceBetweenTwoStations) {
    EXPECT_NEAR(greatCircleKm(45.32, -75.67, 45.47, -73.75), 151.0, 1.0);  // Ottawa, Montreal
    EXPECT_NEAR(greatCircleKm(0, 0, 0, 180), std::numbers::pi * 6371.0, 1e-6);
    EXPECT_EQ(greatCircleKm(50, -100, 50, -100), 0.0);
}

TEST(WetBulb, PsychrometricValues) {
    EXPECT_NEAR(stationPressure(0.0), 101.325, 1e-9);
    EXPECT_NEAR(stationPressure(1500.0), 84.556, 0.001);  // ASHRAE standard atmosphere
    const double sea = stationPressure(0.0);
    // Saturated air: the wet bulb is the dry bulb, over water and over ice.
    for (const double t : {20.0, 5.0, -5.0, -20.0}) {
        EXPECT_NEAR(wetBulbTemperature(t, 100.0, sea), t, 1e-6) << t;
    }
    // The handbook's example: 40 C dry bulb and 20 C wet bulb at sea level
    // is a humidity ratio of 0.0065, a vapour pressure of 1.048 kPa, 14.19 %
    // of the saturation pressure 7.3851 kPa.
    EXPECT_NEAR(wetBulbTemperature(40.0, 14.19, sea), 20.0, 0.1);
    // Read off the psychrometric chart.
    EXPECT_NEAR(wetBulbTemperature(25.0, 50.0, sea), 17.9, 0.1);
    // Lower pressure evaporates more: a lower wet bulb.
    EXPECT_LT(wetBulbTemperature(25.0, 50.0, stationPressure(1500.0)),
              wetBulbTemperature(25.0, 50.0, sea));
    // Dry winter air below freezing.
    const double winter = wetBulbTemperature(-10.0, 70.0, sea);
    EXPECT_LT(winter, -10.0);
    EXPECT_GT(winter, -11.5);
}

}  // namespace
}  // namespace ovt::testing

/*
 * Checks the monthly solar calculations for a station. A test sets the station data, calls SOLMON
 * for the latitude terms, sunset angles and ground albedo, and then, where radiation is tested,
 * SUNGEO, which works from those values in PARM. Results are compared with hand-worked numbers and
 * with SunPathReference, which integrates the sun's path numerically in double precision. RBTILT
 * and WTHCOEF are also called directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/records/condat.h"
#include "core/records/parm.h"
#include "core/services/solar/diffuse_fraction.h"
#include "core/services/solar/monthly_solar.h"
#include "core/services/solar/tilted_beam.h"
#include "solar_test_support.h"

namespace ovt::testing {
namespace {

// Twelve values from January to December, in degrees Celsius; the radiation series below are in
// MJ/m2. Arrays here count months from 0, the records from 1.
constexpr float kOttawaTemperature[12] = {-10.8f, -8.7f, -2.5f, 5.7f, 13.4f, 18.3f,
                                          20.9f,  19.5f, 14.3f, 7.8f, 1.0f,  -7.1f};
constexpr float kOttawaGlobal[12] = {5.63f,  9.41f,  13.27f, 18.36f, 20.71f, 21.35f,
                                     21.50f, 18.76f, 14.03f, 8.91f,  5.27f,  3.96f};
constexpr float kOttawaDiffuse[12] = {2.94f, 4.30f, 6.85f, 8.17f, 8.92f, 8.91f,
                                      7.77f, 7.36f, 5.54f, 4.09f, 2.71f, 2.40f};
constexpr float kNoDiffuse[12] = {};

// The monthly solar values worked out independently, in double precision:
// the beam ratio of a vertical surface as the integral over the day of the
// beam on the surface (where it faces the sun) over that on the horizontal,
// with beam normal irradiance shaped as cos(k w), k = (pi/2) / ws.
struct SunPathReference {
    // All three are in radians. They are initialized in the order declared here, and ws is
    // computed from phi and delta, so it has to stay last. The acos needs a latitude where the sun
    // rises and sets in that month; inside a polar night or midnight sun it gives NaN.
    double phi, delta, ws;

    SunPathReference(double latitudeDegrees, int month)
        : phi(latitudeDegrees * std::numbers::pi / 180.0),
          delta(kShippedDeclinationDegrees[month - 1] * std::numbers::pi / 180.0),
          ws(std::acos(-std::tan(phi) * std::tan(delta))) {}

    // The month must be the one given to the constructor, since delta and ws belong to it. The
    // monthly factor is read from CONDAT rather than worked out here, so this part of the
    // reference is not independent of the records.
    double extraterrestrial(int month) const {
        return (std::sin(ws) * std::cos(delta) * std::cos(phi) +
                ws * std::sin(delta) * std::sin(phi)) *
               CONDAT.ETRMON(month);
    }

    // gamma: azimuth of the surface from south.
    double beamRatio(double gamma) const {
        const double k = std::numbers::pi / 2.0 / ws;
        const int steps = 20000;
        double surface = 0.0;
        double horizontal = 0.0;
        for (int i = 0; i < steps; ++i) {
            const double w = -ws + (i + 0.5) * 2.0 * ws / steps;
            const double shape = std::cos(k * w);
            const double onSurface =
                -std::sin(delta) * std::cos(phi) * std::cos(gamma) +
                std::cos(delta) * std::sin(phi) * std::cos(gamma) * std::cos(w) +
                std::cos(delta) * std::sin(gamma) * std::sin(w);
            // With the sun behind the surface the term is negative and must add nothing. The
            // horizontal sum needs no such test, because the sun is above the horizon all the way
            // from -ws to ws.
            if (onSurface > 0.0) surface += onSurface * shape;
            horizontal += (std::sin(phi) * std::sin(delta) +
                           std::cos(phi) * std::cos(delta) * std::cos(w)) *
                          shape;
        }
        return surface / horizontal;
    }
};

// Adds up what follows the beam ratio r, the half of the sky and the half of the ground that a
// vertical surface sees. For January h = 5.63, fd = 0.522, kt = 0.4676 and rho = 0.6: facing north
// r is 0, leaving 5.63 * (0.197 + 0.3) = 2.80; facing south r = 2.55 adds 5.63 * 0.605 * 2.55 for
// 11.49.
double verticalRadiation(double h, double fd, double kt, double r, double rho) {
    return h * (((1.0 - fd) + fd * fd * kt) * r + fd * (1.0 - fd * kt) / 2.0 + rho / 2.0);
}

TEST_F(SolarTest, LatitudeIsClampedToOneAndEightyNineDegrees) {
    struct Case {
        float wlat, degrees;
    };
    for (const Case c : {Case{0.0f, 1.0f}, Case{-12.0f, 1.0f}, Case{90.0f, 89.0f},
                         Case{45.0f, 45.0f}}) {
        setStation(c.wlat, kOttawaTemperature, kOttawaGlobal, kOttawaDiffuse);
        SOLMON(1);
        const double phi = c.degrees * std::numbers::pi / 180.0;
        EXPECT_NEAR(PARM.SINLAT, std::sin(phi), 1e-6) << c.wlat;
        EXPECT_NEAR(PARM.COSLAT, std::cos(phi), 1e-6) << c.wlat;
        // The tolerance is relative because the tangent grows to about 57.3 at 89 degrees.
        EXPECT_NEAR(PARM.TANLAT, std::tan(phi), 1e-4 * std::tan(phi)) << c.wlat;
    }
}

TEST_F(SolarTest, SunsetHourAngleOfEachMonth) {
    setStation(45.0f, kOttawaTemperature, kOttawaGlobal, kOttawaDiffuse);
    SOLMON(1);
    EXPECT_NEAR(PARM.SUNSET(1), 1.1790f, 1e-4f);  // acos(0.3819)
    EXPECT_NEAR(PARM.SUNSET(6), 2.0115f, 1e-4f);  // acos(-0.4266)

    // Beyond the polar circles: midnight sun and polar night.
    setStation(80.0f, kOttawaTemperature, kOttawaGlobal, kOttawaDiffuse);
    SOLMON(1);
    // At 80 degrees the cosine of the sunset angle would be below -1 in June and above 1 in
    // December. The angle is then held at PI or at a tiny positive value instead of zero.
    EXPECT_EQ(PARM.SUNSET(6), CONDAT.PI);
    EXPECT_EQ(PARM.SUNSET(12), 0.00001f);
}

TEST_F(SolarTest, GroundAlbedoFollowsTheMonthlyTemperature) {
    struct Case {
        float temperature, withoutMarker, withMarker;
    };
    // Without the marker the albedo is 0.2 from 3 C up and 0.6 at -3 C and below. In between it is
    // 0.2 + (6 - t) * 0.04444, so 2.9 C gives 0.2 + 3.1 * 0.04444 = 0.33778, a jump from the 0.2
    // at 3 C. With the marker there are just two values, 0.3 from 3 C up and 0.7 below.
    const Case cases[] = {{20.0f, 0.2f, 0.3f},   {3.0f, 0.2f, 0.3f},   {2.9f, 0.33778f, 0.7f},
                          {1.0f, 0.42222f, 0.7f}, {-3.0f, 0.6f, 0.7f}, {-25.0f, 0.6f, 0.7f}};
    // The pass without the marker has to come first, because the file stays in place once it is
    // put there.
    for (const bool marker : {false, true}) {
        if (marker) {
            putAlbedoMarker();
            // SOLMON remembers whether it found the file, so without this the second pass would
            // still use the first rule.
            forgetAlbedoMarker();
        }
        for (const Case& c : cases) {
            float temperatures[12];
            std::fill(std::begin(temperatures), std::end(temperatures), c.temperature);
            setStation(45.0f, temperatures, kOttawaGlobal, kOttawaDiffuse);
            SOLMON(1);
            EXPECT_NEAR(PARM.ALBEDO(7), marker ? c.withMarker : c.withoutMarker, 1e-5f)
                << c.temperature << (marker ? " with" : " without") << " the marker";
        }
    }
}

TEST_F(SolarTest, ImperialTemperaturesAreConvertedBeforeTheAlbedoTest) {
    float temperatures[12];
    std::fill(std::begin(temperatures), std::end(temperatures), 35.6f);  // 2 C
    setStation(45.0f, temperatures, kOttawaGlobal, kOttawaDiffuse);
    SOLMON(0);
    // The argument 0 makes SOLMON read the temperatures as Fahrenheit: (35.6 - 32) / 1.8 = 2 C,
    // and 6 - 2 = 4 is the factor here.
    EXPECT_NEAR(PARM.ALBEDO(1), 0.2f + 4.0f * 0.04444445f, 1e-5f);
}

TEST_F(SolarTest, TheMarkerFileIsLookedForOncePerProcess) {
    setStation(45.0f, kOttawaTemperature, kOttawaGlobal, kOttawaDiffuse);
    SOLMON(1);
    putAlbedoMarker();
    SOLMON(1);
    EXPECT_FLOAT_EQ(PARM.ALBEDO(7), 0.2f);  // still the rule of the first call
    forgetAlbedoMarker();
    SOLMON(1);
    EXPECT_FLOAT_EQ(PARM.ALBEDO(7), 0.3f);
}

TEST_F(SolarTest, VerticalRadiationOfTheEightOrientationsAtLatitude45) {
    setStation(45.0f, kOttawaTemperature, kOttawaGlobal, kOttawaDiffuse);
    SOLMON(1);
    int32_t derived = -1;
    SUNGEO(derived);
    EXPECT_EQ(derived, 0);
    for (int m = 1; m <= 12; ++m) {
        const SunPathReference ref(45.0, m);
        const double h = kOttawaGlobal[m - 1];
        const double kt = h / ref.extraterrestrial(m);
        const double fd = kOttawaDiffuse[m - 1] / h;
        // Orientations go round in steps of 45 degrees from south, so 1 is south, 3 faces sideways
        // and 5 is north. Numbers 6 to 8 mirror 4 to 2, as the day is symmetrical about noon, and
        // are compared exactly.
        for (int j = 1; j <= 5; ++j) {
            const double expected = verticalRadiation(
                h, fd, kt, ref.beamRatio((j - 1) * std::numbers::pi / 4.0), PARM.ALBEDO(m));
            // The absolute part keeps the tolerance from vanishing for small values.
            EXPECT_NEAR(PARM.SOLVRT(j, m), expected, 2e-4 * expected + 1e-4)
                << "orientation " << j << ", month " << m;
        }
        EXPECT_EQ(PARM.SOLVRT(6, m), PARM.SOLVRT(4, m));
        EXPECT_EQ(PARM.SOLVRT(7, m), PARM.SOLVRT(3, m));
        EXPECT_EQ(PARM.SOLVRT(8, m), PARM.SOLVRT(2, m));
        EXPECT_EQ(PARM.SOLDIF(m), kOttawaDiffuse[m - 1]);
    }
    // January at 45 degrees, worked by hand: H0 = 12.04 MJ/m2, KT = 0.4676,
    // beam ratio south 2.550 and north 0: south 11.49, north 2.80 MJ/m2.
    EXPECT_NEAR(PARM.SOLVRT(1, 1), 11.49f, 0.01f);
    EXPECT_NEAR(PARM.SOLVRT(5, 1), 2.80f, 0.01f);
}

TEST_F(SolarTest, AStationWithoutDiffuseValuesGetsThemDerived) {
    // The other eleven months are zero, so the year sums to 0.49.
    const float smallDiffuse[12] = {0.49f};  // sums to less than 0.5: no diffuse series
    for (const auto* diffuse : {&kNoDiffuse, &smallDiffuse}) {
        setStation(45.0f, kOttawaTemperature, kOttawaGlobal, *diffuse);
        SOLMON(1);
        // The flag starts at the opposite of the expected answer, so the check fails if SUNGEO
        // leaves it alone.
        int32_t derived = 0;
        SUNGEO(derived);
        EXPECT_EQ(derived, 1);
        for (int m = 1; m <= 12; ++m) {
            const SunPathReference ref(45.0, m);
            const float kt = float(kOttawaGlobal[m - 1] / ref.extraterrestrial(m));
            // DIFFRC is the program's own function, so this loop only proves that it gets the
            // right inputs. The July number below checks its result: 0.3648 * 21.50 = 7.84.
            EXPECT_NEAR(PARM.SOLDIF(m), DIFFRC(kt, PARM.ALBEDO(m)) * kOttawaGlobal[m - 1], 1e-4f)
                << m;
        }
    }
    // July, worked by hand: KT = 21.50 / 40.02 = 0.5372, albedo 0.2, diffuse
    // fraction 0.3648.
    EXPECT_NEAR(PARM.SOLDIF(7), 7.844f, 0.001f);
}

TEST_F(SolarTest, DiffuseValuesSummingToHalfAreTheStationsOwn) {
    // A sum of exactly 0.5 already counts as a diffuse series. The zeros of the other months are
    // then taken as they stand and not derived, as February shows.
    float diffuse[12] = {};
    diffuse[0] = 0.5f;
    setStation(45.0f, kOttawaTemperature, kOttawaGlobal, diffuse);
    SOLMON(1);
    int32_t derived = 1;
    SUNGEO(derived);
    EXPECT_EQ(derived, 0);
    EXPECT_EQ(PARM.SOLDIF(2), 0.0f);
}

TEST_F(SolarTest, MonthsWithoutRadiationHaveNoVerticalRadiation) {
    float global[12];
    std::copy(std::begin(kOttawaGlobal), std::end(kOttawaGlobal), global);
    global[2] = 0.009f;
    setStation(45.0f, kOttawaTemperature, global, kOttawaDiffuse);
    // March is filled beforehand so that the zeros below must have been written by SUNGEO and are
    // not left over.
    for (int j = 1; j <= 8; ++j) PARM.SOLVRT(j, 3) = 99.0f;
    SOLMON(1);
    int32_t derived = 0;
    SUNGEO(derived);
    for (int j = 1; j <= 8; ++j) EXPECT_EQ(PARM.SOLVRT(j, 3), 0.0f) << j;
    // One month without radiation must not stop the months after it.
    EXPECT_GT(PARM.SOLVRT(1, 4), 0.0f);

    // Polar night: no extraterrestrial radiation in December at 80 degrees, and
    // measured radiation too small to stand in for it.
    global[11] = 0.03f;
    setStation(80.0f, kOttawaTemperature, global, kOttawaDiffuse);
    SOLMON(1);
    SUNGEO(derived);
    for (int j = 1; j <= 8; ++j) EXPECT_EQ(PARM.SOLVRT(j, 12), 0.0f) << j;
}

TEST_F(SolarTest, BeamRatioOfAnEmptyIntervalIsZero) {
    setStation(45.0f, kOttawaTemperature, kOttawaGlobal, kOttawaDiffuse);
    SOLMON(1);
    const auto south = solar::equivalentSurface(0.0f, 1.0f, 0.0f, false);
    // The first interval runs backwards and the second is only 0.00015 wide, and both count as
    // empty. The last call, from -1 to 1, shows that the same surface gives a positive ratio over
    // a real interval.
    EXPECT_EQ(solar::RBTILT(0.5f, 0.4f, 1.2f, 1, south), 0.0f);
    EXPECT_EQ(solar::RBTILT(0.5f, 0.50015f, 1.2f, 1, south), 0.0f);
    EXPECT_GT(solar::RBTILT(-1.0f, 1.0f, 1.2f, 1, south), 0.0f);
}

TEST_F(SolarTest, StationCoefficientFromTheRadiationAndTemperatureSums) {
    Array<R4, 12> radiation{};
    Array<R4, 12> temperature{};
    for (int m = 1; m <= 12; ++m) {
        radiation(m) = kOttawaGlobal[m - 1];
        temperature(m) = kOttawaTemperature[m - 1];
    }
    R4 coefficient = 0.0f;
    WTHCOEF(radiation, temperature, coefficient);
    // Sums 161.16 MJ/m2 and 71.8 C.
    EXPECT_NEAR(coefficient, 0.080968f + 0.0062362f * 161.16f + 0.00020309f * 71.8f, 1e-5f);
}

}  // namespace
}  // namespace ovt::testing

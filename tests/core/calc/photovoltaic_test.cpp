// The photovoltaic model: months worked from the model's numbered steps in
// double precision, the guards of its edge cases, the number of points of
// the day's integration, and the annual fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

#include "core/calc/pv/photovoltaic.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/parm.h"
#include "core/records/retscr.h"
#include "core/services/startup/startup_constants.h"
#include "core/services/texts/text_files_fixture.h"

namespace ovt::testing {
namespace {

// A cold-climate station: mean temperature, °C, and mean daily horizontal
// radiation, MJ/m2 a day.
constexpr float kTemperature[12] = {-10, -8, -2, 6, 13, 18, 21, 20, 15, 8, 1, -6};
constexpr float kHorizontal[12] = {5.5f, 8.9f, 13.2f, 16.6f, 19.6f, 21.6f, 21.4f, 18.6f, 14.2f, 9.2f, 5.3f, 4.4f};
constexpr double kMeanDay[12] = {17, 47, 75, 105, 135, 162, 198, 228, 258, 288, 318, 344};

class PhotovoltaicTest : public TextStoreTest {
protected:
    void SetUp() override {
        TextStoreTest::SetUp();
        setStartupConstants();
        parm_ = PARM;
        retscr_ = RETSCR;
        RETSCR = RetscrRecord{};
        setStation(45.0f);
        setArray(1, 45.0f, 0.0f);
    }
    void TearDown() override {
        PARM = parm_;
        RETSCR = retscr_;
        TextStoreTest::TearDown();
    }

    static void setStation(float latitude) {
        PARM.WLAT = latitude;
        const float phi = latitude / CONDAT.RADDEG;
        PARM.SINLAT = std::sin(phi);
        PARM.COSLAT = std::cos(phi);
        for (int m = 1; m <= 12; ++m) {
            const float tanDec = CONDAT.SINDEC(m) / CONDAT.COSDEC(m);
            PARM.SUNSET(m) = std::acos(std::clamp(-std::tan(phi) * tanDec, -1.0f, 1.0f));
            PARM.TMPMON(m) = kTemperature[m - 1];
            PARM.SOLHOR(m) = kHorizontal[m - 1];
            PARM.SOLDIF(m) = 0.4f * kHorizontal[m - 1];
        }
    }
    static void setArray(int32_t type, float slope, float azimuth) {
        RETSCR.PV_Type() = type;
        RETSCR.PV_Slope() = slope;
        RETSCR.PV_Azimuth() = azimuth;
        RETSCR.PV_Area() = 20.0f;
        RETSCR.PV_Loss1() = 5.0f;
        RETSCR.PV_Loss2() = 2.0f;
        RETSCR.PV_Eff1() = 95.0f;
        RETSCR.PV_Eff2() = 98.0f;
    }

private:
    ParmRecord parm_;
    RetscrRecord retscr_;
};

// The model's steps for month m, in double precision from the same inputs.
struct ReferenceSteps {
    int m;
    double pi = std::acos(-1.0);
    double ws, Hh, A, B, rho, s, psiP, a, b, c, D, sky, ground, Kt, Hd;

    explicit ReferenceSteps(int month) : m(month) {
        ws = PARM.SUNSET(m);
        Hh = PARM.SOLHOR(m);
        A = double(CONDAT.SINDEC(m)) * PARM.SINLAT;
        B = double(CONDAT.COSDEC(m)) * PARM.COSLAT;
        const double Ta = PARM.TMPMON(m);
        rho = Ta < -5 ? 0.7 : Ta < 0 ? 0.2 - 0.1 * Ta : 0.2;
        s = RETSCR.PV_Slope() * pi / 180.0;
        psiP = (90.0 - RETSCR.PV_Azimuth()) * pi / 180.0;
        const double q = std::sin(ws - pi / 3);
        a = 0.409 + 0.5016 * q;
        b = 0.6609 - 0.4767 * q;
        c = std::cos(ws);
        D = std::sin(ws) - ws * c;
        sky = (1 + std::cos(s)) / 2;
        ground = (1 - std::cos(s)) / 2;
        const double H0 = (ws * A + std::sin(ws) * B) * (1 + 0.033 * std::cos(2 * pi * kMeanDay[m - 1] / 365)) *
                          118.1088 / pi;
        Kt = H0 > 0 ? std::clamp(Hh / H0, 0.3, 0.8) : 0.8;
        const double fd = ws < double(1.4207f) ? 1.391 - 3.569 * Kt + 4.189 * Kt * Kt - 2.137 * Kt * Kt * Kt
                                      : 1.311 - 3.022 * Kt + 3.427 * Kt * Kt - 1.821 * Kt * Kt * Kt;
        Hd = Hh * fd;
    }

    double point(double w) const {
        const double rd = std::max(pi / 24 * (std::cos(w) - c) / D, 0.0);
        const double Id = std::max(rd * Hd, 0.0);
        const double I = std::max((a + b * std::cos(w)) * Hh * rd, 0.0);
        const double Ib = std::max(I - Id, 0.0);
        const double sd = CONDAT.SINDEC(m), cd = CONDAT.COSDEC(m);
        const double cosz = std::clamp(std::cos(w) * cd * PARM.COSLAT + sd * PARM.SINLAT, -1.0, 1.0);
        if (cosz <= 0.0001) return I;
        const double sinz = std::sqrt(1 - cosz * cosz);
        const double psiS = std::atan2(std::cos(w) * cd * PARM.SINLAT - sd * PARM.COSLAT, std::sin(w) * cd);
        const double cosInc = std::clamp(cosz * std::cos(s) + sinz * std::sin(s) * std::cos(psiS - psiP), -1.0, 1.0);
        const double Rb = cosInc / cosz;
        const double r = ground * I * rho + sky * Id + (Rb >= 0 ? Rb * Ib : 0.0);
        return std::max(r, 0.0);
    }

    double planeRadiation() const {
        const double L = ws * 24 / pi;
        if (L < 0.1 || Hh < 0.1) return 0;
        const int n = L < 5 ? 16 : L < 12 ? 32 : 48;
        const double h = ws / (n / 2);
        double sum = point(-ws) + point(ws - 0.00001);
        for (int i = 2; i <= n; ++i) sum += (i % 2 == 0 ? 4 : 2) * point(-ws + (i - 1) * h);
        return sum * L / (3 * n);
    }

    // Mean power, W, of plane radiation H for a module of the given type row.
    double power(double H, double refEff, double noct, double tempCoef) const {
        const double Tc = PARM.TMPMON(m) + (219 + 832 * Kt) * (noct - 20) / 800;
        double eta = refEff * 0.01 * (1 - tempCoef * 0.01 * (Tc - 25));
        const double off = PARM.WLAT - kShippedDeclinationDegrees[m - 1] - RETSCR.PV_Slope();
        const double y = 1 - 0.000117 * off * off;
        if (y < 0) return 0;
        if (std::fabs(std::fabs(y) - 1) > 0.0001) eta *= y;
        return H * RETSCR.PV_Area() * eta / 0.0864 * (1 - RETSCR.PV_Loss2() * 0.01) * (1 - RETSCR.PV_Loss1() * 0.01);
    }
};

TEST_F(PhotovoltaicTest, MonthsFollowTheModelsSteps) {
    const struct {
        float latitude, slope, azimuth;
    } arrays[] = {{45.0f, 45.0f, 0.0f}, {60.0f, 30.0f, 45.0f}, {45.0f, 90.0f, 180.0f}};
    for (const auto& arr : arrays) {
        setStation(arr.latitude);
        setArray(1, arr.slope, arr.azimuth);
        PVCALC();
        for (int m : {1, 4, 7, 12}) {
            const ReferenceSteps ref(m);
            const double H = ref.planeRadiation();
            const double P = ref.power(H, 13.0, 45.0, 0.40);
            const double E = P / 1000 * 95 * 98 * CONDAT.DAYMON(m) * 0.0024;
            EXPECT_NEAR(RETSCR.PV_MonKt(m), ref.Kt, 1e-5) << arr.latitude << " " << m;
            EXPECT_NEAR(RETSCR.PV_MonRad(m), H, 2e-4 * H + 1e-6) << arr.latitude << " " << arr.slope << " " << m;
            EXPECT_NEAR(RETSCR.PV_MonOut(1, m), P, 5e-4 * P + 1e-6) << arr.latitude << " " << m;
            EXPECT_NEAR(RETSCR.PV_MonOut(2, m), E, 5e-4 * E + 1e-6) << arr.latitude << " " << m;
        }
    }
    // A south-facing array at 45° in July gets about 20 MJ/m2 a day.
    setStation(45.0f);
    setArray(1, 45.0f, 0.0f);
    PVCALC();
    EXPECT_GT(RETSCR.PV_MonRad(7), 15.0f);
    EXPECT_LT(RETSCR.PV_MonRad(7), 25.0f);
}

TEST_F(PhotovoltaicTest, PointsOfTheDayAtTheGuards) {
    setArray(1, 90.0f, 180.0f);  // steep and facing north: the sun is behind it at noon
    const struct {
        const char* name;
        int m;
        float sunset, Ta, omega;
    } points[] = {
        {"sun behind the array", 6, 0.0f, 18.0f, 0.0f},
        {"sun below the horizon within the weather's day", 3, 2.0f, 3.0f, 1.75f},
        {"ground reflectance 0.5 at -3 °C", 2, 0.0f, -3.0f, 0.3f},
        {"0.7 at -5 °C", 2, 0.0f, -5.0f, 0.3f},
        {"0.7 at -12 °C", 2, 0.0f, -12.0f, 0.3f},
        {"0.2 at 0 °C", 2, 0.0f, 0.0f, 0.3f},
        {"second diffuse fit at 1.4207", 4, 1.4207f, 6.0f, 0.2f},
        {"first diffuse fit just below", 4, std::nextafter(1.4207f, 0.0f), 6.0f, 0.2f},
    };
    for (const auto& p : points) {
        if (p.sunset > 0) PARM.SUNSET(p.m) = p.sunset;
        PARM.TMPMON(p.m) = p.Ta;
        float result = -1.0f;
        PVHOUR(1, p.m, p.omega, 0, result);
        const ReferenceSteps ref(p.m);
        EXPECT_NEAR(result, ref.point(p.omega), 1e-5 + 1e-4 * result) << p.name;
        EXPECT_GT(result, 0.0f) << p.name;
    }
    // The two diffuse fits differ by far more than the tolerance above.
    PARM.SUNSET(4) = 1.4207f;
    float second = 0.0f, first = 0.0f;
    PVHOUR(1, 4, 0.2f, 0, second);
    PARM.SUNSET(4) = std::nextafter(1.4207f, 0.0f);
    PVHOUR(1, 4, 0.2f, 0, first);
    EXPECT_GT(std::fabs(second - first), 0.01f * first);
}

TEST_F(PhotovoltaicTest, ClearnessIndexIsHeldBetween03And08) {
    const struct {
        const char* name;
        int m;
        float Hh, sunset;
        float Kt;
    } cases[] = {
        {"very bright month", 6, 60.0f, 0.0f, 0.8f},
        {"very dull month", 6, 0.5f, 0.0f, 0.3f},
        {"no extraterrestrial radiation", 1, 5.0f, 0.2f, 0.8f},
    };
    setStation(70.0f);
    for (const auto& c : cases) {
        PARM.SOLHOR(c.m) = c.Hh;
        if (c.sunset > 0) PARM.SUNSET(c.m) = c.sunset;
        float result = 0.0f;
        PVHOUR(1, c.m, 0.0f, 0, result);
        EXPECT_EQ(RETSCR.PV_MonKt(c.m), c.Kt) << c.name;
        EXPECT_GE(result, 0.0f) << c.name;
    }
}

TEST_F(PhotovoltaicTest, MonthsWithoutSunGiveNothing) {
    PARM.SUNSET(1) = 0.00001f;  // polar night
    PARM.SOLHOR(12) = 0.09f;
    RETSCR.PV_MonKt(1) = 0.0f;
    PVCALC();
    for (int m : {1, 12}) {
        EXPECT_EQ(RETSCR.PV_MonRad(m), 0.0f) << m;
        EXPECT_EQ(RETSCR.PV_MonOut(1, m), 0.0f) << m;
        EXPECT_EQ(RETSCR.PV_MonOut(2, m), 0.0f) << m;
    }
    EXPECT_EQ(RETSCR.PV_MonKt(1), 0.0f);
    EXPECT_GT(RETSCR.PV_MonOut(2, 6), 0.0f);
}

TEST_F(PhotovoltaicTest, ModuleTypeChoosesTheCharacteristics) {
    const struct {
        int32_t type, stored;
        float refEff, noct, tempCoef;
    } cases[] = {
        {0, 1, 13.0f, 45.0f, 0.40f}, {-3, 1, 13.0f, 45.0f, 0.40f}, {2, 2, 11.0f, 45.0f, 0.40f},
        {3, 3, 5.0f, 40.0f, 0.11f},  {4, 4, 7.0f, 46.0f, 0.24f},   {5, 5, 7.5f, 47.0f, 0.46f},
        {6, 6, 16.0f, 44.0f, 0.35f}, {7, 7, 16.0f, 44.0f, 0.35f},
    };
    for (const auto& c : cases) {
        setArray(c.type, 45.0f, 0.0f);
        RETSCR.PV_RefEff = 16.0f;
        RETSCR.PV_NOCT = 44.0f;
        RETSCR.PV_TempCoef = 0.35f;
        PVCALC();
        EXPECT_EQ(RETSCR.PV_Type(), c.stored) << c.type;
        EXPECT_EQ(RETSCR.PV_RefEff, c.refEff) << c.type;
        EXPECT_EQ(RETSCR.PV_NOCT, c.noct) << c.type;
        EXPECT_EQ(RETSCR.PV_TempCoef, c.tempCoef) << c.type;
    }
}

// The tilt factor of month m is y = 1 - 0.000117 (lat - dec - slope)^2.
TEST_F(PhotovoltaicTest, TiltFactorNearOneIsIgnoredAndBelowZeroGivesNothing) {
    const float dec = kShippedDeclinationDegrees[6];  // July
    const struct {
        const char* name;
        float offNoon;  // lat - dec - slope, degrees
        bool delivers;
    } cases[] = {
        {"facing the noon sun", 0.0f, true},
        {"y within 0.0001 of 1", 0.9f, true},
        {"y = 0.5", 65.37f, true},
        {"y negative", 100.0f, false},
        {"y near -1", 130.74f, false},
    };
    for (const auto& c : cases) {
        setArray(1, 45.0f - dec - c.offNoon, 0.0f);
        PVCALC();
        const ReferenceSteps ref(7);
        const double P = ref.power(RETSCR.PV_MonRad(7), 13.0, 45.0, 0.40);
        EXPECT_NEAR(RETSCR.PV_MonOut(1, 7), P, 1e-4 * P + 1e-6) << c.name;
        EXPECT_EQ(RETSCR.PV_MonOut(1, 7) > 0.0f, c.delivers) << c.name;
        EXPECT_GE(RETSCR.PV_MonOut(2, 7), 0.0f) << c.name;
        EXPECT_GE(RETSCR.PV_AnnEnergy(), 0.0f) << c.name;
    }
    // Within 0.0001 of 1 the factor is not applied: the same power per unit
    // of plane radiation as facing the noon sun.
    setArray(1, 45.0f - dec, 0.0f);
    PVCALC();
    const float perRadiation = RETSCR.PV_MonOut(1, 7) / RETSCR.PV_MonRad(7);
    setArray(1, 45.0f - dec - 0.9f, 0.0f);
    PVCALC();
    EXPECT_FLOAT_EQ(RETSCR.PV_MonOut(1, 7) / RETSCR.PV_MonRad(7), perRadiation);
}

TEST_F(PhotovoltaicTest, AnnualFieldsAreDayWeightedMeansAndAnEnergySum) {
    PVCALC();
    double hor = 0, temp = 0, rad = 0, power = 0, energy = 0;
    for (int m = 1; m <= 12; ++m) {
        const double N = CONDAT.DAYMON(m);
        hor += PARM.SOLHOR(m) * N;
        temp += PARM.TMPMON(m) * N;
        rad += RETSCR.PV_MonRad(m) * N;
        power += RETSCR.PV_MonOut(1, m) * N;
        energy += RETSCR.PV_MonOut(2, m);
    }
    EXPECT_NEAR(RETSCR.PV_AnnHorRad, hor / 365, 1e-4);
    EXPECT_NEAR(RETSCR.PV_AnnTemp, temp / 365, 1e-4);
    EXPECT_NEAR(RETSCR.PV_AnnRad, rad / 365, 1e-4);
    EXPECT_NEAR(RETSCR.PV_AnnPower, power / 365, 1e-3);
    EXPECT_NEAR(RETSCR.PV_AnnEnergy(), energy, 1e-2);
    EXPECT_GT(RETSCR.PV_AnnEnergy(), 1000.0f);
}

TEST_F(PhotovoltaicTest, DiagnosticsSwitchShowsTheArrayOrientation) {
    PVCALC();
    EXPECT_TRUE(boxes.shown().empty());
    DEVICE.IODFLT(42) = 1;
    PVCALC();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "\r PV PV_Slope, PV_Azimuth     45.      0.");
}

TEST_F(PhotovoltaicTest, AnglesAndArcCosineGuards) {
    EXPECT_EQ(PVACOS(0.9999996f), 0.0f);
    EXPECT_EQ(PVACOS(-0.9999996f), CONDAT.PI);
    EXPECT_NEAR(PVACOS(0.5f), std::acos(0.5f), 1e-6f);
    EXPECT_NEAR(PVACOS(-0.5f), std::acos(-0.5f), 1e-6f);
    EXPECT_EQ(PVCOSINC(0.0f, 0.0f, 0.0f, 0.0f), 1.0f);
    float zenith = 0.0f, direction = 0.0f;
    // March noon at 45°: 47.4° from the zenith, due south (a quarter turn
    // from west toward south).
    PVSUNPOS(3, 0.0f, zenith, direction);
    EXPECT_NEAR(zenith * CONDAT.RADDEG, 45.0f + 2.4f, 0.01f);
    EXPECT_NEAR(direction, CONDAT.PI / 2, 1e-5f);
    PVSUNPOS(3, -1.0f, zenith, direction);  // morning: toward the east
    EXPECT_GT(direction, CONDAT.PI / 2);
}

// Points of July's integration, counted from its trace lines (July is always
// traced; the lines reach the diagnostic log of the home folder).
int pointsTraced(const std::string& log) {
    std::istringstream lines(log);
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("  *", 0) == 0) ++count;
    }
    return count;
}

TEST_F(PhotovoltaicTest, DayLengthChoosesTheNumberOfIntervals) {
    home.write("ROutStr.Ovt", "");
    for (int m = 1; m <= 12; ++m) PARM.SOLHOR(m) = 0.0f;
    PARM.SOLHOR(7) = 20.0f;
    // The sunset hour angles whose day length is just below and just at or
    // above `hours`, as the model works it out.
    const auto dayLength = [](float ws) { return ws * 24.0f / CONDAT.PI; };
    const auto sunsetAtLeast = [&](float hours) {
        float ws = hours * CONDAT.PI / 24.0f;
        while (dayLength(ws) < hours) ws = std::nextafter(ws, 4.0f);
        while (dayLength(std::nextafter(ws, 0.0f)) >= hours) ws = std::nextafter(ws, 0.0f);
        return ws;
    };
    const auto sunsetBelow = [&](float hours) { return std::nextafter(sunsetAtLeast(hours), 0.0f); };
    const struct {
        float sunset;
        int points;
    } cases[] = {
        {sunsetBelow(5.0f), 17},
        {sunsetAtLeast(5.0f), 33},
        {sunsetBelow(12.0f), 33},
        {sunsetAtLeast(12.0f), 49},
    };
    std::size_t seen = 0;
    for (const auto& c : cases) {
        PARM.SUNSET(7) = c.sunset;
        PVMONRAD();
        const std::string log = home.read("ROutStr.Txt");
        EXPECT_EQ(pointsTraced(log.substr(seen)), c.points) << c.sunset;
        seen = log.size();
    }
}

}  // namespace
}  // namespace ovt::testing

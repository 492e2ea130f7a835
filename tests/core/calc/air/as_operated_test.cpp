// Air tightness as operated: the exponent derived from a blower-door test
// and the leakage area recomputed from it.
#include "core/calc/air/as_operated.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/house/house_snapshot.h"
#include "core/records/caldat.h"
#include "core/records/economics.h"
#include "core/records/qem001.h"

namespace ovt {
namespace {

constexpr float kFt3PerM3 = 35.31467f;
constexpr float kIn2PerCm2 = 0.155f;

struct House {
    int32_t units;      // QemOpt(6)
    int32_t reference;  // QemOpt(28): 2 = 4 Pa
    float volumeM3;
    float airChanges;
    float areaCm2;
    float exponent;     // QemRel(243)
};

bool metricUnits(int32_t units) { return units <= 1; }

void describe(const House& h) {
    Qem001Record& q = QEM001;
    q.QemOpt(6) = h.units;
    q.QemOpt(28) = h.reference;
    q.QemOpt(65) = 2;
    q.QemOpt(66) = 1;
    q.QemRel(4) = metricUnits(h.units) ? h.volumeM3 : h.volumeM3 * kFt3PerM3;
    q.QemRel(5) = h.airChanges;
    q.QemRel(6) = metricUnits(h.units) ? h.areaCm2 : h.areaCm2 * kIn2PerCm2;
    q.QemRel(243) = h.exponent;
    ECODAT.CaseOpt(2, 152) = 2;
    ECODAT.CaseRel(1, 243) = h.exponent;
    ECODAT.CaseRel(2, 243) = h.exponent;
    CALDAT.C = -1.0f;
    CALDAT.E1 = -1.0f;
}

class AsOperatedTest : public ::testing::Test {
protected:
    HouseRestoredOnExit house;
};

TEST_F(AsOperatedTest, UnusableExponentIsDerivedFromTheTestInEveryUnitSystem) {
    // By hand: n = ln(1.1155 x 400 x 3.5 / 600) / ln 5 = 0.594369 and
    // C = 600 / (10^(n - 0.5) x 12699.1) = 0.0380197 at 10 Pa; at 4 Pa
    // n = ln(1.76376 x 400 x 3.5 / 600) / ln 12.5 = 0.560134 and
    // C = 600 / (4^(n - 0.5) x 12699.1) = 0.0434685.
    struct Case { House house; float exponent; float coefficient; };
    const Case cases[] = {
        {{1, 1, 400.0f, 3.5f, 600.0f, 0.0f}, 0.594369f, 0.0380197f},
        {{2, 1, 400.0f, 3.5f, 600.0f, 0.0f}, 0.594369f, 0.0380197f},
        {{3, 1, 400.0f, 3.5f, 600.0f, 1.2f}, 0.594369f, 0.0380197f},
        {{0, 1, 400.0f, 3.5f, 600.0f, 0.995f}, 0.594369f, 0.0380197f},
        {{1, 2, 400.0f, 3.5f, 600.0f, 0.0f}, 0.560134f, 0.0434685f},
        {{2, 2, 400.0f, 3.5f, 600.0f, -0.3f}, 0.560134f, 0.0434685f},
    };
    for (const Case& c : cases) {
        describe(c.house);
        CHECK_AS_OP();
        const std::string what = "units " + std::to_string(c.house.units) + " reference " +
                                 std::to_string(c.house.reference) + " n " + std::to_string(c.house.exponent);
        EXPECT_NEAR(CALDAT.E1, c.exponent, 2e-5f) << what;
        EXPECT_NEAR(CALDAT.C, c.coefficient, 2e-6f) << what;
        EXPECT_EQ(QEM001.QemRel(243), CALDAT.E1) << what;
        EXPECT_EQ(ECODAT.CaseRel(1, 243), CALDAT.E1) << what;
        EXPECT_EQ(ECODAT.CaseRel(2, 243), CALDAT.E1) << what;
        EXPECT_EQ(ECODAT.CaseOpt(2, 152), 1) << what;
    }
}

TEST_F(AsOperatedTest, UsableExponentOrNoUpgradeLeavesTheHouseAlone) {
    struct Case { const char* what; House house; int32_t blowerDoor; int32_t upgrade; };
    const Case cases[] = {
        {"exponent 0.65", {1, 1, 400.0f, 3.5f, 600.0f, 0.65f}, 2, 1},
        {"exponent 0.01", {2, 1, 400.0f, 3.5f, 600.0f, 0.01f}, 2, 1},
        {"exponent 0.99", {1, 2, 400.0f, 3.5f, 600.0f, 0.99f}, 2, 1},
        {"no blower-door test", {1, 1, 400.0f, 3.5f, 600.0f, 0.0f}, 1, 1},
        {"no upgrade case", {1, 1, 400.0f, 3.5f, 600.0f, 0.0f}, 2, 0},
    };
    for (const Case& c : cases) {
        describe(c.house);
        QEM001.QemOpt(65) = c.blowerDoor;
        QEM001.QemOpt(66) = c.upgrade;
        CHECK_AS_OP();
        EXPECT_EQ(QEM001.QemRel(243), c.house.exponent) << c.what;
        EXPECT_EQ(CALDAT.E1, -1.0f) << c.what;
        EXPECT_EQ(ECODAT.CaseOpt(2, 152), 2) << c.what;
    }
}

TEST_F(AsOperatedTest, DerivedExponentOutsideItsRangeBecomesTheDefault) {
    // ln(1.1155 x 400 x 3.5 / 3000) / ln 5 = -0.405631; C from that exponent.
    describe({1, 1, 400.0f, 3.5f, 3000.0f, 0.0f});
    CHECK_AS_OP();
    EXPECT_EQ(CALDAT.E1, 0.68f);
    EXPECT_EQ(QEM001.QemRel(243), 0.68f);
    EXPECT_EQ(ECODAT.CaseRel(2, 243), 0.68f);
    EXPECT_NEAR(CALDAT.C, 3000.0f / (std::pow(10.0f, -0.405631f - 0.5f) * 12699.1f), 1e-3f);
}

TEST_F(AsOperatedTest, TinyInputsAreRaisedSoNoLogarithmOfZeroOccurs) {
    describe({1, 1, 0.0f, 0.0f, 0.0f, 0.0f});
    CHECK_AS_OP();
    // V = 10, A50 = L = 0.01: n = ln(1.1155 x 10) / ln 5 = 1.4986, out of range.
    EXPECT_EQ(CALDAT.E1, 0.68f);
    EXPECT_TRUE(std::isfinite(CALDAT.C));
}

float fixedArea() {
    float area = -1.0f;
    FIX_AS_OP(area);
    return area;
}

TEST_F(AsOperatedTest, RecomputedAreaAndTheExponentFallback) {
    describe({1, 1, 400.0f, 3.5f, 600.0f, 0.594369f});
    const float metric = fixedArea();
    EXPECT_NEAR(metric, 600.0f, 0.05f) << "the area the test's own exponent gives back";
    EXPECT_EQ(QEM001.QemRel(6), 600.0f) << "no record changes";

    describe({2, 1, 400.0f, 3.5f, 600.0f, 0.594369f});
    EXPECT_NEAR(fixedArea(), metric * kIn2PerCm2, 0.01f) << "in2 for an imperial house";
    describe({0, 1, 400.0f, 3.5f, 600.0f, 0.594369f});
    EXPECT_NEAR(fixedArea(), metric, 0.05f) << "QemOpt(6) = 0 is metric";

    describe({1, 1, 400.0f, 3.5f, 600.0f, 0.68f});
    const float fallback = fixedArea();
    for (const float n : {1.2f, 0.3f, 0.9995f}) {
        describe({1, 1, 400.0f, 3.5f, 600.0f, n});
        EXPECT_EQ(fixedArea(), fallback) << n;
    }
}

TEST_F(AsOperatedTest, TheTwoRoutinesAreInverseForValidExponents) {
    for (const int32_t units : {0, 1, 2, 3}) {
        for (const int32_t reference : {1, 2}) {
            for (const float n : {0.55f, 0.65f, 0.9f}) {
                describe({units, reference, 350.0f, 4.2f, 0.0f, n});
                QEM001.QemRel(6) = fixedArea();
                QEM001.QemRel(243) = 0.0f;
                CHECK_AS_OP();
                EXPECT_NEAR(QEM001.QemRel(243), n, 1e-4f)
                    << "units " << units << " reference " << reference << " n " << n;
            }
        }
    }
}

// The working case's test values made the base case image's, as the case
// memory keeps them.
void imageAsBase() {
    const Qem001Record& q = QEM001;
    EcodatRecord& e = ECODAT;
    for (const int32_t n : {6, 28, 65}) e.CaseOpt(1, n) = q.QemOpt(n);
    for (const int32_t n : {4, 5, 6, 114}) e.CaseRel(1, n) = q.QemRel(n);
}

// The upgrade of a tested house is calculated with the exponent of the base
// case's test, whatever exponent the working case holds: at the base's
// volume and reference pressure the area is the base's scaled by the rate,
// in the house's units; a larger volume scales it too. A base case not
// tested leaves the area alone.
TEST_F(AsOperatedTest, TheUpgradesAreaTakesTheExponentOfTheBaseCasesTest) {
    struct Case {
        const char* what;
        House base;
        float airChanges, volumeM3;  // the working case's
        float areaCm2;               // the area expected
    };
    const Case cases[] = {
        {"metric", {1, 1, 400.0f, 3.5f, 600.0f, 0.0f}, 1.75f, 400.0f, 300.0f},
        {"imperial", {2, 1, 400.0f, 3.5f, 600.0f, 0.9f}, 1.75f, 400.0f, 300.0f},
        {"US, at 4 Pa", {3, 2, 400.0f, 3.5f, 600.0f, 0.0f}, 1.75f, 400.0f, 300.0f},
        {"a volume typed twice as large", {1, 1, 400.0f, 3.5f, 600.0f, 0.0f}, 1.75f, 800.0f, 600.0f},
    };
    for (const Case& c : cases) {
        describe(c.base);
        imageAsBase();
        QEM001.QemRel(5) = c.airChanges;
        QEM001.QemRel(4) = metricUnits(c.base.units) ? c.volumeM3 : c.volumeM3 * kFt3PerM3;
        float area = -1.0f;
        EXPECT_EQ(OvtUpgradeLeakageArea(area), 1) << c.what;
        const float expected = metricUnits(c.base.units) ? c.areaCm2 : c.areaCm2 * kIn2PerCm2;
        EXPECT_NEAR(area, expected, expected * 1e-4f) << c.what;
        EXPECT_EQ(QEM001.QemRel(6), metricUnits(c.base.units) ? 600.0f : 600.0f * kIn2PerCm2) << "no record changes";
    }

    describe({1, 1, 400.0f, 3.5f, 600.0f, 0.0f});
    imageAsBase();
    ECODAT.CaseOpt(1, 65) = 1;  // estimated
    float area = -1.0f;
    EXPECT_EQ(OvtUpgradeLeakageArea(area), 0);
    EXPECT_EQ(area, -1.0f);
}

}  // namespace
}  // namespace ovt

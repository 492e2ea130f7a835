// The house check's narrowing of the flues of a tested house whose set-up
// fails as entered. The expected diameters are worked from the quick
// blower-door split by hand: the flues take Cflue = kQuickArea x the sum of
// their squared diameters (a dampered fireplace's weighted by 0.258) out of
// the measured C, and the envelope keeps the measured flow at 10 Pa, so its
// exponent n' = log10((C 10^n - 3.4673686 Cflue) / (C - Cflue)) reaches 1.0
// at Cflue = C (10 - 10^n) / (10 - 3.4673686); the split holds while the
// envelope keeps 10 % of C.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "aim2_fixture.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/as_operated_flues.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/diagnostic_router.h"

namespace ovt {
namespace {

constexpr double kQuickArea = 3.14159265 * 2.5e-7 * 0.775;  // m3/(s Pa^n) per mm2
constexpr float kDamperWeight = 0.258f;

// The largest sum of squared flue diameters (mm2) with which a house of
// measured C and n splits with an exponent of at most 1.0.
double widestFlues(double c, double n) {
    const double exponentOfOne = c * (10.0 - std::pow(10.0, n)) / (10.0 - 3.4673686);
    return std::min(exponentOfOne, 0.9 * c) / kQuickArea;
}

class AdjustBlowerDoorTest : public testing::Aim2Test {
protected:
    void SetUp() override {
        Aim2Test::SetUp();
        makeQuickBlowerDoor();
        makeTallChimney();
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

    static std::array<float, 4> entered() { return {RAWDAT.FP1(), RAWDAT.FP2(), RAWDAT.DHWFLU(1), RAWDAT.FF()}; }

    // The openings as the set-up takes them: FP1, FP2, hot water, FF.
    static std::array<float, 4> used() {
        return {flueInUse(FlueOpening::Appliance1), flueInUse(FlueOpening::Appliance2),
                flueInUse(FlueOpening::HotWater1), flueInUse(FlueOpening::Heating)};
    }
};

TEST_F(AdjustBlowerDoorTest, EachOpeningInTurnIsNarrowedOnlyUntilTheSetUpPasses) {
    struct Case {
        const char* what;
        float exponent;
        bool dampered;
        std::array<float, 4> entered;  // FP1, FP2, hot water, FF
        std::array<float, 4> used;     // a negative value: the widest the split allows
    };
    const float widest = -1.0f;
    const Case cases[] = {
        {"the appliance's flue, once the smaller ones are closed", 0.8f, false, {30, 30, 30, 230}, {0, 0, 0, widest}},
        {"the first fireplace alone", 0.8f, false, {200, 30, 0, 0}, {widest, 30, 0, 0}},
        {"a fireplace taking nearly all the leakage", 0.65f, false, {300, 0, 0, 0}, {widest, 0, 0, 0}},
        {"up to the envelope's least share", 0.58f, false, {300, 0, 0, 0}, {widest, 0, 0, 0}},
        {"a dampered fireplace, further than an open one", 0.65f, true, {500, 0, 0, 0}, {widest, 0, 0, 0}},
        // 190 mm gives n' = 0.99: accepted as an entered house is.
        {"a house that passes as entered", 0.8f, false, {0, 0, 0, 190}, {0, 0, 0, 190}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CALDAT.E1 = c.exponent;
        RAWDAT.GenDes(117) = c.dampered ? 1 : 0;
        openings(c.entered[0], c.entered[1], c.entered[2], c.entered[3]);
        EXPECT_EQ(adjust(), 0);
        EXPECT_EQ(entered(), c.entered) << "the house keeps the flues entered";
        const std::array<float, 4> used = this->used();
        double others = 0.0;
        for (std::size_t k = 0; k < 4; ++k) {
            if (c.used[k] >= 0.0f) others += double(used[k]) * used[k];
        }
        for (std::size_t k = 0; k < 4; ++k) {
            const double weight = k == 0 && c.dampered ? kDamperWeight : 1.0;
            const double expected = c.used[k] >= 0.0f ? c.used[k]
                                                      : std::sqrt((widestFlues(CALDAT.C, c.exponent) - others) / weight);
            EXPECT_NEAR(used[k], expected, 0.01) << "opening " << k + 1;
        }
        EXPECT_TRUE(boxes.shown().empty());
    }
}

TEST_F(AdjustBlowerDoorTest, KindOneHotWaterFlueIsSkippedBesideAnApplianceFlue) {
    CALDAT.E1 = 0.8f;
    RAWDAT.GenDes(113) = 1;
    openings(30.0f, 30.0f, 30.0f, 230.0f);
    EXPECT_EQ(adjust(), 0);
    EXPECT_FLOAT_EQ(used()[2], 30.0f);
    EXPECT_NEAR(used()[3], std::sqrt(widestFlues(CALDAT.C, 0.8)), 0.01);
}

TEST_F(AdjustBlowerDoorTest, NothingPassesShowsTheExponent) {
    home.write("ROutStr.Ovt", "      \r\n");
    resetDiagnosticRouter();
    DEVICE.IODFLT(42) = 1;
    CALDAT.E1 = 1.2f;
    openings(10.1f, 0.0f, 0.0f, 30.0f);
    EXPECT_EQ(adjust(), kAim2ExponentOutOfRange);
    resetDiagnosticRouter();
    EXPECT_EQ(used(), (std::array<float, 4>{0, 0, 0, 0}));
    EXPECT_EQ(entered(), (std::array<float, 4>{10.1f, 0, 0, 30}));
    EXPECT_TRUE(shownBox("out of range (0.5 to 1.0): n =  1.20"));
    const std::string lines = home.read("ROutStr.Txt");
    EXPECT_NE(lines.find(" Adjust FP1  1014     0.000"), std::string::npos) << "closing the fireplace was tried";
    EXPECT_EQ(lines.find(" Adjust FP2"), std::string::npos) << "no opening to narrow";
    EXPECT_NE(lines.find(" Adjust FF"), std::string::npos);
    EXPECT_NE(lines.find(" QBD n"), std::string::npos);
}

// Each check narrows from the flues entered, which the house keeps: the
// same flues again give the same narrowing, a tighter test narrows further
// from the entered ones, and a flue entered that fits is used as entered.
TEST_F(AdjustBlowerDoorTest, EachCheckNarrowsFromTheFluesEntered) {
    CALDAT.E1 = 0.8f;
    openings(30.0f, 30.0f, 30.0f, 230.0f);
    ASSERT_EQ(adjust(), 0);
    const float narrowed = used()[3];
    EXPECT_LT(narrowed, 230.0f);
    auto expectFlues = [this](const std::array<float, 4>& entered, const std::array<float, 4>& used) {
        EXPECT_EQ(this->entered(), entered);
        EXPECT_EQ(this->used(), used);
        for (std::size_t k = 0; k < 4; ++k) {
            const FlueOpening o = kFlueOpeningOrder[k < 3 ? k : 4];
            EXPECT_EQ(AS_OPERATED_FLUES[o].narrowed, used[k] != entered[k] ? 1 : 0) << "opening " << k + 1;
        }
    };
    expectFlues({30, 30, 30, 230}, {0, 0, 0, narrowed});

    ASSERT_EQ(adjust(), 0);
    expectFlues({30, 30, 30, 230}, {0, 0, 0, narrowed});

    CALDAT.C = 0.035f;
    ASSERT_EQ(adjust(), 0);
    const float further = used()[3];
    EXPECT_LT(further, narrowed);
    expectFlues({30, 30, 30, 230}, {0, 0, 0, further});

    CALDAT.C = 0.04f;
    RAWDAT.FP1() = RAWDAT.FP2() = RAWDAT.DHWFLU(1) = 0.0f;
    RAWDAT.FF() = 150.0f;
    ASSERT_EQ(adjust(), 0);
    expectFlues({0, 0, 0, 150}, {0, 0, 0, 150});
}

// The Thunder Bay 1985 two-storey house of the standard library (10 x 8 m,
// a gas furnace at 90 % with a 152.4 mm flue), tested at 3.5 air changes at
// 50 Pa and 700 cm2 at 10 Pa: the leakage inputs its house check finds, and
// the AIM-2 air change of each month at the month's mean outdoor
// temperature with the furnace idle.
class ThunderBayFluesTest : public AdjustBlowerDoorTest {
protected:
    static constexpr int16_t kThunderBay = 62;
    static constexpr float kFurnaceFlue = 152.4f;
    static constexpr float kTestedC = 0.0337028f;
    // October to April and the year's mean: a flue's share of the leakage
    // raises the envelope's exponent, which gives less air at the small
    // differences of summer.
    static constexpr std::array<std::size_t, 8> kHeatingMonthsAndYear = {0, 1, 2, 3, 9, 10, 11, 12};

    void SetUp() override {
        AdjustBlowerDoorTest::SetUp();
        loadStation(kThunderBay);
        CALDAT.C = kTestedC;
        CALDAT.E1 = 0.7136588f;
        CALDAT.VolHse = 565.44f;
        RawdatRecord& r = RAWDAT;
        r.FRCCEL() = 0.2f;
        r.FRCWAL() = 0.65f;
        r.FRCFLR() = 0.15f;
        r.BLDGHT() = 5.95f;
        r.FLUEHT() = 7.45f;
        r.AIMSIT(3) = 3;
        r.AIMSIT(4) = 2;
        r.HTGTYP() = 2;
        r.HTGSUB = 1;
        r.FUREFF() = 90.0f;
    }

    struct Outcome {
        std::array<float, 4> used{};  // mm: FP1, FP2, hot water, FF after the check
        bool bounded = false;         // the check took the flues at their bound
        std::array<float, 13> air{};  // months 1..12, then their mean
    };

    // The house checked with these flues, and its air changes.
    Outcome withFlues(float fireplace, bool dampered, float hotWater, float furnace) {
        RawdatRecord& r = RAWDAT;
        openings(fireplace, 0.0f, hotWater, furnace);
        r.GenDes(117) = dampered ? 1 : 2;
        EXPECT_EQ(adjust(), 0);
        Outcome o;
        o.used = used();
        o.bounded = AS_OPERATED_FLUES.bound.taken != 0;
        Aim2Record aim{};
        aim.FurnaceCapacity = 13.0f;
        for (int32_t m = 1; m <= 12; ++m) {
            int32_t setUp = 1, status = 0;
            aim.Tout = PARM.TMON(std::size_t(m));
            aim.Tin = r.TMAIN;
            aim.FurnaceOnFrac = 0.0f;
            aim.FanFactor = 1.0f;
            AIM2CALC(m, setUp, aim, status);
            EXPECT_EQ(status, 0);
            o.air[std::size_t(m - 1)] = aim.Qtotal;
            o.air[12] += aim.Qtotal / 12.0f;
        }
        return o;
    }
};

// The furnace's flue alone takes 42 % of the leakage, below the bound on
// the flues' share: a fireplace adds air up to the bound, none past it, and
// no flue is narrowed.
TEST_F(ThunderBayFluesTest, AFireplaceAddsAirUpToTheBoundAndNoFlueIsNarrowed) {
    constexpr float kSameAir = 1e-5f;  // air changes per hour
    std::array<Outcome, 2> smaller{withFlues(0.0f, false, 0.0f, kFurnaceFlue), withFlues(0.0f, true, 0.0f, kFurnaceFlue)};
    EXPECT_FALSE(smaller[0].bounded);
    int bounded = 0;
    for (float flue = 50.0f; flue <= 300.0f; flue += 50.0f) {
        std::array<Outcome, 2> outcomes{};
        for (const bool damper : {false, true}) {
            SCOPED_TRACE(::testing::Message() << flue << (damper ? " mm dampered" : " mm open"));
            const Outcome o = withFlues(flue, damper, 0.0f, kFurnaceFlue);
            EXPECT_EQ(o.used, (std::array<float, 4>{flue, 0.0f, 0.0f, kFurnaceFlue})) << "kept as entered";
            const Outcome& before = smaller[damper ? 1 : 0];
            for (const std::size_t m : kHeatingMonthsAndYear) {
                EXPECT_GE(o.air[m] + kSameAir, before.air[m]) << "month " << m + 1;
            }
            for (std::size_t m = 0; m < 13 && before.bounded; ++m) {
                EXPECT_NEAR(o.air[m], before.air[m], kSameAir) << "month " << m + 1;
            }
            bounded += o.bounded ? 1 : 0;
            outcomes[damper ? 1 : 0] = o;
        }
        for (const std::size_t m : kHeatingMonthsAndYear) {
            EXPECT_GE(outcomes[0].air[m] + kSameAir, outcomes[1].air[m]) << "month " << m + 1;
        }
        smaller = outcomes;
    }
    // Open from 150 mm, dampered from 250 mm, the flues reach the bound.
    EXPECT_GE(bounded, 4);
    EXPECT_GT(smaller[0].air[12], withFlues(0.0f, false, 0.0f, kFurnaceFlue).air[12]);
}

// A tighter test of the same house gives no more air, with the flues of
// gas and of oil equipment, for measured exponents from 0.6 to 0.7, whether
// the flues are held at their bound or, without one, narrowed.
TEST_F(ThunderBayFluesTest, ATighterTestGivesNoMoreAir) {
    struct Flues {
        const char* what;
        float furnace, hotWater;
    };
    const float oilHotWater = CONDAT.oilHotWaterFlue;
    for (const bool tallChimney : {false, true}) {
        if (tallChimney) makeTallChimney();
        for (const Flues f : {Flues{"gas", 127.0f, 76.2f}, Flues{"oil", 152.4f, oilHotWater}}) {
            for (const float exponent : {0.6f, 0.7f}) {
                SCOPED_TRACE(::testing::Message() << f.what << ", n " << exponent << (tallChimney ? ", tall chimney" : ""));
                CALDAT.E1 = exponent;
                float looser = 0.0f;
                for (int step = 0; step <= 10; ++step) {
                    const float c = 0.06f - 0.005f * float(step);
                    CALDAT.C = c;
                    const float air = withFlues(0.0f, false, f.hotWater, f.furnace).air[12];
                    if (looser > 0.0f) { EXPECT_LE(air, looser * 1.005f) << "C " << c; }
                    looser = air;
                }
            }
        }
    }
}

}  // namespace
}  // namespace ovt

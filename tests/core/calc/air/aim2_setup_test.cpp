/*
 * Builds the infiltration record of a 400 m3 test house and compares its coefficients, flows,
 * schedules and flue split with values worked by hand. A test writes its inputs into the shared
 * records, such as RAWDAT and HRVDAT, calls setUp with a month, and reads the returned Aim2Record
 * together with the status. Because the records are global, a second setUp in the same test still
 * sees the inputs of the first unless the test overwrites them. After makeQuickBlowerDoor the
 * flues are taken out of the measured leakage, and aim2LastSplit tells how the latest split went.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "aim2_fixture.h"
#include "core/records/caldat.h"
#include "core/records/hrvdat.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"

namespace ovt {
namespace {

using Aim2SetTest = testing::Aim2Test;

TEST_F(Aim2SetTest, HouseWithoutFlues) {
    int32_t status = -1;
    // Starting at -1 makes a setup that leaves the status unwritten fail the assertion below. The
    // Ch of the hand values is the leakage coefficient in air changes: 0.04 x 3600 / 400 m3 =
    // 0.36.
    const Aim2Record aim = setUp(3, status);
    ASSERT_EQ(status, 0);
    // Hand values: R = 0.5, X = 0.1, Ch = 0.36 ACH/Pa^n.
    EXPECT_NEAR(aim.Cs[0], 0.0918266f, 1e-6f);
    EXPECT_NEAR(aim.Cw[0], 0.0771670f, 1e-6f);
    EXPECT_FLOAT_EQ(aim.Cs[1], aim.Cs[0]);
    EXPECT_FLOAT_EQ(aim.FlowExp, 0.65f);
    EXPECT_FLOAT_EQ(aim.InvExp, 1.0f / 0.65f);
    EXPECT_FLOAT_EQ(aim.Tmonth, PARM.TMON(3));
    EXPECT_FLOAT_EQ(aim.Tmain, 21.0f);
    EXPECT_FLOAT_EQ(aim.Height, 4.25f);
    EXPECT_EQ(aim.IqFon, 0.0f);
    // ln(4.25 / 1.0) ln(60 / 0.03) 0.7 / (ln(10 / 0.03) ln(60 / 1.0)), walls alone.
    EXPECT_NEAR(aim.Cdaven, 0.3236763f, 1e-6f);
    EXPECT_EQ(aim.MonthSched, 0);
    EXPECT_FLOAT_EQ(aim.SchFrac, 0.5f) << "January's percentage holds for every month";
    EXPECT_FLOAT_EQ(aim.SchTlo, -999.0f);
    EXPECT_FLOAT_EQ(aim.SchThi, 999.0f);
}

TEST_F(Aim2SetTest, FluesAddStackWindAndShielding) {
    struct Case {
        float diameter;
        float cs, cw;
    };
    // Hand values; the 400 mm flue has M = 1.199 cut to 1.
    for (const Case& c : {Case{100.0f, 0.1062932f, 0.0822211f}, Case{400.0f, 0.2732915f, 0.1544254f}}) {
        RAWDAT.FF() = c.diameter;
        int32_t status = -1;
        const Aim2Record aim = setUp(1, status);
        ASSERT_EQ(status, 0);
        EXPECT_NEAR(aim.Cs[0], c.cs, 2e-6f) << c.diameter;
        EXPECT_NEAR(aim.Cw[0], c.cw, 2e-6f) << c.diameter;
        EXPECT_FLOAT_EQ(aim.Cs[1], aim.Cs[0]) << "no appliance: both cases at FF";
    }
    // The same squared diameters from FP1 and FP2 leak alike.
    RAWDAT.FF() = 0.0f;
    // 60 squared plus 80 squared is 3600 + 6400 = 10000, the square of 100, so the result must
    // equal that of the 100 mm flue above. FF is zeroed first because it still holds 400 from the
    // loop.
    RAWDAT.FP1() = 60.0f;
    RAWDAT.FP2() = 80.0f;
    int32_t status = -1;
    EXPECT_NEAR(setUp(1, status).Cs[0], 0.1062932f, 2e-6f);
}

TEST_F(Aim2SetTest, FiringFlowAndIdleDiameterByHeatingKind) {
    struct Case {
        int16_t type, sub;
        float furnaceEfficiency;
        float iqfon;
        bool idleDiffers;
    };
    // G = (0.908 - 0.8) x 20 kW x 1000 / 400 m3 = 5.4; flue 100 mm.
    const Case cases[] = {
        {1, 1, 80, 0.0f, false},
        {2, 6, 80, 0.0f, false},
        {2, 1, 80, 2511.886f * 5.4f * 1.61457e-6f, false},
        {2, 3, 80, 2511.886f * 5.4f * 1.61457e-6f, true},
        {4, 2, 95, 0.0f, false},  // a negative firing term counts as 0
        {4, 4, 80, 20.0f * 1.28189e-6f / 400.0f, false},
        {3, 1, 80, 1584.893f * 5.4f * 2.72731e-6f, false},
        {3, 2, 80, 1584.893f * 5.4f * 2.72731e-6f, true},
        {3, 5, 80, 20.0f * 1.15254e-6f / 400.0f, false},
        {5, 1, 80, 1584.893f * 5.4f * 7.81647e-6f, false},
    };
    for (const Case& c : cases) {
        // All four inputs are written for each row, so no row depends on the one before it.
        RAWDAT.FF() = 100.0f;
        RAWDAT.HTGTYP() = c.type;
        RAWDAT.HTGSUB = c.sub;
        RAWDAT.FUREFF() = c.furnaceEfficiency;
        int32_t status = -1;
        const Aim2Record aim = setUp(1, status);
        const std::string name = std::to_string(c.type) + "/" + std::to_string(c.sub);
        // The tolerance is 0.1 % of the expected flow once that exceeds 0.001, and 1e-6 below it:
        // 2511.886 x 5.4 x 1.61457e-6 = 0.0219 allows 2.19e-5.
        EXPECT_NEAR(aim.IqFon, c.iqfon, 1e-6f * std::max(1.0f, c.iqfon * 1e3f)) << name;
        EXPECT_EQ(aim.Cs[0] != aim.Cs[1], c.idleDiffers) << name;
        // This picks rows 4/4 and 3/5. Their coefficient must be that of the house without flues
        // although FF is 100 mm.
        if (c.sub >= 4 && c.sub != 6) {
            EXPECT_NEAR(aim.Cs[1], 0.0918266f, 1e-6f) << name << ": no appliance flue";
        }
    }
}

TEST_F(Aim2SetTest, FlowsAndSchedules) {
    RawdatRecord& r = RAWDAT;
    HRVDAT.HRVACS = 0.2f;
    HRVDAT.HRVACE = 0.3f;
    HRVDAT.HRVSUP2 = 20.0f;
    r.GenDat(63) = 10.0f;
    r.GenDes(43) = 3;
    r.GenDat(46) = -5.0f;
    r.GenDat(47) = 15.0f;
    int32_t status = -1;
    Aim2Record aim = setUp(1, status);
    EXPECT_FLOAT_EQ(aim.CntSup, 0.2f);
    EXPECT_FLOAT_EQ(aim.CntExh, 0.3f);
    // The factor 3.6 turns L/s into m3/h and the volume turns that into air changes: 20 L/s gives
    // 0.18 and 10 L/s gives 0.09.
    EXPECT_FLOAT_EQ(aim.SchFlow1, 20.0f * 3.6f / 400.0f);
    EXPECT_FLOAT_EQ(aim.SchFlow2, 10.0f * 3.6f / 400.0f);
    EXPECT_FLOAT_EQ(aim.SchFrac, 1.0f);
    EXPECT_FLOAT_EQ(aim.SchTlo, -5.0f);
    EXPECT_FLOAT_EQ(aim.SchThi, 15.0f);
    r.GenDes(43) = 2;
    aim = setUp(1, status);
    EXPECT_NE(aim.MonthSched, 0);
}

TEST_F(Aim2SetTest, SiteClassOutsideItsTableIsClamped) {
    int32_t status = -1;
    const float inside = setUp(1, status).Cdaven;
    // 9 lies above the table and must count as class 5, 0 lies below it and must count as class 1.
    // Both changes lower the coefficient, so one comparison covers them together.
    RAWDAT.AIMSIT(3) = 9;
    RAWDAT.AIMSIT(1) = 0;
    const Aim2Record aim = setUp(1, status);
    EXPECT_TRUE(std::isfinite(aim.Cdaven));
    EXPECT_LT(aim.Cdaven, inside) << "class 5 shields more, class 1 is smoother";
}

TEST_F(Aim2SetTest, QuickBlowerDoorSplitsTheFluesFromTheMeasuredLeakage) {
    makeQuickBlowerDoor();
    RAWDAT.FF() = 100.0f;
    int32_t status = -1;
    Aim2Record aim = setUp(1, status);
    EXPECT_EQ(status, 0);
    // Cflue = pi x 10000 x 2.5e-7 x 0.775; n' = log10((C 10^0.65 - 3.4673686 Cflue) / (C - Cflue)).
    EXPECT_NEAR(aim.FlowExp, 0.6671001f, 1e-5f);
    // FlowExp is now the envelope's exponent. 3.4673686 is 10^0.54, so at 10 Pa the flues' flow
    // comes off the total, 0.178673 - 0.021105 = 0.157568; divided by the remaining coefficient
    // 0.0339132 this is 4.6462, whose log10 is 0.6671.
    EXPECT_FLOAT_EQ(aim.InvExp, 1.0f / aim.FlowExp);
    EXPECT_FALSE(aim2LastSplit().bounded) << "15 % of the leakage";

    // Without a bound on the flues' share, flues taking more than 90 % of
    // C leave the case without its split, and a little less gives an
    // envelope exponent above 1.
    makeTallChimney();
    // The flue coefficient is 0.0548 against a C of 0.04, or 137 %, so nothing would remain for
    // the envelope. At 239.8 mm the share is 87.5 %, just under the 90 % limit, and the split goes
    // ahead but fails on its exponent.
    RAWDAT.FF() = 300.0f;
    aim = setUp(1, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(aim.FlowExp, 0.65f);
    EXPECT_NEAR(aim.Cs[1], 0.0918266f, 1e-6f) << "the split is dropped: no flue";
    EXPECT_TRUE(aim2LastSplit().dropped);
    RAWDAT.FF() = 239.8f;  // n' = 1.059
    aim = setUp(1, status);
    EXPECT_EQ(status, kAim2ExponentOutOfRange);
}

TEST_F(Aim2SetTest, FluesPastTheirBoundAreTakenAtItWhateverTheirSize) {
    makeQuickBlowerDoor();
    std::vector<Aim2Record> records;
    for (const float flue : {239.8f, 300.0f}) {
        SCOPED_TRACE(flue);
        RAWDAT.FF() = flue;
        int32_t status = -1;
        records.push_back(setUp(1, status));
        EXPECT_EQ(status, 0);
        const Aim2Split split = aim2LastSplit();
        EXPECT_TRUE(split.bounded);
        EXPECT_FALSE(split.dropped);
        // The flues' share as entered, pi x D^2 x 2.5e-7 x 0.775 / C.
        EXPECT_NEAR(split.entered, 3.14159265 * flue * flue * 1.9375e-7 / 0.04, 1e-5);
        EXPECT_GT(split.bound, 0.05f);
        EXPECT_LT(split.bound, split.entered);
        // The exponent must follow from the bound, not from the entered share. This is the split
        // formula with both parts divided by C.
        const double y = split.bound;
        EXPECT_NEAR(records.back().FlowExp, std::log10((std::pow(10.0, 0.65) - 3.4673686 * y) / (1.0 - y)), 1e-5);
    }
    // Exact equality is meant: entered shares of 0.875 and 1.37 are both replaced by the same
    // bound, so no trace of the diameter may remain.
    EXPECT_EQ(records[0].FlowExp, records[1].FlowExp);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(records[0].Cs[k], records[1].Cs[k]);
        EXPECT_EQ(records[0].Cw[k], records[1].Cw[k]);
    }
    EXPECT_EQ(records[0].Cdaven, records[1].Cdaven);
}

TEST_F(Aim2SetTest, QuickBlowerDoorAcceptsExponentsOfExactlyHalfAndOne) {
    makeQuickBlowerDoor();
    RAWDAT.FF() = 100.0f;
    for (const float target : {0.5f, 1.0f}) {
        // The measured exponent whose envelope exponent is the target exactly.
        const double flues = 3.14159265 * 10000.0 * 2.5e-7 * 0.775;
        // The split formula solved for the measured exponent: target 0.5 gives about 0.5063 and
        // target 1 about 0.9545.
        float e1 = float(std::log10((std::pow(10.0, target) * (0.04 - flues) + flues * 3.4673686) / 0.04));
        bool found = false;
        for (int step = 0; step < 2000 && !found; ++step) {
            CALDAT.E1 = e1;
            int32_t status = -1;
            const Aim2Record aim = setUp(1, status);
            // The status counts only on an exact hit, since a neighbouring value may lie just
            // outside the accepted range.
            if (aim.FlowExp == target) {
                found = true;
                EXPECT_EQ(status, 0) << target;
            }
            // Rounding can miss the target, so the input moves one representable float at a time
            // towards it, up when the result is low and down otherwise.
            e1 = std::nextafter(e1, aim.FlowExp < target ? 2.0f : 0.0f);
        }
        EXPECT_TRUE(found) << target;
    }
}

}  // namespace
}  // namespace ovt

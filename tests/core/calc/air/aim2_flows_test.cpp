/*
 * Checks the AIM-2 air flows of single conditions and of whole months against the formulas worked
 * separately here. The single-condition tests run the set-up, fill in temperatures, part load and
 * fan factor, and compare the flows AIM2CALC leaves in the record. The month tests first fill the
 * shared temperature-bin records, then let Aim2MN combine the flows of the bins into one result.
 * Both kinds read the house and weather from global records, so a test must change those before
 * the call that uses them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "aim2_fixture.h"
#include "core/calc/temperature_bins.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/pagbrk.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"

namespace ovt {
namespace {

class Aim2FlowsTest : public testing::Aim2Test {
protected:
    void SetUp() override {
        Aim2Test::SetUp();
        RAWDAT.FF() = 100.0f;
        RAWDAT.HTGTYP() = 2;
        RAWDAT.HTGSUB = 3;  // idle flue of half the diameter
        // The same capacity that setUp passes by default.
        HEATPM.FURCAP = 20.0f;
    }

    // AIM2CALC for one condition of January.
    Aim2Record design(float outdoor, float indoor, float partLoad, float fanFactor = 1.0f) {
        int32_t status = -1;
        Aim2Record aim = setUp(1, status);
        aim.Tout = outdoor;
        aim.Tin = indoor;
        aim.FurnaceOnFrac = partLoad;
        aim.FanFactor = fanFactor;
        // Zero tells AIM2CALC that the set-up is done, as setUp has just run it. With 1 it would
        // run again.
        int32_t flag = 0;
        AIM2CALC(1, flag, aim, status);
        EXPECT_EQ(status, 0);
        return aim;
    }

    // Stack and wind flows of case k at the condition, by the formulas' terms.
    static float natural(const Aim2Record& aim, int k, float outdoor, float indoor) {
        // Stack and wind flows are raised to 1/n, which makes them pressure-like, added less a
        // third of the root of their product, and raised back to n. Without a stack flow this
        // leaves the wind flow alone. The test on the temperatures also keeps pow from a negative
        // base, which would give NaN.
        const float n = aim.FlowExp;
        const float rho = 352.981f / (outdoor + 273.15f);
        const float qw = std::pow(rho, n) * aim.CwU[k];
        const float qs = indoor > outdoor ? std::pow(rho * (indoor - outdoor), n) * aim.CsT[k] : 0.0f;
        return std::pow(std::pow(qs, 1 / n) + std::pow(qw, 1 / n) - 0.333333f * std::pow(qs * qw, 0.5f / n), n);
    }
};

TEST_F(Aim2FlowsTest, WindAloneWhenIndoorsIsNotWarmer) {
    // Equal and colder indoors must give the same flow, since neither drives a stack flow.
    for (const float indoor : {-5.0f, -10.0f}) {
        const Aim2Record aim = design(-5.0f, indoor, 0.0f);
        const float n = aim.FlowExp;
        // Dividing by 3.6 turns km/h into m/s, as the wind pressure of half the density times the
        // speed squared needs. The density below is that of outdoor air at -5 °C, or 268.15 K:
        // about 1.316 kg/m3.
        const float wind = PARM.WNDMON(1) * aim.Cdaven / 3.6f;
        const float expected = std::pow(352.981f / 268.15f, n) * aim.Cw[0] * std::pow(0.5f * wind * wind, n);
        EXPECT_NEAR(aim.Qtotal, expected, 1e-6f) << indoor;
        EXPECT_FLOAT_EQ(aim.Qinf, aim.Qtotal) << "no mechanical flows";
    }
    EXPECT_GT(design(-5.0f, 21.0f, 0.0f).Qtotal, design(-5.0f, -5.0f, 0.0f).Qtotal);
}

TEST_F(Aim2FlowsTest, FlueCasesByPartLoad) {
    Aim2Record off = design(-10.0f, 21.0f, 0.0f);
    EXPECT_NEAR(off.Qtotal, natural(off, 0, -10.0f, 21.0f), 1e-6f) << "P = 0: the idle flue alone";

    const Aim2Record on = design(-10.0f, 21.0f, 1.0f);
    ASSERT_GT(on.IqFon, 0.0f);
    // P = 1: case 2 with the firing flow as unbalanced flow.
    const float n = on.FlowExp;
    // Half of the firing flow joins the natural flow inside the power sum and the other half is
    // added outright. Raising the natural flow to 1/n first undoes its outer power, so the terms
    // can be added.
    const float half = on.IqFon / 2.0f;
    const float sum = std::pow(natural(on, 1, -10.0f, 21.0f), 1.0f / n);
    EXPECT_NEAR(on.Qtotal, std::pow(sum + std::pow(half, 1.0f / n), n) + half, 1e-6f);
    EXPECT_FLOAT_EQ(on.Qunbal, 0.0f) << "the firing flow is no mechanical flow";

    const Aim2Record partly = design(-10.0f, 21.0f, 0.25f);
    EXPECT_GT(partly.Qtotal, off.Qtotal);
    EXPECT_LT(partly.Qtotal, on.Qtotal);
}

TEST_F(Aim2FlowsTest, MechanicalAndScheduledFlows) {
    RawdatRecord& r = RAWDAT;
    HRVDAT.HRVACS = 0.1f;
    HRVDAT.HRVACE = 0.3f;
    HRVDAT.HRVSUP2 = 40.0f;
    HRVDAT.HRVFTB(1, 1) = 20.0f;
    r.GenDes(27) = 1;
    r.GenDes(43) = 3;
    r.GenDat(46) = -5.0f;
    r.GenDat(47) = 15.0f;
    // Air changes per hour in the 400 m3 house: 20 x 3.6 / 400 = 0.18. The fan factor does not
    // scale this flow.
    const float vent = 20.0f * 3.6f / 400.0f;

    Aim2Record aim = design(20.0f, 21.0f, 0.0f, 0.5f);  // outside the scheduled window
    // The fan factor of 0.5 makes 0.05 and 0.15 of the two ventilator rates. The smaller is the
    // balanced flow, and the unbalanced one is 0.15 + 0.18 - 0.05 = 0.28.
    EXPECT_FLOAT_EQ(aim.Qbal, 0.05f);
    EXPECT_NEAR(aim.Qunbal, 0.15f + vent - 0.05f, 1e-6f);
    EXPECT_NEAR(aim.QinfSch, aim.Qinf + vent, 1e-6f) << "only the ventilator on the exhaust side";
    EXPECT_NEAR(aim.Qinf, aim.Qtotal - aim.Qbal - aim.Qunbal, 1e-6f);

    // At 0 °C the scheduled flow runs, as 0 lies between -5 and 15. It adds 40 x 3.6 / 400 = 0.36,
    // so the unbalanced flow rises from 0.28 to 0.64.
    aim = design(0.0f, 21.0f, 0.0f, 0.5f);
    EXPECT_NEAR(aim.QinfSch, aim.Qinf + vent + 40.0f * 3.6f / 400.0f, 1e-6f);
    EXPECT_NEAR(aim.Qunbal, 0.15f + vent + 0.36f - 0.05f, 1e-6f);
}

TEST_F(Aim2FlowsTest, SetUpFlagRunsTheSetUpOnceAndFailureShowsTheExponent) {
    Aim2Record aim{};
    aim.FurnaceCapacity = 20.0f;
    aim.Tout = -10.0f;
    aim.Tin = 21.0f;
    int32_t flag = 1;
    int32_t status = -234;
    AIM2CALC(1, flag, aim, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(flag, 0);
    EXPECT_GT(aim.Qtotal, 0.0f);

    makeQuickBlowerDoor();
    makeTallChimney();
    RAWDAT.FF() = 239.8f;
    RAWDAT.HTGTYP() = 1;
    // The first call cleared the flag, so it is raised again to make the set-up see the changed
    // house. A failed set-up leaves it at 1.
    flag = 1;
    // Emptied so that the box found below comes from this call.
    boxes.clear();
    AIM2CALC(1, flag, aim, status);
    EXPECT_EQ(status, kAim2ExponentOutOfRange);
    EXPECT_EQ(flag, 1);
    EXPECT_TRUE(shownBox("n =  1.05"));
}

class Aim2MonthTest : public Aim2FlowsTest {
protected:
    // Three bins by hand: 30, 50 and 20 % of the hours.
    void threeBins() {
        PAGBRK.NBIN = 3;
        const float t[] = {10.0f, 0.0f, -10.0f};
        const float c[] = {0.7f, 0.2f, 0.05f};
        // These add up to 0.95 on purpose: the last bin must count as 0.2, the remainder, and not
        // as its own 0.15.
        const float f[] = {0.3f, 0.5f, 0.15f};
        for (int i = 1; i <= 3; ++i) {
            ROOMDAT.TBIN(i) = t[i - 1];
            PAGBRK.CBIN(i) = c[i - 1];
            PAGBRK.FBIN(i) = f[i - 1];
            ROOMDAT.TINBIN(i) = 21.0f;
            ROOMDAT.BPLBIN(i) = 0.2f * float(i);
            ROOMDAT.FANBIN(i) = 1.0f;
        }
        ROOMDAT.BINHLF = 5.0f;
    }

    float month(int32_t m, float spread, int32_t& status) {
        // A preset of -1 cannot pass for an infiltration. The month is taken by value because
        // Aim2MN writes its sign back.
        float result = -1.0f;
        Aim2MN(aim_, m, spread, result, status);
        return result;
    }

    Aim2Record aim_{};  // the run of the months
    BinTemplate bins_;
};

TEST_F(Aim2MonthTest, LastBinTakesTheRemainingHours) {
    threeBins();
    int32_t m = -1;
    float result = -1.0f;
    int32_t status = -1;
    Aim2MN(aim_, m, 10.0f, result, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(m, 1) << "a negative month comes back positive";
    const RoomdatRecord& room = ROOMDAT;
    EXPECT_NEAR(result, 0.3f * room.QINFBN(1) + 0.5f * room.QINFBN(2) + 0.2f * room.QINFBN(3), 1e-6f);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(room.LDBIN(i), 3);
        EXPECT_GT(room.QAIRBN(i), 0.0f);
    }
    EXPECT_GT(room.QAIRBN(3), room.QAIRBN(1)) << "colder bins leak more";
    // The first bin whose cold edge is below the main floor is bin 1.
    EXPECT_FLOAT_EQ(room.BINTIN, 1.1f);
    // Bin 1 is centred on 10 °C and reaches 5 either way, so 15 is its warm edge. The 0.7 below is
    // its CBIN value.
    EXPECT_FLOAT_EQ(room.TEDGIN, 15.0f);
    EXPECT_FLOAT_EQ(room.FRCEDG, room.FRCTIN - 0.7f);
}

TEST_F(Aim2MonthTest, BinWithoutHoursIsSkippedAndSpreadZeroTakesTheLimit) {
    threeBins();
    // A share of 0.001 counts as no hours. The 7 planted in the next line shows that the skipped
    // bin's infiltration is not written, while its air flow is set to 0.
    PAGBRK.FBIN(2) = 0.001f;
    ROOMDAT.QINFBN(2) = 7.0f;
    int32_t status = -1;
    month(-1, 0.0f, status);
    EXPECT_EQ(ROOMDAT.QAIRBN(2), 0.0f);
    EXPECT_EQ(ROOMDAT.QINFBN(2), 7.0f) << "left as it was";
    // Without spread all hours sit at the month's mean, so the share below the indoor 21 °C is
    // either all or nothing.
    EXPECT_EQ(ROOMDAT.FRCTIN, PARM.TMON(1) < 21.0f ? 1.0f : 0.0f);
}

TEST_F(Aim2MonthTest, SetUpFailureStopsTheMonth) {
    threeBins();
    makeQuickBlowerDoor();
    // Without the tall chimney the flue's share of the leakage would be held at a bound, and the
    // exponent would not leave its range.
    makeTallChimney();
    RAWDAT.FF() = 239.8f;
    RAWDAT.HTGTYP() = 1;
    int32_t status = -1;
    month(-1, 10.0f, status);
    EXPECT_EQ(status, kAim2ExponentOutOfRange);
    EXPECT_TRUE(shownBox("n =  1.05"));
}

TEST_F(Aim2MonthTest, InfiltrationFollowsTheStationsMonths) {
    BINSET(bins_, -1, 0.0f);
    float results[13] = {};
    for (int32_t m = 1; m <= 12; ++m) {
        // The month's spread as the set-up makes it.
        const float spread = PARM.TSIG(m) * std::sqrt(float(CONDAT.DAYMON(m)));
        // The bins come first, since their number bounds the loop that fills in the indoor
        // conditions.
        BINSET(bins_, m, spread);
        for (int i = 1; i <= PAGBRK.NBIN; ++i) {
            ROOMDAT.TINBIN(i) = 21.0f;
            ROOMDAT.BPLBIN(i) = 0.0f;
            ROOMDAT.FANBIN(i) = 1.0f;
        }
        int32_t status = -1;
        results[m] = month(m, spread, status);
        ASSERT_EQ(status, 0);
        EXPECT_GT(results[m], 0.0f) << m;
    }
    // A set drops equal values, so twelve entries mean that no two months gave the same result.
    // Element 0 is unused and left out.
    std::set<float> distinct(results + 1, results + 13);
    EXPECT_EQ(distinct.size(), 12u);
    EXPECT_GT(results[1], results[7]) << "January's stack flow exceeds July's";

    // More wind at the station, more infiltration.
    BINSET(bins_, 3, PARM.TSIG(3) * std::sqrt(31.0f));
    int32_t status = -1;
    const float before = month(3, 10.0f, status);
    // Bins and spread stay as they were, so only the doubled wind can raise the second result.
    PARM.WNDMON(3) = PARM.WNDMON(3) * 2.0f;
    EXPECT_GT(month(3, 10.0f, status), before);
}

}  // namespace
}  // namespace ovt

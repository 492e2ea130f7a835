#include "core/calc/heating/heating_bins.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/heatpm.h"
#include "core/records/pagbrk.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "tests/core/calc/calc_fixture.h"

namespace ovt {
namespace {

// Five bins of 20 % of the hours at 10, 5, 0, -5 and -10 °C; a loss of
// 100 W/K with nothing else gives raw loads 0, 0, 0, 500 and 1000 W
// (plain weighted sum 300 W).
class HeatingBinsTest : public testing::CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        PAGBRK.NBIN = 31;
        float colder = 1.0f;
        for (int i = 1; i <= 31; ++i) {
            const float f = i <= 5 ? 0.2f : 0.0f;
            PAGBRK.FBIN(i) = f;
            colder -= f;
            PAGBRK.CBIN(i) = colder < 1e-6f ? 0.0f : colder;
            ROOMDAT.TBIN(i) = 10.0f - 5.0f * float(i - 1);
            ROOMDAT.QLBIN1(i) = ROOMDAT.QLBIN2(i) = ROOMDAT.QLBIN3(i) = 0.0f;
            ROOMDAT.QXBIN(i) = 0.0f;
        }
        for (int m = 1; m <= 12; ++m) {
            CALDAT.INTGN(m) = CALDAT.SOLGN(m) = CALDAT.F2WG(m) = 0.0f;
            CALDAT.AUXHT(m) = 300.0f;
            SUMMR1.TBALM(m) = 99.0f;
            RAWDAT.SUPPCT(1, m) = RAWDAT.SUPPCT(2, m) = 0.0f;
        }
        RAWDAT.GenDes(22) = 0;
        RAWDAT.GenDes(163) = 0;
        RAWDAT.GenDat(121) = 0.0f;
        RAWDAT.FUREFF() = 80.0f;
        RAWDAT.HTGTYP() = 2;
        RAWDAT.HTGSUB = 1;
        HEATPM.FURCAP = 2.0f;  // FCAP 2000 W, FIN 2500 W
        HEATPM.FURFANY = 0;
        HEATPM.QFFAN = 0.0f;
        HEATPM.BKTYPE = 2;
        HEATPM.HPKIND = 1;
        HEATPM.HPSRC = 0;
        HEATPM.HPSTBY = 0.0f;
        HEATPM.Cuttyp = 3;
        HEATPM.HPcap = 0.0f;
        HEATPM.Cop = 3.0f;
        ROOMDAT.SupCal = {};
    }

    static float fitted(int32_t m, int32_t& nbins) {
        float qsum = 0.0f;
        const float ua = kLoss;
        SpaceHT(m, ua, nbins, qsum);
        return qsum;
    }
    static float weighted(int nbins) {
        float s = 0.0f;
        for (int i = 1; i <= nbins; ++i) s += PAGBRK.FBIN(i) * ROOMDAT.QHBIN(i);
        return s;
    }
    static void month(int32_t m, int32_t hpflag) {
        float hours = kHours;
        float ua = kLoss;
        HTEQUIP(m, hpflag, hours, ua);
    }
    static constexpr float kLoss = 100.0f;
    static constexpr float kHours = 1000.0f;  // H = 1
};

TEST_F(HeatingBinsTest, FitScalesUpToOneAndAHalfAndSearchesBeyond) {
    int32_t nbins = 0;
    CALDAT.AUXHT(1) = 420.0f;  // ratio 1.4: scaling
    fitted(1, nbins);
    EXPECT_EQ(nbins, 5);
    EXPECT_FLOAT_EQ(ROOMDAT.QHBIN(4), 700.0f);
    EXPECT_FLOAT_EQ(ROOMDAT.QHBIN(5), 1400.0f);

    // Ratio 700 / 300 > 1.5: the balance point moves to bin 2 and the
    // shifted line 125, 625, 1125, 1625 carries exactly the requirement.
    CALDAT.AUXHT(1) = 700.0f;
    fitted(1, nbins);
    EXPECT_NEAR(weighted(nbins), 700.0f, 1e-3f);
    EXPECT_NEAR(ROOMDAT.QHBIN(2), 125.0f, 1e-3f);
    EXPECT_NEAR(ROOMDAT.QHBIN(5), 1625.0f, 1e-3f);
    EXPECT_FLOAT_EQ(ROOMDAT.QHBIN(1), 0.0f);
    // The load line through bin 2 and bin 5 reaches zero at 6.25 °C.
    EXPECT_NEAR(SUMMR1.TBALM(1), 6.25f, 1e-4f);

    // 2000 W cannot be carried even from bin 1: the last pass (0, 500, ..,
    // 2000) is scaled by the ratio 2000 / 300.
    CALDAT.AUXHT(1) = 2000.0f;
    fitted(1, nbins);
    EXPECT_NEAR(ROOMDAT.QHBIN(2), 500.0f * 2000.0f / 300.0f, 0.05f);
    EXPECT_NEAR(ROOMDAT.QHBIN(5), 2000.0f * 2000.0f / 300.0f, 0.2f);
}

TEST_F(HeatingBinsTest, BinsPastTheCountedOnesAndExtraLoads) {
    // A sixth bin with 0.1 % of the hours carries a load but is not counted.
    PAGBRK.FBIN(6) = 0.001f;
    int32_t nbins = 0;
    fitted(1, nbins);
    EXPECT_EQ(nbins, 5);
    PAGBRK.FBIN(6) = 0.0f;

    ROOMDAT.QXBIN(1) = 50.0f;  // bin 1 has no heating load of its own
    ROOMDAT.QXBIN(5) = 200.0f;
    float q = fitted(1, nbins);
    EXPECT_FLOAT_EQ(ROOMDAT.QHBIN(1), 0.0f);
    EXPECT_FLOAT_EQ(ROOMDAT.QYBIN(5), 200.0f);
    EXPECT_FLOAT_EQ(ROOMDAT.QHBIN(5), 1200.0f);
    EXPECT_NEAR(q, 0.2f * (500.0f + 1200.0f), 1e-3f);

    RAWDAT.GenDes(22) = 1;  // every bin gets its extra load
    q = fitted(1, nbins);
    EXPECT_FLOAT_EQ(ROOMDAT.QHBIN(1), 50.0f);
    EXPECT_FLOAT_EQ(ROOMDAT.QYBIN(1), 50.0f);
    EXPECT_NEAR(q, 0.2f * (50.0f + 500.0f + 1200.0f), 1e-3f);
}

TEST_F(HeatingBinsTest, FurnacePartLoadByTypeAndSubtype) {
    // Bins 4 and 5 at p = 0.25 and 0.5 of 2000 W; input 2500 W at full load.
    struct Case { int16_t type, sub; float A1, A2; };
    const Case cases[] = {{1, 1, 1.0f, 0.0f},     {2, 4, 1.0f, 0.0f},     {2, 3, 1.008f, 0.0166f},
                          {4, 5, 1.0f, 0.0f},     {4, 1, 1.008f, 0.0166f}, {3, 5, 1.0f, 0.0f},
                          {3, 1, 1.005f, 0.0093f}, {5, 1, 1.008f, 0.0166f}};
    for (const Case& c : cases) {
        RAWDAT.HTGTYP() = c.type;
        RAWDAT.HTGSUB = c.sub;
        month(1, 0);
        const float expected = 0.2f * 2500.0f * ((c.A2 + 0.25f) + (c.A2 + 0.5f)) / c.A1 * 0.001f * kHours;
        EXPECT_NEAR(HEATPM.BKENRG(1), expected, 1e-3f) << c.type << "/" << c.sub;
        EXPECT_NEAR(HEATPM.HTLODM(1), 300.0f, 1e-3f);
        EXPECT_FLOAT_EQ(ROOMDAT.BPLBIN(5), 0.5f);
        EXPECT_EQ(HEATPM.HPSTAT(1), 0);
        EXPECT_FLOAT_EQ(HEATPM.TCAPM(1), -99.9f);
    }
}

TEST_F(HeatingBinsTest, ElectricFurnaceShortOfCapacity) {
    HEATPM.BKTYPE = 1;
    HEATPM.FURCAP = 0.4f;  // 400 W: bins 4 and 5 exceed it
    RAWDAT.FUREFF() = 100.0f;
    month(1, 0);
    EXPECT_EQ(HEATPM.HPSTAT(1), 3);
    EXPECT_FLOAT_EQ(HEATPM.TCAPM(1), -5.0f);
    EXPECT_FLOAT_EQ(ROOMDAT.PLRBIN(4), 1.0f);
    EXPECT_NEAR(HEATPM.BKENRG(1), 2 * 0.2f * 400.0f, 1e-2f);
    // Only the last bin short: no capacity mark.
    HEATPM.FURCAP = 0.8f;
    month(1, 0);
    EXPECT_EQ(HEATPM.HPSTAT(1), 0);
}

TEST_F(HeatingBinsTest, SupplementaryHeatersServeSystemOneFirstAndNeverTheExtraShare) {
    ROOMDAT.SupCal(1, 1) = 1000.0f;
    ROOMDAT.SupCal(1, 2) = 1000.0f;
    RAWDAT.SUPPCT(1, 1) = 30.0f;  // 300 W
    RAWDAT.SUPPCT(2, 1) = 50.0f;  // 500 W
    month(1, 0);
    EXPECT_NEAR(ROOMDAT.SUPQM(1, 1), 0.2f * (300.0f + 300.0f), 1e-3f);
    EXPECT_NEAR(ROOMDAT.SUPQMB(1, 1), 0.2f * (200.0f + 500.0f), 1e-3f);
    EXPECT_NEAR(ROOMDAT.BPLBIN(5), 200.0f / 2000.0f, 1e-6f);
    // An attached-zone share of 400 W in bin 4 stays with the furnace.
    ROOMDAT.QXBIN(4) = 400.0f;
    month(1, 0);
    EXPECT_NEAR(ROOMDAT.SUPQM(1, 1), 0.2f * (300.0f + 300.0f), 1e-3f);
    EXPECT_NEAR(ROOMDAT.SUPQMB(1, 1), 0.2f * (200.0f + 500.0f), 1e-3f);
    EXPECT_NEAR(ROOMDAT.BPLBIN(4), 400.0f / 2000.0f, 1e-6f);
}

TEST_F(HeatingBinsTest, HeatPumpCurvesOfBothKinds) {
    const auto capf = [](int kind, float T) {
        float v = 0.0f;
        for (int k = 5; k >= 1; --k) v = v * T + CONDAT.HPCAPC(kind, k);
        return v;
    };
    // Hand values at -10 °C.
    EXPECT_NEAR(capf(1, -10.0f), 0.766836f - 0.27487f + 0.028936f + 0.014658f - 0.00565296f, 1e-6f);
    EXPECT_NEAR(capf(2, -10.0f), 0.834262f - 0.216797f - 0.0363451f - 0.0303953f, 1e-6f);
    EXPECT_FLOAT_EQ(CONDAT.HPPWRC(1, 2), 0.018819f);
    EXPECT_FLOAT_EQ(CONDAT.HPPWRC(2, 4), 3.20513e-07f);
    EXPECT_FLOAT_EQ(CONDAT.HPPLFC(2, 3), 0.48125f);

    // A 1 kW heat pump on a 0 °C source with no cut-off: bins 4 and 5 at
    // part load p = Q / HC, PLF = 1 - (1 - p) 0.17; input HC / (P0 Cop).
    HEATPM.HPcap = 10.0f;
    HEATPM.HPSRC = 1;
    HEATPM.TSRCM(1) = 0.0f;
    month(1, 1);
    const float HC = 0.766836f * 10000.0f;
    const float W = HC / (0.846394f * 3.0f);
    float expected = 0.0f;
    for (float Q : {500.0f, 1000.0f}) {
        const float p = Q / (HC + 1e-5f);
        expected += 0.2f * p * W / (1.0f - (1.0f - p) * 0.17f);
    }
    EXPECT_NEAR(HEATPM.HPENRG(1), expected, 1e-3f);
    EXPECT_FLOAT_EQ(HEATPM.BKENRG(1), 0.0f);
    EXPECT_NEAR(ROOMDAT.HPRUNF, 0.4f, 1e-6f);

    // A source above 20 °C gives the rated output.
    HEATPM.TSRCM(1) = 25.0f;
    month(1, 1);
    EXPECT_NEAR(ROOMDAT.PLRBIN(5), 1000.0f / (10000.0f + 1e-5f), 1e-6f);
}

TEST_F(HeatingBinsTest, CutOffTypesAndNoBackup) {
    // 800 W rated: about 510 W at -5 °C (bin 4 at part load), 423 W at
    // -10 °C (bin 5 past the balance point). No backup.
    HEATPM.HPcap = 0.8f;
    HEATPM.BKTYPE = 0;
    HEATPM.Cuttyp = 1;  // the heat pump never serves the last bin
    month(1, 1);
    EXPECT_GT(HEATPM.HPENRG(1), 0.0f);
    EXPECT_GT(ROOMDAT.PLRBIN(4), 0.9f);
    EXPECT_FLOAT_EQ(ROOMDAT.PLRBIN(5), 0.0f);
    EXPECT_EQ(HEATPM.HPSTAT(1), 0);

    HEATPM.Cuttyp = 2;
    HEATPM.TCUTOF = -3.0f;  // cut-off bin 4: bins 4 and 5 unserved
    month(1, 1);
    EXPECT_FLOAT_EQ(HEATPM.HPENRG(1), 0.0f);
    EXPECT_FLOAT_EQ(ROOMDAT.PLRBIN(4), 0.0f);

    HEATPM.Cuttyp = 3;  // no cut-off: bin 5 is the balance point, at full output
    month(1, 1);
    EXPECT_EQ(HEATPM.HPSTAT(1), 2);
    EXPECT_FLOAT_EQ(ROOMDAT.PLRBIN(5), 1.0f);
    EXPECT_FLOAT_EQ(HEATPM.TCAPM(1), -10.0f);

    // 500 W rated: balance point in bin 4; bins 4 and 5 short, nothing colder.
    HEATPM.HPcap = 0.5f;
    month(1, 1);
    EXPECT_EQ(HEATPM.HPSTAT(1), 3);
    EXPECT_FLOAT_EQ(HEATPM.TCAPM(1), -5.0f);
    EXPECT_FLOAT_EQ(ROOMDAT.PLRBIN(4), 1.0f);
    EXPECT_FLOAT_EQ(ROOMDAT.PLRBIN(5), 1.0f);
}

TEST_F(HeatingBinsTest, FossilBackupHandOverCountsEachBinOnce) {
    // Ten bins of 10 %, from 10 to -35 °C (loads 500 .. 3500 W in bins
    // 4..10); a heat pump on outdoor air with a 5 kW gas furnace sharing
    // the bins below its balance point until its share gets short.
    for (int i = 1; i <= 31; ++i) {
        PAGBRK.FBIN(i) = i <= 10 ? 0.1f : 0.0f;
        PAGBRK.CBIN(i) = i <= 10 ? 1.0f - 0.1f * float(i) : 0.0f;
    }
    for (int m = 1; m <= 12; ++m) CALDAT.AUXHT(m) = 1400.0f;
    // With 3.5 kW (FIN 4375 W) and 500 W rated the balance point is bin 4;
    // bins 4..8 are shared and in bin 9 the heat pump's share y falls to
    // about 0.115: bins 9 and 10 go to the gas loop.
    HEATPM.FURCAP = 3.5f;
    HEATPM.HPcap = 0.5f;
    month(1, 1);
    EXPECT_NE(ROOMDAT.PLRBIN(8), ROOMDAT.BPLBIN(8));
    EXPECT_EQ(ROOMDAT.PLRBIN(9), ROOMDAT.BPLBIN(9));
    // The month's furnace energy is the sum of its bin terms: (1 - x) FIN in
    // a shared bin, (A2 + p) FIN / A1 in a bin of the gas loop.
    float sum = 0.0f;
    int shared = 0, furnaceOnly = 0;
    for (int i = 1; i <= 10; ++i) {
        const float x = ROOMDAT.PLRBIN(i), bp = ROOMDAT.BPLBIN(i);
        if (bp <= 0.0f) continue;
        if (x == bp) {
            ++furnaceOnly;
            sum += 0.1f * (bp > 0.9999f ? 4375.0f : (0.0166f + bp) * 4375.0f / 1.008f);
        } else {
            ++shared;
            sum += 0.1f * (1.0f - x) * 4375.0f;
        }
    }
    EXPECT_EQ(shared, 5);
    EXPECT_EQ(furnaceOnly, 2);
    EXPECT_NEAR(HEATPM.BKENRG(1), sum, 1e-2f);
}

TEST_F(HeatingBinsTest, RunConstantsComeFromMonthOne) {
    month(1, 0);
    const float first = HEATPM.BKENRG(1);
    HEATPM.FURCAP = 4.0f;  // changed after month 1: not seen in month 2
    month(2, 0);
    EXPECT_FLOAT_EQ(HEATPM.BKENRG(2), first);
    month(1, 0);  // a new run takes it
    EXPECT_NE(HEATPM.BKENRG(1), first);
}

TEST_F(HeatingBinsTest, BiEnergyElementAboveTheSwitchOverFurnaceBelow) {
    RAWDAT.GenDes(163) = 1;
    RAWDAT.GenDat(143) = -7.0f;  // bin 5 and colder go to the furnace
    HEATPM.FURCAP = 2.0f;
    HEATPM.BKTYPE = 2;
    month(1, 0);
    EXPECT_EQ(HEATPM.Cuttyp, 2);
    EXPECT_FLOAT_EQ(HEATPM.TCUTOF, -7.0f);
    EXPECT_FLOAT_EQ(HEATPM.HPcap, 2.0f);
    // Element: bin 4 at 500 W of output; furnace: bin 5 at p = 0.5.
    EXPECT_NEAR(HEATPM.HPENRG(1), 0.2f * 500.0f, 1e-2f);
    EXPECT_NEAR(HEATPM.BKENRG(1), 0.2f * (0.0166f + 0.5f) * 2500.0f / 1.008f, 1e-2f);
}

TEST_F(HeatingBinsTest, BiEnergyWithoutSecondOrderTermHandsTheBinToTheFurnace) {
    // A furnace without part-load loss (A1 = 1, A2 = 0) and an element of
    // the same 400 W: a = b = 0, the element's share is 0 and the furnace
    // takes bin 4 and the colder bins.
    RAWDAT.GenDes(163) = 1;
    RAWDAT.GenDat(143) = -12.0f;
    RAWDAT.HTGSUB = 4;
    HEATPM.FURCAP = 0.4f;  // FIN 500 W
    HEATPM.BKTYPE = 2;
    month(1, 0);
    EXPECT_FLOAT_EQ(HEATPM.HPENRG(1), 0.0f);
    EXPECT_NEAR(HEATPM.BKENRG(1), 2 * 0.2f * 500.0f, 1e-3f);
    EXPECT_EQ(HEATPM.HPSTAT(1), 3);
}

TEST_F(HeatingBinsTest, GasAssistedUnitSplitsItsEnergyByTheElectricShare) {
    HEATPM.HPKIND = 2;
    HEATPM.HPcap = 0.3f;  // about 214 W at -5 °C: balance point in bin 4
    HEATPM.GACAP = 2.0f;
    HEATPM.GACOP = 1.2f;
    HEATPM.GAELEC = 0.1f;  // electric share 0.1 x 1.2 / 2 = 0.06
    month(1, 1);
    float total = 0.0f;
    for (int i = 4; i <= 5; ++i) {
        const float T = ROOMDAT.TBIN(i);
        const float HC = (0.995f + 0.00090979f * T) * 2000.0f;
        const float p = ROOMDAT.QHBIN(i) / (HC + 1e-6f);
        const float PLF = p < 0.55872f ? 0.40653f + 0.3831f * std::sqrt(p + 1.1261f)
                                       : 0.374f + 0.502f * std::sqrt(p + 0.5551f);
        total += p * 0.2f * HC / ((0.9962f + 0.000619072f * T) * 1.2f) / PLF;
    }
    EXPECT_NEAR(HEATPM.HPENRG(1), 0.06f * total, 1e-3f);
    EXPECT_NEAR(HEATPM.BKENRG(1), 0.94f * total, 1e-2f);
    EXPECT_EQ(HEATPM.HPSTAT(1), 2);
}

}  // namespace
}  // namespace ovt

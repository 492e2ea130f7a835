#include "core/calc/temperature_bins.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc_fixture.h"
#include "core/records/condat.h"
#include "core/records/pagbrk.h"
#include "core/records/parm.h"
#include "core/records/roomdat.h"

namespace ovt {
namespace {

class BinsTest : public testing::CalcTest {
protected:
    BinTemplate bins_;
};

constexpr int kBins = 31;

float monthSpread(int m) { return PARM.TSIG(m) * std::sqrt(CONDAT.DAYMON(m)); }

TEST_F(BinsTest, TemplateSumsToOneIsSymmetricAndMatchesTheLogistic) {
    CONDAT.FBINT = {};
    BINSET(bins_, -1, 0.0f);
    EXPECT_EQ(PAGBRK.NBIN, kBins);
    EXPECT_FLOAT_EQ(PAGBRK.ZBWID, 0.3396f);
    float sum = 0.0f;
    for (int i = 1; i <= kBins; ++i) {
        sum += CONDAT.FBINT(i);
        EXPECT_NEAR(CONDAT.FBINT(i), CONDAT.FBINT(32 - i), 1e-6f) << i;
        EXPECT_NEAR(CONDAT.CBINT(i), 1.0f - sum, 1e-6f) << i;
    }
    EXPECT_NEAR(sum, 1.0f, 1e-5f);
    EXPECT_NEAR(CONDAT.CBINT(kBins), 0.0f, 1e-5f);
    // By hand: (L(0.1698 - 0.3396) - L(0.1698)) / (L(-5.2638) - L(5.2638)),
    // L(z) = 1 / (1 + e^z).
    EXPECT_NEAR(CONDAT.FBINT(16), 0.0855779f, 2e-6f);
    EXPECT_NEAR(CONDAT.FBINT(1), 0.00208865f, 2e-7f);
}

TEST_F(BinsTest, AColdMonthIsCutAtTheDesignTemperatureAndAMildOneKeepsTheTemplate) {
    BINSET(bins_, -1, 0.0f);
    // Ottawa, January: mean -10.8 C, spread 2.9 sqrt(31); design -25 C. Bin
    // 26 is the first below -25.8 C; with the margin the cut starts at bin
    // 28, and bins 1..4 are cut at the warm end.
    BINSET(bins_, 1, monthSpread(1));
    EXPECT_NEAR(ROOMDAT.TBIN(16), PARM.TMON(1), 1e-4f) << "bin 16 is centred on the mean";
    EXPECT_NEAR(ROOMDAT.BINWID, 0.1f * monthSpread(1), 1e-5f);
    const float scale = PAGBRK.FBIN(16) / CONDAT.FBINT(16);
    float sum = 0.0f;
    for (int i = 1; i <= kBins; ++i) {
        sum += PAGBRK.FBIN(i);
        if (i <= 4) {
            EXPECT_EQ(PAGBRK.FBIN(i), 0.0f) << i;
            EXPECT_EQ(PAGBRK.CBIN(i), 1.0f) << i;
        } else if (i >= 28) {
            EXPECT_EQ(PAGBRK.FBIN(i), 0.0f) << i;
            EXPECT_EQ(PAGBRK.CBIN(i), 0.0f) << i;
        } else {
            EXPECT_NEAR(PAGBRK.FBIN(i), CONDAT.FBINT(i) * scale, 1e-6f) << i;
        }
    }
    EXPECT_NEAR(sum, 1.0f, 1e-5f);
    EXPECT_GT(scale, 1.0f);

    // July: the coldest bin stays far above the design temperature.
    BINSET(bins_, 7, monthSpread(7));
    for (int i = 1; i <= kBins; ++i) {
        EXPECT_EQ(PAGBRK.FBIN(i), CONDAT.FBINT(i)) << i;
        EXPECT_EQ(PAGBRK.CBIN(i), CONDAT.CBINT(i)) << i;
    }
}

TEST_F(BinsTest, ColdShareIsInterpolatedAndLimitedToZeroAndOne) {
    BINSET(bins_, -1, 0.0f);
    BINSET(bins_, 7, monthSpread(7));
    const float k = 3.396f / monthSpread(7);
    const float mean = PARM.TMON(7);
    EXPECT_NEAR(FRACBL(mean, k, mean), 0.5f, 1e-5f) << "half the hours are colder than the mean";
    EXPECT_EQ(FRACBL(mean, k, mean - 200.0f), 0.0f);
    EXPECT_EQ(FRACBL(mean, k, mean + 200.0f), 1.0f);
    // Just beyond the edges the extrapolation from the end bins stays inside.
    EXPECT_GT(FRACBL(mean, k, mean + 10.0f), FRACBL(mean, k, mean + 5.0f));
    EXPECT_LE(FRACBL(mean, k, mean + 10.0f), 1.0f);
    // At a cold edge the share is that bin's CBIN.
    EXPECT_NEAR(FRACBL(0.0f, 1.0f, -PAGBRK.ZBIN(20)), PAGBRK.CBIN(20), 1e-6f);
}

TEST_F(BinsTest, ASecondStartUpBuildsTheTemplateAgain) {
    BINSET(bins_, -1, 0.0f);
    const float first = CONDAT.FBINT(16);
    CONDAT.FBINT = {};
    CONDAT.CBINT = {};
    BINSET(bins_, -1, 0.0f);
    EXPECT_EQ(CONDAT.FBINT(16), first);
}

TEST_F(BinsTest, AMonthAskedForBeforeAnyTemplateGetsTheMonthlyBalancesTemplate) {
    CONDAT.FBINT = {};
    CONDAT.CBINT = {};
    BINSET(bins_, 1, monthSpread(1));
    float sum = 0.0f;
    for (int i = 1; i <= kBins; ++i) sum += PAGBRK.FBIN(i);
    EXPECT_NEAR(sum, 1.0f, 1e-5f);
    EXPECT_EQ(PAGBRK.FBIN(28), 0.0f) << "cut with the margin of the monthly balance";
    EXPECT_GT(PAGBRK.FBIN(27), 0.0f);
}

// The margin below the design temperature belongs to the template of the
// run that built it, not to the last template built.
TEST_F(BinsTest, EachRunsTemplateKeepsItsOwnMargin) {
    const auto binsWithHours = [](BinTemplate& bins) {
        BINSET(bins, 1, monthSpread(1));
        int count = 0;
        for (int i = 1; i <= kBins; ++i) count += PAGBRK.FBIN(i) > 0.0f ? 1 : 0;
        return count;
    };
    BINSET(bins_, -1, 0.0f);
    const int narrow = binsWithHours(bins_);
    BinTemplate wide;
    BINSET(wide, -3, 0.0f);
    EXPECT_GT(binsWithHours(wide), narrow);
    EXPECT_EQ(binsWithHours(bins_), narrow);
}

}  // namespace
}  // namespace ovt

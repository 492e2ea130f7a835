// The savings table's rows: what each column holds, the energy unit, the
// payback guard, and which measures count.
#include "core/runs/case_runs/savings.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/house/house_snapshot.h"
#include "core/records/fuelc.h"
#include "core/records/qem001.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"

namespace ovt {
namespace {

// Checks the savings table without running a calculation. results() puts energy, cost and rating
// into the records where the row writers look for them, and the rows are then read back from
// QEM001, as ECMval(column, row) with the case number in ECMopt3. A measure row is worked out
// against row 1, so the base row has to be written before it.
class SavingsTableTest : public ::testing::Test {
protected:
    // The results a calculation of one case leaves.
    static void results(float energy, float cost, float rating) {
        RAWDAT.GenDat(77) = energy;
        FUELC01.FCTOT(6) = cost;
        RAWDAT.GenDat(123) = rating;
    }

    HouseRestoredOnExit house;
};

TEST_F(SavingsTableTest, EnergyIsInMegajoulesForAMetricHouseOnly) {
    struct Case { char units; float factor; };
    // Results come in gigajoules, so a metric house needs the factor 1000 to show megajoules; both
    // other unit letters leave the value alone.
    for (const Case c : {Case{'M', 1000.0f}, Case{'I', 1.0f}, Case{'U', 1.0f}}) {
        RAWCHR.IUNITS(1) = c.units;
        EXPECT_EQ(savings::energyFactor(), c.factor) << c.units;
    }
}

TEST_F(SavingsTableTest, BaseRowHoldsEnergyCostAndRating) {
    Qem001Record& q = QEM001;
    // The -1 marks columns that have not been written, so the last loop can tell an untouched
    // column from one set to zero.
    for (int32_t k = 1; k <= 16; ++k) q.ECMval(k, 1) = -1.0f;
    results(120.5f, 2345.6f, 71.25f);
    savings::writeBaseRow(1000.0f);
    EXPECT_EQ(q.ECMval(1, 1), 120500.0f);
    EXPECT_EQ(q.ECMval(2, 1), 2345.6f);
    EXPECT_EQ(q.ECMval(7, 1), 71.25f);
    EXPECT_EQ(q.ECMopt3(1), savings::kBaseRow);
    for (const int32_t k : {3, 4, 5, 6}) EXPECT_EQ(q.ECMval(k, 1), -1.0f) << "column " << k << " is not written";
}

TEST_F(SavingsTableTest, MeasureRowsSaveAgainstTheBaseAndGuardThePayback) {
    struct Case { const char* what; float cost; float upgradeCost; float payback; };
    // Base: 100 GJ and 2000.00 a year; each measure case 90 GJ.
    const Case cases[] = {
        {"a saving of 400 for 1200", 1600.0f, 1200.0f, 3.0f},
        {"a saving of 0.05", 1999.95f, 1200.0f, savings::kNoPayback},
        {"a loss of 0.05", 2000.05f, 1200.0f, savings::kNoPayback},
        {"a loss of 0.2", 2000.2f, 1200.0f, 1200.0f / -0.2f},
    };
    // The base row is rewritten for every case and the measure goes to the next free row, so the
    // four cases fill rows 2 to 5.
    int32_t r = 1;
    for (const Case& c : cases) {
        results(100.0f, 2000.0f, 70.0f);
        savings::writeBaseRow(1.0f);
        ++r;
        results(90.0f, c.cost, 74.5f);
        savings::writeRow(r, 11, 1.0f, c.upgradeCost);
        const Qem001Record& q = QEM001;
        EXPECT_EQ(q.ECMval(1, r), 90.0f) << c.what;
        EXPECT_EQ(q.ECMval(2, r), c.cost) << c.what;
        EXPECT_EQ(q.ECMval(3, r), 10.0f) << c.what;
        EXPECT_FLOAT_EQ(q.ECMval(4, r), 2000.0f - c.cost) << c.what;
        EXPECT_EQ(q.ECMval(5, r), c.upgradeCost) << c.what;
        // Payback is the upgrade cost over the yearly saving: 1200 / 400 = 3 years. The guard goes
        // by the size of the saving and not its sign, so 0.05 either way gives kNoPayback while a
        // loss of 0.2 gives -6000. The tolerance is relative because subtracting two floats near
        // 2000 leaves few exact digits in so small a saving.
        EXPECT_NEAR(q.ECMval(6, r), c.payback, std::fabs(c.payback) * 1e-3f) << c.what;
        EXPECT_EQ(q.ECMval(7, r), 74.5f) << c.what;
        EXPECT_EQ(q.ECMopt3(r), 11) << c.what;
    }
}

TEST_F(SavingsTableTest, WindowMeasuresCountOnlyWithTheWindowFlag) {
    Qem001Record& q = QEM001;
    for (int32_t m = 1; m <= 32; ++m) q.ECMflags(m) = 0;
    q.ECMflags(4) = 1;
    q.ECMflags(8) = 1;
    EXPECT_TRUE(savings::selected(4));
    EXPECT_FALSE(savings::selected(8)) << "a window measure without ECMflags(31)";
    EXPECT_FALSE(savings::selected(5));
    // The window flag lets measure 8 count but does not select by itself: measure 7, whose own
    // flag is 0, stays out.
    q.ECMflags(31) = 1;
    EXPECT_TRUE(savings::selected(8));
    EXPECT_FALSE(savings::selected(7));
}

}  // namespace
}  // namespace ovt

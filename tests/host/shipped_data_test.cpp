// Start-up on the data files the build ships: the parameter file of the
// published foundation configurations with the feature codes of the text
// files gives each configuration the attribute flags its description calls
// for, and the range table reads as its source gives it.
#include <gtest/gtest.h>

#include <vector>

#include "core/cases/range_table.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/parm.h"
#include "core/runs/startup/startup.h"
#include "core/services/startup/core_state_fixture.h"
#include "host/shipped_data.h"

namespace ovt {
namespace {

class ShippedDataTest : public testing::CoreStateTest {
protected:
    ShippedDataTest() { testing::copyShippedData(home.path()); }

    // F(2..10) of a set.
    std::vector<int32_t> flags(int32_t set) const {
        std::vector<int32_t> f;
        for (int k = 2; k <= 10; ++k) f.push_back(PARM.PRMFLG(set, k));
        return f;
    }
};

TEST_F(ShippedDataTest, StartUpLoadsThePublishedConfigurations) {
    ASSERT_TRUE(startCore(2000));
    ASSERT_EQ(DIRWTH.NPARM, 145);
    EXPECT_EQ(std::string(PARMCH.PRMNAM(1).view()), "BCIN_1  ");
    EXPECT_EQ(std::string(PARMCH.PRMNAM(145).view()), "BBEA_2  ");
    EXPECT_FLOAT_EQ(PARM.PRMVAL(1, 1), 0.0214f);  // a1 of BCIN_1
    EXPECT_EQ(PARM.PRMVAL(39, 11), 99.0f);         // corner column chosen from the geometry
    EXPECT_EQ(PARM.PRMVAL(39, 28), 98.0f);
    EXPECT_EQ(PARM.iUnInsul(1), 10);
    EXPECT_EQ(PARM.PRMIB(3), 29);

    const RangeTable& ranges = rangeTable();
    EXPECT_FLOAT_EQ(ranges.HtgMin(2, 2, 10), 78.0f);
    EXPECT_FLOAT_EQ(ranges.DhwMin(1, 1, 1), 0.75f) << "two decimals read as written";
    EXPECT_EQ(ranges.YearMin(3), 1980);
    EXPECT_FLOAT_EQ(ranges.VarRng(3, 2, 22), 5.0f);
    EXPECT_FLOAT_EQ(ranges.VarRng(1, 2, 263), 2000000.0f);

    struct Case {
        int32_t set;
        std::vector<int32_t> F;  // F(2) .. F(10)
    };
    //                         2  3  4  5  6  7  8  9  10
    for (const Case& c : {Case{1, {0, 0, 0, 1, 1, 0, 0, 0, 0}},     // BCIN_1 interior insulation
                          Case{5, {0, 0, 0, 0, 0, 1, 0, 0, 0}},     // BCEN_1 exterior
                          Case{10, {0, 0, 0, 0, 0, 0, 0, 0, 0}},    // BCNN_2 none
                          Case{13, {0, 0, 1, 0, 0, 1, 0, 0, 0}},    // BWNN_1 wood walls
                          Case{19, {0, 1, 0, 1, 1, 0, 1, 0, 0}},    // BCIB_1 interior, under the slab
                          Case{23, {1, 1, 0, 1, 1, 0, 1, 1, 2}},    // BCIB_5 strip, thermal break
                          Case{28, {0, 0, 0, 0, 0, 0, 0, 0, 0}},    // SCN_1 uninsulated slab
                          Case{32, {1, 1, 0, 0, 0, 0, 0, 1, 0}},    // SCN_7 break and skirt
                          Case{34, {0, 1, 0, 0, 0, 0, 1, 1, 0}},    // SCB_1 strip under the slab
                          Case{60, {0, 0, 0, 0, 0, 0, 1, 1, 0}},    // SCA_17 on top of the slab
                          Case{68, {1, 0, 0, 1, 1, 1, 0, 0, 0}},    // BCCN_3 both sides
                          Case{72, {0, 0, 0, 1, 1, 0, 1, 1, 1}}}) { // BCIA_1 on top of the floor
        EXPECT_EQ(flags(c.set), c.F) << "set " << c.set;
    }
}

}  // namespace
}  // namespace ovt

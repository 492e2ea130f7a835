// ovthost's calc command on the reference house saved by the core, against
// the same calculation made in the test's own process, and on a new house,
// which has nothing to calculate.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/records/device.h"
#include "core/records/qem005.h"
#include "core/records/rawdat.h"
#include "core/runs/calculation/calculation_run.h"
#include "core/runs/startup/startup.h"
#include "core/services/startup/core_state_fixture.h"
#include "host/run_host.h"
#include "host/shipped_data.h"
#include "support/reference_house.h"

namespace ovt {
namespace {

class CalculationCommandTest : public testing::CoreStateTest {
protected:
    CalculationCommandTest() { testing::copyShippedData(home.path()); }

    testing::HostRun run(std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string()});
        return testing::runHost(commands, outputs.path());
    }

    testing::TemporaryFolder outputs;
};

std::string formatted(const char* format, float value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

TEST_F(CalculationCommandTest, PrintsTheTotalsOfTheCalculation) {
    DEVICE.IODFLT(23) = 2000;
    int32_t started = 0;
    BOOTIT(started);
    ASSERT_EQ(started, 1);
    testing::buildReferenceHouse();
    const std::string file = (outputs.path() / "ref.hdf").string();
    ASSERT_TRUE(testing::saveHouse(file));
    int32_t op = 3;
    CALRPT(op);
    ASSERT_EQ(RAWDAT.resultsFlag(), 1);

    const testing::HostRun calc = run({"open", file, "calc"});
    EXPECT_EQ(calc.status, 0) << calc.err;
    EXPECT_NE(calc.out.find("Total       " + formatted("%12.2f", RAWDAT.GenDat(77))), std::string::npos) << calc.out;
    EXPECT_NE(calc.out.find("Rating " + formatted("%.1f", RAWDAT.GenDat(71))), std::string::npos) << calc.out;
    EXPECT_NE(calc.out.find("Annual space heat + DHW energy consumption"), std::string::npos);
}

TEST_F(CalculationCommandTest, AGarageProjectCalculatesWithTheBuildingHeatBalance) {
    DEVICE.IODFLT(23) = 2000;
    int32_t started = 0;
    BOOTIT(started);
    ASSERT_EQ(started, 1);
    testing::buildReferenceHouse();
    QEM005.QemInfo5.assign("Garage reference house");
    const std::string file = (outputs.path() / "garage.hdf").string();
    ASSERT_TRUE(testing::saveHouse(file));
    int32_t op = 3;
    CALRPT(op);
    ASSERT_EQ(RAWDAT.resultsFlag(), 1);
    const float total = RAWDAT.GenDat(77);
    QEM005.QemInfo5.blank();

    const testing::HostRun calc = run({"open", file, "calc"});
    EXPECT_EQ(calc.status, 0) << calc.err;
    EXPECT_NE(calc.out.find("Total       " + formatted("%12.2f", total)), std::string::npos) << calc.out;
}

TEST_F(CalculationCommandTest, ANewHouseHasNothingToCalculate) {
    const testing::HostRun calc = run({"new", "calc"});
    EXPECT_EQ(calc.status, 1);
    EXPECT_NE(calc.err.find("no results"), std::string::npos) << calc.err;
}

}  // namespace
}  // namespace ovt

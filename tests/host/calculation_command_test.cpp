// ovthost's calc command on the reference house saved by the core, against
// the same calculation made in the test's own process, on a new house,
// which has nothing to calculate, in French, and on the reference house
// with a damaged construction code, which is not opened.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "core/codes/code_alphabet.h"
#include "core/records/device.h"
#include "core/records/qem005.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/runs/calculation/calculation_run.h"
#include "core/runs/startup/startup.h"
#include "core/services/startup/core_state_fixture.h"
#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/cp1252.h"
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

    // The reference house, built by the core started in this process as the
    // plain host starts it, saved as `name` in the outputs.
    std::string savedReferenceHouse(const char* name) {
        DEVICE.IODFLT(23) = 2000;
        int32_t started = 0;
        BOOTIT(started);
        EXPECT_EQ(started, 1);
        testing::buildReferenceHouse();
        const std::string file = (outputs.path() / name).string();
        EXPECT_TRUE(testing::saveHouse(file));
        return file;
    }

    testing::TemporaryFolder outputs;
};

std::string formatted(const char* format, float value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

TEST_F(CalculationCommandTest, PrintsTheTotalsOfTheCalculation) {
    const std::string file = savedReferenceHouse("ref.hdf");
    int32_t op = 3;
    CALRPT(op);
    ASSERT_EQ(RAWDAT.resultsFlag(), 1);

    const testing::HostRun calc = run({"open", file, "calc"});
    EXPECT_EQ(calc.status, 0) << calc.err;
    EXPECT_NE(calc.out.find("Total       " + formatted("%12.2f", RAWDAT.GenDat(77))), std::string::npos) << calc.out;
    EXPECT_NE(calc.out.find("Rating " + formatted("%.1f", RAWDAT.GenDat(71))), std::string::npos) << calc.out;
    EXPECT_NE(calc.out.find("Annual space heat + DHW energy consumption"), std::string::npos);
}

// The core's French texts reach the console in UTF-8, columns kept by
// characters: "Électricité" fills the eleven of the fuel's name.
TEST_F(CalculationCommandTest, FrenchTextsArePrintedInUtf8) {
    const testing::HostRun calc = run({"language", "fr", "new", "build", "calc"});
    ASSERT_EQ(calc.status, 0) << calc.err;
    EXPECT_NE(calc.out.find("\xC3\x89lectricit\xC3\xA9 "), std::string::npos) << calc.out;
    EXPECT_EQ(calc.out.find("\xC9lectricit\xE9"), std::string::npos) << calc.out;
}

// A house file whose component holds a library construction code with a
// byte that no code has is refused when opened, naming the component: the
// code would otherwise be expanded into other layers (a ceiling of RSI 6
// taken as one of 0.3).
TEST_F(CalculationCommandTest, ACeilingCodeHoldingAByteNoCodeHasRefusesTheHouse) {
    const std::string file = savedReferenceHouse("ref.hdf");
    const std::string code(RAWCHR.CmpCod(1, 1).view());
    ASSERT_FALSE(isUserCode(code)) << code;
    const std::string saved = testing::readWhole(file);
    const std::size_t at = saved.find(code);
    ASSERT_NE(at, std::string::npos) << code;
    ASSERT_EQ(run({"open", file, "calc"}).status, 0);

    const struct {
        const char* what;
        char byte;
    } cases[] = {{"a letter in lower case", 'a'}, {"a letter beyond V", 'W'}, {"a blank", ' '}, {"a NUL", '\0'}, {"an accented letter", '\xE9'}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string damaged = saved;
        damaged[at + 5] = c.byte;
        const std::string damagedFile = (outputs.path() / "damaged.hdf").string();
        std::ofstream(damagedFile, std::ios::binary | std::ios::trunc) << damaged;
        const testing::HostRun opened = run({"open", damagedFile, "calc"});
        EXPECT_EQ(opened.status, 1) << opened.out;
        // The box names the file and the code as the file holds it.
        EXPECT_NE(opened.err.find(damagedFile), std::string::npos) << opened.err;
        const std::string held = code.substr(0, 5) + (c.byte == '\0' ? '?' : c.byte) + code.substr(6);
        EXPECT_NE(opened.err.find('"' + platform::cp1252ToUtf8(held) + '"'), std::string::npos) << opened.err;
        EXPECT_EQ(opened.out.find("Rating"), std::string::npos) << opened.out;
    }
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

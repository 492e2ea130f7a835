// ovthost's calc command on the reference house saved by the core, against
// the same calculation made in the test's own process, on a new house,
// which has nothing to calculate, in French, and on the reference house
// with a damaged construction code, which is not opened.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/codes/code_alphabet.h"
#include "core/include/ovtcore.h"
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
        EXPECT_TRUE(startCore(2000));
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
    ASSERT_TRUE(startCore(2000));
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

// The quantity and unit of a line of `out` that begins with `name` and
// shows the quantity before the unit (the summary of `calc`), or the last
// number of the line after the unit (the fuel-use table of the report).
struct Shown {
    float quantity = -1.0f;
    std::string unit;
};
Shown shownFuel(const std::string& out, const std::string& name, bool quantityLast) {
    const std::size_t at = out.find("\n" + name);
    if (at == std::string::npos) return {};
    const std::string line = out.substr(at + 1 + name.size(), out.find('\n', at + 1) - at - 1 - name.size());
    std::istringstream words(line);
    Shown shown;
    if (quantityLast) {
        words >> shown.unit;
        for (std::string word; words >> word;) shown.quantity = std::strtof(word.c_str(), nullptr);
    } else {
        words >> shown.quantity >> shown.unit;
    }
    return shown;
}

// Outside metric natural gas is in thousands of cubic feet (the volume
// factor and the tenth factor together, as the results and the comparison
// carry it), and its label says so: the same house in metric and imperial
// units, by `calc` and in the fuel-use table of its report, in both
// languages. The label said hundreds, a tenth of what the house burns.
TEST_F(CalculationCommandTest, NaturalGasOutsideMetricIsInThousandsOfCubicFeet) {
    const std::string metric = savedReferenceHouse("metric.hdf");
    ::CVUNIT("M", 1, "I", 1);
    RAWCHR.IUNITS.assign("I");
    const std::string imperial = (outputs.path() / "imperial.hdf").string();
    ASSERT_TRUE(testing::saveHouse(imperial));
    const float cubicFeetPerCubicMetre = 35.31467f;
    for (const bool french : {false, true}) {
        SCOPED_TRACE(french ? "French" : "English");
        const std::string name = french ? "Gaz naturel" : "Natural gas";
        const std::string language = french ? "fr" : "en";
        const std::string metricReport = (outputs.path() / "metric.txt").string();
        const std::string imperialReport = (outputs.path() / "imperial.txt").string();
        const testing::HostRun inMetric = run({"language", language, "open", metric, "calc", "report", metricReport});
        const testing::HostRun inImperial =
            run({"language", language, "open", imperial, "calc", "report", imperialReport});
        ASSERT_EQ(inMetric.status, 0) << inMetric.err;
        ASSERT_EQ(inImperial.status, 0) << inImperial.err;

        const Shown m3 = shownFuel(inMetric.out, name, false), thousands = shownFuel(inImperial.out, name, false);
        ASSERT_GT(m3.quantity, 100.0f) << inMetric.out;
        EXPECT_EQ(m3.unit, "m3");
        EXPECT_EQ(thousands.unit, french ? "kpi3" : "Mcf") << inImperial.out;
        EXPECT_NEAR(thousands.quantity, m3.quantity * cubicFeetPerCubicMetre / 1000.0f, 0.01f) << inImperial.out;

        const Shown tableM3 = shownFuel(testing::readWhole(metricReport), name, true);
        const Shown tableThousands = shownFuel(testing::readWhole(imperialReport), name, true);
        EXPECT_EQ(tableM3.unit, "m3");
        EXPECT_NEAR(tableM3.quantity, m3.quantity, 0.06f);
        EXPECT_EQ(tableThousands.unit, thousands.unit);
        EXPECT_NEAR(tableThousands.quantity, thousands.quantity, 0.06f);
    }
}

// One imperial house, one total however it is reached: generated and
// calculated as the interactive program does, calculated again and again,
// saved and calculated by another run, reopened and generated again. The
// conversion table's pairs are not exact inverses, and each calculation (the
// house taken to metric and back) moved the house's values in their last
// digits: this oil-heated house in Kuujjuaq lost 17 cents in 30 runs, and a
// file saved after a calculation gave another total than the calculation.
TEST_F(CalculationCommandTest, AnImperialHouseGivesOneTotalHoweverItIsReached) {
    const std::string plan = outputs
                                 .write("kuujjuaq.txt",
                                        "QemOpt(6) = 2\nQemOpt(36) = 45\nLibrary = \"LVSTD.SLB\"\nQemOpt(2) = 1950\n"
                                        "QemOpt(10) = 3\nQemOpt(12) = 3\n")
                                 .string();
    const std::string house = (outputs.path() / "kuujjuaq.hdf").string();
    const std::vector<std::string> rates{"rates", "QC-EL23", "QC-NG23", "QC-OI23", "QC-PR23", "QC-WD23"};
    std::vector<std::string> made{"--type", "2001", "quick", plan, "build"};
    made.insert(made.end(), rates.begin(), rates.end());
    made.insert(made.end(), {"case", "base", "calc"});
    for (int again = 0; again < 12; ++again) made.emplace_back("calc");
    made.insert(made.end(), {"save", house});
    const auto totals = [](const std::string& out) {
        std::vector<std::string> lines;
        for (std::size_t at = out.find("\nTotal "); at != std::string::npos; at = out.find("\nTotal ", at + 1))
            lines.push_back(out.substr(at + 1, out.find('\n', at + 1) - at - 1));
        return lines;
    };

    const testing::HostRun first = run(made);
    ASSERT_EQ(first.status, 0) << first.err;
    const std::vector<std::string> calculated = totals(first.out);
    ASSERT_EQ(calculated.size(), 13u) << first.out;
    EXPECT_NE(calculated.front().find("MBtu"), std::string::npos) << calculated.front();
    for (const std::string& total : calculated) EXPECT_EQ(total, calculated.front());

    const testing::HostRun reopened = run({"--type", "2001", "open", house, "calc", "case", "base", "calc"});
    ASSERT_EQ(reopened.status, 0) << reopened.err;
    for (const std::string& total : totals(reopened.out)) EXPECT_EQ(total, calculated.front());
    EXPECT_EQ(totals(reopened.out).size(), 2u) << reopened.out;
}

TEST_F(CalculationCommandTest, ANewHouseHasNothingToCalculate) {
    const testing::HostRun calc = run({"new", "calc"});
    EXPECT_EQ(calc.status, 1);
    EXPECT_NE(calc.err.find("no results"), std::string::npos) << calc.err;
}

// A house kept cooler than the year outside (a cottage on a slab kept from
// freezing at 5 C in Vancouver, whose year averages about 10 C) gains more
// through its envelope in the warm months than it loses in the cold ones:
// its ceilings, its main walls and its gross heat loss are below zero over
// the year and it needs no heating. Every value it is made of is one the
// forms take, so that is a result, and calc gives it.
TEST_F(CalculationCommandTest, AHouseKeptCoolerThanTheYearOutsideGainsThroughItsEnvelope) {
    const std::string plan =
        outputs.write("cottage.txt", "QemOpt(36) = 17\nQemOpt(7) = 10\nQemRel(7) = 5\n").string();
    const std::string report = (outputs.path() / "cottage-report.txt").string();
    const testing::HostRun calc = run({"quick", plan, "build", "calc", "report", report});
    ASSERT_EQ(calc.status, 0) << calc.err;
    EXPECT_NE(calc.out.find("station 17 Vancouver Airport"), std::string::npos) << calc.out;
    const std::size_t total = calc.out.find("\nTotal ");
    ASSERT_NE(total, std::string::npos) << calc.out;
    EXPECT_GT(std::strtof(calc.out.c_str() + total + 7, nullptr), 0.0f);
    const std::string text = testing::readWhole(report);
    const auto figure = [&text](const std::string& label, int column) {
        const std::size_t at = text.find("\n" + label);
        if (at == std::string::npos) return 0.0f;
        std::istringstream line(text.substr(at + 1 + label.size(), text.find('\n', at + 1) - at - 1 - label.size()));
        float value = 0.0f;
        for (int k = 0; k < column; ++k) line >> value;
        return value;
    };
    EXPECT_LT(figure("Ceilings ", 4), 0.0f) << text;  // area, net area, RSI, then the heat loss
    EXPECT_LT(figure("Main walls ", 4), 0.0f);
    EXPECT_LT(figure("Gross heat loss ", 1), 0.0f);
    EXPECT_NE(text.find("\nSpace heating load                                  0. MJ"), std::string::npos);
}

}  // namespace
}  // namespace ovt

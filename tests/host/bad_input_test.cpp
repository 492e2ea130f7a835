// Damaged house files and absurd descriptions, run through ovthost as a user
// runs them: none is reported as a success. A house file holding a real
// that is not a number is refused when it is opened; a house whose values
// make the calculation give a result no house can have is calculated
// without results, the value named, and calc exits 1.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

class BadInputTest : public ::testing::Test {
protected:
    BadInputTest() { testing::copyShippedData(home.path()); }

    testing::HostRun run(std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string()});
        return testing::runHost(commands, outputs.path());
    }
    std::string file(const std::string& name, const std::string& text) const {
        return files.write(name, text).string();
    }

    // The default generated house, saved once for the whole suite.
    std::string defaultHouse() {
        const std::string house = (files.path() / "h.hdf").string();
        const testing::HostRun saved = run({"new", "build", "save", house});
        EXPECT_EQ(saved.status, 0) << saved.err;
        return house;
    }

    // The house file with one value replaced, as one-line
    // reproductions do.
    template <typename T>
    std::string patched(const std::string& house, std::size_t at, T value, const char* name = "m.hdf") const {
        std::string bytes = testing::readWhole(house);
        EXPECT_LE(at + sizeof value, bytes.size());
        std::memcpy(bytes.data() + at, &value, sizeof value);
        return files.write(name, bytes).string();
    }

    testing::TemporaryFolder home;
    testing::TemporaryFolder files;
    testing::TemporaryFolder outputs;
};

// Nothing a run prints may read as a NaN or an infinity: the words as a
// number prints them, not letters inside a word (the temporary folders'
// random names, printed with the files read, may hold "inf").
bool printsNoNan(const testing::HostRun& run) {
    static const std::regex notANumber(R"((^|[^A-Za-z0-9])(nan|inf|infinity)([^A-Za-z0-9]|$))", std::regex::icase);
    return !std::regex_search(run.out, notANumber);
}

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

TEST_F(BadInputTest, AHouseFileHoldingARealThatIsNotANumberIsNotOpened) {
    const std::string house = defaultHouse();
    struct Case {
        const char* what;
        std::size_t at;
        float value;
    };
    const Case cases[] = {
        {"the daily base load", 910, kNan},
        {"a window's tilt", 3523, kNan},
        {"a main wall's perimeter", 2072, kNan},
        {"a door's RSI", 1764, kNan},
        {"the main-floor temperature", 878, std::numeric_limits<float>::infinity()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const testing::HostRun calc = run({"open", patched(house, c.at, c.value), "check", "calc"});
        EXPECT_EQ(calc.status, 1);
        EXPECT_NE(calc.err.find("it could not be read as a house file"), std::string::npos) << calc.err;
        EXPECT_EQ(calc.out.find("Total"), std::string::npos) << calc.out;
    }
    const testing::HostRun whole = run({"open", house, "check", "calc"});
    EXPECT_EQ(whole.status, 0) << whole.err;
}

// The three occupant counts are 2-byte words whose sum the house holds in
// one more: a count below zero, or counts whose sum does not fit, are a
// damaged file (the sum wrapped to a negative number of occupants).
TEST_F(BadInputTest, AHouseFileWhoseOccupantCountsCannotBeSummedIsNotOpened) {
    const std::string house = defaultHouse();
    constexpr std::size_t kSecondCount = 786;
    struct Case {
        int16_t count;
        bool opens;
    };
    for (const Case& c : {Case{32767, false}, Case{-1, false}, Case{32765, true}, Case{0, true}}) {
        SCOPED_TRACE(c.count);
        const testing::HostRun open = run({"open", patched(house, kSecondCount, c.count), "check"});
        EXPECT_EQ(open.status, c.opens ? 0 : 1) << open.err;
        EXPECT_EQ(open.err.find("it could not be read as a house file") == std::string::npos, c.opens) << open.err;
    }
}

TEST_F(BadInputTest, ResultsNoHouseCanHaveEndTheRunWithoutResults) {
    const std::string house = defaultHouse();
    // An exterior use whose year passes the largest real: the report and
    // the results table would give it as Infinity.
    const std::string exterior = patched(house, 914, 3.4e38f, "exterior.hdf");
    const std::string answers =
        "iWizard(1) = 55\niWizard(2) = 1\niWizard(3) = 3\niWizard(4) = 1\niWizard(5) = 1\niWizard(6) = 1\n"
        "iWizard(7) = 1\niWizard(8) = 1\niWizard(9) = 1\niWizard(10) = 1\niWizard(11) = 2\niWizard(12) = 1\n"
        "iWizard(13) = 2\niWizard(14) = 2\niWizard(15) = 1\niWizard(16) = 4\niWizard(17) = 2\n"
        "iWizard(22) = 2\niWizard(23) = 1990\niWizard(24) = 1\niWizard(25) = 2\n"
        "rWizard(2) = 8\nrWizard(11) = 2.44\nrWizard(12) = 1.83\n";
    // The results check names a result no house can have; a house whose
    // generated sizes are beyond any house is refused before, by the house
    // check.
    constexpr const char* kResult = "The calculation gave ";
    constexpr const char* kSize = "A size of the house is beyond any house.";
    constexpr const char* kValue = "A value of the house is outside what any house has.";
    struct Case {
        const char* what;
        std::vector<std::string> commands;
        const char* named;
    };
    const std::vector<Case> cases = {
        {"a main-floor temperature of 1e9", {"open", patched(house, 878, 1e9f), "check", "calc"}, kValue},
        {"an exterior use of 3.4e38 kWh a day", {"open", exterior, "calc"}, kResult},
        // Found by the description fuzz target: finite totals over a NaN
        // design heat loss, and storey areas whose rounding to one decimal
        // overflowed.
        {"a storey ratio of 3.4e30", {"quick", file("ratio.txt", "DFLTD01(3,4) = 3.4e30\n"), "build", "calc"},
         kSize},
        {"a storey ratio of 3.0e35", {"quick", file("ratio35.txt", "DFLTD01(3,4) = 3.0e35\n"), "build", "calc"},
         kSize},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const testing::HostRun calc = run(c.commands);
        EXPECT_EQ(calc.status, 1) << calc.out;
        EXPECT_NE(calc.err.find("the calculation produced no results"), std::string::npos) << calc.err;
        EXPECT_NE(calc.err.find(c.named), std::string::npos) << calc.err;
        EXPECT_EQ(calc.out.find("Total"), std::string::npos) << calc.out;
        EXPECT_TRUE(printsNoNan(calc)) << calc.out;
    }
    // The commands that print or write a calculation's figures calculate the
    // house first: they refuse with the calculation's reason, writing nothing.
    const std::string report = (files.path() / "report.txt").string(), row = (files.path() / "row.csv").string();
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"report", report}, {"foundation-loss"}, {"export-row", row}}) {
        SCOPED_TRACE(command.front());
        std::vector<std::string> words{"open", exterior};
        words.insert(words.end(), command.begin(), command.end());
        const testing::HostRun refused = run(words);
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.err.find(kResult), std::string::npos) << refused.err;
        EXPECT_TRUE(refused.err.ends_with("ovthost: there are no results to report: the calculation produced no "
                                          "results (see the core's messages above)\n"))
            << refused.err;
        EXPECT_EQ(refused.out.substr(refused.out.find('\n') + 1), "") << "nothing after Opened";
        EXPECT_FALSE(std::filesystem::exists(report) || std::filesystem::exists(row));
    }
    // Wizard answers of a house 1e30 m wide generate no house: the width is
    // held to the range of the field it fills.
    const testing::HostRun wide = run({"wizard", file("answers.txt", answers + "rWizard(1) = 1e30\n"), "calc"});
    EXPECT_EQ(wide.status, 1);
    EXPECT_NE(wide.err.find("The wizard's answer rWizard(1) = 1E+30 gives Outside width (QemRel(1)) = 1E+30, "
                            "outside its range, 2 to 500; no house is generated."),
              std::string::npos)
        << wide.err;
    EXPECT_EQ(wide.out.find("Total"), std::string::npos) << wide.out;
}

// The rating and the energy-code runs check and calculate their passes as
// calc does: a pass of a house beyond any house ends the run without a
// rating or a verdict.
TEST_F(BadInputTest, RatingAndEnergyCodeRunsOfAHouseBeyondEveryNumberGiveNoVerdict) {
    const std::string example = (std::filesystem::path(OVT_SOURCE_DIR) / "data/examples/code-house.txt").string();
    const std::string codeHouse = testing::readWhole(example);
    const char* line = "DFLTD01(3,4) = 3.4e30\n";  // generated storeys beyond any house
    const testing::HostRun rate = run({"quick", file("plan.txt", line), "build", "rate"});
    EXPECT_EQ(rate.status, 1) << rate.out;
    EXPECT_NE(rate.err.find("the rating did not complete"), std::string::npos) << rate.err;
    EXPECT_EQ(rate.out.find("HERS rating"), std::string::npos) << rate.out;
    EXPECT_TRUE(printsNoNan(rate)) << rate.out;

    const testing::HostRun code =
        run({"quick", file("code.txt", codeHouse + line), "build", "code-mode", "energy-code"});
    EXPECT_EQ(code.status, 1) << code.out;
    EXPECT_NE(code.err.find("the energy-code run did not complete"), std::string::npos) << code.err;
    EXPECT_NE(code.err.find("A size of the house is beyond any house."), std::string::npos) << code.err;
    EXPECT_EQ(code.out.find("complies"), std::string::npos) << code.out;
    EXPECT_TRUE(printsNoNan(code)) << code.out;
}

// A house wider than the Outside Dimensions dialog takes never reaches the
// generator: the description is refused, naming the width and its range,
// whatever run follows.
TEST_F(BadInputTest, ADescriptionOfAHouseWiderThanItsFormTakesIsRefusedBeforeAnyRun) {
    const std::string example = (std::filesystem::path(OVT_SOURCE_DIR) / "data/examples/code-house.txt").string();
    const std::string wide = "QemRel(1) = 1e30\n";
    const std::vector<std::vector<std::string>> runs = {
        {"quick", file("wide.txt", wide), "build", "calc"},
        {"quick", file("plan.txt", wide), "build", "rate"},
        {"quick", file("code.txt", testing::readWhole(example) + wide), "build", "code-mode", "energy-code"},
    };
    for (const std::vector<std::string>& commands : runs) {
        SCOPED_TRACE(commands.back());
        const testing::HostRun refused = run(commands);
        EXPECT_EQ(refused.status, 1) << refused.out;
        EXPECT_NE(refused.err.find("Outside width (QemRel(1)) = 1E+30 is outside its range, 2 to 500"),
                  std::string::npos)
            << refused.err;
        for (const char* result : {"Total", "Rating", "HERS rating", "complies"})
            EXPECT_EQ(refused.out.find(result), std::string::npos) << refused.out;
    }
}

// A zone colder than absolute zero is refused before a calculation that
// would give energies beyond any house: in a quick-entry description by the
// range of the form that enters it, in a house file by the house check.
TEST_F(BadInputTest, ATemperatureBelowAbsoluteZeroIsRefusedByTheHouseCheck) {
    const testing::HostRun calc = run({"quick", file("cold.txt", "QemRel(8) = -1e30\n"), "build", "calc"});
    EXPECT_EQ(calc.status, 1) << calc.out;
    EXPECT_NE(calc.err.find("Basement heating temperature (QemRel(8)) = -1E+30 is outside its range, 15 to 100"),
              std::string::npos)
        << calc.err;
    EXPECT_EQ(calc.out.find("Total"), std::string::npos) << calc.out;
    const std::string house = defaultHouse();
    const testing::HostRun open = run({"open", patched(house, 878, -300.0f), "calc"});
    EXPECT_EQ(open.status, 1) << open.out;
    EXPECT_NE(open.err.find("The main-floor temperature is -3.000E+02"), std::string::npos) << open.err;
}

// A shared basement set far above the main floors (the highest set point
// the form takes) takes at most the whole house's heating load, so the year
// stays a real, positive figure.
TEST_F(BadInputTest, ABasementSetFarAboveTheMainFloorsGivesARealPositiveYear) {
    const testing::HostRun calc = run({"quick", file("basement.txt", "QemRel(8) = 100\n"), "build", "calc"});
    ASSERT_EQ(calc.status, 0) << calc.err;
    EXPECT_TRUE(printsNoNan(calc)) << calc.out;
    const std::size_t total = calc.out.find("Total");
    ASSERT_NE(total, std::string::npos) << calc.out;
    EXPECT_GT(std::stod(calc.out.substr(total + 5)), 0.0) << calc.out;
}

TEST_F(BadInputTest, ADescriptionWhoseHouseIsBeyondEveryNumberGeneratesNone) {
    const testing::HostRun build = run({"quick", file("ratio.txt", "DFLTD01(3,4) = 3.4e38\n"), "build"});
    EXPECT_EQ(build.status, 1);
    EXPECT_NE(build.err.find("The house could not be generated"), std::string::npos) << build.err;
    EXPECT_TRUE(printsNoNan(build)) << build.out;
}

TEST_F(BadInputTest, ADescriptionWithANumberThatIsNotFiniteIsRefusedByLine) {
    for (const char* value : {"nan", "inf", "1e39"}) {
        SCOPED_TRACE(value);
        const std::string text = "QemRel(1) = 12\nQemRel(8) = " + std::string(value) + "\n";
        const testing::HostRun quick = run({"quick", file("plan.txt", text), "build", "calc"});
        EXPECT_EQ(quick.status, 1);
        EXPECT_NE(quick.err.find("line 2: the number " + std::string(value) + " is not a finite 4-byte real"),
                  std::string::npos)
            << quick.err;
        const testing::HostRun wizard = run({"wizard", file("answers.txt", "rWizard(1) = " + std::string(value) + "\n")});
        EXPECT_EQ(wizard.status, 1);
        EXPECT_NE(wizard.err.find("line 1: the number"), std::string::npos) << wizard.err;
    }
}

}  // namespace
}  // namespace ovt

// ovthost code-mode, code-check, house-mode, code-open and code-save on a
// generated house, run as a user runs them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

class EnergyCodeCommands : public ::testing::Test {
protected:
    EnergyCodeCommands() { testing::copyShippedData(home.path()); }

    testing::HostRun run(std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string()});
        return testing::runHost(commands, outputs.path());
    }
    std::string file(const std::string& name) const { return (files.path() / name).string(); }

    testing::TemporaryFolder home;
    testing::TemporaryFolder outputs;
    testing::TemporaryFolder files;
};

// The location `build` printed for the house it generated, as the mode
// switch prints a location: "2 Burnaby SFU".
std::string generatedLocation(const std::string& out) {
    const std::string label = "House generated: station ";
    const std::size_t at = out.find(label);
    if (at == std::string::npos) return "none";
    const std::size_t from = at + label.size();
    return out.substr(from, out.find('\n', from) - from);
}

// The generated house lies in the climate of the code city Kamloops; its
// walls fall short of the code's wall requirement. Back from the code
// cities the house is at its own location again.
TEST_F(EnergyCodeCommands, AHouseGoesToItsCodeCityIsCheckedAndComesBack) {
    const std::string house = file("h.hdf");
    const testing::HostRun built = run({"new", "build", "save", house});
    ASSERT_EQ(built.status, 0);

    const testing::HostRun checked = run({"open", house, "code-mode", "code-check"});
    EXPECT_EQ(checked.status, 1);
    EXPECT_NE(checked.out.find("WTHECOD.DIR: location 3 Kamloops"), std::string::npos) << checked.out;
    EXPECT_NE(checked.out.find("energy-code check: status 213"), std::string::npos) << checked.out;
    EXPECT_NE(checked.out.find("Main wall  2: RSI"), std::string::npos) << checked.out;
    EXPECT_NE(checked.err.find("does not meet the energy code, status 213"), std::string::npos) << checked.err;

    const testing::HostRun back = run({"open", house, "code-mode", "house-mode", "save", file("back.hdf")});
    ASSERT_EQ(back.status, 0) << back.err;
    EXPECT_NE(back.out.find("WTH910.DIR: location " + generatedLocation(built.out) + "\n"), std::string::npos)
        << back.out << built.out;
    EXPECT_EQ(run({"open", file("back.hdf"), "calc"}).status, 0);
}

// The energy-code run stops where the house check or the energy-code check
// refuses the house: at its code city on the wall requirement, on the main
// library as outside the code cities. Either way it prints the core's
// message, writes no report and fails with the operation as its status.
TEST_F(EnergyCodeCommands, TheEnergyCodeRunStopsWhereTheChecksRefuseTheHouse) {
    const std::string house = file("h.hdf");
    ASSERT_EQ(run({"new", "build", "save", house}).status, 0);
    struct Case {
        std::vector<std::string> commands;
        const char* message;
    };
    const Case cases[] = {
        {{"open", house, "code-mode", "energy-code", file("ec.txt"), "house-mode"}, "Main wall  2: RSI"},
        {{"open", house, "energy-code", file("ec.txt")}, "is out of range 1..  0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const testing::HostRun stopped = run(c.commands);
        EXPECT_EQ(stopped.status, 1);
        EXPECT_NE((stopped.out + stopped.err).find(c.message), std::string::npos) << stopped.out << stopped.err;
        EXPECT_NE(stopped.err.find("the energy-code run did not complete, status 4"), std::string::npos)
            << stopped.err;
        EXPECT_FALSE(std::filesystem::exists(file("ec.txt")));
    }
}

// The number printed after `label` on the run's output, as printed; empty
// when the label is missing.
std::string printedNumber(const std::string& out, const std::string& label) {
    const std::size_t at = out.find(label + " ");
    if (at == std::string::npos) return {};
    const std::size_t from = at + label.size() + 1;
    return out.substr(from, out.find(' ', from) - from);
}

// The example house meets the code's requirements at its code city: the
// run calculates both houses, prints their energies and the verdict, and
// its report states the same margin and verdict.
TEST_F(EnergyCodeCommands, TheExampleCodeHouseRunsEndToEnd) {
    const std::string example = (std::filesystem::path(OVT_SOURCE_DIR) / "data/examples/code-house.txt").string();
    const std::string house = file("h.hdf"), report = file("ec.txt");
    const testing::HostRun ran =
        run({"quick", example, "build", "save", house, "open", house, "code-mode", "energy-code", report, "house-mode"});
    ASSERT_EQ(ran.status, 0) << ran.out << ran.err;
    const std::string verdict = "The house complies with the energy code.";
    EXPECT_NE(ran.out.find("\n " + verdict + "\n"), std::string::npos) << ran.out;
    const std::string margin = printedNumber(ran.out, "GenDat(57)");
    ASSERT_FALSE(margin.empty()) << ran.out;
    const float reference = std::stof(printedNumber(ran.out, "EnergyReference"));
    const float design = std::stof(printedNumber(ran.out, "EnergyDesign"));
    EXPECT_GT(reference, 0.0f) << ran.out;
    EXPECT_GT(design, 0.0f) << ran.out;
    EXPECT_NEAR(std::stof(margin), design - reference, 0.11f) << ran.out;
    EXPECT_NE(ran.out.find("WTH910.DIR: location " + generatedLocation(ran.out) + "\n"), std::string::npos)
        << "back at the house's location" << ran.out;

    const std::string text = testing::readWhole(report);
    EXPECT_NE(text.find(" " + margin + " MJ"), std::string::npos) << "the run's margin" << text;
    EXPECT_NE(text.find(verdict), std::string::npos) << text;
    EXPECT_NE(text.find("End of report."), std::string::npos) << text;
}

TEST_F(EnergyCodeCommands, TheEnergyCodeHouseFileSavesAndOpens) {
    const std::string house = file("h.ECD");
    const testing::HostRun saved = run({"new", "build", "code-save", house});
    ASSERT_EQ(saved.status, 0) << saved.err;
    EXPECT_NE(saved.out.find("Saved " + house), std::string::npos);
    const testing::HostRun opened = run({"code-open", house, "calc"});
    ASSERT_EQ(opened.status, 0) << opened.err;
    EXPECT_NE(opened.out.find("Opened " + house), std::string::npos);
    const testing::HostRun missing = run({"code-open", file("none.ECD")});
    EXPECT_EQ(missing.status, 1);
}

}  // namespace
}  // namespace ovt

// ovthost --type: the core started as a host of the plain host's type
// (2000), the interactive program's (2001) or the energy-code
// application's (2002), and what each changes, run as a user runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

class ApplicationTypeTest : public ::testing::Test {
protected:
    ApplicationTypeTest() { testing::copyShippedData(home.path()); }

    testing::HostRun run(const std::string& type, std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string(), "--type", type});
        return testing::runHost(commands, outputs.path());
    }
    std::string file(const std::string& name) const { return (files.path() / name).string(); }

    testing::TemporaryFolder home;
    testing::TemporaryFolder outputs;
    testing::TemporaryFolder files;
};

TEST_F(ApplicationTypeTest, AHouseSavedForTheInteractiveProgramCarriesItsQuickEntryModel) {
    const std::string house = file("h.hdf");
    const testing::HostRun built = run("2001", {"new", "build", "save", house});
    ASSERT_EQ(built.status, 0) << built.err;
    const testing::HostRun opened = run("2001", {"open", house, "case", "base"});
    ASSERT_EQ(opened.status, 0) << opened.err;
    EXPECT_NE(opened.out.find("The base case is working\n"), std::string::npos) << opened.out;

    // The plain host saves no model, so the house opened has none to run on.
    const std::string plain = file("plain.hdf");
    ASSERT_EQ(run("2000", {"new", "build", "save", plain}).status, 0);
    const testing::HostRun without = run("2000", {"open", plain, "savings"});
    EXPECT_EQ(without.status, 1);
    EXPECT_NE(without.err.find("carries no quick-entry model (the plain host saved it without one), and savings "
                               "needs one"),
              std::string::npos)
        << without.err;
}

// A house saved by the plain host carries no quick-entry model: each command
// that works on one refuses it in one sentence naming the file, under either
// type, before the core shows any box; the interactive program's runs that
// make cases of the files they load (the comparison, the results tables and
// the upgrade export) say so of it in one box and end with status 1.
TEST_F(ApplicationTypeTest, EachCommandThatNeedsAModelRefusesAFileWithoutOne) {
    const std::string plain = file("house.hdf");
    ASSERT_EQ(run("2000", {"new", "build", "save", plain}).status, 0);
    const std::string refusal = "the house file " + plain + " carries no quick-entry model (the plain host saved it " +
                                "without one), and ";
    const std::vector<std::vector<std::string>> commands{
        {"geometry"}, {"build"}, {"case", "base"}, {"case", "upgrade"}, {"savings"}, {"savings-reset"}};
    for (const char* type : {"2000", "2001"}) {
        for (const std::vector<std::string>& command : commands) {
            std::vector<std::string> words{"open", plain};
            words.insert(words.end(), command.begin(), command.end());
            const testing::HostRun refused = run(type, words);
            EXPECT_EQ(refused.status, 1) << type << " " << command[0];
            EXPECT_EQ(refused.err, "ovthost: " + refusal + command[0] + " needs one\n") << type;
        }
    }
    const std::string noCases = "[Orvanta-Core ]\nThe house file " + plain +
                                " carries no quick-entry model (the plain core host saved it), so its cases cannot be "
                                "calculated here.\n";
    for (const char* command : {"results", "results-upgrade", "export"}) {
        const testing::HostRun refused = run("2001", {"new", command, plain});
        EXPECT_EQ(refused.status, 1) << command;
        EXPECT_TRUE(refused.err.starts_with(noCases)) << command << ": " << refused.err;
        EXPECT_EQ(refused.err.find("[Orvanta-Core ]", noCases.size()), std::string::npos) << command << refused.err;
    }
    const std::string sample = file("SAMPLE.HDF");
    std::filesystem::copy_file(std::filesystem::path(OVT_PROGRAM_DIR) / "USER/SAMPLE.HDF", sample);
    const testing::HostRun compared =
        run("2001", {"compare", sample, "compare", plain, "comparison", file("compare.txt")});
    EXPECT_EQ(compared.status, 1);
    EXPECT_NE(compared.err.find(noCases), std::string::npos) << compared.err;
    EXPECT_EQ(compared.err.find("upgrade case is missing"), std::string::npos) << compared.err;
    EXPECT_NE(compared.out.find("Comparison of 1 house " + file("compare.txt")), std::string::npos) << compared.out;
    EXPECT_NE(compared.err.find("leaves out 1 of the 2 houses, which could not be compared"), std::string::npos) << compared.err;

    // A new house, or one opened from a file that carries its model, has one.
    EXPECT_EQ(run("2000", {"open", plain, "new", "geometry"}).status, 0);
    EXPECT_EQ(run("2000", {"open", plain, "open", sample, "geometry"}).status, 0);
}

// The total cost of the comparison listing's annual fuel costs.
double comparedCost(const std::string& listing) {
    std::istringstream lines(listing.substr(std::min(listing.size(), listing.find("ANNUAL FUEL COSTS"))));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("Total ")) return std::stod(line.substr(6));
    }
    return -1.0;
}

// As the interactive program, the house generator prices the house with
// the rate blocks picked in the model (QemOpt(103..107)), so the comparison
// of its file, which generates and calculates it, shows costs; as the plain
// host it leaves a house without rates, and its calculation says so for each
// fuel used, in place of a cost of 0.00.
TEST_F(ApplicationTypeTest, TheInteractiveProgramsGeneratorPricesTheHouseWithTheModelsPicks) {
    const std::string picks = files.write("picks.txt", "QemOpt(103) = 5\nQemOpt(104) = 1\n").string();
    const std::string house = file("picked.hdf"), listing = file("picked.txt");
    const testing::HostRun priced =
        run("2001", {"quick", picks, "build", "save", house, "compare", house, "comparison", listing});
    ASSERT_EQ(priced.status, 0) << priced.err;
    EXPECT_GT(comparedCost(testing::readWhole(listing)), 12 * 40.0) << testing::readWhole(listing);

    const testing::HostRun plain = run("2000", {"quick", picks, "build", "calc"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    // The summary line of `row` ("Total       158.52 GJ   no rate").
    const auto line = [&plain](const std::string& row) {
        const std::size_t at = plain.out.find("\n" + row + " ");
        return at == std::string::npos ? std::string() : plain.out.substr(at + 1, plain.out.find('\n', at + 1) - at - 1);
    };
    for (const char* used : {"Electricity", "Total"}) EXPECT_TRUE(line(used).ends_with("   no rate")) << plain.out;
    EXPECT_TRUE(line("Oil").ends_with(" 0.00")) << "no oil used: " << plain.out;
}

// The value of a line of the geometry summary ("slab area   120.0 m2").
double summaryValue(const std::string& out, const std::string& label) {
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(label + "  ")) return std::stod(line.substr(label.size()));
    }
    return -1.0;
}

// The model restored on open is the one saved: a slab on grade, where the
// default quick-entry house has a basement.
TEST_F(ApplicationTypeTest, TheModelSavedIsTheOneRestored) {
    const std::string slab = files.write("slab.txt", "QemOpt(7) = 10   # a slab on grade\n").string();
    const std::string house = file("slab.hdf");
    ASSERT_EQ(run("2001", {"quick", slab, "build", "save", house}).status, 0);
    const testing::HostRun opened = run("2001", {"open", house, "geometry"});
    ASSERT_EQ(opened.status, 0) << opened.err;
    EXPECT_GT(summaryValue(opened.out, "slab area"), 0.0) << opened.out;
    EXPECT_EQ(summaryValue(opened.out, "basement floor area"), 0.0) << opened.out;

    const testing::HostRun fresh = run("2001", {"new", "geometry"});
    ASSERT_EQ(fresh.status, 0) << fresh.err;
    EXPECT_EQ(summaryValue(fresh.out, "slab area"), 0.0) << fresh.out;
    EXPECT_GT(summaryValue(fresh.out, "basement floor area"), 0.0) << fresh.out;
}

// The line of a calculation's summary that begins with `label`.
std::string summaryLine(const std::string& out, const std::string& label) {
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(label, 0) == 0) return line;
    return {};
}

// Run as the interactive program, the host runs as the edition that the
// customisation file CUSTMDES.DAT of the home folder gives, as Lumiva does,
// whatever the folder's configuration file holds: in a rating edition a new
// house is a new-house rating (calculated on the standard inputs), which
// calc and results calculate there; a folder without the file, the general
// edition, refuses the rating's mode with the core's box and calculates the
// house for the general use, as Lumiva's next Alt+C does: the figures of a
// house made there, which the house saved then keeps, built anew too.
TEST_F(ApplicationTypeTest, TheInteractiveProgramRunsAsTheEditionOfTheFoldersCustomisationFile) {
    const testing::HostRun general = run("2001", {"new", "build", "calc"});
    ASSERT_EQ(general.status, 0) << general.err;

    std::string customisation = "Rating edition\r\n";
    for (int line = 2; line <= 12; ++line) customisation += "\r\n";
    home.write("CUSTMDES.DAT", customisation + "10\r\n");
    const std::string house = file("rated.hdf");
    const testing::HostRun rated = run("2001", {"new", "build", "save", house, "calc"});
    ASSERT_EQ(rated.status, 0) << rated.err;
    const std::string total = summaryLine(rated.out, "Total");
    ASSERT_FALSE(total.empty()) << rated.out;
    EXPECT_NE(total, summaryLine(general.out, "Total")) << "the rating's standard inputs";

    std::filesystem::remove(home.path() / "CONFIG.OVT");
    const testing::HostRun reopened = run("2001", {"open", house, "calc", "results", house});
    ASSERT_EQ(reopened.status, 0) << reopened.out << reopened.err;
    EXPECT_EQ(summaryLine(reopened.out, "Total"), total);
    EXPECT_NE(reopened.out.find("Results tables status 1"), std::string::npos) << reopened.out;

    std::filesystem::remove(home.path() / "CUSTMDES.DAT");
    std::filesystem::remove(home.path() / "CONFIG.OVT");
    const std::string box = "The program mode \"New-house rating\" is not available in this edition of the program.\n"
                            "The house was set to the mode \"General\" and was not calculated.";
    const std::string kept = file("general.hdf");
    for (const std::vector<std::string>& commands : std::vector<std::vector<std::string>>{
             {"open", house, "calc", "save", kept}, {"open", house, "build", "calc"}}) {
        const testing::HostRun refused = run("2001", commands);
        EXPECT_EQ(refused.status, 0) << commands[2] << refused.out << refused.err;
        const std::size_t shown = refused.err.find(box);
        EXPECT_NE(shown, std::string::npos) << refused.err;
        EXPECT_EQ(refused.err.find(box, shown + 1), std::string::npos) << "once: " << refused.err;
        EXPECT_EQ(summaryLine(refused.out, "Total"), summaryLine(general.out, "Total")) << commands[2];
    }
    // Saved, the house and its model are for the general use: built anew,
    // it is no rating.
    const testing::HostRun saved = run("2001", {"open", kept, "build", "calc"});
    EXPECT_EQ(saved.status, 0) << saved.err;
    EXPECT_EQ(saved.err.find("is not available"), std::string::npos) << saved.err;
    EXPECT_EQ(summaryLine(saved.out, "Total"), summaryLine(general.out, "Total"));
}

TEST_F(ApplicationTypeTest, TheStartUpReportNamesTheType) {
    struct Case {
        std::string type, shown;
    };
    for (const Case& c : {Case{"2000", "2000, the plain core host"}, Case{"2001", "2001, the interactive program"}}) {
        const testing::HostRun started = run(c.type, {});
        ASSERT_EQ(started.status, 0) << started.err;
        EXPECT_NE(started.out.find("Application type:            " + c.shown + "\n"), std::string::npos)
            << started.out;
    }
    const testing::HostRun plain = testing::runHost({"--home", home.path().string()}, outputs.path());
    EXPECT_NE(plain.out.find("Application type:            2000, the plain core host\n"), std::string::npos)
        << "the default type: " << plain.out;
}

// Only the interactive program uses the configuration file of its home
// folder: a file it cannot use it replaces, where the plain host leaves it.
TEST_F(ApplicationTypeTest, OnlyTheInteractiveProgramTakesOverTheConfigurationFile) {
    const std::string foreign = "settings of another installation";
    for (const char* type : {"2000", "2001"}) {
        home.write("CONFIG.OVT", foreign);
        ASSERT_EQ(run(type, {"new"}).status, 0) << type;
        EXPECT_EQ(testing::readWhole(home / "CONFIG.OVT") == foreign, std::string(type) == "2000") << type;
    }
}

// A small library of the energy-code application: two locations of the
// shipped data file, under names of its own.
constexpr const char* kEnergyCodeDirectory =
    "    2    1     WTH910.DAT\n"
    "British Columbia    \n"
    "    1    1\n"
    "Code city one       Code city two       \n";

TEST_F(ApplicationTypeTest, TheEnergyCodeApplicationUsesItsOwnWeatherLibrary) {
    // The shipped data holds the library of the 34 code cities and the tables.
    const testing::HostRun started = run("2002", {});
    ASSERT_EQ(started.status, 0) << started.err;
    EXPECT_NE(started.out.find("WTHECOD.DIR, 34 locations"), std::string::npos) << started.out;
    EXPECT_NE(started.out.find("Energy-code tables:          loaded"), std::string::npos) << started.out;
    const testing::HostRun shipped = run("2002", {"stations"});
    ASSERT_EQ(shipped.status, 0) << shipped.err;
    EXPECT_NE(shipped.out.find("Kuujjuaq"), std::string::npos) << shipped.out;
    EXPECT_EQ(shipped.out.find("Abbotsford"), std::string::npos) << shipped.out;
    EXPECT_EQ(shipped.err.find("NECH8004.bin"), std::string::npos) << shipped.err;

    std::filesystem::remove(home.path() / "Dat/WTHECOD.DIR");
    const testing::HostRun without = run("2002", {"stations"});
    EXPECT_EQ(without.status, 1);
    EXPECT_NE(without.err.find("without its data: the weather directory WTHECOD.DIR is missing"),
              std::string::npos)
        << without.err;

    home.write("Dat/WTHECOD.DIR", kEnergyCodeDirectory);
    std::filesystem::remove(home.path() / "Dat/NECH8004.bin");
    const testing::HostRun energyCode = run("2002", {"stations"});
    ASSERT_EQ(energyCode.status, 0) << energyCode.err;
    EXPECT_NE(energyCode.out.find("Code city one"), std::string::npos) << energyCode.out;
    EXPECT_NE(energyCode.out.find("Code city two"), std::string::npos) << energyCode.out;
    EXPECT_NE(energyCode.err.find("NECH8004.bin"), std::string::npos)
        << "the energy-code application is told its code tables are missing: " << energyCode.err;

    const testing::HostRun plain = run("2000", {"stations"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(plain.out.find("Code city one"), std::string::npos);
    EXPECT_EQ(plain.err.find("NECH8004.bin"), std::string::npos) << plain.err;
}

TEST_F(ApplicationTypeTest, OnlyTheThreeTypesAreAccepted) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--type"}, {"--type", "1999"}, {"--type", "2003"}, {"--type", "lumiva"},
          {"--home", home.path().string(), "--type", "new"}}) {
        const testing::HostRun refused = testing::runHost(arguments, outputs.path());
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.err, "ovthost: --type needs 2000, 2001 or 2002\n");
    }
}

}  // namespace
}  // namespace ovt

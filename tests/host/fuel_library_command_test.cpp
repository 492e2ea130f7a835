// ovthost's fuel-cost libraries end to end: a text fuel-cost file turned
// into a library and back, a house priced from the library as from the
// text file, and the refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

class FuelLibraryCommandTest : public ::testing::Test {
protected:
    FuelLibraryCommandTest() { testing::copyShippedData(home.path()); }

    testing::HostRun run(std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string(), "language", "en"});
        return testing::runHost(commands, outputs.path());
    }
    std::string output(const char* name) const { return (outputs.path() / name).string(); }
    std::string shipped() const { return (home.path() / "Dat/FUELRATE.CST").string(); }

    // The calculation's lines of calc, from "Electricity" on.
    static std::string costLines(const std::string& out) {
        const auto at = out.find("Annual space heat");
        return at == std::string::npos ? std::string() : out.substr(at);
    }

    testing::TemporaryFolder home;
    testing::TemporaryFolder outputs;
};

TEST_F(FuelLibraryCommandTest, AHouseIsPricedFromALibraryAsFromItsTextFile) {
    for (const char* library : {"rates.FLC", "rates.cst"}) {
        const testing::HostRun converted = run({"fuel-convert", shipped(), output(library)});
        ASSERT_EQ(converted.status, 0) << converted.err;
        EXPECT_NE(converted.out.find("rate blocks"), std::string::npos);

        const testing::HostRun fromText =
            run({"new", "build", "fuel-library", shipped(), "rates", "ON-EL23", "ON-NG23", "0", "0", "0", "calc"});
        ASSERT_EQ(fromText.status, 0) << fromText.err;
        const testing::HostRun fromLibrary =
            run({"new", "build", "fuel-library", output(library), "rates", "ON-EL23", "ON-NG23", "0", "0", "0", "calc"});
        ASSERT_EQ(fromLibrary.status, 0) << fromLibrary.err << fromLibrary.out;
        EXPECT_NE(fromLibrary.out.find("library)"), std::string::npos) << fromLibrary.out;
        EXPECT_NE(fromLibrary.out.find("    ON-EL23  ON electricity"), std::string::npos) << fromLibrary.out;
        ASSERT_FALSE(costLines(fromText.out).empty());
        EXPECT_EQ(costLines(fromLibrary.out), costLines(fromText.out));
    }
}

TEST_F(FuelLibraryCommandTest, ALibraryBecomesATextFileAgain) {
    ASSERT_EQ(run({"fuel-convert", shipped(), output("rates.FLC")}).status, 0);
    const testing::HostRun back = run({"fuel-convert", output("rates.FLC"), output("back.cst")});
    ASSERT_EQ(back.status, 0) << back.err;
    const testing::HostRun listed = run({"fuel-library", output("back.cst")});
    ASSERT_EQ(listed.status, 0) << listed.err;
    EXPECT_NE(listed.out.find("(text)"), std::string::npos) << listed.out;
    EXPECT_NE(listed.out.find("ON-NG23"), std::string::npos);
}

TEST_F(FuelLibraryCommandTest, AFileThatIsNeitherIsRefusedWithTheReason) {
    std::ofstream(output("junk.flc")) << "neither text nor library\n";
    const testing::HostRun junk = run({"fuel-library", output("junk.flc")});
    EXPECT_EQ(junk.status, 1);
    EXPECT_NE(junk.err.find("neither a text fuel-cost file nor a fuel cost library"), std::string::npos) << junk.err;

    std::ofstream(output("junk.txt")) << "neither\n";
    const testing::HostRun other = run({"fuel-library", output("junk.txt")});
    EXPECT_EQ(other.status, 1);
    EXPECT_NE(other.err.find(".CST or .FLC"), std::string::npos) << other.err;

    const testing::HostRun badOut = run({"fuel-convert", shipped(), output("out.txt")});
    EXPECT_EQ(badOut.status, 1);
    EXPECT_FALSE(std::filesystem::exists(output("out.txt")));
}

}  // namespace
}  // namespace ovt

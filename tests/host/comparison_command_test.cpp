// ovthost's comparison end to end: two houses, one priced, compared in the
// listing the interactive program shows; at most four houses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

class ComparisonCommandTest : public ::testing::Test {
protected:
    ComparisonCommandTest() { testing::copyShippedData(home.path()); }

    testing::HostRun run(std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string()});
        return testing::runHost(commands, outputs.path());
    }
    std::string output(const char* name) const { return (outputs.path() / name).string(); }

    testing::TemporaryFolder home;
    testing::TemporaryFolder outputs;
};

TEST_F(ComparisonCommandTest, APricedAndAnUnpricedHouseSideBySide) {
    const testing::HostRun r =
        run({"new", "build", "save", output("plain.hdf"), "rates", "ON-EL23", "ON-NG23", "0", "0", "0", "save",
             output("priced.hdf"), "compare", output("priced.hdf"), "compare", output("plain.hdf"), "comparison",
             output("compare.txt")});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string listing = testing::readWhole(output("compare.txt"));
    EXPECT_NE(listing.find("File # 1 --> priced.hse\r\nFile # 2 --> plain.hse\r\n"), std::string::npos) << listing;
    EXPECT_NE(listing.find("priced    plain"), std::string::npos) << "the column tags";
    EXPECT_NE(listing.find("Electricity                      1397.91      0.00\r\n"), std::string::npos) << listing;
}

// The shipped sample, priced from the data folder's FUELRATE.CST, compared
// with the default application type: each house keeps the rates of its own
// fuel-cost file, the costs calc prints for it.
TEST_F(ComparisonCommandTest, EachHouseIsPricedFromItsOwnCostFile) {
    const std::string sample = (home.path() / "SAMPLE.HDF").string();
    std::filesystem::copy_file(std::filesystem::path(OVT_PROGRAM_DIR) / "USER/SAMPLE.HDF", sample);
    const testing::HostRun calc = run({"--type", "2001", "open", sample, "calc"});
    ASSERT_EQ(calc.status, 0) << calc.err;
    ASSERT_NE(calc.out.find("Total             157.94 GJ        2878.38"), std::string::npos) << calc.out;

    const testing::HostRun r = run({"compare", sample, "compare", sample, "comparison", output("compare.txt")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ((r.out + r.err).find("not used"), std::string::npos) << r.out << r.err;
    const std::string listing = testing::readWhole(output("compare.txt"));
    EXPECT_NE(listing.find("Electricity                       960.76    960.76\r\n"), std::string::npos) << listing;
    EXPECT_NE(listing.find("Total                            2878.38   2878.38\r\n"), std::string::npos) << listing;
}

TEST_F(ComparisonCommandTest, AtMostFourHouses) {
    std::vector<std::string> commands{"new", "build", "save", output("h.hdf")};
    for (int k = 0; k < 5; ++k) commands.insert(commands.end(), {"compare", output("h.hdf")});
    const testing::HostRun r = run(commands);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("at most four houses"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace ovt

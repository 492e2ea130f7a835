// The commands that only report on a house, run as a user runs them, each on
// a house it takes: they leave the house as they found it, so that a calc
// that follows prints the house's own figures, and a save writes the house
// that was opened, its quick-entry model with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

using Words = std::vector<std::string>;

class ReportingCommands : public ::testing::Test {
protected:
    ReportingCommands() { testing::copyShippedData(home.path()); }

    testing::HostRun run(Words commands) {
        commands.insert(commands.begin(), {"--home", home.path().string(), "--type", "2001"});
        return testing::runHost(commands, outputs.path());
    }
    std::string file(const std::string& name) const { return (files.path() / name).string(); }

    testing::TemporaryFolder home;
    testing::TemporaryFolder outputs;
    testing::TemporaryFolder files;
};

// What calc printed last: the annual summary, each fuel and the rating.
std::string figures(const std::string& out) {
    const std::size_t from = out.rfind("Annual space heat");
    return from == std::string::npos ? std::string() : out.substr(from);
}

Words joined(std::initializer_list<Words> parts) {
    Words all;
    for (const Words& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The sample house of the program folder; a crawl-space house and the
// example code house made by quick. The code house is checked and run at
// its code city, between code-mode and house-mode, which themselves take
// the house there and bring it back where it was, as the application the
// host was started as.
TEST_F(ReportingCommands, LeaveTheHouseAsTheyFoundIt) {
    const std::string sample = file("SAMPLE.HDF"), crawl = file("crawl.hdf"), code = file("code.hdf");
    std::filesystem::copy_file(std::filesystem::path(OVT_PROGRAM_DIR) / "USER/SAMPLE.HDF", sample);
    const std::string crawlPlan = files.write("crawl.txt", "Library = \"LVSTD.SLB\"\nQemOpt(36) = 99\n"
                                                           "QemOpt(2) = 1975\nQemOpt(7) = 9\n")
                                      .string();
    ASSERT_EQ(run({"quick", crawlPlan, "build", "save", crawl}).status, 0);
    const std::string codePlan = (std::filesystem::path(OVT_SOURCE_DIR) / "data/examples/code-house.txt").string();
    ASSERT_EQ(run({"quick", codePlan, "build", "save", code}).status, 0);

    struct Case {
        std::string house;
        Words before, reporting, after;
    };
    const Words none, codeMode{"code-mode"}, houseMode{"house-mode"};
    const Case cases[] = {
        {sample, none, {"geometry"}, none},
        {sample, none, {"rate"}, none},
        {sample, none, {"rate", file("rating.txt")}, none},
        {sample, none, {"check"}, none},
        {sample, none, {"foundation-loss"}, none},
        {sample, none, {"foundation", "1"}, none},
        {sample, none, {"export-row", file("row.csv")}, none},
        {sample, none, {"compare", crawl, "comparison", file("compare.txt")}, none},
        {sample, codeMode, none, houseMode},
        {crawl, none, {"geometry"}, none},
        {crawl, none, {"check"}, none},
        {crawl, none, {"foundation-loss"}, none},
        {code, codeMode, none, houseMode},
        {code, codeMode, {"code-check"}, houseMode},
        {code, codeMode, {"energy-code"}, houseMode},
        {code, codeMode, {"energy-code", file("ec.txt")}, houseMode},
    };
    for (const Case& c : cases) {
        const Words reporting = joined({c.before, c.reporting, c.after});
        std::string shown = c.house;
        for (const std::string& word : reporting) shown += ' ' + word;
        SCOPED_TRACE(shown);
        const testing::HostRun found = run({"open", c.house, "calc"});
        ASSERT_EQ(found.status, 0) << found.err;
        const std::string own = figures(found.out);
        ASSERT_FALSE(own.empty()) << found.out;
        // The house saved without the reporting command, as the save after
        // it must write it.
        const std::string expected = file("expected.hdf"), saved = file("saved.hdf");
        ASSERT_EQ(run(joined({{"open", c.house}, c.before, c.after, {"save", expected}})).status, 0);

        const testing::HostRun reported =
            run(joined({{"open", c.house}, reporting, {"save", saved, "calc"}}));
        EXPECT_EQ(reported.status, 0) << reported.out << reported.err;
        EXPECT_EQ(figures(reported.out), own) << reported.out;
        EXPECT_EQ(testing::readWhole(saved), testing::readWhole(expected)) << "the house saved after the command";

        const testing::HostRun reopened = run({"open", saved, "calc", "geometry"});
        EXPECT_EQ(reopened.status, 0) << reopened.out << reopened.err;
        EXPECT_EQ(figures(reopened.out.substr(0, reopened.out.find("footprint area"))), own) << reopened.out;
        EXPECT_NE(reopened.out.find("footprint area"), std::string::npos) << "the quick-entry model in the file";
    }
}

}  // namespace
}  // namespace ovt

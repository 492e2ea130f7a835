// The commands that only report on a house, run as a user runs them, each on
// a house it takes: they leave the house as they found it, so that a calc
// that follows prints the house's own figures, and a save writes the house
// that was opened, its quick-entry model with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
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

// What follows the first line that begins with `marker`.
std::string after(const std::string& out, const std::string& marker) {
    const std::size_t line = out.rfind(marker, 0) == 0 ? 0 : out.find("\n" + marker);
    if (line == std::string::npos) return {};
    const std::size_t end = out.find('\n', line + 1);
    return end == std::string::npos ? std::string() : out.substr(end + 1);
}

// A written file without when it was written: a listing's page headers
// carry the date and time, an export row its entry date.
std::string withoutClock(const std::string& text) {
    static const std::regex clock(R"(\d{2}:\d{2}:\d{2}|[A-Z][a-z]{2} \d{2}/\d{2}|\d{2}/\d{2}/\d{4})");
    return std::regex_replace(text, clock, "(when)");
}

Words joined(std::initializer_list<Words> parts) {
    Words all;
    for (const Words& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The sample house of the program folder; a crawl-space house and the
// example code house made by quick; the first two also saved calculated,
// for the commands that print a calculation's figures. The code house is
// checked and run at its code city, between code-mode and house-mode,
// which themselves take the house there and bring it back where it was, as
// the application the host was started as.
TEST_F(ReportingCommands, LeaveTheHouseAsTheyFoundIt) {
    const std::string sample = file("SAMPLE.HDF"), crawl = file("crawl.hdf"), code = file("code.hdf");
    std::filesystem::copy_file(std::filesystem::path(OVT_PROGRAM_DIR) / "USER/SAMPLE.HDF", sample);
    const std::string crawlPlan = files.write("crawl.txt", "Library = \"LVSTD.SLB\"\nQemOpt(36) = 99\n"
                                                           "QemOpt(2) = 1975\nQemOpt(7) = 9\n")
                                      .string();
    ASSERT_EQ(run({"quick", crawlPlan, "build", "save", crawl}).status, 0);
    const std::string sampleCalculated = file("SAMPLEC.HDF"), crawlCalculated = file("crawlc.hdf");
    ASSERT_EQ(run({"open", sample, "calc", "save", sampleCalculated}).status, 0);
    ASSERT_EQ(run({"open", crawl, "calc", "save", crawlCalculated}).status, 0);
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
        {sampleCalculated, none, {"foundation-loss"}, none},
        {sample, none, {"foundation", "1"}, none},
        {sampleCalculated, none, {"export-row", file("row.csv")}, none},
        {sample, none, {"compare", crawl, "comparison", file("compare.txt")}, none},
        {sample, codeMode, none, houseMode},
        {crawl, none, {"geometry"}, none},
        {crawl, none, {"check"}, none},
        {crawlCalculated, none, {"foundation-loss"}, none},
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

// A house never calculated: a command that prints or writes the figures of
// a calculation refuses as report does, writing nothing; every other one
// prints and writes what it does once the house is calculated (its own
// calculation's figures, or figures no calculation changes), never the
// zeros of results not yet worked out.
TEST_F(ReportingCommands, OnAHouseNeverCalculatedEachRefusesOrShowsWhatCalcLeavesAlone) {
    // The export needs the vermiculite answer.
    const std::string answers = files.write("answers.txt", "QemOpt(161) = 0\n").string();
    const std::string house = file("h.hdf");
    ASSERT_EQ(run({"new", "quick", answers, "build", "save", house}).status, 0);

    struct Case {
        Words command;
        bool refused;
        std::vector<std::string> written;
    };
    const Case cases[] = {
        {{"foundation-loss"}, true, {}},
        {{"export-row", file("row.csv")}, true, {"row.csv"}},
        {{"report", file("r.txt")}, true, {"r.txt"}},
        {{"check"}, false, {}},
        {{"geometry"}, false, {}},
        {{"garage"}, false, {}},
        {{"pv"}, false, {}},
        {{"layers", "1211230140"}, false, {}},
        {{"rsi", "1211230140", "20"}, false, {}},
        {{"window", "224004", "1200", "1500", "45"}, false, {}},
        {{"foundation", "1"}, false, {}},
        {{"rate", file("rating.txt")}, false, {}},
        {{"code-mode", "energy-code", "house-mode"}, false, {}},
        {{"results", house}, false, {"h.Txt", "SCHEMA.INI"}},
        {{"results-upgrade", house}, false, {}},
        {{"export", house}, false, {"h.TSV"}},
        {{"export-batch", house}, false, {"h.Tsv"}},
        {{"compare", house, "comparison", file("compare.txt")}, false, {"compare.txt"}},
        {{"reconcile-report", file("r.txt")}, false, {}},
        {{"graph", file("g.svg")}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command.front());
        const testing::HostRun uncalculated = run(joined({{"open", house}, c.command}));
        std::map<std::string, std::string> wroteUncalculated;
        for (const std::string& name : c.written) {
            if (!std::filesystem::exists(files / name)) continue;
            wroteUncalculated[name] = files.read(name);
            std::filesystem::remove(files / name);
        }
        const testing::HostRun calculated = run(joined({{"open", house, "calc"}, c.command}));
        if (c.refused) {
            EXPECT_EQ(uncalculated.status, 1);
            EXPECT_EQ(uncalculated.err,
                      "ovthost: there are no results to report: calculate the house first (calc)\n");
            EXPECT_EQ(after(uncalculated.out, "Opened"), "");
            EXPECT_TRUE(wroteUncalculated.empty()) << "nothing written";
            EXPECT_EQ(calculated.status, 0) << calculated.err;
        } else {
            EXPECT_EQ(uncalculated.status, calculated.status) << uncalculated.err;
            EXPECT_EQ(after(uncalculated.out, "Opened"), after(calculated.out, "Rating")) << uncalculated.out;
            EXPECT_EQ(uncalculated.err, calculated.err);
            for (const auto& [name, bytes] : wroteUncalculated)
                EXPECT_EQ(withoutClock(bytes), withoutClock(files.read(name))) << name;
        }
        for (const std::string& name : c.written) {
            EXPECT_EQ(std::filesystem::exists(files / name), calculated.status == 0) << name;
            std::filesystem::remove(files / name);
        }
    }
}

}  // namespace
}  // namespace ovt

// The commands that only report on a house, run as a user runs them, each on
// a house it takes: they leave the house as they found it, so that a calc
// that follows prints the house's own figures, and a save writes the house
// that was opened, its quick-entry model with it. Those that print or write
// a calculation's figures calculate the house first, as calc does.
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

    testing::HostRun run(Words commands, testing::Streams streams = testing::Streams::Apart) {
        commands.insert(commands.begin(), {"--home", home.path().string(), "--type", "2001"});
        return testing::runHost(commands, outputs.path(), streams);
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

// The sample house of the program folder (never calculated, as shipped); a
// crawl-space house and the example code house made by quick. The code house is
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
        {sample, none, {"report", file("report.txt")}, none},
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

// The sections of a run's output, each from an "Opened" line to the next.
std::vector<std::string> perHouse(const std::string& out) {
    std::vector<std::string> sections;
    for (std::size_t at = out.rfind("Opened", 0) == 0 ? 0 : out.find("\nOpened"); at != std::string::npos;) {
        const std::size_t next = out.find("\nOpened", at + 1);
        sections.push_back(out.substr(at, next == std::string::npos ? std::string::npos : next + 1 - at));
        at = next;
    }
    return sections;
}

// A house file keeps a calculation's results only in part (a basement's
// floor area, the flow coefficient and exponent, the foundations' exposed
// areas and design loss, fields of the export row are not kept): the
// commands that print or write them calculate the opened house first, and
// give what they give right after calc, for each kind of foundation, in
// either units, priced or not, and for a house saved before its calc.
TEST_F(ReportingCommands, OnAnOpenedFileEachGivesWhatItGivesRightAfterCalc) {
    struct House {
        std::string name, plan;
        Words pricing;
        bool calculated;  // before it was saved
    };
    const Words peiRates{"rates", "PE-EL23", "0", "PE-OI23", "0", "0"};
    const House houses[] = {
        {"basement", "Library = \"LVSTD.SLB\"\nQemOpt(36) = 106\nQemOpt(2) = 1950\n", peiRates, true},
        {"walkout",
         "QemOpt(36) = 99\nQemOpt(7) = 3\nQemOpt(81) = 1\nQemOpt(82) = 2\nQemRel(230) = 12\nQemRel(231) = 9\n"
         "QemRel(232) = 4\nQemRel(233) = 4\nQemRel(234) = 2.6\nQemRel(235) = 1.3\nQemRel(238) = 1.3\n",
         {},
         true},
        {"crawl", "QemOpt(6) = 2\nLibrary = \"LVSTD.SLB\"\nQemOpt(36) = 45\nQemOpt(2) = 1975\nQemOpt(7) = 9\n",
         {"rates", "1", "1", "1", "0", "0"},
         true},
        {"slab", "QemOpt(6) = 2\nQemOpt(36) = 17\nQemOpt(7) = 10\n", {}, true},
        {"uncalculated", "QemOpt(6) = 2\nLibrary = \"LVSTD.SLB\"\nQemOpt(36) = 106\nQemOpt(2) = 1990\n", peiRates,
         false},
    };
    Words made, opened, calculated;
    for (const House& h : houses) {
        const std::string plan = files.write(h.name + ".txt", h.plan).string(), house = file(h.name + ".hdf");
        made = joined({made, {"quick", plan, "build"}, h.pricing, h.calculated ? Words{"calc"} : Words{},
                       {"save", house}});
        const Words commands{"report", file(h.name + "-report.txt"), "foundation-loss", "export-row",
                             file(h.name + ".csv")};
        opened = joined({opened, {"open", house}, commands});
        calculated = joined({calculated, {"open", house, "calc"}, commands});
    }
    const testing::HostRun built = run(made);
    ASSERT_EQ(built.status, 0) << built.err;

    // The report and export row of each house, taken away for the next run.
    const auto written = [&] {
        std::map<std::string, std::string> contents;
        for (const House& h : houses) {
            for (const std::string& name : {h.name + "-report.txt", h.name + ".csv"}) {
                contents[name] = withoutClock(files.read(name));
                std::filesystem::remove(files / name);
            }
        }
        return contents;
    };
    const testing::HostRun fromFile = run(opened, testing::Streams::Together);
    ASSERT_EQ(fromFile.status, 0) << fromFile.out;
    const std::map<std::string, std::string> writtenFromFile = written();
    const testing::HostRun afterCalc = run(calculated, testing::Streams::Together);
    ASSERT_EQ(afterCalc.status, 0) << afterCalc.out;
    for (const auto& [name, bytes] : written()) EXPECT_EQ(writtenFromFile.at(name), bytes) << name;

    const std::vector<std::string> shownFromFile = perHouse(fromFile.out), shownAfterCalc = perHouse(afterCalc.out);
    ASSERT_EQ(shownFromFile.size(), std::size(houses)) << fromFile.out;
    ASSERT_EQ(shownAfterCalc.size(), std::size(houses)) << afterCalc.out;
    for (std::size_t k = 0; k < std::size(houses); ++k) {
        SCOPED_TRACE(houses[k].name);
        EXPECT_EQ(after(shownFromFile[k], "Opened"), after(shownAfterCalc[k], "Rating"));
    }
    EXPECT_NE(shownFromFile[0].find("exposed areas: above grade 35.040 m2  below grade 87.600 m2"), std::string::npos)
        << shownFromFile[0];
}

// A house never calculated: each command prints and writes what it does
// once the house is calculated (its own calculation's figures, or figures
// no calculation changes), never the zeros of results not yet worked out.
TEST_F(ReportingCommands, OnAHouseNeverCalculatedEachShowsWhatItShowsAfterCalc) {
    // The export needs the vermiculite answer.
    const std::string answers = files.write("answers.txt", "QemOpt(161) = 0\n").string();
    const std::string house = file("h.hdf");
    ASSERT_EQ(run({"new", "quick", answers, "build", "save", house}).status, 0);

    struct Case {
        Words command;
        std::vector<std::string> written;
    };
    const Case cases[] = {
        {{"foundation-loss"}, {}},
        {{"export-row", file("row.csv")}, {"row.csv"}},
        {{"report", file("r.txt")}, {"r.txt"}},
        {{"check"}, {}},
        {{"geometry"}, {}},
        {{"garage"}, {}},
        {{"pv"}, {}},
        {{"layers", "1211230140"}, {}},
        {{"rsi", "1211230140", "20"}, {}},
        {{"window", "224004", "1200", "1500", "45"}, {}},
        {{"foundation", "1"}, {}},
        {{"rate", file("rating.txt")}, {}},
        {{"code-mode", "energy-code", "house-mode"}, {}},
        {{"results", house}, {"h.Txt", "SCHEMA.INI"}},
        {{"results-upgrade", house}, {}},
        {{"export", house}, {"h.TSV"}},
        {{"export-batch", house}, {"h.Tsv"}},
        {{"compare", house, "comparison", file("compare.txt")}, {"compare.txt"}},
        {{"reconcile-report", file("r.txt")}, {}},
        {{"graph", file("g.svg")}, {}},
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
        EXPECT_EQ(uncalculated.status, calculated.status) << uncalculated.err;
        EXPECT_EQ(after(uncalculated.out, "Opened"), after(calculated.out, "Rating")) << uncalculated.out;
        EXPECT_EQ(uncalculated.err, calculated.err);
        for (const auto& [name, bytes] : wroteUncalculated)
            EXPECT_EQ(withoutClock(bytes), withoutClock(files.read(name))) << name;
        for (const std::string& name : c.written) {
            EXPECT_EQ(std::filesystem::exists(files / name), calculated.status == 0) << name;
            std::filesystem::remove(files / name);
        }
    }
}

}  // namespace
}  // namespace ovt

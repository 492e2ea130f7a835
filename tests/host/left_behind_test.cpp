// What a command of the host leaves behind never changes another's work:
// a command that only reports on a house, on an imperial, a US or a metric
// one, leaves the house's calculation as it was, and the next house opened
// in the run, of other units, is calculated as it is alone; the
// selected-variable export writes its own list's row whatever export ran
// before it; and a new house given no place is built where a fresh run
// builds it, whatever a comparison, the language switch or a run stopped in
// code mode did before.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "core/include/ovtcore.h"
#include "core/services/startup/core_state_fixture.h"
#include "host/run_host.h"
#include "host/shipped_data.h"
#include "host/upgrade_case.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

Words joined(std::initializer_list<Words> parts) {
    Words all;
    for (const Words& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Each calculation's summary a run printed, in order: from its annual
// energies to its rating.
std::vector<std::string> calculations(const std::string& out) {
    static const std::regex summary(R"(Annual space heat[^]*?\nRating [^\n]*)");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), summary); it != std::sregex_iterator(); ++it) {
        found.push_back(it->str());
    }
    return found;
}

class LeftBehind : public testing::CoreStateTest {
protected:
    LeftBehind() { testing::copyShippedData(home.path()); }

    testing::HostRun run(const Words& commands) const {
        return testing::runHost(joined({{"--home", home.path().string(), "--type", "2001"}, commands}),
                                outputs.path(), testing::Streams::Together);
    }
    std::string file(const std::string& name) const { return (files / name).string(); }

    testing::TemporaryFolder outputs, files;
};

// The example code house (two storeys over a basement at Burnaby SFU, which
// meets the energy code at its code city) described in metric, imperial and
// US units, priced, with the gas bills of the example meters and an array
// of photovoltaic modules, so that every command that reports on a house
// runs on each; the metric one is also given an upgrade case, for
// results-upgrade. (garage is left out: a house file does not carry the
// garage record, so no opened house has one.) Each command runs on each
// house, then calc; and again, then another house of other units opened and
// calculated. The comparison compares the three, whichever house is open,
// and its listing in imperial units, as the report in US units.
TEST_F(LeftBehind, AReportingCommandLeavesEachHouseAndTheNextAsTheyAreAlone) {
    const std::string code = testing::readWhole(fs::path(OVT_SOURCE_DIR) / "data/examples/code-house.txt");
    const std::string gasBills = (fs::path(OVT_SOURCE_DIR) / "data/examples/gas.txt").string();
    const std::string weather = file("BURNABY2019.WTH");
    const std::string metric = file("metric.hdf"), imperial = file("imperial.hdf"), us = file("us.hdf");
    Words made;
    const std::pair<std::string, int> houses[] = {{metric, 1}, {imperial, 2}, {us, 3}};
    for (const auto& [house, units] : houses) {
        const std::string plan =
            files.write(fs::path(house).stem().string() + ".txt",
                        code + "QemOpt(6) = " + std::to_string(units) + "\nQemOpt(161) = 0\n")
                .string();
        made = joined({made,
                       {"quick", plan, "build", "rates", "BC-EL23", "BC-NG23", "0", "0", "0", "station-save",
                        "Burnaby 2019", weather, "meters", gasBills, "save", house}});
    }
    const testing::HostRun built = run(made);
    ASSERT_EQ(built.status, 0) << built.out;

    ASSERT_TRUE(startCore(kInteractiveProgram));
    for (const std::string& house : {metric, imperial, us}) {
        int32_t status = 0;
        FILNAM.HFILE1.assign(house);
        HSEHND(HSEHND_LOAD, status);
        ASSERT_EQ(status, 1) << house;
        const bool metres = RAWCHR.IUNITS(1) == 'M';
        RETSCR.PV_Type() = 2;
        RETSCR.PV_Slope() = 35.0f;
        RETSCR.PV_Azimuth() = 45.0f;
        RETSCR.PV_Area() = metres ? 24.0f : 24.0f * 10.76391f;
        RETSCR.PV_Loss1() = 3.0f;
        RETSCR.PV_Loss2() = 2.0f;
        RETSCR.PV_Eff1() = 95.0f;
        RETSCR.PV_Eff2() = 100.0f;
        HSEHND(HSEHND_SAVE, status);
        ASSERT_EQ(status, 1) << house;
    }
    const std::string upgraded = file("upgraded.hdf");
    testing::saveWithUpgradeCase(metric, upgraded, 97.0f);

    const std::vector<Words> reporting = {
        {"geometry"},
        {"check"},
        {"foundation-loss"},
        {"foundation", "1"},
        {"layers", "1211100000"},
        {"rsi", "1211100000", "10"},
        {"window", "224004", "1200", "1500", "90"},
        {"pv"},
        {"rate"},
        {"rate", file("rating.txt")},
        {"code-mode", "code-check", "house-mode"},
        {"code-mode", "energy-code", file("ec.txt"), "house-mode"},
        {"report", file("report.txt")},
        {"units", "U", "report", file("report.txt"), "units", "house"},
        {"comparison", file("compared.txt")},
        {"units", "I", "comparison", file("compared.txt"), "units", "house"},
        {"results", "NEXT"},
        {"results-upgrade", upgraded},
        {"export", "NEXT"},
        {"export-row", file("row.csv")},
        {"export-batch", "NEXT"},
        {"reconcile", weather, "1", "reconcile-report", file("reconciled.txt"), "graph", file("bills.svg")},
    };
    const std::vector<std::pair<std::string, std::string>> pairs = {{metric, imperial}, {imperial, us}, {us, metric}};
    Words commands{"compare", metric, "compare", imperial, "compare", us};
    for (const auto& [house, next] : pairs) {
        commands = joined({commands, {"open", house, "calc", "open", next, "calc"}});
        for (Words words : reporting) {
            for (std::string& word : words) {
                if (word == "NEXT") word = next;
            }
            commands = joined({commands, {"open", house}, words, {"calc", "open", house}, words, {"open", next, "calc"}});
        }
    }
    const testing::HostRun reported = run(commands);
    ASSERT_EQ(reported.status, 0) << reported.out;

    const std::vector<std::string> printed = calculations(reported.out);
    ASSERT_EQ(printed.size(), pairs.size() * 2 * (1 + reporting.size())) << reported.out;
    std::size_t at = 0;
    for (const auto& [house, next] : pairs) {
        const std::string& alone = printed[at];
        const std::string& nextAlone = printed[at + 1];
        at += 2;
        for (const Words& words : reporting) {
            std::string shown = fs::path(house).filename().string();
            for (const std::string& word : words) shown += ' ' + word;
            SCOPED_TRACE(shown);
            EXPECT_EQ(printed[at], alone) << "the house after the command";
            EXPECT_EQ(printed[at + 1], nextAlone) << "the next house, " << fs::path(next).filename().string();
            at += 2;
        }
    }
}

// The selected-variable export after the upgrade database export and the
// batch export, whose lists hold other variables, writes the row it wrote
// before them.
TEST_F(LeftBehind, TheExportRowIsItsOwnListsWhateverExportRanBefore) {
    const std::string plan =
        files.write("house.txt", "Library = \"LVSTD.SLB\"\nQemOpt(36) = 96\nQemOpt(2) = 1970\nQemOpt(161) = 0\n")
            .string();
    const std::string house = file("house.hdf"), first = file("first.csv"), last = file("last.csv");
    const testing::HostRun exported =
        run({"quick", plan, "build", "rates", "NB-EL23", "NB-NG23", "NB-OI23", "0", "0", "save", house, "export-row",
             first, "export", house, "export-batch", house, "export-row", last});
    ASSERT_EQ(exported.status, 0) << exported.out;
    EXPECT_FALSE(testing::readWhole(first).empty());
    EXPECT_EQ(testing::readWhole(last), testing::readWhole(first));
}

// A new house given no place after a run that built one at Moncton and
// switched the language there and back, after one that built it and stopped
// in code mode (the house does not meet the code), and after a comparison
// of it in the same run: each is built where a fresh run builds it, and the
// first two runs leave the configuration file as they found it.
TEST_F(LeftBehind, ANewHouseIsBuiltWhereAFreshRunBuildsIt) {
    const Words newHouse{"new", "build", "calc"};
    const testing::HostRun fresh = run(newHouse);
    ASSERT_EQ(fresh.status, 0) << fresh.out;
    const std::size_t generated = fresh.out.find("House generated: station");
    ASSERT_NE(generated, std::string::npos) << fresh.out;
    const std::string built = fresh.out.substr(generated);
    const fs::path configuration = home / "CONFIG.OVT";
    const std::string found = testing::readWhole(configuration);
    ASSERT_FALSE(found.empty());

    const std::string plan =
        files.write("moncton.txt", "Library = \"LVSTD.SLB\"\nQemOpt(36) = 96\nQemOpt(2) = 1970\n").string();
    const std::string moncton = file("moncton.hdf");
    struct Case {
        const char* what;
        Words before;
        int status;
    };
    const Case cases[] = {
        {"language", {"quick", plan, "build", "save", moncton, "language", "fr", "language", "en"}, 0},
        {"stopped in code mode", {"open", moncton, "build", "code-mode", "code-check"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const testing::HostRun before = run(c.before);
        EXPECT_EQ(before.status, c.status) << before.out;
        EXPECT_TRUE(testing::readWhole(configuration) == found) << "the configuration file as the run found it";
        const testing::HostRun after = run(newHouse);
        EXPECT_EQ(after.status, 0) << after.out;
        const std::size_t at = after.out.find("House generated: station");
        EXPECT_EQ(at == std::string::npos ? after.out : after.out.substr(at), built);
    }
    const testing::HostRun compared =
        run(joined({{"open", moncton, "compare", moncton, "comparison", file("compared.txt")}, newHouse}));
    EXPECT_EQ(compared.status, 0) << compared.out;
    const std::size_t last = compared.out.rfind("House generated: station");
    ASSERT_NE(last, std::string::npos) << compared.out;
    EXPECT_EQ(compared.out.substr(last), built);
}

}  // namespace
}  // namespace ovt

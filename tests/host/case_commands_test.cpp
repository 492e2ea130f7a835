// ovthost's case commands on a new house, run as a user runs the host.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/include/ovtcore.h"
#include "core/services/startup/core_state_fixture.h"
#include "host/run_host.h"
#include "host/savings_table.h"
#include "host/shipped_data.h"
#include "host/upgrade_case.h"

namespace ovt {
namespace {

using testing::savingsRow;
using testing::savingsTable;

// A Moncton 1970 two-storey house of the standard library, 10 x 9 m over a
// full basement, heated by a gas furnace, its water by a gas tank, with an
// exhaust fan and a fireplace.
constexpr const char* kMoncton1970 =
    "Library = \"LVSTD.SLB\"\nQemOpt(36) = 96\nQemOpt(2) = 1970\nQemOpt(3) = 3\nQemRel(1) = 10\nQemRel(2) = 9\n"
    "QemOpt(7) = 1\nQemOpt(10) = 2\nQemOpt(11) = 3\nQemOpt(12) = 2\nQemOpt(13) = 3\nQemOpt(14) = 4\n"
    "QemRel(103) = 30\nQemOpt(56) = 1\nQemRel(80) = 200\nQemOpt(161) = 0\n";

class CaseCommandsTest : public testing::CoreStateTest {
protected:
    CaseCommandsTest() { testing::copyShippedData(home.path()); }

    testing::HostRun run(std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string()});
        return testing::runHost(commands, outputs.path());
    }

    // The quick-entry house `description`, priced with the electricity and
    // gas rates (no others), built and saved by the host into `file`.
    void saveQuickHouse(const std::string& description, const char* electricity, const char* gas,
                        const std::filesystem::path& file) {
        const std::filesystem::path text = outputs.path() / (file.stem().string() + ".txt");
        std::ofstream(text) << description;
        const testing::HostRun made = run({"--type", "2001", "quick", text.string(), "build", "rates", electricity,
                                           gas, "0", "0", "0", "save", file.string()});
        ASSERT_EQ(made.status, 0) << made.err;
    }

    testing::TemporaryFolder outputs;
};

TEST_F(CaseCommandsTest, SavingsResetClearsTheTable) {
    const testing::HostRun result = run({"new", "savings-reset"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("The upgrade case is the base case; the savings table is clear\n"), std::string::npos)
        << result.out;
}

// The default house with upgrade cases made in the test's process: a more
// efficient furnace with its measure never chosen (Energy Upgrade's OK
// leaves it so) and chosen (as Setup's OK leaves it); and an upgrade case
// that differs from the base case in no measure, only in a value none
// compares (the house's volume entered).
TEST_F(CaseCommandsTest, SavingsMarkTheMeasuresInWhichTheCasesDifferAsSetupDoes) {
    const std::filesystem::path base = outputs.path() / "base.hdf", unchosen = outputs.path() / "unchosen.hdf",
                                chosen = outputs.path() / "chosen.hdf", same = outputs.path() / "same.hdf",
                                kept = outputs.path() / "kept.hdf";
    ASSERT_EQ(run({"--type", "2001", "new", "build", "save", base.string()}).status, 0);
    ASSERT_TRUE(startCore(kInteractiveProgram));
    constexpr float kUpgradedFurnace = 97.0f;
    testing::saveWithUpgradeCase(base, unchosen, kUpgradedFurnace, false);
    testing::saveWithUpgradeCase(base, chosen, kUpgradedFurnace);
    {
        int32_t status = 0;
        FILNAM.HFILE1.assign(base.string());
        HSEHND(HSEHND_LOAD, status);
        QEM001.QemOpt(66) = 1;
        MEMTRAN(MEMTRAN_SAVBASE, status);
        QEM001.QemRel(241) += 1.0f;
        MEMTRAN(MEMTRAN_SAVUPG, status);
        MEMTRAN(MEMTRAN_GETBASE, status);
        FILNAM.HFILE1.assign(same.string());
        HSEHND(HSEHND_SAVE, status);
        ASSERT_EQ(status, 1);
    }

    const testing::HostRun setUp = run({"--type", "2001", "open", chosen.string(), "savings"});
    ASSERT_EQ(setUp.status, 0) << setUp.err;
    EXPECT_EQ(setUp.out.find("Measures in which"), std::string::npos) << "measures chosen are taken as they are";
    const std::string table = savingsTable(setUp.out);
    std::istringstream combined(table.substr(std::min(table.size(), table.find("all measures") + 12)));
    double energy = 0, cost = 0, saved = 0;
    combined >> energy >> cost >> saved;
    EXPECT_GT(saved, 1000.0) << "MJ the more efficient furnace saves: " << setUp.out;

    const testing::HostRun marked =
        run({"--type", "2001", "open", unchosen.string(), "savings", "save", kept.string(), "open", kept.string(),
             "savings"});
    ASSERT_EQ(marked.status, 0) << marked.err;
    const std::string line = "Measures in which the cases differ: heating system\n";
    const std::size_t named = marked.out.find(line);
    ASSERT_NE(named, std::string::npos) << marked.out;
    EXPECT_EQ(marked.out.find(line, named + 1), std::string::npos) << "kept with the house, as Setup's OK keeps them";
    const std::string again = marked.out.substr(marked.out.find("Opened", named));
    EXPECT_EQ(savingsTable(marked.out.substr(0, marked.out.find("Saved"))), table);
    EXPECT_EQ(savingsTable(again), table);

    for (const std::filesystem::path& house : {base, same}) {
        SCOPED_TRACE(house.filename().string());
        const testing::HostRun refused = run({"--type", "2001", "open", house.string(), "savings"});
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.err, house == base
                                   ? "ovthost: the house has no upgrade case: there are no savings to calculate\n"
                                   : "ovthost: the upgrade case differs from the base case in no measure: there are "
                                     "no savings to calculate\n");
        EXPECT_EQ(savingsTable(refused.out), "");
    }
}

// The total costs of the calculations a run printed, in their order.
std::vector<std::string> totalCosts(const std::string& out) {
    std::vector<std::string> costs;
    for (std::size_t at = out.find("\nTotal "); at != std::string::npos; at = out.find("\nTotal ", at + 1)) {
        const std::string line = out.substr(at, out.find('\n', at + 1) - at);
        costs.push_back(line.substr(line.rfind(' ') + 1));
    }
    return costs;
}

// The total cost of the last calculation a run printed.
std::string lastTotalCost(const std::string& out) {
    const std::vector<std::string> costs = totalCosts(out);
    return costs.empty() ? std::string() : costs.back();
}

// The working case's flat ceiling at RSI 9.0, typed, as Building Envelope
// takes it.
void flatCeilingAtRsi9() {
    QEM001.QemOpt(16) = 2;  // the value typed
    QEM001.QemRel(104) = 9.0f;
    int32_t status = 16;
    QEMFUN(16, status);
    ASSERT_EQ(status, 0);
}

// A Lethbridge 1975 bungalow tested at 6.5 ACH, its upgrade case sealed to
// 3.0 ACH (the leakage area Blower Door Input works out, 633.2 cm2), each
// measure alone calculated: the air sealing alone saves what the upgrade
// case saves, to the cent, taken as operated as the upgrade case is; with
// the flat ceiling at RSI 9.0 as well, the two measures alone save a
// little more than both together, each saving less once the other is made.
TEST_F(CaseCommandsTest, TheAirSealingAloneSavesWhatTheUpgradeCaseSaves) {
    const std::filesystem::path h1 = outputs.path() / "H1.HDF", sealed = outputs.path() / "SEALED.HDF",
                                both = outputs.path() / "BOTH.HDF";
    saveQuickHouse("Library = \"LVSTD.SLB\"\nQemOpt(36) = 27\nQemOpt(2) = 1975\nQemOpt(3) = 1\nQemRel(1) = 12\n"
                   "QemRel(2) = 9\nQemOpt(10) = 2\nQemOpt(11) = 1\nQemRel(11) = 78\nQemOpt(23) = 1\nQemOpt(28) = 1\n"
                   "QemOpt(65) = 2\nQemRel(5) = 6.5\nQemRel(6) = 1372\nQemOpt(161) = 0\n",
                   "AB-EL23", "AB-NG23", h1);
    ASSERT_TRUE(startCore(kInteractiveProgram));
    const auto seal = [] {
        QEM001.QemRel(5) = 3.0f;
        QEM001.QemRel(6) = 633.2f;
        QEM001.ECMflags(32) = 1;  // each measure alone
    };
    testing::saveWithUpgrade(h1, sealed, seal);
    testing::saveWithUpgrade(h1, both, [&seal] {
        seal();
        flatCeilingAtRsi9();
    });

    const testing::HostRun alone =
        run({"--type", "2001", "open", sealed.string(), "savings", "case", "upgrade", "calc"});
    ASSERT_EQ(alone.status, 0) << alone.err;
    const std::string table = savingsTable(alone.out);
    const std::vector<std::string> sealing = savingsRow(table, "air tightness"), all = savingsRow(table, "all measures");
    ASSERT_FALSE(sealing.empty()) << table;
    EXPECT_EQ(sealing, all) << table;
    EXPECT_EQ(lastTotalCost(alone.out), all[1]) << "the upgrade case calculated: " << alone.out;

    const testing::HostRun withCeiling = run({"--type", "2001", "open", both.string(), "savings"});
    ASSERT_EQ(withCeiling.status, 0) << withCeiling.err;
    const std::string twoMeasures = savingsTable(withCeiling.out);
    const std::vector<std::string> ceiling = savingsRow(twoMeasures, "flat ceiling"),
                                   air = savingsRow(twoMeasures, "air tightness"),
                                   together = savingsRow(twoMeasures, "all measures");
    ASSERT_FALSE(ceiling.empty() || air.empty() || together.empty()) << twoMeasures;
    EXPECT_EQ(air, sealing) << twoMeasures;
    for (const std::size_t saved : {2u, 3u}) {
        const double sum = std::stod(ceiling[saved]) + std::stod(air[saved]), combined = std::stod(together[saved]);
        EXPECT_GE(sum, combined) << twoMeasures;
        EXPECT_LE(sum, combined * 1.02) << twoMeasures;
    }
}

// A Saskatoon 1965 two-storey house tested at 6.5 ACH, its upgrade case a
// flat ceiling at RSI 9.0 and 2.5 ACH, each measure costed and calculated
// alone: the savings table is the one against the base case whichever case
// the commands before left working, and the case that was working is
// working after it; measures the run chose stay chosen.
TEST_F(CaseCommandsTest, SavingsAreAgainstTheBaseCaseWhateverCaseIsWorking) {
    const std::filesystem::path base = outputs.path() / "SK65.HDF", chosen = outputs.path() / "CHOSEN.HDF",
                                unchosen = outputs.path() / "UNCHOSEN.HDF", kept = outputs.path() / "KEPT.HDF";
    saveQuickHouse("Library = \"LVSTD.SLB\"\nQemOpt(36) = 35\nQemOpt(2) = 1965\nQemOpt(3) = 3\nQemRel(1) = 11\n"
                   "QemRel(2) = 8.5\nQemOpt(10) = 2\nQemOpt(11) = 1\nQemOpt(12) = 2\nQemOpt(13) = 2\nQemOpt(23) = 1\n"
                   "QemRel(5) = 6.5\nQemRel(6) = 1577\nQemOpt(28) = 1\nQemOpt(65) = 2\nQemOpt(161) = 0\n",
                   "SK-EL23", "SK-NG23", base);
    ASSERT_TRUE(startCore(kInteractiveProgram));
    const auto upgrade = [] {
        flatCeilingAtRsi9();
        QEM001.QemRel(5) = 2.5f;
        float area = 0.0f;
        FIX_AS_OP(area);
        QEM001.QemRel(6) = area;
        QEM001.ECMflags(32) = 1;  // each measure alone
        QEM001.ECMopt2(2) = 1500.0f;
        QEM001.ECMopt2(11) = 2000.0f;
    };
    testing::saveWithUpgrade(base, chosen, upgrade);
    testing::saveWithUpgrade(base, unchosen, upgrade, false);

    const auto open = [](const std::filesystem::path& file, std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--type", "2001", "open", file.string()});
        return commands;
    };
    const testing::HostRun alone = run(open(chosen, {"savings"}));
    ASSERT_EQ(alone.status, 0) << alone.err;
    const std::string table = savingsTable(alone.out);
    const std::vector<std::string> all = savingsRow(table, "all measures");
    ASSERT_FALSE(savingsRow(table, "air tightness").empty() || all.empty()) << table;
    EXPECT_GT(std::stod(all[3]), 100.0) << "dollars the two measures save: " << table;
    for (const std::vector<std::string>& before :
         {std::vector<std::string>{"case", "base"}, std::vector<std::string>{"case", "upgrade"},
          std::vector<std::string>{"case", "upgrade", "calc"}}) {
        std::vector<std::string> commands = before;
        commands.push_back("savings");
        const testing::HostRun after = run(open(chosen, commands));
        EXPECT_EQ(after.status, 0) << after.err;
        EXPECT_EQ(savingsTable(after.out), table) << before.back();
    }

    // The case calculated after the run is the upgrade case, all measures.
    const testing::HostRun working = run(open(chosen, {"case", "upgrade", "savings", "calc"}));
    ASSERT_EQ(working.status, 0) << working.err;
    EXPECT_EQ(lastTotalCost(working.out), all[1]) << working.out;

    const testing::HostRun marked = run(open(unchosen, {"case", "upgrade", "savings", "save", kept.string(), "open",
                                                        kept.string(), "case", "base", "savings"}));
    ASSERT_EQ(marked.status, 0) << marked.err;
    const std::size_t named = marked.out.find("Measures in which the cases differ: flat ceiling, air tightness\n");
    ASSERT_NE(named, std::string::npos) << marked.out;
    EXPECT_EQ(marked.out.find("Measures in which", named + 1), std::string::npos) << "kept with the house";
}

// The Moncton 1970 two-storey house of the standard library, its upgrade
// case its basement no longer heated. A `save` after `case upgrade`, also
// after `savings`, `rates` or `calc` with the upgrade case working, writes
// the base case as the house with its upgrade case, as Lumiva saves it: the
// file reopened has both cases and the saving as before; so does a
// `code-save`, and so does `savings-reset`, which makes the base case
// working. Before, each such file's house was the upgrade case, which then
// saved nothing.
TEST_F(CaseCommandsTest, ASaveAfterCaseUpgradeWritesTheBaseCaseAsTheHouse) {
    const std::filesystem::path built = outputs.path() / "M.HDF", upgraded = outputs.path() / "MU.HDF";
    saveQuickHouse(kMoncton1970, "NB-EL23", "NB-NG23", built);
    ASSERT_TRUE(startCore(kInteractiveProgram));
    testing::saveWithUpgrade(built, upgraded, [] { QEM001.QemOpt(29) = 2; });
    const auto bothCases = [](const std::filesystem::path& file) {
        return std::vector<std::string>{"--type", "2001", "open",     file.string(), "calc",
                                        "case",   "upgrade", "calc", "savings"};
    };
    const testing::HostRun before = run(bothCases(upgraded));
    ASSERT_EQ(before.status, 0) << before.err;
    const std::vector<std::string> costs = totalCosts(before.out);
    ASSERT_EQ(costs, (std::vector<std::string>{"6234.28", "6027.79"})) << before.out;
    const std::string table = savingsTable(before.out);
    ASSERT_EQ(savingsRow(table, "all measures").at(3), "206.49") << table;

    const std::filesystem::path afterCase = outputs.path() / "CASE.HDF", afterSavings = outputs.path() / "SAVINGS.HDF",
                                afterRates = outputs.path() / "RATES.HDF", afterCalc = outputs.path() / "CALC.HDF",
                                codeSaved = outputs.path() / "CODE.HDF";
    const testing::HostRun saved =
        run({"--type", "2001", "open", upgraded.string(), "case", "upgrade", "save", afterCase.string(), "savings",
             "save", afterSavings.string(), "rates", "NB-EL23", "NB-NG23", "0", "0", "0", "save",
             afterRates.string(), "calc", "save", afterCalc.string(), "calc", "code-save", codeSaved.string(),
             "calc"});
    ASSERT_EQ(saved.status, 0) << saved.err;
    EXPECT_EQ(totalCosts(saved.out), (std::vector<std::string>{costs[1], costs[1], costs[1]}))
        << "the upgrade case is working throughout: " << saved.out;
    for (const std::filesystem::path& file : {afterCase, afterSavings, afterRates, afterCalc, codeSaved}) {
        SCOPED_TRACE(file.filename().string());
        const testing::HostRun reopened = run(bothCases(file));
        ASSERT_EQ(reopened.status, 0) << reopened.err;
        EXPECT_EQ(totalCosts(reopened.out), costs) << reopened.out;
        EXPECT_EQ(savingsTable(reopened.out), table);
    }
    // A reset with the upgrade case working leaves the base case working
    // and saved as the house, without an upgrade case. Before, the house
    // the upgrade case generated stayed, was calculated ($6,027.79) and
    // saved under the base case's model.
    const std::filesystem::path reset = outputs.path() / "RESET.HDF";
    const testing::HostRun resetRun =
        run({"--type", "2001", "open", upgraded.string(), "case", "upgrade", "savings-reset", "calc", "save",
             reset.string()});
    ASSERT_EQ(resetRun.status, 0) << resetRun.err;
    EXPECT_EQ(totalCosts(resetRun.out), std::vector<std::string>{costs[0]}) << resetRun.out;
    const testing::HostRun resetReopened = run({"open", reset.string(), "calc"});
    ASSERT_EQ(resetReopened.status, 0) << resetReopened.err;
    EXPECT_EQ(totalCosts(resetReopened.out), std::vector<std::string>{costs[0]}) << resetReopened.out;

    // The file saved after the upgrade case was calculated carries no
    // results beside the base case's model: those it had were the upgrade's.
    int32_t loaded = 0;
    FILNAM.HFILE1.assign(afterCalc.string());
    HSEHND(HSEHND_LOAD, loaded);
    ASSERT_EQ(loaded, 1);
    EXPECT_LE(RAWDAT.resultsFlag(), 0);
}

// Code mode moves the house to its code city on the code cities' library,
// where a command that makes, loads or writes a house or its weather would
// take the one library's numbers for the other's. Each such command is
// refused before it does anything, naming itself, status 1, nothing
// written: `save` and `code-save` whatever case is working, at a house whose
// location number is also a code city's (Burnaby SFU, 2) as at one beyond
// them (Moncton, 96), and the others at the Burnaby house, one after a
// second code-mode, which keeps the run in code mode. Before, the Burnaby
// house, its upgrade working, was written at Victoria Airport, and with its
// base case working at Kamloops; `build` generated it at Victoria Airport,
// `open` put it back on the main library still in code mode, `station-save`
// wrote Kamloops's weather under the name given. Back in house mode the
// house is saved where it stands.
TEST_F(CaseCommandsTest, NothingMakesLoadsOrWritesAHouseInCodeMode) {
    const std::filesystem::path burnaby = outputs.path() / "B.HDF", moncton = outputs.path() / "M.HDF";
    const std::filesystem::path codeHouse = std::filesystem::path(OVT_SOURCE_DIR) / "data/examples/code-house.txt";
    saveQuickHouse(testing::readWhole(codeHouse), "BC-EL23", "BC-NG23", burnaby);
    saveQuickHouse(kMoncton1970, "NB-EL23", "NB-NG23", moncton);
    ASSERT_TRUE(startCore(kInteractiveProgram));
    const std::filesystem::path written = outputs.path() / "Y.HDF", weather = outputs.path() / "BURNABY2019.WTH";
    ASSERT_EQ(run({"--type", "2001", "open", burnaby.string(), "station-save", "Burnaby 2019", weather.string()})
                  .status,
              0);
    // Opens `opened`, runs `before` (code-mode among them), then `refused`,
    // which its first word refuses: the run prints what it printed without
    // it, and the house file stays as it was.
    const auto refusedInCodeMode = [&](const std::filesystem::path& opened, const std::vector<std::string>& before,
                                       const std::vector<std::string>& refused) {
        std::vector<std::string> words{"--type", "2001", "open", opened.string()};
        words.insert(words.end(), before.begin(), before.end());
        std::string shown;
        for (std::size_t k = 3; k < words.size(); ++k) shown += words[k] + ' ';
        SCOPED_TRACE(shown + refused.front());
        const testing::HostRun done = run(words);
        ASSERT_EQ(done.status, 0) << done.err;
        const std::string file = testing::readWhole(opened);
        words.insert(words.end(), refused.begin(), refused.end());
        const testing::HostRun refusal = run(words);
        EXPECT_EQ(refusal.status, 1) << refusal.out;
        EXPECT_EQ(refusal.err, "ovthost: " + refused.front() + " is refused in code mode, which moved the house to "
                                   "its code city (run " + refused.front() + " before code-mode, or after house-mode)\n");
        EXPECT_EQ(refusal.out, done.out) << "nothing done";
        EXPECT_FALSE(std::filesystem::exists(written));
        EXPECT_EQ(testing::readWhole(opened), file);
    };
    for (const std::filesystem::path& house : {burnaby, moncton}) {
        const std::filesystem::path upgraded = outputs.path() / (house.stem().string() + "U.HDF");
        testing::saveWithUpgradeCase(house, upgraded, 97.0f);
        for (const bool upgradeWorking : {false, true}) {
            for (const char* save : {"save", "code-save"}) {
                std::vector<std::string> before{"code-mode"};
                if (upgradeWorking) before.insert(before.begin(), {"case", "upgrade"});
                refusedInCodeMode(upgraded, before, {save, written.string()});
            }
        }
    }
    const std::string wizard = (std::filesystem::path(OVT_SOURCE_DIR) / "data/examples/wizard.txt").string();
    const struct {
        std::vector<std::string> before, refused;
    } others[] = {
        {{"code-mode"}, {"new"}},
        {{"code-mode"}, {"quick", codeHouse.string()}},
        {{"code-mode"}, {"wizard", wizard}},
        {{"code-mode"}, {"build"}},
        {{"code-mode"}, {"case", "base"}},
        {{"code-mode"}, {"savings"}},
        {{"code-mode"}, {"open", burnaby.string()}},
        {{"code-mode"}, {"code-open", burnaby.string()}},
        {{"code-mode"}, {"import", burnaby.string()}},
        {{"code-mode"}, {"reconcile", weather.string(), "1"}},
        {{"code-mode", "compare", burnaby.string()}, {"comparison", written.string()}},
        {{"code-mode"}, {"station-save", "Burnaby 2019", written.string()}},
        {{"code-mode", "code-mode"}, {"open", burnaby.string()}},
    };
    for (const auto& c : others) refusedInCodeMode(outputs.path() / "BU.HDF", c.before, c.refused);

    const std::filesystem::path back = outputs.path() / "BACK.HDF";
    const testing::HostRun saved =
        run({"--type", "2001", "open", burnaby.string(), "calc", "code-mode", "house-mode", "save", back.string()});
    ASSERT_EQ(saved.status, 0) << saved.err;
    const testing::HostRun reopened = run({"--type", "2001", "open", back.string(), "calc"});
    ASSERT_EQ(reopened.status, 0) << reopened.err;
    EXPECT_EQ(totalCosts(reopened.out), totalCosts(saved.out));
}

// Rates given with the upgrade case working are the base case's, which the
// upgrade case takes: both cases are priced with them as when given with
// the base case working, and the upgrade case stays working as it was.
// Before, the upgrade case became the base case at once.
TEST_F(CaseCommandsTest, RatesGivenWithTheUpgradeCaseWorkingPriceBothCases) {
    const std::filesystem::path built = outputs.path() / "M.HDF", upgraded = outputs.path() / "MU.HDF",
                                saved = outputs.path() / "ON.HDF";
    saveQuickHouse(kMoncton1970, "NB-EL23", "NB-NG23", built);
    ASSERT_TRUE(startCore(kInteractiveProgram));
    testing::saveWithUpgrade(built, upgraded, [] { QEM001.QemOpt(29) = 2; });
    const std::vector<std::string> ontario{"rates", "ON-EL23", "ON-NG23", "0", "0", "0"};
    const auto opened = [&](std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--type", "2001", "open", upgraded.string()});
        return run(commands);
    };
    std::vector<std::string> baseWorking{ontario};
    baseWorking.insert(baseWorking.end(), {"calc", "case", "upgrade", "calc"});
    const testing::HostRun reference = opened(baseWorking);
    ASSERT_EQ(reference.status, 0) << reference.err;
    const std::vector<std::string> costs = totalCosts(reference.out);
    ASSERT_EQ(costs.size(), 2u) << reference.out;

    std::vector<std::string> upgradeWorking{"case", "upgrade"};
    upgradeWorking.insert(upgradeWorking.end(), ontario.begin(), ontario.end());
    upgradeWorking.insert(upgradeWorking.end(),
                          {"calc", "save", saved.string(), "case", "base", "calc", "open", saved.string(), "calc"});
    const testing::HostRun priced = opened(upgradeWorking);
    ASSERT_EQ(priced.status, 0) << priced.err;
    EXPECT_EQ(totalCosts(priced.out), (std::vector<std::string>{costs[1], costs[0], costs[0]})) << priced.out;
}

TEST_F(CaseCommandsTest, CaseTakesBaseOrUpgrade) {
    const testing::HostRun result = run({"new", "case", "other"});
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.err.ends_with("ovthost: case takes base or upgrade, not other\n")) << result.err;
}

// The savings calculator's Setup made after the file was opened, as its OK
// leaves it in the working case alone (the measures in which the cases
// differ chosen, each with its cost, calculated individually), belongs to
// the house: a save after any case was made working writes it, and the file
// opened again calculates the same rows, each measure's cost and payback.
TEST_F(CaseCommandsTest, TheSavingsSetupIsSavedWhateverCaseWasMadeWorking) {
    const std::filesystem::path house = outputs.path() / "moncton.hdf", set = outputs.path() / "set.hdf";
    saveQuickHouse(kMoncton1970, "NB-EL23", "NB-NG23", house);
    ASSERT_TRUE(startCore(kInteractiveProgram));
    testing::saveWithUpgrade(
        house, set,
        [] {
            QEM001.QemOpt(16) = 10;
            QEM001.QemRel(11) = 95.0f;
        },
        false);
    {
        constexpr std::size_t kFlatCeiling = 2, kHeatingSystem = 13, kIndividually = 32;
        int32_t status = 0;
        FILNAM.HFILE1.assign(set.string());
        HSEHND(HSEHND_LOAD, status);
        ASSERT_EQ(status, 1);
        Qem001Record& q = QEM001;
        q.ECMflags(kFlatCeiling) = 1;
        q.ECMflags(kHeatingSystem) = 1;
        q.ECMopt2(kFlatCeiling) = 1500.0f;
        q.ECMopt2(kHeatingSystem) = 4000.0f;
        q.ECMflags(kIndividually) = 1;
        q.QemOpt(67) = 1;
        HSEHND(HSEHND_SAVE, status);
        ASSERT_EQ(status, 1);
    }

    const std::vector<std::vector<std::string>> made = {
        {"case", "upgrade"}, {"case", "base"}, {"case", "upgrade", "calc"}, {"case", "upgrade", "case", "base"},
        {"savings", "case", "base"}};
    std::vector<std::string> commands{"--type", "2001", "open", set.string(), "savings"}, reopened;
    for (std::size_t k = 0; k < made.size(); ++k) {
        const std::string saved = (outputs.path() / ("saved" + std::to_string(k) + ".hdf")).string();
        commands.insert(commands.end(), {"open", set.string()});
        commands.insert(commands.end(), made[k].begin(), made[k].end());
        commands.insert(commands.end(), {"save", saved});
        reopened.insert(reopened.end(), {"open", saved, "savings"});
    }
    commands.insert(commands.end(), reopened.begin(), reopened.end());
    const testing::HostRun result = run(commands);
    ASSERT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_EQ(result.out.find("Measures in which"), std::string::npos) << "the measures are those Setup chose";

    // What the run printed from `at` to the next house opened.
    const auto section = [&out = result.out](std::size_t at) {
        const std::size_t next = out.find("\nOpened", at);
        return out.substr(at, next == std::string::npos ? next : next + 1 - at);
    };
    const std::string setUp = savingsTable(section(0));
    ASSERT_FALSE(savingsRow(setUp, "flat ceiling").empty()) << setUp;
    for (const char* cost : {" 1500.00 ", " 4000.00 ", " 5500.00 "}) EXPECT_NE(setUp.find(cost), std::string::npos) << cost;
    for (std::size_t k = 0; k < made.size(); ++k) {
        std::string shown = "saved after";
        for (const std::string& word : made[k]) shown += ' ' + word;
        SCOPED_TRACE(shown);
        const std::size_t opened = result.out.find("Opened " + (outputs.path() / ("saved" + std::to_string(k))).string());
        ASSERT_NE(opened, std::string::npos) << result.out;
        EXPECT_EQ(savingsTable(section(opened)), setUp);
    }
}

// The upgrade case of a house that has none is refused as such, not
// generated from an empty image (a box about its flat ceilings' roof type),
// also once savings-reset took it away and the house was saved and opened.
TEST_F(CaseCommandsTest, TheUpgradeCaseOfAHouseWithoutOneIsRefused) {
    const std::string file = (outputs.path() / "reset.hdf").string();
    ASSERT_EQ(run({"--type", "2001", "new", "build", "savings-reset", "save", file}).status, 0);
    for (const std::vector<std::string>& commands :
         {std::vector<std::string>{"--type", "2001", "new", "build", "case", "upgrade"},
          std::vector<std::string>{"--type", "2001", "open", file, "case", "upgrade"}}) {
        const testing::HostRun refused = run(commands);
        EXPECT_EQ(refused.status, 1);
        EXPECT_TRUE(refused.err.ends_with("ovthost: the house has no upgrade case\n")) << refused.err;
        EXPECT_EQ(run({"--type", "2001", "open", file, "case", "base", "calc"}).status, 0);
    }
}

}  // namespace
}  // namespace ovt

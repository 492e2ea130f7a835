// The savings calculator's window rows at a Kelowna 1990 two-storey
// walkout whose windows are replaced with vinyl, double low-e argon ones,
// through the whole-house window choice or through the window table, in
// either case. Each side's row saves what the house saves whose base case
// keeps its own windows but for that side's, which take the upgrade case's;
// a side whose windows the upgrade leaves as they are saves nothing.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/include/ovtcore.h"
#include "core/services/startup/core_state_fixture.h"
#include "host/run_host.h"
#include "host/shipped_data.h"

namespace ovt {
namespace {

constexpr int32_t kVinyl = 4, kDoubleLowEArgon = 10;  // QemOpt(19), QemOpt(20): list 572 and 573 entries
constexpr int32_t kUseCode = 1;                        // a window table row's frame: its own code
constexpr int32_t kFacades = 4, kRows = 10;
constexpr const char* kSides[kFacades] = {"front windows", "right windows", "back windows", "left windows"};

constexpr const char* kKelownaWalkout =
    "QemOpt(36) = 8\nQemOpt(2) = 1990\nQemOpt(3) = 3\nQemRel(1) = 10\nQemRel(2) = 8\n"
    "QemOpt(7) = 3\nQemOpt(81) = 1\nQemOpt(82) = 2\nQemRel(230) = 10\nQemRel(231) = 8\nQemRel(232) = 4\n"
    "QemRel(233) = 4\nQemRel(234) = 2.6\nQemRel(235) = 1.3\nQemRel(238) = 1.3\n"
    "QemOpt(19) = 2\nQemOpt(20) = 6\n";  // wood frames, double glazing with a 12 mm space

// Sides by facade: 1 front, 2 right, 3 back, 4 left.
using Sides = std::set<int32_t>;

class SavingsWindowSides : public testing::CoreStateTest {
protected:
    SavingsWindowSides() { testing::copyShippedData(home.path()); }

    testing::HostRun run(std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string(), "--type", "2001"});
        return testing::runHost(commands, outputs.path());
    }
    std::filesystem::path file(const std::string& name) const { return outputs.path() / name; }

    static void load(const std::filesystem::path& house) {
        int32_t status = 0;
        FILNAM.HFILE1.assign(house.string());
        HSEHND(HSEHND_LOAD, status);
        ASSERT_GE(status, 1) << house;
    }
    // Energy Upgrade's OK on the working case: it becomes the upgrade case,
    // the base case working again; then the savings calculator's Setup
    // marks the measures in which the cases differ (and, when asked, the
    // user ticks the four sides and "Windows" as well), "Calculate Upgrade
    // $avings Individually" is ticked, OK, and the house saved.
    static void saveAsUpgrade(const std::filesystem::path& house, bool everySideTicked = false) {
        int32_t status = 0;
        QEM001.QemOpt(66) = 1;
        MEMTRAN(MEMTRAN_SAVUPG, status);
        MEMTRAN(MEMTRAN_GETBASE, status);
        MEMTRAN(MEMTRAN_FLAGS0, status);
        if (everySideTicked)
            for (const int32_t flag : {7, 8, 9, 10, 31}) QEM001.ECMflags(flag) = 1;
        QEM001.ECMflags(32) = 1;
        QEM001.QemOpt(67) = 1;
        FILNAM.HFILE1.assign(house.string());
        HSEHND(HSEHND_SAVE, status);
        ASSERT_EQ(status, 1) << house;
    }
    // The working case generated, and the window table filled from its
    // windows as Window Details fills it when it opens.
    static void generateAndFillWindowTable(int32_t caseOperation) {
        int32_t status = -1;
        LV8IMPORT(caseOperation, status);
        ASSERT_EQ(status, 0);
        QEMCHK(CHK_WINSAV, status);
    }

    // The Kelowna house (base.hdf), its upgrade replacing every window
    // through Building Envelope's frame and glazing (all.hdf), and the rows
    // of the window table that upgrade's windows give.
    void makeKelownaHouses() {
        {
            std::ofstream(file("kelowna.txt")) << kKelownaWalkout;
        }
        const testing::HostRun made = run({"quick", file("kelowna.txt").string(), "build", "rates", "1", "1", "1",
                                           "1", "1", "save", base.string()});
        ASSERT_EQ(made.status, 0) << made.out << made.err;
        ASSERT_TRUE(startCore(kInteractiveProgram));

        ASSERT_NO_FATAL_FAILURE(load(base));
        int32_t status = 0;
        MEMTRAN(MEMTRAN_SAVBASE, status);
        chooseUpgradedWindows();
        ASSERT_NO_FATAL_FAILURE(saveAsUpgrade(all));

        ASSERT_NO_FATAL_FAILURE(load(all));
        ASSERT_NO_FATAL_FAILURE(generateAndFillWindowTable(LV8IMPORT_UPG));
        upgradedOptions = QEM001.WinOpt;
        upgradedCodes = QEM002.WinCod;
    }
    // Building Envelope's frame and glazing.
    static void chooseUpgradedWindows() {
        QEM001.QemOpt(19) = kVinyl;
        QEM001.QemOpt(20) = kDoubleLowEArgon;
    }
    // Window Details on the generated base case: the rows of `sides` given
    // the codes of the windows the upgrade of every window places there,
    // each row on its own code; OK customises the table.
    void replaceThroughTable(const Sides& sides) {
        ASSERT_NO_FATAL_FAILURE(generateAndFillWindowTable(LV8IMPORT_BASE));
        for (const int32_t side : sides) {
            SCOPED_TRACE(kSides[side - 1]);
            int32_t replaced = 0;
            for (int32_t row = 1; row <= kRows; ++row) {
                if (upgradedOptions(side, 2, row) <= 0) continue;
                ASSERT_EQ(QEM001.WinOpt(side, 2, row), upgradedOptions(side, 2, row)) << "the same windows";
                QEM001.WinOpt(side, 3, row) = kUseCode;
                QEM001.WinOpt(side, 4, row) = kUseCode;
                QEM002.WinCod(side, row) = upgradedCodes(side, row);
                ++replaced;
            }
            ASSERT_GT(replaced, 0);
        }
        int32_t status = 0;
        QEMCHK(CHK_WINCUS, status);
        ASSERT_EQ(QEM001.QemOptFlg(1), 1) << "the window table is customised";
    }
    // A house of the Kelowna base case whose own window table replaces the
    // windows of `baseSides`, and whose upgrade replaces those of
    // `upgradeSides` through the table; with none, its upgrade is Window
    // Details' Restore Defaults and every window replaced through frame and
    // glazing.
    void makeHouse(const Sides& baseSides, const Sides& upgradeSides, bool everySideTicked,
                   std::filesystem::path& house) {
        std::string name = "sides";
        for (const Sides* sides : {&baseSides, &upgradeSides}) {
            name += "-";
            for (const int32_t side : *sides) name += std::to_string(side);
        }
        house = file(name + ".hdf");
        ASSERT_NO_FATAL_FAILURE(load(base));
        int32_t status = 0;
        MEMTRAN(MEMTRAN_SAVBASE, status);
        if (!baseSides.empty()) {
            ASSERT_NO_FATAL_FAILURE(replaceThroughTable(baseSides));
            MEMTRAN(MEMTRAN_SAVBASE, status);
        }
        if (upgradeSides.empty()) {
            QEMCHK(CHK_WINRST, status);
            QEMCHK(CHK_WINCUS, status);
            ASSERT_EQ(QEM001.QemOptFlg(1), 0) << "the window table's defaults";
            chooseUpgradedWindows();
        } else {
            ASSERT_NO_FATAL_FAILURE(replaceThroughTable(upgradeSides));
        }
        ASSERT_NO_FATAL_FAILURE(saveAsUpgrade(house, everySideTicked));
    }

    testing::TemporaryFolder outputs;
    const std::filesystem::path base = file("base.hdf"), all = file("all.hdf");
    decltype(Qem001Record::WinOpt) upgradedOptions{};
    decltype(Qem002Record::WinCod) upgradedCodes{};
};

// The numbers of a row of the savings table: energy, cost, energy saved,
// cost saved, upgrade cost, payback, rating; empty without the row.
std::vector<double> savingsRow(const std::string& out, const std::string& rowCase) {
    const std::size_t at = out.find("  " + rowCase + " ");
    if (at == std::string::npos) return {};
    std::istringstream row(out.substr(at + rowCase.size() + 2));
    std::vector<double> numbers(7);
    for (double& n : numbers) row >> n;
    return numbers;
}

// The cost the savings table gives a case (its second number).
double savingsCost(const std::string& out, const std::string& rowCase) {
    const std::vector<double> row = savingsRow(out, rowCase);
    return row.empty() ? -1 : row[1];
}

// The total cost `calc` prints.
double calculatedCost(const std::string& out) {
    const std::size_t at = out.rfind("\nTotal ");
    if (at == std::string::npos) return -1;
    std::istringstream row(out.substr(at + 7));
    double energy = 0, cost = -1;
    std::string unit;
    row >> energy >> unit >> cost;
    return cost;
}

TEST_F(SavingsWindowSides, EachSideSavesWhatReplacingItsOwnWindowsSaves) {
    ASSERT_NO_FATAL_FAILURE(makeKelownaHouses());
    // One side upgraded through the window table.
    std::array<std::filesystem::path, kFacades> oneSide;
    for (int32_t side = 1; side <= kFacades; ++side) {
        SCOPED_TRACE(kSides[side - 1]);
        ASSERT_NO_FATAL_FAILURE(makeHouse({}, {side}, false, oneSide[std::size_t(side - 1)]));
    }

    const testing::HostRun savings = run({"open", all.string(), "savings"});
    ASSERT_EQ(savings.status, 0) << savings.out << savings.err;
    const double baseCost = savingsCost(savings.out, "base case"), allCost = savingsCost(savings.out, "all measures");
    ASSERT_GT(baseCost, allCost) << savings.out;
    double sidesSaving = 0;
    for (int32_t side = 1; side <= kFacades; ++side) {
        SCOPED_TRACE(kSides[side - 1]);
        const testing::HostRun alone =
            run({"open", oneSide[std::size_t(side - 1)].string(), "case", "base", "calc", "case", "upgrade", "calc"});
        ASSERT_EQ(alone.status, 0) << alone.out << alone.err;
        const std::string baseRun = alone.out.substr(0, alone.out.find("The upgrade case is working"));
        EXPECT_DOUBLE_EQ(calculatedCost(baseRun), baseCost) << "the same base case";
        const double sideCost = savingsCost(savings.out, kSides[side - 1]);
        EXPECT_DOUBLE_EQ(sideCost, calculatedCost(alone.out)) << savings.out << alone.out;
        EXPECT_LT(sideCost, baseCost);
        EXPECT_GT(sideCost, allCost) << "one side saves less than every window";
        sidesSaving += baseCost - sideCost;
    }
    // Less than their sum here (49.81 against 54.14): every window replaced
    // saves more than the four sides each alone, as the whole upgrade made
    // through the window table does too.
    EXPECT_LT(sidesSaving, baseCost - allCost) << savings.out;
    EXPECT_GT(sidesSaving, 0.85 * (baseCost - allCost)) << savings.out;
}

// The window table customised in one case only. A side's row costs what
// the house costs whose base case's table replaces the base case's own
// sides and that side when the upgrade replaces it; that of a side the
// upgrade leaves as it is costs the base case, saving nothing.
TEST_F(SavingsWindowSides, ASideSavesOnlyWhatItsOwnWindowsSaveWhenOneCaseCustomisesTheTable) {
    ASSERT_NO_FATAL_FAILURE(makeKelownaHouses());
    struct TableCase {
        const char* what;
        Sides baseSides, upgradeSides;  // no upgrade side: every window through frame and glazing
    };
    const TableCase cases[] = {
        {"the upgrade's table replaces the right side", {}, {2}},
        {"the upgrade's table replaces the right and left sides", {}, {2, 4}},
        {"the base case's table replaced the right side; the upgrade replaces every window", {2}, {}},
    };
    std::map<Sides, double> costs;  // the upgrade's cost of the house whose table replaces these sides
    const auto costOf = [&](const Sides& sides) {
        if (costs.count(sides) == 0) {
            std::filesystem::path house;
            makeHouse({}, sides, false, house);
            const testing::HostRun upgrade = run({"open", house.string(), "case", "upgrade", "calc"});
            EXPECT_EQ(upgrade.status, 0) << upgrade.out << upgrade.err;
            costs[sides] = calculatedCost(upgrade.out);
        }
        return costs[sides];
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::path house;
        ASSERT_NO_FATAL_FAILURE(makeHouse(c.baseSides, c.upgradeSides, true, house));
        const testing::HostRun savings = run({"open", house.string(), "savings"});
        ASSERT_EQ(savings.status, 0) << savings.out << savings.err;
        const double baseCost = savingsCost(savings.out, "base case");
        if (!c.baseSides.empty()) { EXPECT_EQ(baseCost, costOf(c.baseSides)) << "the base case's own table"; }
        double sidesSaving = 0;
        for (int32_t side = 1; side <= kFacades; ++side) {
            SCOPED_TRACE(kSides[side - 1]);
            const std::vector<double> row = savingsRow(savings.out, kSides[side - 1]);
            ASSERT_FALSE(row.empty()) << savings.out;
            Sides replaced = c.baseSides;
            if (c.upgradeSides.empty() || c.upgradeSides.count(side) != 0) replaced.insert(side);
            if (replaced == c.baseSides) {
                EXPECT_EQ(row[2], 0.0) << "no energy saved\n" << savings.out;
                EXPECT_EQ(row[1], baseCost) << savings.out;
            } else {
                EXPECT_EQ(row[1], costOf(replaced)) << savings.out;
                EXPECT_LT(row[1], baseCost) << savings.out;
            }
            sidesSaving += baseCost - row[1];
        }
        const double allSaving = baseCost - savingsCost(savings.out, "all measures");
        EXPECT_NEAR(sidesSaving, allSaving, 0.15 * allSaving) << savings.out;
    }
}

}  // namespace
}  // namespace ovt

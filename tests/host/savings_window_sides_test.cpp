// The savings calculator's window rows of a house whose window table
// neither case customises: a Kelowna 1990 two-storey walkout whose upgrade
// replaces every window with vinyl, double low-e argon ones through the
// whole-house window choice. Each side's row saves what the house saves
// whose upgrade replaces that side's windows alone, through the window
// table; the four rows add up to about the saving of all windows.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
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
    // marks the measures in which the cases differ, "Calculate Upgrade
    // $avings Individually" is ticked, OK, and the house saved.
    static void saveAsUpgrade(const std::filesystem::path& house) {
        int32_t status = 0;
        QEM001.QemOpt(66) = 1;
        MEMTRAN(MEMTRAN_SAVUPG, status);
        MEMTRAN(MEMTRAN_GETBASE, status);
        MEMTRAN(MEMTRAN_FLAGS0, status);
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

    testing::TemporaryFolder outputs;
};

// The cost the savings table gives a case (its second number).
double savingsCost(const std::string& out, const std::string& rowCase) {
    const std::size_t at = out.find("  " + rowCase + " ");
    if (at == std::string::npos) return -1;
    std::istringstream row(out.substr(at + rowCase.size() + 2));
    double energy = 0, cost = -1;
    row >> energy >> cost;
    return cost;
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
    const std::filesystem::path description = file("kelowna.txt"), base = file("base.hdf"), all = file("all.hdf");
    {
        std::ofstream(description) << kKelownaWalkout;
    }
    const testing::HostRun made =
        run({"quick", description.string(), "build", "rates", "1", "1", "1", "1", "1", "save", base.string()});
    ASSERT_EQ(made.status, 0) << made.out << made.err;
    DEVICE.IODFLT(23) = kInteractiveProgram;
    int32_t started = 0;
    BOOTIT(started);
    ASSERT_EQ(started, 1);

    // Every window upgraded: Building Envelope's frame and glazing.
    ASSERT_NO_FATAL_FAILURE(load(base));
    int32_t status = 0;
    MEMTRAN(MEMTRAN_SAVBASE, status);
    QEM001.QemOpt(19) = kVinyl;
    QEM001.QemOpt(20) = kDoubleLowEArgon;
    ASSERT_NO_FATAL_FAILURE(saveAsUpgrade(all));

    // One side upgraded: its rows of the window table given the codes of
    // the windows the upgrade above places there, each row on its own code.
    ASSERT_NO_FATAL_FAILURE(load(all));
    ASSERT_NO_FATAL_FAILURE(generateAndFillWindowTable(LV8IMPORT_UPG));
    const auto upgradedOptions = QEM001.WinOpt;
    const auto upgradedCodes = QEM002.WinCod;
    std::array<std::filesystem::path, kFacades> oneSide;
    for (int32_t side = 1; side <= kFacades; ++side) {
        SCOPED_TRACE(kSides[side - 1]);
        ASSERT_NO_FATAL_FAILURE(load(base));
        MEMTRAN(MEMTRAN_SAVBASE, status);
        ASSERT_NO_FATAL_FAILURE(generateAndFillWindowTable(LV8IMPORT_BASE));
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
        QEMCHK(CHK_WINCUS, status);
        ASSERT_EQ(QEM001.QemOptFlg(1), 1) << "the window table is customised";
        oneSide[std::size_t(side - 1)] = file("side" + std::to_string(side) + ".hdf");
        ASSERT_NO_FATAL_FAILURE(saveAsUpgrade(oneSide[std::size_t(side - 1)]));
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

}  // namespace
}  // namespace ovt

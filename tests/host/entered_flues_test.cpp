// A tested house keeps the flue diameters entered, in the file and in the
// house: each calculation narrows from them, and the report of either case
// names what it narrowed or closed, or the share it held the flues at,
// whenever it is printed: before a calculation, after one, after the other
// case was calculated, after the house was saved and opened again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cases/memtran.h"
#include "core/house/house_file_handler.h"
#include "core/include/ovtcore.h"
#include "core/records/filnam.h"
#include "core/records/qem001.h"
#include "core/records/rawdat.h"
#include "core/runs/startup/startup.h"
#include "core/services/startup/core_state_fixture.h"
#include "host/report_lines.h"
#include "host/run_host.h"
#include "host/shipped_data.h"
#include "host/upgrade_case.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

// The Lethbridge 1975 one-storey library house of 12 x 9 m, a gas furnace at
// 90 % (152.4 mm flue), a gas water heater (76.2 mm) and an open fireplace
// of 150 mm, tested at 5 air changes at 50 Pa and 640 cm2 (an exponent of
// 0.89): its flues have no bound on their share of the leakage, and the
// fireplace's and water heater's are closed, the furnace's narrowed.
const char* const kNarrowedHouse =
    "Library = \"LVSTD.SLB\"\nQemOpt(36) = 27\nQemOpt(2) = 1975\nQemOpt(3) = 1\nQemRel(1) = 12\nQemRel(2) = 9\n"
    "QemOpt(10) = 2\nQemOpt(11) = 1\nQemRel(11) = 90\nQemOpt(12) = 2\nQemOpt(13) = 2\n"
    "QemOpt(23) = 1\nQemRel(5) = 5.0\nQemRel(6) = 640\nQemOpt(28) = 1\nQemOpt(65) = 2\n"
    "QemOpt(56) = 1\nQemRel(80) = 150\nQemOpt(138) = 2\n";
// Sherbrooke 1960, one and a half storeys of 9 x 8 m, tested at 2.0 air
// changes and 323.4 cm2, with an open fireplace of 150 mm: its flues are
// held at their bound.
const char* const kSherbrookeHouse =
    "Library = \"LVSTD.SLB\"\nQemOpt(36) = 89\nQemOpt(2) = 1960\nQemOpt(3) = 2\nQemRel(1) = 9\nQemRel(2) = 8\n"
    "QemOpt(23) = 1\nQemRel(5) = 2.0\nQemRel(6) = 323.4\nQemOpt(28) = 1\nQemOpt(65) = 2\n"
    "QemOpt(56) = 1\nQemRel(80) = 150\nQemOpt(138) = 2\n";

const std::vector<std::string> kBaseCaseFlues{"1. Fireplace 150.0 closed", "Primary water heater 76.2 closed",
                                              "Space-heating appliance 152.4 107.0"};

// The lines of the report's air-leakage block from the flow exponent to
// the heights.
std::vector<std::string> afterExponent(const std::string& report, const std::string& exponent = "Flow exponent",
                                       const std::string& end = "Heights") {
    return testing::reportLines(report, exponent, end);
}

// The narrowed flues under the heading, "name entered used".
std::vector<std::string> narrowed(const std::vector<std::string>& block) {
    return block.empty() ? block : std::vector<std::string>(block.begin() + 1, block.end());
}

class EnteredFlues : public testing::CoreStateTest {
protected:
    EnteredFlues() {
        testing::copyShippedData(home.path());
        EXPECT_TRUE(startCore(kInteractiveProgram));
    }

    std::string path(const std::string& name) const { return (files.path() / name).string(); }

    // The host run with `arguments`; the reports it wrote, by name.
    std::vector<std::string> host(std::vector<std::string> arguments, const std::vector<std::string>& reports) const {
        arguments.insert(arguments.begin(), {"--home", homeFolder(), "--type", "2001"});
        const testing::HostRun run = testing::runHost(arguments, outputs.path());
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        std::vector<std::string> texts;
        for (const std::string& name : reports) texts.push_back(testing::readWhole(path(name)));
        return texts;
    }

    // The flues the file's working case holds: FP1, hot water, FF.
    static std::vector<float> fluesIn(const std::string& file, int32_t caseOperation = MEMTRAN_GETBASE) {
        int32_t status = 0;
        FILNAM.HFILE1.assign(file);
        HSEHND(HSEHND_LOAD, status);
        EXPECT_EQ(status, 1) << file;
        MEMTRAN(caseOperation, status);
        return {RAWDAT.FP1(), RAWDAT.DHWFLU(1), RAWDAT.FF()};
    }

    testing::TemporaryFolder files, outputs;
};

TEST_F(EnteredFlues, ANarrowedHouseKeepsItsFluesAndEachCasesReportNamesTheNarrowing) {
    const std::string plan = files.write("plan.txt", kNarrowedHouse).string();
    const std::vector<std::string> built =
        host({"quick", plan, "build", "rates", "AB-EL23", "AB-NG23", "0", "0", "0", "calc", "report", path("r1.txt"),
              "save", path("S.HDF")},
             {"r1.txt"});
    EXPECT_EQ(narrowed(afterExponent(built[0])), kBaseCaseFlues);
    // The heating and hot-water blocks give the flues used.
    EXPECT_NE(built[0].find("Flue diameter                                  107.0 mm"), std::string::npos);
    EXPECT_NE(built[0].find("1. Fireplace                                     0.0"), std::string::npos);
    EXPECT_EQ(fluesIn(path("S.HDF")), (std::vector<float>{150.0f, 76.2f, 152.4f})) << "the file keeps them entered";
    EXPECT_EQ(QEM001.QemRel(80), 150.0f);

    // An upgrade case tested tighter, at 3 air changes and 384 cm2: its
    // furnace flue is narrowed further.
    testing::saveWithUpgrade(path("S.HDF"), path("U.HDF"), [] {
        QEM001.QemRel(5) = 3.0f;
        QEM001.QemRel(6) = 384.0f;
    });
    const std::vector<std::string> reports =
        host({"open", path("U.HDF"), "report", path("base.txt"), "case", "upgrade", "report", path("upgrade.txt"),
              "case", "base", "report", path("base-again.txt"), "save", path("U2.HDF")},
             {"base.txt", "upgrade.txt", "base-again.txt"});
    const std::vector<std::string> upgradeFlues{"1. Fireplace 150.0 closed", "Primary water heater 76.2 closed",
                                                "Space-heating appliance 152.4 82.9"};
    EXPECT_EQ(narrowed(afterExponent(reports[0])), kBaseCaseFlues) << "opened and reported";
    EXPECT_EQ(narrowed(afterExponent(reports[1])), upgradeFlues);
    EXPECT_EQ(narrowed(afterExponent(reports[2])), kBaseCaseFlues) << "after the upgrade case";
    EXPECT_EQ(fluesIn(path("U2.HDF")), (std::vector<float>{150.0f, 76.2f, 152.4f}));
    EXPECT_EQ(fluesIn(path("U2.HDF"), MEMTRAN_GETUPG), (std::vector<float>{150.0f, 76.2f, 152.4f}));

    const std::vector<std::string> french = host(
        {"language", "fr", "open", path("U2.HDF"), "case", "upgrade", "report", path("fr.txt"), "language", "en"},
        {"fr.txt"});
    // Windows-1252: é is \xe9.
    EXPECT_EQ(narrowed(afterExponent(french[0], "Exposant de d\xe9" "bit", "Hauteurs")),
              (std::vector<std::string>{"1. Foyer 150.0 ferm\xe9", "Chauffe-eau primaire 76.2 ferm\xe9",
                                        "Appareil de chauffage 152.4 82.9"}));
}

TEST_F(EnteredFlues, AHouseWithItsFluesHeldAtTheirBoundKeepsThemToo) {
    const std::string plan = files.write("plan.txt", kSherbrookeHouse).string();
    const std::vector<std::string> reports =
        host({"quick", plan, "build", "rates", "QC-EL23", "QC-NG23", "QC-OI23", "QC-PR23", "QC-WD23", "calc", "save",
              path("S.HDF"), "open", path("S.HDF"), "report", path("r.txt")},
             {"r.txt"});
    EXPECT_EQ(afterExponent(reports[0]), (std::vector<std::string>{"Flues' share of the tested leakage 165.5 %",
                                                                   "held for the calculation at 51.3 %"}));
    EXPECT_NE(reports[0].find("1. Fireplace                                   150.0"), std::string::npos);
    EXPECT_EQ(fluesIn(path("S.HDF")), (std::vector<float>{150.0f, 0.0f, 152.4f}));
}

}  // namespace
}  // namespace ovt

// Ventilation chosen on the Mechanicals page of the house builder, down to
// the figures: an exhaust-only house whatever the supply field the page
// greys holds, and a house with a central ventilator and its Ventilation
// Targets through the energy-code run of the plain host.
#include <gtest/gtest.h>

#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include "app/lumiva/app_commands.h"
#include "app/lumiva/builder/builder_sheet.h"
#include "app/lumiva/house_commands.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/mechanicals/mechanicals_page.h"
#include "app/lumiva/mechanicals/ventilation_dialogs.h"
#include "app/lumiva/result_dialogs.h"
#include "lumiva/builder/builder_fixture.h"
#include "lumiva/host_costs.h"
#include "platform/ui/framework_commands.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing {
namespace ventilation_end_to_end {

namespace fs = std::filesystem;
using namespace lumiva::mech;

constexpr int kMechanicalsTab = 4;
constexpr int kBalanced = 2, kHeatRecoveryVentilator = 1, kExhaustOnly = 3;  // ventilation types
constexpr int kNoTarget = 1521, kF326 = 1000, kRooms = 1534, kFirstBasementChoice = 1518;  // Ventilation Targets

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class VentilationEndToEnd : public BuilderPages {
protected:
    void SetUp() override {
        BuilderPages::SetUp();
        lumiva::resetCoreSeam();
        lumiva::coreSeam().boot = bootOnce;
        app->closeAllDocuments(true);
        // A general edition, the plain host's, whatever earlier tests left.
        DEVICE.IODFLT(17) = 1;
    }

    // The house of `description`, generated and saved by the host as Lumiva
    // saves houses (with the quick-entry model).
    fs::path made(const std::string& name, const std::string& description) {
        const fs::path plan = folder / "USER" / (name + ".txt"), house = folder / "USER" / (name + ".HDF");
        std::ofstream(plan) << description;
        const HostRun run = runHost({QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("quick"),
                                     QString::fromStdString(plan.string()), QStringLiteral("build"),
                                     QStringLiteral("rates"), QStringLiteral("ON-EL23"), QStringLiteral("ON-NG23"),
                                     QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                     QStringLiteral("save"), QString::fromStdString(house.string())});
        EXPECT_EQ(run.exit, 0) << run.err;
        return house;
    }

    // Build House with the Mechanicals tab set by `set`, then OK.
    void onMechanicals(const std::function<void(ui::Dialog*)>& set) {
        driver.whenSheetOpens([&](ui::PropertySheet& s) {
            auto& builder = dynamic_cast<lumiva::CQEMSHT&>(s);
            if (!builder.setActivePage(kMechanicalsTab)) {
                ADD_FAILURE() << "the Mechanicals tab is not shown: " << lastBox();
                builder.pressCancel();
                return;
            }
            set(builder.page(kMechanicalsTab));
            EXPECT_TRUE(builder.pressOK()) << lastBox();
        });
        ASSERT_TRUE(app->frame()->runCommand(lumiva::kBuildHouseKey));
    }

    // The annual energy and the total cost that Alt+C shows.
    std::pair<QString, QString> calculatedTotals() {
        std::pair<QString, QString> totals;
        driver.whenOpens(shownTemplate(lumiva::kResultTemplate), [&totals](ui::Dialog& d) {
            totals = {d.controlText(1588).trimmed(), d.controlText(kResultCostIds[5]).trimmed()};
            d.controlAs<QPushButton>(ui::kIdOk)->click();
        });
        EXPECT_TRUE(app->frame()->runCommand(lumiva::kCalculationsKey));
        return totals;
    }

    DialogDriver driver;
};

// An Ottawa house of 2018 from the structure library, without ventilation.
std::string ottawaHouse() {
    return "Library = \"LVSTD.SLB\"\nQemOpt(2) = 2018\nQemOpt(3) = 3\nQemOpt(36) = 55\nQemOpt(14) = 1\n";
}

// Exhaust only at 30 L/s: the supply field the page greys holds the
// library record's flow, or the 0 typed while the ventilator was balanced;
// Alt+C gives the same figures either way, and the host the same for the
// saved house.
TEST_F(VentilationEndToEnd, AnExhaustOnlyHouseIsCalculatedAlikeWhateverTheGreyedSupplyHolds) {
    const fs::path house = made("EXHAUST", ottawaHouse());
    ASSERT_NE(app->openDocumentFile(house), nullptr);
    onMechanicals([](ui::Dialog* page) {
        select(page, kVentilationType, kExhaustOnly);
        EXPECT_FALSE(enabled(page, kSupply));
        typeOver(page, kExhaust, QStringLiteral("30"));
    });
    EXPECT_GT(QEM001.QemRel(102), 1.0f) << "the supply the page greys";
    const auto greyed = calculatedTotals();

    onMechanicals([](ui::Dialog* page) {
        select(page, kVentilationType, kBalanced);
        typeOver(page, kSupply, QStringLiteral("0"));
        select(page, kVentilationType, kExhaustOnly);
        typeOver(page, kExhaust, QStringLiteral("30"));
    });
    EXPECT_FLOAT_EQ(QEM001.QemRel(102), 0.0f);
    EXPECT_FLOAT_EQ(QEM001.QemRel(103), 30.0f);
    const auto without = calculatedTotals();
    EXPECT_EQ(greyed, without);
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandSave));
    EXPECT_NEAR(hostCosts(house)[5], without.second.toFloat(), 0.006f);
}

// The example code house given a heat-recovery ventilator of 60 L/s each
// way on the Mechanicals page, with the F-326 target of 8 habitable rooms
// over a basement set in Ventilation Targets, then with no target: saved,
// the energy-code run takes the Targets' 45 L/s, then the rule's least
// counts, and gives what it gives for the same house described to the host.
TEST_F(VentilationEndToEnd, TheEnergyCodeRunTakesTheRequiredFlowThePagesSet) {
    // The example with the year its pages ask for, its library record taken
    // as applied (it is the default house, which the record would replace).
    const std::string example = contents(fs::path(OVT_SOURCE_DIR) / "data/examples/code-house.txt") +
                                "QemOpt(2) = 2000\nQemOpt(63) = 1\n";
    const fs::path house = made("CODE", example);
    ASSERT_NE(app->openDocumentFile(house), nullptr);
    const auto energyCode = [](const fs::path& file) {
        const fs::path report = file.parent_path() / "EC.TXT";
        const HostRun ran = runHost({QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("open"),
                                     QString::fromStdString(file.string()), QStringLiteral("code-mode"),
                                     QStringLiteral("energy-code"), QString::fromStdString(report.string()),
                                     QStringLiteral("house-mode")});
        EXPECT_EQ(ran.exit, 0) << ran.out << ran.err;
        // "EnergyReference ... MJ\nEnergyDesign ... MJ"
        const std::size_t from = ran.out.find("EnergyReference"), to = ran.out.find("GenDat(57)");
        return std::make_pair(from == std::string::npos || to == std::string::npos ? std::string()
                                                                                   : ran.out.substr(from, to - from),
                              contents(report));
    };
    const std::string flows = "QemOpt(14) = 2\nQemRel(102) = 60\nQemRel(103) = 60\n";
    struct Target {
        int button;
        std::string lines;  // the same in a description
        std::string source;
    };
    const Target targets[] = {
        {kF326, "QemOpt(98) = 2\nQemOpt(99) = 8\nQemOpt(100) = 1\nQemRel(113) = 45\n", "from the Ventilation Targets (F-326)"},
        {kNoTarget, "", "from the least room counts: the house holds none"},
    };
    for (const Target& t : targets) {
        SCOPED_TRACE(t.source);
        onMechanicals([&](ui::Dialog* page) {
            select(page, kVentilationType, kHeatRecoveryVentilator);
            typeOver(page, kSupply, QStringLiteral("60"));
            typeOver(page, kExhaust, QStringLiteral("60"));
            driver.whenOpens(shownTemplate(lumiva::kVentTargetsTemplate), [&](ui::Dialog& d) {
                click(&d, t.button);
                if (t.button == kF326) {
                    click(&d, kFirstBasementChoice);
                    typeOver(&d, kRooms, QStringLiteral("8"));
                    leaveControl(&d, kRooms);
                }
                d.controlAs<QPushButton>(ui::kIdOk)->click();
            });
            click(page, kTargetButton);
        });
        ASSERT_TRUE(app->frame()->runCommand(ui::kCommandSave));
        const auto fromPages = energyCode(house);

        const auto fromDescription = energyCode(made("DESCRIBED", example + flows + t.lines));
        EXPECT_FALSE(fromPages.first.empty());
        EXPECT_EQ(fromPages.first, fromDescription.first);
        EXPECT_NE(fromPages.second.find(t.source), std::string::npos) << fromPages.second;
    }
}

}  // namespace ventilation_end_to_end
}  // namespace ovt::testing

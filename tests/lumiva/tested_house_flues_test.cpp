// A tested house whose check narrows its flues, made and saved by the plain
// host, in the running program: opened, its report (Ctrl+R) names the flues
// narrowed or closed before any calculation, and Blower Door Input shows the
// fireplace's flue as entered; calculated (Alt+C), saved (Ctrl+S) and opened
// again, the same. In English and in French.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <filesystem>
#include <vector>

#include "app/lumiva/builder/builder_sheet.h"
#include "app/lumiva/envelope/blower_door_dlg.h"
#include "app/lumiva/house_commands.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/main_frame.h"
#include "app/lumiva/result_dialogs.h"
#include "app/lumiva/text_report.h"
#include "lumiva/builder/builder_fixture.h"
#include "lumiva/host_costs.h"
#include "lumiva/lumiva_fixture.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing {
namespace {

// The Lethbridge 1975 one-storey library house of 12 x 9 m, gas heated, with
// an open fireplace of 150 mm, tested at 5 air changes at 50 Pa and 640 cm2:
// the check closes the fireplace's and the water heater's flues and narrows
// the furnace's.
constexpr const char* kHouse =
    "Library = \"LVSTD.SLB\"\nQemOpt(36) = 27\nQemOpt(2) = 1975\nQemOpt(3) = 1\nQemRel(1) = 12\nQemRel(2) = 9\n"
    "QemOpt(10) = 2\nQemOpt(11) = 1\nQemRel(11) = 90\nQemOpt(12) = 2\nQemOpt(13) = 2\n"
    "QemOpt(23) = 1\nQemRel(5) = 5.0\nQemRel(6) = 640\nQemOpt(28) = 1\nQemOpt(65) = 2\n"
    "QemOpt(56) = 1\nQemRel(80) = 150\nQemOpt(138) = 2\n";
constexpr int kEnvelopeTab = 2, kBlowerDoorButton = 1249, kFlueDiameter = 1784;

class TestedHouseFlues : public LumivaFixture {
protected:
    // Opens the house with File, Open; in the house builder it ends in,
    // Blower Door Input's fireplace flue as shown, then both cancelled.
    QString openAndReadTheFireplaceFlue(const std::filesystem::path& file) {
        QString flue;
        app->answers = {file};
        DialogDriver driver;
        driver.whenSheetOpens([&flue](ui::PropertySheet& s) {
            auto* sheet = dynamic_cast<lumiva::CQEMSHT*>(&s);
            EXPECT_NE(sheet, nullptr);
            if (sheet != nullptr && sheet->setActivePage(kEnvelopeTab)) {
                DialogDriver dialogs;
                dialogs.whenOpens(shownTemplate(lumiva::kBlowerDoorTemplate), [&flue](ui::Dialog& d) {
                    flue = d.controlText(kFlueDiameter).trimmed();
                    d.controlAs<QPushButton>(ui::kIdCancel)->click();
                });
                sheet->page(kEnvelopeTab)->controlAs<QPushButton>(kBlowerDoorButton)->click();
            }
            s.pressCancel();
        });
        viaMenu(ui::kCommandOpen);
        EXPECT_EQ(lumiva::houseDocuments().size(), 1u);
        return flue;
    }

    // The report's block of the flues narrowed, its lines simplified.
    static QStringList narrowedFlues(const QString& report) {
        const QStringList lines = report.split(QChar('\n'));
        QStringList block;
        for (const QString& line : lines) {
            const QString simple = line.simplified();
            if (block.isEmpty() && !simple.startsWith(QStringLiteral("Flues narrowed")) &&
                !simple.startsWith(QStringLiteral("Conduits rétrécis")))
                continue;
            if (simple.startsWith(QStringLiteral("Heights")) || simple.startsWith(QStringLiteral("Hauteurs"))) break;
            block << simple;
        }
        return block;
    }

    // Ctrl+R: the report's text; the house's window active again.
    QString viewReport() {
        viaMenu(lumiva::kTechReportView);
        QString text;
        for (ui::Document* d : app->documents())
            if (auto* r = dynamic_cast<lumiva::CUserDoc*>(d)) text = r->text;
        QMdiArea* area = app->frame()->mdiArea();
        for (QMdiSubWindow* w : area->subWindowList())
            if (w->isAncestorOf(lumiva::houseDocuments().front()->views().front())) area->setActiveSubWindow(w);
        return text;
    }

    void calculate(bool french) {
        DialogDriver driver;
        driver.whenOpens(french ? kFrenchResultTemplate : lumiva::kResultTemplate,
                         [](ui::Dialog& d) { d.controlAs<QPushButton>(ui::kIdOk)->click(); });
        viaMenu(lumiva::kCalculations);
        EXPECT_EQ(driver.opened().size(), 1u);
    }
};

TEST_F(TestedHouseFlues, TheFluesEnteredStayAndTheReportNamesThoseNarrowed) {
    const TemporaryFolder own;
    const std::filesystem::path plan = own.write("flues.txt", kHouse), file = own / "FLUES.HDF";
    const HostRun made = runHost({QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("quick"),
                                  QString::fromStdString(plan.string()), QStringLiteral("build"),
                                  QStringLiteral("calc"), QStringLiteral("save"), QString::fromStdString(file.string())});
    ASSERT_EQ(made.exit, 0) << made.err;
    for (const bool french : {false, true}) {
        SCOPED_TRACE(french ? "fr" : "en");
        const QStringList narrowed =
            french ? QStringList{QStringLiteral("Conduits rétrécis selon la fuite mesurée, mm Saisi Utilisé"),
                                 QStringLiteral("1. Foyer 150.0 fermé"), QStringLiteral("Chauffe-eau primaire 76.2 fermé"),
                                 QStringLiteral("Appareil de chauffage 152.4 107.0")}
                   : QStringList{QStringLiteral("Flues narrowed to fit the tested leakage, mm Entered Used"),
                                 QStringLiteral("1. Fireplace 150.0 closed"),
                                 QStringLiteral("Primary water heater 76.2 closed"),
                                 QStringLiteral("Space-heating appliance 152.4 107.0")};
        for (int pass = 0; pass < 2; ++pass) {
            ASSERT_TRUE(start());
            if (french) app->frame()->SwitchToFrench();
            EXPECT_EQ(openAndReadTheFireplaceFlue(file), QStringLiteral("150")) << "pass " << pass;
            EXPECT_EQ(narrowedFlues(viewReport()), narrowed) << "pass " << pass;
            if (pass == 0) {
                calculate(french);
                viaMenu(ui::kCommandSave);
            }
            finish();
        }
    }
}

}  // namespace
}  // namespace ovt::testing

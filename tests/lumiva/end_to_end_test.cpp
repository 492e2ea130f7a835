// Sessions of the real program in this process: a house from the command
// line, Save As, Preferences to French, exit, and the saved house opened in
// the next session, which starts in French; a house opened, calculated,
// saved and reported on, then calculated again in French.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTreeWidget>

#include <array>
#include <sstream>

#include "app/lumiva/core_fields.h"
#include "app/lumiva/house_commands.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/main_frame.h"
#include "app/lumiva/preferences_dlg.h"
#include "app/lumiva/project_tree.h"
#include "app/lumiva/result_dialogs.h"
#include "app/lumiva/text_report.h"
#include "lumiva_fixture.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing {
namespace {

using EndToEnd = LumivaFixture;

TEST_F(EndToEnd, OpenSaveAsSwitchToFrenchAndOpenAgain) {
    const std::filesystem::path saved = folder / "USER/MY HOUSE.HDF";
    ASSERT_TRUE(start({QString::fromStdString((folder / "USER/SAMPLE.HDF").string())}));
    lumiva::COVTWINDoc* house = lumiva::houseDocuments().front();
    auto* tree = dynamic_cast<lumiva::COvtTreV*>(house->views().front());
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->item(lumiva::TreeNode::CityLine)->text(0).size() > QStringLiteral("City :  ").size());

    app->answers = {saved};
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandSaveAs));
    EXPECT_EQ(house->title(), "MY HOUSE");

    DialogDriver driver;
    driver.whenOpens(lumiva::kPreferencesTemplate, [](ui::Dialog& d) {
        d.controlAs<QListWidget>(1033)->setCurrentRow(1);
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kPreferences));
    EXPECT_EQ(app->frame()->menuAt(0)->title(), "&Fichier");
    EXPECT_EQ(app->frame()->message(), "Prêt");
    EXPECT_TRUE(tree->item(lumiva::TreeNode::CityLine)->text(0).startsWith(QStringLiteral("Ville :  ")))
        << "the tree follows the language";
    finish();

    EXPECT_NE(ini().find("Language=FRN"), std::string::npos);
    EXPECT_NE(ini().find("File1=" + saved.string()), std::string::npos) << ini();
    EXPECT_NE(folder.read("LANGUAGE.OVT").substr(0, 7), "English") << "the core's language follows";
    ASSERT_TRUE(std::filesystem::exists(saved));

    ASSERT_TRUE(start({QString::fromStdString(saved.string())}));
    EXPECT_EQ(lumiva::houseDocuments().front()->path(), saved);
    EXPECT_EQ(DEVICE.NOHSE, 0);
    EXPECT_EQ(app->frame()->menuAt(0)->title(), "&Fichier");
}

// GenDat(71..77) as the plain core host calculates the house of the file:
// the rating, then each fuel's consumption and the total.
std::array<float, 7> hostResults(const std::filesystem::path& house) {
    QProcess host;
    host.start(QStringLiteral(OVT_HOST_PROGRAM),
               {QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("open"),
                QString::fromStdString(house.string()), QStringLiteral("calc")});
    EXPECT_TRUE(host.waitForFinished(60000));
    std::array<float, 7> results{};
    std::istringstream lines(host.readAllStandardOutput().toStdString());
    const char* rows[] = {"Rating", "Electricity", "Natural gas", "Oil", "Propane", "Wood", "Total"};
    for (std::string line; std::getline(lines, line);)
        for (std::size_t k = 0; k < 7; ++k)
            if (line.rfind(rows[k], 0) == 0) results[k] = std::stof(line.substr(std::string(rows[k]).size()));
    return results;
}

// The keys a person presses under Xvfb (README): Ctrl+O opens the sample
// house, Alt+C calculates, Ctrl+S saves, Ctrl+R shows the technical report;
// in French the calculation shows the French result dialog.
TEST_F(EndToEnd, CalculateSaveViewTheReportAndCalculateInFrench) {
    ASSERT_TRUE(start());
    app->answers = {folder / "USER/SAMPLE.HDF"};
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandOpen));
    lumiva::COVTWINDoc* house = lumiva::houseDocuments().front();
    DialogDriver driver;
    QString total;
    driver.whenOpens(lumiva::kResultTemplate, [&total](ui::Dialog& d) {
        total = d.controlText(1605);
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kCalculationsKey));
    EXPECT_EQ(total, QString::number(double(RAWDAT.GenDat(77)), 'f', 1));
    ASSERT_TRUE(app->frame()->runCommand(57603));
    EXPECT_FALSE(house->isModified());

    ASSERT_TRUE(app->frame()->runCommand(lumiva::kTechReportViewKey));
    std::vector<lumiva::CUserDoc*> reports;
    for (ui::Document* d : app->documents())
        if (auto* r = dynamic_cast<lumiva::CUserDoc*>(d)) reports.push_back(r);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_GT(reports[0]->text.count(QChar('\n')), 50) << "the whole house report";
    EXPECT_FALSE(reports[0]->printAllowed());

    // The report's window offers no Preferences: the house's window again.
    EXPECT_FALSE(ui::commandState(app->frame()->route(), lumiva::kPreferences).enabled);
    QMdiArea* area = app->frame()->mdiArea();
    for (QMdiSubWindow* w : area->subWindowList())
        if (w->isAncestorOf(house->views().front())) area->setActiveSubWindow(w);
    driver.whenOpens(lumiva::kPreferencesTemplate, [](ui::Dialog& d) {
        d.controlAs<QListWidget>(1033)->setCurrentRow(1);
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kPreferences));
    QString caption;
    driver.whenOpens(20003, [&caption](ui::Dialog& d) {
        caption = d.windowTitle();
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kCalculationsKey));
    EXPECT_EQ(caption, "Résultat du calcul");
    finish();

    // The saved file holds the results the plain host calculates for it.
    const std::filesystem::path saved = folder / "USER/SAMPLE.HDF";
    const std::array<float, 7> host = hostResults(saved);
    ASSERT_TRUE(lumiva::storePath(FILNAM.HFILE1, saved));
    int32_t loaded = 0;
    HSEHND(HSEHND_LOAD, loaded);
    ASSERT_EQ(loaded, 1);
    for (std::size_t k = 0; k < 7; ++k)
        EXPECT_NEAR(RAWDAT.GenDat(71 + k), host[k], 0.06f) << "GenDat(" << 71 + k << ")";
    EXPECT_GT(host[6], 0.0f);
}

}  // namespace
}  // namespace ovt::testing

// A session of the real program in this process: a house from the command
// line, Save As, Preferences to French, exit; then the saved house opens
// in the next session, which starts in French.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

#include "app/lumiva/house_document.h"
#include "app/lumiva/main_frame.h"
#include "app/lumiva/preferences_dlg.h"
#include "app/lumiva/project_tree.h"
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

}  // namespace
}  // namespace ovt::testing

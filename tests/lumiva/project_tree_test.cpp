// The project tree of the house document.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTreeWidget>

#include "app/lumiva/house_document.h"
#include "app/lumiva/project_tree.h"
#include "app/lumiva/utility_data_dlg.h"
#include "app/shell/core_lists.h"
#include "lumiva_fixture.h"
#include "platform/ui/testing/dialog_driver.h"
#include "screenshots.h"

namespace ovt::testing {
namespace {

using lumiva::TreeNode;

// Opens the sample house at start and checks its project tree: the texts of the lines in both
// languages, the rating nodes for each edition, and what a double-click runs. The tests write
// straight into the core's records and then call onUpdate, which makes the tree take its texts
// from them again. Clicks are sent as mouse events to the tree's viewport, so they pass through
// the widget's own handling of clicks and expansion.
class ProjectTree : public LumivaFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(start({QString::fromStdString((folder / "USER/SAMPLE.HDF").string())}));
        boxes.clear();
    }
    // Looked up afresh on each call. It needs an open house whose first view is the tree; for
    // another kind of view the cast gives null.
    lumiva::COvtTreV* tree() const {
        return dynamic_cast<lumiva::COvtTreV*>(lumiva::houseDocuments().front()->views().front());
    }
    QString text(TreeNode node) const { return tree()->item(node)->text(0); }
    void doubleClick(TreeNode node) {
        QTreeWidget* widget = tree()->tree();
        QTreeWidgetItem* item = tree()->item(node);
        // A real pointer reaches only lines in sight, whatever the window's
        // size on the server the tests run on.
        widget->scrollToItem(item);
        // A double-click begins with a plain click, so one is sent first. The rectangle is in
        // viewport coordinates and must be asked for after the scrolling. A line under a collapsed
        // parent has none, so its parents must be expanded beforehand.
        QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, widget->visualItemRect(item).center());
        QTest::mouseDClick(widget->viewport(), Qt::LeftButton, {}, widget->visualItemRect(item).center());
    }
};

// The texts before each value, their trailing blanks included, since the city and year lines are
// compared whole.
struct LabelCase {
    bool french;
    const char* fileId;
    const char* city;
    const char* year;
};

TEST_F(ProjectTree, LinesShowTheOpenHouseInTheLanguage) {
    std::string city;
    const LabelCase cases[] = {{false, "File ID :  ", "City :  ", "Year Built :  "},
                               {true, "ID du fichier :  ", "Ville :  ", "Année de construction :  "}};
    for (const LabelCase& c : cases) {
        shell::setAppLanguage(c.french ? shell::kFrench : shell::kEnglish);
        tree()->onUpdate(nullptr, 0);
        // The expected city comes from the same two selectors the house holds and in the language
        // of this round, so no city name is written out here.
        ASSERT_TRUE(lumiva::GetWeatherLocationName(QEM001.QemOpt(1), QEM001.QemOpt(26), city,
                                                   shell::AppLanguage()));
        EXPECT_FALSE(city.empty());
        EXPECT_TRUE(text(TreeNode::FileIdLine).startsWith(QString::fromUtf8(c.fileId)));
        EXPECT_EQ(text(TreeNode::CityLine), QString::fromUtf8(c.city) + QString::fromStdString(city));
        EXPECT_EQ(text(TreeNode::YearLine), QString::fromUtf8(c.year) + QString::number(QEM001.QemOpt(2)));
        EXPECT_TRUE(text(TreeNode::DefaultLibraryNode).endsWith(QStringLiteral("Dat/LVSTD.SLB")));
    }
    // The language is still French from the last round, hence the French text before the ID.
    RAWCHR.BLDCOD.assign("ID-42");
    tree()->onUpdate(nullptr, 0);
    EXPECT_EQ(text(TreeNode::FileIdLine), QStringLiteral("ID du fichier :  ID-42"));
    // QemOpt(2) still holds the year; the flag alone must empty the line.
    DEVICE.NOHSE = 1;
    tree()->onUpdate(nullptr, 0);
    EXPECT_EQ(text(TreeNode::YearLine), QStringLiteral("Année de construction :  ")) << "no year without a house";
    for (const bool french : {false, true}) {
        // The program's and the core's language, as the language switch sets them.
        shell::setAppLanguage(french ? shell::kFrench : shell::kEnglish);
        DEVICE.IODFLT(6) = french ? 1 : 0;
        // Comes after IODFLT(6) is set, so that the texts are read again for the new language.
        lumiva::coreSeam().reloadTexts();
        // The house is back, so the pictures show its year.
        DEVICE.NOHSE = 0;
        tree()->onUpdate(nullptr, 0);
        tree()->tree()->expandAll();
        tree()->window()->resize(900, 700);
        // Climbs from the tree to the document's own window, so that the picture holds its frame
        // and not just the tree; if there is none, it ends at the topmost widget.
        QWidget* frame = tree()->parentWidget();
        while (frame->parentWidget() && !frame->inherits("QMdiSubWindow")) frame = frame->parentWidget();
        frame->resize(520, 600);
        // Lets the resizing and painting happen before the picture is taken.
        QTest::qWait(20);
        saveScreenshot(frame, french ? QStringLiteral("lumiva-tree-fr") : QStringLiteral("lumiva-tree-en"));
    }
    // The program's language, the core's flag and the loaded texts are put back together, so that
    // none of them stays French.
    shell::setAppLanguage(shell::kEnglish);
    DEVICE.IODFLT(6) = 0;
    lumiva::coreSeam().reloadTexts();
}

TEST_F(ProjectTree, RatingNodesFollowTheEdition) {
    std::string unavailable;
    shell::GetCoreListItem(lumiva::kRatingUnavailableList, 1, unavailable);
    const QString none = QString::fromStdString(unavailable);
    struct Case {
        int edition;
        QString report, upgrade, technical;
    };
    // The order of the cases counts. Edition 5 gives all three nodes the unavailable text, 10
    // names all three, and 11 changes the upgrade node but leaves the technical one as it was. Run
    // straight after 5, the last case would not find the technical text it expects.
    const Case cases[] = {
        {5, none, none, none},
        {10, "Verdamark Report", "Verdamark Upgrade Report", "Verdamark Technical Report Setup"},
        {11, "Verdamark Report", "Dunvale Power Update Report", "Verdamark Technical Report Setup"},
    };
    for (const Case& c : cases) {
        DEVICE.IODFLT(17) = c.edition;
        tree()->onUpdate(nullptr, 0);
        EXPECT_EQ(text(TreeNode::RatingReportNode), c.report) << c.edition;
        EXPECT_EQ(text(TreeNode::RatingUpgradeNode), c.upgrade) << c.edition;
        EXPECT_EQ(text(TreeNode::RatingTechSetupNode), c.technical) << c.edition << ": 11 keeps what 10 gave";
    }
}

TEST_F(ProjectTree, DoubleClicksRunNothingThatCannotRunAndNeverExpand) {
    struct Case {
        TreeNode node;
        int beeps;
    };
    const Case cases[] = {
        {TreeNode::LibraryRoot, 0},      // a root does nothing
        {TreeNode::RegionLine, 1},       // an information line beeps
        {TreeNode::ViewGraph, 1},        // a house not reconciled yet
        {TreeNode::PrintReconReport, 1},
    };
    // Lines under a collapsed root have no place on the screen to click.
    tree()->tree()->expandAll();
    // A collapsed root, whose double-click would expand it in a plain tree;
    // the nodes the other cases click stay in sight.
    tree()->item(TreeNode::LibraryRoot)->setExpanded(false);
    QTest::qWait(QApplication::doubleClickInterval() + 50);  // a double-click right after an expansion runs nothing
    for (const Case& c : cases) {
        // Reset for each case, so that a beep counts only for the node just clicked.
        beeps = 0;
        QTreeWidgetItem* item = tree()->item(c.node);
        doubleClick(c.node);
        EXPECT_EQ(beeps, c.beeps) << item->text(0).toStdString();
        if (c.node == TreeNode::LibraryRoot) {
            EXPECT_FALSE(item->isExpanded()) << "a double-click does not expand";
        }
    }
    beeps = 0;
    DialogDriver driver;
    // Closes the dialog as soon as it opens; opened() then shows that this double-click brought up
    // this one dialog and no other.
    driver.whenOpens(lumiva::kUtilityDataTemplate, [](ui::Dialog& d) { d.done(ui::kIdCancel); });
    doubleClick(TreeNode::UtilityData);
    EXPECT_EQ(driver.opened(), std::vector<int32_t>{lumiva::kUtilityDataTemplate});
    EXPECT_EQ(beeps, 0);
    DEVICE.IODFLT(17) = 5;
    doubleClick(TreeNode::RatingReportNode);
    // The count was not reset after the utility data dialog, so this 0 covers both double-clicks.
    EXPECT_EQ(beeps, 0) << "below edition 10 the rating nodes do nothing";
}

}  // namespace
}  // namespace ovt::testing

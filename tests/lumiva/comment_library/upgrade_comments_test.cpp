// The upgrade comments window (32909), the add-comments dialog and the
// records handed between the two comment trees.
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "app/lumiva/comment_library/add_comments_dialog.h"
#include "comment_windows_fixture.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing {
namespace {

using namespace lumiva;

// The helpers reach dialogs and forms by control id, and openWindow gives the tree of the one
// window held in g_pUpgCmtWnd. Records are addressed by their index in the flat list m_aComments,
// and a tree item has the same number as its record.
class UpgradeComments : public CommentWindowsTest {
protected:
    // The tree belongs to the window, so the reference lasts only until that window closes; a test
    // that closes it calls this again for the next one.
    CUpgCmtTV& openWindow() {
        EditComments();
        EXPECT_TRUE(upgradeCommentsOpen());
        return *g_pUpgCmtWnd->m_pTreeView;
    }
    static void choose(ui::Dialog& d, int list, int index) { d.controlAs<QComboBox>(list)->setCurrentIndex(index); }
    static void press(ui::Dialog& d, int id) { d.controlAs<QPushButton>(id)->click(); }
    static QStringList entries(ui::Dialog& d, int list) {
        QStringList items;
        auto* box = d.controlAs<QComboBox>(list);
        for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
        return items;
    }
    // The shipped library's "Main Walls" and its comments.
    cmtlib::CommentList mainWalls() {
        // The file is read afresh, so the result shows libraryCopy as it stands at the call. Index
        // 1 is the component itself; the list returned has it at 0 and its comments from 1 on.
        cmtlib::CommentLibrary library;
        EXPECT_EQ(library.open(libraryCopy), cmtlib::ReadOutcome::Read);
        return cmtlib::componentWithComments(library.m_aComments, 1);
    }
    int indexTitled(const CUpgCmtTV& tree, const std::string& title) {
        for (int i = 0; i < tree.count(); ++i)
            if (tree.m_aComments[i].m_strTitle == title) return i;
        return -1;
    }
};

TEST_F(UpgradeComments, OpensOnTheDefaultTreeOnceFromTheHouseCommand) {
    auto* house = app->openDocumentFile(folder / "USER" / "SAMPLE.HDF");
    ASSERT_NE(house, nullptr);
    EXPECT_TRUE(house->runCommand(kEditComments));
    ASSERT_TRUE(upgradeCommentsOpen());
    CUpgCmtW* window = g_pUpgCmtWnd;
    EXPECT_EQ(window->windowTitle(), "Edit Comments");
    CUpgCmtTV& tree = *window->m_pTreeView;
    EXPECT_EQ(tree.m_aComments, cmtlib::defaultTree());
    EXPECT_EQ(tree.tree()->topLevelItemCount(), 3);
    house->runCommand(kEditComments);
    EXPECT_EQ(g_pUpgCmtWnd.data(), window);
    // Closing loses everything; numbering starts again.
    click(*tree.tree(), tree.items(), 1);
    // Component 1 is selected, so the new comment goes in right behind it at index 2.
    tree.runCommand(kAddComment);
    EXPECT_EQ(tree.m_aComments[2].m_strTitle, "New Comment 1");
    window->close();
    QApplication::processEvents();
    EXPECT_FALSE(upgradeCommentsOpen());
    CUpgCmtTV& again = openWindow();
    EXPECT_EQ(again.m_aComments, cmtlib::defaultTree());
    click(*again.tree(), again.items(), 1);
    again.runCommand(kAddComment);
    EXPECT_EQ(again.m_aComments[2].m_strTitle, "New Comment 1");
}

TEST_F(UpgradeComments, InsertRulesAndTheForm) {
    CUpgCmtTV& tree = openWindow();
    const cmtlib::CommentList walls = mainWalls();
    ASSERT_GE(walls.size(), 4U);
    const int before = beeps;
    EXPECT_EQ(tree.InsertRecord(walls[0], 11), 1);  // Main Walls on Recommendations: its first component
    EXPECT_EQ(tree.m_aComments[12].m_strTitle, "Main Walls");
    EXPECT_EQ(tree.m_nCurrent, 12);
    EXPECT_EQ(tree.InsertRecord(walls[0], 13), 0);  // on another component: refused without a beep
    EXPECT_EQ(beeps, before);
    EXPECT_EQ(tree.InsertRecord(walls[1], 0), 0);  // a comment on a main category
    // The two refusals differ: a component on a component returned 0 in silence, a comment on a
    // main category returns 0 and adds one beep.
    EXPECT_EQ(beeps, before + 1);
    EXPECT_EQ(tree.InsertRecord(walls[1], 12), 1);
    // The parent is held as an index into the same list: the comment at 13 points to its component
    // at 12.
    EXPECT_EQ(tree.m_aComments[13].m_nParent, 12);
    EXPECT_EQ(tree.items().selected(), 13);
    // The form shows the comment; a cost typed reaches only it.
    ui::Dialog& form = formOf(g_pUpgCmtWnd->m_pFormView);
    EXPECT_EQ(form.controlText(kTitleEdit).toStdString(), shownText(walls[1].m_strTitle));
    EXPECT_TRUE(form.control(kCostEdit)->isEnabled());
    type(form, kCostEdit, "999");
    EXPECT_EQ(tree.m_aComments[13].m_fCost, 999);
    // A negative cost is not taken: after the field is left, the record still has 999 from the
    // step before.
    type(form, kCostEdit, "-1");
    leave(form, kCostEdit);
    EXPECT_EQ(tree.m_aComments[13].m_fCost, 999);
    type(form, kTitleEdit, "Mine");
    EXPECT_EQ(tree.items().item(13)->text(0), "Mine");
    click(*tree.tree(), tree.items(), 12);
    EXPECT_FALSE(form.control(kCostEdit)->isEnabled());
    EXPECT_TRUE(form.control(kComponentEdit)->isEnabled());
    // A component that still has a comment cannot be deleted. Once the comment at 13 is gone, the
    // selection falls back to its parent at 12 and the command becomes available.
    EXPECT_FALSE(enabled(tree, kDeleteComponent));
    EXPECT_TRUE(enabled(tree, kAddComment));
    click(*tree.tree(), tree.items(), 13);
    tree.runCommand(kDeleteComment);
    EXPECT_EQ(tree.m_nCurrent, 12);
    EXPECT_TRUE(enabled(tree, kDeleteComponent));
    EXPECT_EQ(tree.m_aComments[12].m_fCost, walls[0].m_fCost);
}

TEST_F(UpgradeComments, AddAllStartsWhereTheSelectionSays) {
    const cmtlib::CommentList walls = mainWalls();
    // The list starts with the component, so the comments number one less: a component with 5
    // comments gives a list of 6, and a main category then gains 6 records, the component of that
    // title 5.
    const std::size_t comments = walls.size() - 1;
    struct Case {
        const char* what;
        int selected;         // in the default tree
        int added;            // records added
        const char* underIt;  // the component the comments land under, in its category
        int category;
    };
    const Case cases[] = {
        {"a main category: the component and its comments", 11, int(comments) + 1, "Main Walls", 11},
        {"the component of the same title: its comments", 1, int(comments), "Main Walls", 0},
        {"a comment: nothing", -1, 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        CUpgCmtTV& tree = openWindow();
        int selected = c.selected;
        if (selected < 0) {  // a comment under Heating
            click(*tree.tree(), tree.items(), 5);
            tree.runCommand(kAddComment);
            selected = 6;
        }
        click(*tree.tree(), tree.items(), selected);
        // Counted after the comment of the third case was made, so that c.added covers only what
        // the dialog brings in.
        const int count = tree.count();
        DialogDriver driver;
        driver.whenOpens(kAddCommentsTemplate, [](ui::Dialog& d) {
            choose(d, kCategoryList, 0);
            choose(d, kComponentList, 0);
            press(d, kAddAll);
        });
        tree.runCommand(kAddFromLibrary);
        EXPECT_EQ(tree.count(), count + c.added) << c.what;
        if (c.underIt != nullptr) {
            // The component is looked up by title in its category, because in one case it was
            // there before at 1 and in the other it is new.
            const auto components = cmtlib::componentsOf(tree.m_aComments, c.category);
            int component = -1;
            for (const int k : components)
                if (tree.m_aComments[k].m_strTitle == c.underIt) component = k;
            ASSERT_GE(component, 0) << c.what;
            const auto under = cmtlib::commentsOf(tree.m_aComments, component);
            // The counts must agree before the loop, which reads under[k] for every k below
            // comments; walls[k + 1] steps over the component at 0. An equal count also shows that
            // nothing was added twice.
            ASSERT_EQ(under.size(), comments) << c.what;
            for (std::size_t k = 0; k < comments; ++k)
                EXPECT_EQ(tree.m_aComments[under[k]].m_strTitle, walls[k + 1].m_strTitle) << c.what;
        }
        // Inserting in the middle moves the records behind it, so the whole list is checked for
        // being a proper tree, also where nothing was added.
        EXPECT_TRUE(cmtlib::isFlatTree(tree.m_aComments)) << c.what;
        g_pUpgCmtWnd->close();
        QApplication::processEvents();
    }
}

TEST_F(UpgradeComments, AddToLibraryFilesAComponentWithItsComments) {
    CUpgCmtTV& tree = openWindow();
    click(*tree.tree(), tree.items(), 11);  // Recommendations
    tree.runCommand(kAddComponent);
    // A new component becomes current, and its index is kept because the two comments added next
    // move the selection.
    const int component = tree.m_nCurrent;
    tree.runCommand(kAddComment);
    // With a comment selected, the next one joins the same component behind it, as the order in
    // the library shows below.
    tree.runCommand(kAddComment);
    ui::Dialog& form = formOf(g_pUpgCmtWnd->m_pFormView);
    type(form, kCommentEdit, "Second text");
    click(*tree.tree(), tree.items(), component);
    EXPECT_TRUE(enabled(tree, kAddToLibrary));
    tree.runCommand(kAddToLibrary);
    // A separate reader opens the file from disk, so these checks hold only if the command has
    // saved it.
    cmtlib::CommentLibrary library;
    ASSERT_EQ(library.open(libraryCopy), cmtlib::ReadOutcome::Read);
    const auto categories = cmtlib::mainCategories(library.m_aComments);
    const int recommendations = categories[1];
    const int filed = recommendations + 1;
    EXPECT_EQ(library.m_aComments[filed].m_strTitle, "New Component 1");
    EXPECT_EQ(library.m_aComments[filed + 1].m_strTitle, "New Comment 1");
    EXPECT_EQ(library.m_aComments[filed + 2].m_strTitle, "New Comment 2");
    EXPECT_EQ(library.m_aComments[filed + 2].m_strComment, "Second text");
    EXPECT_EQ(library.m_aComments[filed + 2].m_nParent, filed);
    // A main category is not filed: a beep.
    click(*tree.tree(), tree.items(), 0);
    EXPECT_FALSE(enabled(tree, kAddToLibrary));
    const int before = beeps;
    // runCommand goes ahead although the command is shown as disabled, so the refusal has to come
    // from the command itself.
    tree.runCommand(kAddToLibrary);
    EXPECT_EQ(beeps, before + 1);
    // Lumiva started with the library on its command line shows them.
    finish();
    // The running program is ended before another starts, so tree and form must not be used from
    // here on.
    ASSERT_TRUE(start({QString::fromStdString(libraryCopy.string())}));
    auto* shown = dynamic_cast<CRLBDoc*>(app->documents().front());
    ASSERT_NE(shown, nullptr);
    auto* libraryTree = viewOf<CRLBTrVw>(*shown);
    EXPECT_EQ(libraryTree->items().item(filed + 2)->text(0), "New Comment 2");
    EXPECT_EQ(libraryTree->items().item(filed + 2)->parent(), libraryTree->items().item(filed));
}

TEST_F(UpgradeComments, AComponentDraggedFromTheLibraryComesWithItsComments) {
    CRLBDoc* doc = openLibrary(libraryCopy);
    ASSERT_NE(doc, nullptr);
    CUpgCmtTV& tree = openWindow();
    const cmtlib::CommentList walls = mainWalls();
    handOver(doc->comments(), 1, tree, 11);
    const auto under = cmtlib::commentsOf(tree.m_aComments, 12);
    ASSERT_EQ(under.size(), walls.size() - 1);
    EXPECT_EQ(tree.m_aComments[12].m_strTitle, "Main Walls");
    // And back: a house comment dragged onto a library comment lands after it.
    auto* libraryTree = viewOf<CRLBTrVw>(*doc);
    handOver(tree.m_aComments, under.front(), *libraryTree, 2);
    EXPECT_EQ(doc->comments()[3].m_strTitle, walls[1].m_strTitle);
    // A main category dragged into the house tree is refused with a beep.
    const int before = beeps;
    handOver(doc->comments(), 0, tree, 0);
    EXPECT_EQ(beeps, before + 1);
}

TEST_F(UpgradeComments, TheAddCommentsDialogFollowsItsLists) {
    // A library of the default tree with one comment.
    CRLBDoc small(1);
    small.onNewDocument();
    // With component 1 current, the first comment goes in at 2 and is then current itself, so the
    // second follows at 3.
    small.current() = 1;
    small.library().AddComment();
    small.comments()[2].m_strComment = "First text";
    small.comments()[2].m_fCost = 12;
    small.library().AddComment();
    small.comments()[3].m_strComment = "Second text";
    small.comments()[3].m_fCost = 34;
    const auto smallPath = folder / "USER" / "SMALL.CLB";
    ASSERT_TRUE(small.library().saveTo(smallPath));
    app->values().CommentLibraryPath = smallPath;
    DialogDriver driver;
    int beepsSeen = 0;
    driver.whenOpens(kAddCommentsTemplate, [&](ui::Dialog& d) {
        EXPECT_EQ(entries(d, kCategoryList),
                  (QStringList{"Upgrades", "Recommendations", "Health and Safety Check"}));
        // Nothing has been chosen yet: the dialog opens with the first category, its first
        // component and the first title selected.
        EXPECT_EQ(entries(d, kTitleList), (QStringList{"New Comment 1", "New Comment 2"}));
        EXPECT_EQ(d.controlText(kCommentEdit), "First text");
        choose(d, kTitleList, 1);  // the boxes follow the title
        EXPECT_EQ(d.controlText(kCommentEdit), "Second text");
        EXPECT_EQ(d.controlText(kCostEdit).toFloat(), 34);
        choose(d, kComponentList, 1);  // Attic/Ceiling: no comments
        EXPECT_TRUE(entries(d, kTitleList).isEmpty());
        choose(d, kCategoryList, 2);  // no components: every list below empties
        EXPECT_TRUE(entries(d, kComponentList).isEmpty());
        EXPECT_TRUE(entries(d, kTitleList).isEmpty());
        const int before = beeps;
        // With no title to add, each of the two buttons gives one beep, two together.
        press(d, kAddAll);
        press(d, kAddOne);
        beepsSeen = beeps - before;
        // "Change...": the same file in other case does nothing; another kind is refused.
        app->answers = {folder / "USER" / "small.clb", folder / "USER" / "notes.txt", libraryCopy,
                        folder / "USER" / "missing.CLB"};
        // Each press takes the next path from app->answers, so the order of the presses must match
        // the order of that list.
        press(d, kChangeLibrary);
        EXPECT_EQ(app->values().CommentLibraryPath, smallPath);
        press(d, kChangeLibrary);
        EXPECT_EQ(lastBox(), "Only COMMENT LIBRARY file (*.CLB) can be opened!");
        press(d, kChangeLibrary);
        EXPECT_EQ(app->values().CommentLibraryPath, libraryCopy);
        EXPECT_EQ(d.controlText(kLibraryPath).toStdString(), libraryCopy.string());
        EXPECT_GT(entries(d, kTitleList).size(), 2);
        // The name has the right ending but there is no such file, so the refusal comes from
        // opening it, and the lists are left empty instead of keeping the former library's
        // entries.
        press(d, kChangeLibrary);
        EXPECT_EQ(lastBox(), "COMMENT LIBRARY has not been opened!");
        EXPECT_TRUE(entries(d, kCategoryList).isEmpty());
        // runModal returns only once the dialog is ended, and the id given here is what it
        // returns.
        d.endDialog(ui::kIdOk);
    });
    CAddCmtDlg dialog;
    EXPECT_EQ(dialog.runModal(), ui::kIdOk);
    EXPECT_EQ(beepsSeen, 2);
}

TEST_F(UpgradeComments, ScreenshotsInBothLanguages) {
    for (const int32_t language : {shell::kEnglish, shell::kFrench}) {
        // The first pass uses the program the fixture has started. The language is set in the INI
        // file, so for French the file is written between finish and start.
        if (language == shell::kFrench) {
            finish();
            folder.write("Lumiva.INI", "[General]\r\nLanguage=FRN\r\n");
            ASSERT_TRUE(start());
            app->values().CommentLibraryPath = libraryCopy;
        }
        const QString suffix = language == shell::kFrench ? "fr" : "en";
        app->frame()->resize(1100, 760);
        app->frame()->show();
        CUpgCmtTV& tree = openWindow();
        EXPECT_EQ(g_pUpgCmtWnd->windowTitle(), language == shell::kFrench ? "Modifier les commentaires" : "Edit Comments");
        EXPECT_EQ(formOf(g_pUpgCmtWnd->m_pFormView).templateId(), language == shell::kFrench ? 20166 : 20066);
        DialogDriver driver;
        // The form and this dialog have their own template numbers in French, and the driver waits
        // for a number.
        driver.whenOpens(language == shell::kFrench ? 20068 : kAddCommentsTemplate, [&](ui::Dialog& d) {
            QTest::qWait(20);
            saveScreenshot(&d, "lumiva-20067-" + suffix);
            EXPECT_LE(d.frameGeometry().width(), 1280);
            choose(d, kCategoryList, 0);
            choose(d, kComponentList, 0);
            press(d, kAddAll);
        });
        click(*tree.tree(), tree.items(), 1);
        tree.runCommand(kAddFromLibrary);
        // The comments of the component went in behind record 1, so 2 is the first of them and the
        // form has something to show.
        click(*tree.tree(), tree.items(), 2);
        g_pUpgCmtWnd->resize(900, 560);
        QTest::qWait(50);
        saveScreenshot(g_pUpgCmtWnd, "lumiva-32909-" + suffix);
        EXPECT_LE(g_pUpgCmtWnd->frameGeometry().width(), 1280);
        g_pUpgCmtWnd->close();
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace ovt::testing

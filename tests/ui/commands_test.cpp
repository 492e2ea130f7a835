/*
 * Checks how a command finds its handler and how menus, toolbar, keys and status bar follow the
 * state of commands. A command travels along a route from the active view through its document and
 * child frame to the main frame and the application, and the first target that knows it decides.
 * The tests open documents through the application of the fixture, run commands on the frame and
 * then look at the handlers' log or at the Qt actions. Menus are refreshed by updateMenu and the
 * toolbar by idle, so those calls come before the checks that depend on them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QLabel>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include "active_window.h"
#include "app_fixture.h"
#include "platform/ui/framework_commands.h"
#include "platform/ui/other_views.h"

namespace ovt::ui {
namespace {

constexpr int kCommand = 32858;  // a command of the program's own
using Route = std::vector<std::string>;

class Commands : public testing::AppFixture {
protected:
    // Every target of the route handles kCommand and logs its name.
    void handleEverywhere(Document& document) {
        // A document must be open by now, since without one there is no active child frame to take
        // the view from.
        ChildFrame* child = frame->activeChildFrame();
        View* view = child->activeView();
        const std::pair<CommandTarget*, std::string> targets[] = {
            {view, "view"}, {&document, "document"}, {child, "child frame"}, {frame, "main frame"}, {&app, "app"}};
        // The handler outlives this loop and the local array, so it carries its own copy of the
        // name. The log it writes to belongs to the test object.
        for (const auto& [target, name] : targets) target->handle(kCommand, [this, name = name] { ran.push_back(name); });
    }
    Route ran;
};

TEST_F(Commands, TheFirstTargetOnTheRouteWins) {
    Document* document = app.newFile();
    handleEverywhere(*document);
    ASSERT_TRUE(frame->runCommand(kCommand));
    EXPECT_EQ(ran, Route{"view"});

    // Without the view's handler the document comes next, and so on.
    CommandRoute route = frame->route();
    ASSERT_EQ(route.size(), 5u);
    const std::string names[] = {"view", "document", "child frame", "main frame", "app"};
    for (size_t skip = 1; skip < route.size(); ++skip) {
        ran.clear();
        // Cutting targets off the front stands in for removing their handlers: with skip 2 the
        // route starts at the child frame, which must then be the one that logs.
        const CommandRoute rest(route.begin() + static_cast<long>(skip), route.end());
        ASSERT_TRUE(executeCommand(rest, kCommand));
        EXPECT_EQ(ran, Route{names[skip]});
    }
}

TEST_F(Commands, WithoutADocumentTheMainFrameAndApplicationRemain) {
    ASSERT_EQ(frame->route().size(), 2u);
    // The main frame gets no handler, so the command has to pass it and reach the application.
    app.handle(kCommand, [this] { ran.push_back("app"); });
    ASSERT_TRUE(frame->runCommand(kCommand));
    EXPECT_EQ(ran, Route{"app"});
}

TEST_F(Commands, UpdateRulesSetStateAndAnUnhandledCommandIsDisabled) {
    app.newFile();
    // This rule sits on the main frame. While a document is open its own Save handler is met first
    // and the rule stays unused; once the documents are closed the rule supplies the check mark
    // and the text.
    frame->updateWith(kCommandSave, [](CommandState& s) {
        s.enabled = true;
        s.checked = true;
        s.text = "Save &All";
    });
    QMenu* file = frame->menuAt(0);
    frame->updateMenu(file);
    EXPECT_TRUE(frame->findItem(kCommandNew)->isEnabled()) << "the application handles New";
    EXPECT_TRUE(frame->findItem(kCommandClose)->isEnabled()) << "the document handles Close";
    // The document's Save handler comes before the frame's rule on the route.
    EXPECT_FALSE(frame->findItem(kCommandSave)->isChecked());
    app.closeAllDocuments(true);
    frame->updateMenu(file);
    EXPECT_TRUE(frame->findItem(kCommandSave)->isChecked());
    EXPECT_EQ(frame->findItem(kCommandSave)->text(), "Save &All");
    EXPECT_FALSE(frame->findItem(kCommandClose)->isEnabled()) << "nobody handles Close";
    EXPECT_FALSE(frame->findItem(kCommandFirstRecentFile)->isEnabled()) << "no recent file";
}

TEST_F(Commands, ADisabledCommandsKeyIsInert) {
    int saves = 0;
    bool enabled = false;
    frame->handle(kCommandSave, [&] { ++saves; });
    // The rule reads the variable by reference. Changing it is enough for the next key press to
    // see the new state, with no menu update in between.
    frame->updateWith(kCommandSave, [&](CommandState& s) { s.enabled = enabled; });
    // Shortcuts answer only in an active window; without this the first check would pass for the
    // wrong reason and the second would fail.
    ASSERT_TRUE(testing::activate(frame));
    QTest::keyClick(frame, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saves, 0);
    enabled = true;
    QTest::keyClick(frame, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saves, 1);
    // A command nobody handles does nothing either.
    EXPECT_FALSE(frame->runCommand(kCommand));
}

TEST_F(Commands, PointingAtACommandShowsItsPromptThenTheIdleText) {
    EXPECT_EQ(frame->message(), "Ready");
    // Emitting the signal by hand stands for the mouse moving over the item, so no menu has to be
    // opened.
    emit frame->findItem(kCommandNew)->hovered();
    EXPECT_EQ(frame->message(), "Create a new document");
    frame->showIdleMessage();
    EXPECT_EQ(frame->message(), "Ready");
}

TEST_F(Commands, TheLockKeyPanesAreBlankAndKeepTheirWidth) {
    std::vector<QLabel*> panes;
    // The message label is told apart by its text. The panes are blank while the message reads
    // "Ready", so the three of them remain.
    for (QLabel* label : frame->statusBar()->findChildren<QLabel*>())
        if (label->text() != frame->message()) panes.push_back(label);
    ASSERT_EQ(panes.size(), 3u);
    // The narrow window puts the status bar under pressure; events are then processed so that the
    // new layout is in place before widths are measured.
    frame->resize(200, 600);
    QApplication::processEvents();
    const char* texts[] = {"CAP", "NUM", "SCRL"};
    for (size_t i = 0; i < panes.size(); ++i) {
        EXPECT_EQ(panes[i]->text(), "") << texts[i];
        EXPECT_GE(panes[i]->width(), panes[i]->fontMetrics().horizontalAdvance(texts[i])) << texts[i];
    }
}

TEST_F(Commands, MenusAreEditedByPositionAndById) {
    QMenu* file = frame->menuAt(0);
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->actions().size(), 6);  // the separator counts
    EXPECT_TRUE(file->actions()[4]->isSeparator());
    frame->insertItem(file, 5, kCommand, "Build House...");
    EXPECT_EQ(file->actions()[5]->text(), "Build House...");
    // Taking out the separator at 4 moves the item just inserted at 5 down to 4.
    frame->removeItemAt(file, 4);
    EXPECT_EQ(file->actions()[4]->text(), "Build House...");
    EXPECT_TRUE(frame->setItemText(kCommandOpen, "&Ouvrir..."));
    EXPECT_EQ(file->actions()[1]->text(), "&Ouvrir...");
    EXPECT_TRUE(frame->removeItem(kCommandClose));
    EXPECT_EQ(frame->findItem(kCommandClose), nullptr);
    // An item that has been removed can no longer be found, so changing its text reports failure.
    EXPECT_FALSE(frame->setItemText(kCommandClose, "x"));
    EXPECT_EQ(frame->menuAt(7), nullptr);
}

TEST_F(Commands, ToolbarFromItsImageStripFollowsTheUpdateRulesOnIdle) {
    ASSERT_TRUE(frame->loadToolbar(129));
    EXPECT_FALSE(frame->loadToolbar(999));
    const QList<QAction*> buttons = frame->toolbar()->actions();
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_TRUE(buttons[1]->isSeparator());
    EXPECT_EQ(buttons[0]->icon().pixmap(2, 2).size(), QSize(2, 2));
    EXPECT_FALSE(buttons[2]->isEnabled()) << "Save with no document";
    app.newFile();
    // The button picks up the open document when the update rules run on idle. The test calls idle
    // itself instead of waiting for an event loop.
    app.idle();
    EXPECT_TRUE(buttons[2]->isEnabled());
}

TEST_F(Commands, WindowMenuListsTheFramesAndSplitterPanesRoute) {
    Document* first = app.newFile();
    app.newFile();
    QMenu* window = frame->menuAt(1);
    frame->updateMenu(window);
    QStringList texts;
    for (QAction* a : window->actions()) texts << a->text();
    EXPECT_EQ(texts, (QStringList{"&Cascade", "&Tile", "", "&1 Note1", "&2 Note2"}));
    // Entry 3 is the first document, after Cascade, Tile and the separator. The second was opened
    // last, so choosing this entry has to change the active frame.
    window->actions()[3]->trigger();
    EXPECT_EQ(&frame->activeChildFrame()->document(), first);

    // Arrange lines the minimised frames up along the bottom.
    for (QMdiSubWindow* w : frame->mdiArea()->subWindowList()) w->showMinimized();
    ASSERT_TRUE(frame->runCommand(kCommandArrange));
    const QList<QMdiSubWindow*> frames = frame->mdiArea()->subWindowList();
    const int bottom = frame->mdiArea()->viewport()->height();
    // QRect::bottom() is the last row inside the rectangle, one less than y plus height, hence the
    // + 1.
    EXPECT_EQ(frames[0]->geometry().bottom() + 1, bottom);
    EXPECT_EQ(frames[1]->x(), frames[0]->width());
    for (QMdiSubWindow* w : frames) w->showNormal();

    // A frame of two panes routes commands to the pane holding the focus.
    auto* child = new ChildFrame(*first);
    auto* left = new TreeView(*first);
    auto* right = new ScrollView(*first);
    QSplitter* splitter = child->split(left, right);
    EXPECT_EQ(splitter->count(), 2);
    // Before either pane has had the focus, the left one counts as active.
    EXPECT_EQ(child->activeView(), left);
    frame->mdiArea()->addSubWindow(child);
    child->show();
    ASSERT_TRUE(testing::activate(frame));
    right->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(child->activeView(), right);
}

}  // namespace
}  // namespace ovt::ui

// The comment library's window: its tree, form and commands, the
// application's commands that make it, Save As, and drops from the house's
// upgrade comments.
#include <QTest>

#include "comment_windows_fixture.h"
#include "platform/ui/framework_commands.h"

namespace ovt::testing {
namespace {

using namespace lumiva;

// Drives the comment library window through its tree, form and commands, and checks the document's
// flat list of records after each step. Tree items are addressed by record number, so an insertion
// or deletion shifts the numbers of all records behind it, and the tests count on that shift. Form
// edits, tree commands and drops all end in the same list, which makes the order of typing,
// leaving a field and running a command matter. Message boxes and file dialog answers go through
// the fixture, so refusals can be checked without a user.
class CommentLibraryWindow : public CommentWindowsTest {};

TEST_F(CommentLibraryWindow, OpensAFileInTemplate319AndEnablesCommandsByLevel) {
    CRLBDoc* doc = openLibrary(libraryCopy);
    ASSERT_NE(doc, nullptr);
    auto* tree = viewOf<CRLBTrVw>(*doc);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->tree()->topLevelItemCount(), 3);
    EXPECT_EQ(doc->current(), 0);
    const cmtlib::CommentList& list = doc->comments();
    struct Case {
        int record;
        bool addComponent, deleteComponent, addComment, deleteComment;
    };
    const int walls = 1, firstComment = 2;
    ASSERT_EQ(list[firstComment].m_nLevel, cmtlib::kComment);
    // A main category takes new components only. A component that holds comments takes new
    // comments but cannot be deleted. A comment can be deleted, and can also be the starting point
    // for adding another.
    const Case cases[] = {{0, true, false, false, false},
                          {walls, false, false, true, false},
                          {firstComment, false, false, true, true}};
    for (const Case& c : cases) {
        click(*tree->tree(), tree->items(), c.record);
        EXPECT_EQ(doc->current(), c.record);
        EXPECT_EQ(enabled(*tree, kAddComponent), c.addComponent) << c.record;
        EXPECT_EQ(enabled(*tree, kDeleteComponent), c.deleteComponent) << c.record;
        EXPECT_EQ(enabled(*tree, kAddComment), c.addComment) << c.record;
        EXPECT_EQ(enabled(*tree, kDeleteComment), c.deleteComment) << c.record;
        // These two commands do not depend on the level: one stays disabled and the other enabled
        // for all three records.
        EXPECT_FALSE(enabled(*tree, kAddFromLibrary));
        EXPECT_TRUE(enabled(*tree, kExpandAll));
    }
    // A new component has no comments: it may go.
    click(*tree->tree(), tree->items(), 0);
    // The new component goes in directly behind its category, at record 1, and pushes the former
    // record 1 to 2. It becomes current and is the category's first child.
    tree->runCommand(kAddComponent);
    EXPECT_EQ(doc->comments()[1].m_strTitle, "New Component 1");
    EXPECT_EQ(doc->current(), 1);
    EXPECT_TRUE(enabled(*tree, kDeleteComponent));
    EXPECT_EQ(tree->items().item(1)->parent(), tree->items().item(0));
    EXPECT_EQ(tree->items().item(0)->indexOfChild(tree->items().item(1)), 0);
    // Expand All on a library opened collapsed shows the components but no comment.
    CRLBDoc* again = openLibrary(folder / "Dat" / "LVSTDCMT.CLB");
    // This is the standard library itself, not the copy, whose document already holds an added
    // component. Record 1 is therefore the first component of the file again.
    ASSERT_NE(again, nullptr);
    auto* collapsed = viewOf<CRLBTrVw>(*again);
    collapsed->runCommand(kExpandAll);
    for (const int category : cmtlib::mainCategories(again->comments()))
        EXPECT_TRUE(collapsed->items().item(category)->isExpanded());
    EXPECT_FALSE(collapsed->items().item(1)->isExpanded());
    collapsed->runCommand(kCollapseAll);
    EXPECT_FALSE(collapsed->items().item(0)->isExpanded());
}

TEST_F(CommentLibraryWindow, AddsAndDeletesRecordsKeepingItemsAndRecordsAligned) {
    CRLBDoc* doc = openLibrary(libraryCopy);
    ASSERT_NE(doc, nullptr);
    auto* tree = viewOf<CRLBTrVw>(*doc);
    click(*tree->tree(), tree->items(), 3);  // the second comment of Main Walls
    // A copy, not a reference, because adding a record changes the list it is read from.
    const cmtlib::CCommentData second = doc->comments()[3];
    tree->runCommand(kAddComment);
    EXPECT_EQ(doc->current(), 4);
    EXPECT_EQ(doc->comments()[4].m_strTitle, "New Comment 1");
    // Only the title is new: the text comes from the comment that was selected, here record 3.
    EXPECT_EQ(doc->comments()[4].m_strComment, second.m_strComment);
    EXPECT_TRUE(doc->isModified());
    // Delete the fourth comment of Main Walls (the new one): the third before it is current.
    tree->runCommand(kDeleteComment);
    // Deleting record 4 moves the selection back to 3, in the document and in the tree alike.
    EXPECT_EQ(doc->current(), 3);
    EXPECT_EQ(tree->items().selected(), 3);
    // Items and records must agree by position after the insertion and the deletion, since
    // commands find their record through the selected item.
    for (int i = 0; i < static_cast<int>(doc->comments().size()); ++i) {
        EXPECT_EQ(tree->items().recordOf(tree->items().item(i)), i);
        EXPECT_EQ(tree->items().item(i)->text(0).toStdString(), shownText(doc->comments()[i].m_strTitle));
    }
    EXPECT_TRUE(cmtlib::isFlatTree(doc->comments()));
}

TEST_F(CommentLibraryWindow, FormEditsReachOnlyTheRecordTheyWereLoadedFrom) {
    CRLBDoc* doc = openLibrary(libraryCopy);
    ASSERT_NE(doc, nullptr);
    auto* tree = viewOf<CRLBTrVw>(*doc);
    ui::Dialog& form = formOf(viewOf<CCLBFormV>(*doc));
    click(*tree->tree(), tree->items(), 2);
    // A title reaches the record and the tree item as it is typed, without leaving the field.
    type(form, kTitleEdit, "Renamed");
    EXPECT_EQ(doc->comments()[2].m_strTitle, "Renamed");
    EXPECT_EQ(tree->items().item(2)->text(0), "Renamed");
    EXPECT_TRUE(doc->isModified());
    const float cost = doc->comments()[2].m_fCost;
    type(form, kCostEdit, "-1");
    // The range check of the cost runs when the field loses focus. The refused -1 brings up a box
    // and leaves the stored cost as it was.
    leave(form, kCostEdit);
    EXPECT_EQ(doc->comments()[2].m_fCost, cost);
    EXPECT_NE(lastBox().find("between"), std::string::npos) << lastBox();
    // The field is not left after this, so the add command itself has to bring the pending cost
    // and text into record 2.
    type(form, kCostEdit, "750");
    type(form, kCommentEdit, "Edited text");
    const cmtlib::CCommentData neighbour = doc->comments()[3];
    tree->runCommand(kAddComment);  // the edits go to record 2 first; the new record copies them
    EXPECT_EQ(doc->comments()[2].m_fCost, 750);
    EXPECT_EQ(doc->comments()[2].m_strComment, "Edited text");
    EXPECT_EQ(doc->comments()[3].m_strComment, "Edited text");
    // Insertion behind record 2 pushes the neighbour from 3 to 4, and its stored index must
    // follow. All its other fields have to stay equal.
    cmtlib::CCommentData moved = neighbour;
    moved.m_nIndex = 4;
    EXPECT_EQ(doc->comments()[4], moved);
    // The form now shows the new record; deleting it leaves record 2's values alone.
    type(form, kCommentEdit, "Text of the new one");
    tree->runCommand(kDeleteComment);
    EXPECT_EQ(doc->comments()[2].m_strComment, "Edited text");
    // The deletion renumbers the neighbour from 4 back to 3, so it equals the copy taken earlier,
    // index included.
    EXPECT_EQ(doc->comments()[3], neighbour);
    EXPECT_EQ(form.controlText(kCommentEdit), "Edited text");
}

// In French the form's checks speak French: a cost that is not a number and
// a negative cost each give their French message, and nothing is stored.
TEST_F(CommentLibraryWindow, FormChecksSpeakTheInterfacesLanguage) {
    // The language is switched before the library opens, so the form is created in French.
    app->frame()->SwitchToFrench();
    CRLBDoc* doc = openLibrary(libraryCopy);
    ASSERT_NE(doc, nullptr);
    auto* tree = viewOf<CRLBTrVw>(*doc);
    ui::Dialog& form = formOf(viewOf<CCLBFormV>(*doc));
    click(*tree->tree(), tree->items(), 2);
    const float cost = doc->comments()[2].m_fCost;
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {{"-1", "Tapez un nombre compris entre 0 et"}, {"douze", "Tapez un nombre"}};
    for (const auto& c : cases) {
        type(form, kCostEdit, c.typed);
        leave(form, kCostEdit);
        EXPECT_EQ(doc->comments()[2].m_fCost, cost) << c.typed;
        // Searching backwards from position 0 finds the text only at the very start, so this is a
        // prefix test; what follows it, such as the upper limit, is left open.
        EXPECT_EQ(lastBox().rfind(c.message, 0), 0u) << c.typed << ": " << lastBox();
    }
}

TEST_F(CommentLibraryWindow, NewAndEditCommandsAndSaveAs) {
    app->runCommand(kNewCommentLibrary);
    auto* fresh = dynamic_cast<CRLBDoc*>(app->documents().back());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->title(), "NewCommentLib1");
    EXPECT_EQ(fresh->comments(), cmtlib::defaultTree());

    // Counted after the new library was made, so a refused file must leave this number alone and
    // an accepted one raise it by one.
    const std::size_t documents = app->documents().size();
    app->answers = {folder / "USER" / "notes.txt"};
    app->runCommand(kEditCommentLibrary);
    EXPECT_EQ(lastBox(), "Only COMMENT LIBRARY file (*.CLB) can be opened!");
    EXPECT_EQ(app->documents().size(), documents);
    // The lower-case extension shows that the check for CLB ignores case.
    std::filesystem::copy_file(libraryCopy, folder / "USER" / "other.clb");
    app->answers = {folder / "USER" / "other.clb"};
    app->runCommand(kEditCommentLibrary);
    ASSERT_EQ(app->documents().size(), documents + 1);
    EXPECT_EQ(app->values().CommentFolder, folder / "USER");

    struct Case {
        const char* name;
        const char* written;  // nothing when refused
    };
    // The slb name is refused, another extension is kept as typed, and a name without one gets
    // CLB, so bare becomes bare.CLB.
    const Case cases[] = {{"library.slb", nullptr}, {"plain.txt", "plain.txt"}, {"bare", "bare.CLB"}};
    for (const Case& c : cases) {
        // Emptied for each name, so that the count of one box below belongs to this save alone.
        boxes.clear();
        app->answers = {folder / "USER" / c.name};
        fresh->runCommand(ui::kCommandSaveAs);
        if (c.written == nullptr) {
            EXPECT_FALSE(std::filesystem::exists(folder / "USER" / c.name));
            ASSERT_EQ(boxes.shown().size(), 1U);
            EXPECT_NE(lastBox().find(" " + (folder / "USER" / c.name).string()), std::string::npos) << lastBox();
            continue;
        }
        EXPECT_TRUE(std::filesystem::exists(folder / "USER" / c.written)) << c.name;
        // A successful save moves the document to the new path and names it after the file without
        // its extension, so the next case starts from there.
        EXPECT_EQ(fresh->path(), folder / "USER" / c.written);
        EXPECT_EQ(fresh->title().toStdString(), std::filesystem::path(c.written).stem().string());
    }
}

TEST_F(CommentLibraryWindow, ADamagedFileIsRefusedWithTheFrameworksMessage) {
    // The temporary stream is destroyed at the end of this statement, which writes and closes the
    // file before it is opened below. The extension is right, so the refusal comes from the
    // content.
    std::ofstream(folder / "USER" / "bad.CLB") << "not a library";
    EXPECT_EQ(openLibrary(folder / "USER" / "bad.CLB"), nullptr);
    EXPECT_EQ(lastBox(), "Unexpected file format.");
}

TEST_F(CommentLibraryWindow, AHouseRecordDroppedOnALibraryCommentLandsAfterIt) {
    CRLBDoc* doc = openLibrary(libraryCopy);
    ASSERT_NE(doc, nullptr);
    auto* tree = viewOf<CRLBTrVw>(*doc);
    cmtlib::CCommentData dropped;
    dropped.m_nLevel = cmtlib::kComment;
    dropped.m_strTitle = "From the house";
    dropped.m_fCost = 42;
    // The dropped comment lands behind record 2, at 3, and takes over that record's parent,
    // component 1, although none was set on it.
    EXPECT_TRUE(tree->AcceptDrop(dropped, 2));
    EXPECT_EQ(doc->comments()[3].m_strTitle, "From the house");
    EXPECT_EQ(doc->comments()[3].m_nParent, 1);
    EXPECT_EQ(tree->items().selected(), 3);
    EXPECT_TRUE(doc->isModified());
    cmtlib::CCommentData category;
    category.m_nLevel = cmtlib::kMainCategory;
    // The counter keeps running, so beeps are compared with this value: the refused category adds
    // one, the component after it adds none.
    const int before = beeps;
    EXPECT_FALSE(tree->AcceptDrop(category, 0));
    EXPECT_EQ(beeps, before + 1);
    cmtlib::CCommentData component;
    component.m_nLevel = cmtlib::kComponent;
    // The title differs from that of the Main Walls component only in case; the drop is accepted
    // and leaves record 1 current.
    component.m_strTitle = "main WALLS";
    EXPECT_TRUE(tree->AcceptDrop(component, 1));
    EXPECT_EQ(doc->current(), 1);
    EXPECT_EQ(beeps, before + 1);
}

TEST_F(CommentLibraryWindow, ALibraryOnTheCommandLineOpensInItsWindowInBothLanguages) {
    // The fixture has already started the application without arguments, so that session has to
    // end first. The copied library stays on disk for the next two starts.
    finish();
    ASSERT_TRUE(start({QString::fromStdString(libraryCopy.string())}));
    ASSERT_EQ(app->documents().size(), 1U);
    auto* doc = dynamic_cast<CRLBDoc*>(app->documents().front());
    ASSERT_NE(doc, nullptr);
    auto* tree = viewOf<CRLBTrVw>(*doc);
    click(*tree->tree(), tree->items(), 2);
    tree->runCommand(kExpandAll);
    // Expand All leaves components closed, so this one is opened by hand to get its comments into
    // the picture.
    tree->items().item(1)->setExpanded(true);
    QWidget* frame = tree->window();
    // Climbs from the view to the MDI window around it, because that is what must be resized and
    // photographed; without one, the top-level window serves.
    for (QWidget* w = tree; w != nullptr; w = w->parentWidget())
        if (dynamic_cast<QMdiSubWindow*>(w)) frame = w;
    frame->resize(760, 460);
    app->frame()->resize(1024, 700);
    app->frame()->show();
    // Gives the event loop time to lay out and paint the windows before the picture is taken.
    QTest::qWait(50);
    saveScreenshot(frame, "lumiva-319-en");
    EXPECT_LE(frame->frameGeometry().width(), 1280);
    finish();
    // Written between the two sessions so that the coming start finds the language set. Pointers
    // from the ended session must not be used from here on.
    folder.write("Lumiva.INI", "[General]\r\nLanguage=FRN\r\n");
    ASSERT_TRUE(start({QString::fromStdString(libraryCopy.string())}));
    auto* french = dynamic_cast<CRLBDoc*>(app->documents().front());
    ASSERT_NE(french, nullptr);
    auto* frenchTree = viewOf<CRLBTrVw>(*french);
    click(*frenchTree->tree(), frenchTree->items(), 2);
    EXPECT_EQ(formOf(viewOf<CCLBFormV>(*french)).templateId(), 20403);
    app->frame()->resize(1024, 700);
    app->frame()->show();
    QWidget* frenchFrame = frenchTree->window();
    for (QWidget* w = frenchTree; w != nullptr; w = w->parentWidget())
        if (dynamic_cast<QMdiSubWindow*>(w)) frenchFrame = w;
    frenchFrame->resize(760, 460);
    QTest::qWait(50);
    saveScreenshot(frenchFrame, "lumiva-319-fr");
}

}  // namespace
}  // namespace ovt::testing

namespace ovt::testing {
namespace {

using namespace lumiva;

TEST_F(CommentLibraryWindow, KeepsItsPlacementAndSavesANewLibraryAsCLB) {
    app->runCommand(kNewCommentLibrary);
    auto* fresh = dynamic_cast<CRLBDoc*>(app->documents().back());
    ASSERT_NE(fresh, nullptr);
    fresh->setModified();
    // The new library has no path yet, so Save asks for one and takes this answer; as with Save
    // As, the missing extension becomes CLB.
    app->answers = {folder / "USER" / "mine"};
    fresh->runCommand(ui::kCommandSave);
    EXPECT_EQ(fresh->path(), folder / "USER" / "mine.CLB");
    // Reading the file back with a separate object checks what is on disk, not what the document
    // still holds in memory.
    cmtlib::CommentLibrary saved;
    EXPECT_EQ(saved.open(folder / "USER" / "mine.CLB"), cmtlib::ReadOutcome::Read);
    EXPECT_EQ(saved.m_aComments, cmtlib::defaultTree());
    // The end of the session writes the frame's ten keys.
    app->closeAllDocuments(true);
    app->onExit();
    const std::string written = ini();
    for (const char* key : {"LibWindowShow=", "CLibWindowFlag=", "CLibWindowCX=", "CLibWindowCY=", "CLibWindowCW=",
                            "CLibWindowCH=", "CLibWindowMinX=", "CLibWindowMinY=", "CLibWindowMaxX=", "CLibWindowMaxY="})
        EXPECT_NE(written.find(key), std::string::npos) << key;
}

}  // namespace
}  // namespace ovt::testing

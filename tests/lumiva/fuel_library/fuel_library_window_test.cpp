// The fuel-cost library's window: the tree's commands, the block's page and
// its storing on every change of selection, saving, and the frame.
#include <gtest/gtest.h>

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QTest>
#include <QToolBar>

#include "active_window.h"
#include "fuel_library_fixture.h"
#include "platform/ui/controls.h"
#include "screenshots.h"

namespace ovt::testing {
namespace {

using lumiva::CFuelCostDoc;
using lumiva::CFuelCostFrame;

// Each test begins with one new, empty library and its window. Edits are typed into the page and
// reach the block only when the page is stored, which a change of selection or a save brings
// about, so the tests select something else before they look at the library.
class FuelLibraryWindow : public FuelLibraryFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        ASSERT_TRUE(app->frame()->runCommand(lumiva::kNewFuelCostLibrary));
        ASSERT_EQ(fuelDocuments().size(), 1u);
        doc = fuelDocuments().front();
        window = windowOf(*doc);
        ASSERT_NE(window, nullptr);
        tree = window->tree()->tree();
    }
    // Asks the child frame alone, the same target that run() sends its commands to.
    bool enabled(int id) { return ui::commandState({childFrameOf(*doc)}, id).enabled; }
    // A failed ASSERT leaves only this helper; the calling test goes on.
    void run(int id) { ASSERT_TRUE(ui::executeCommand({childFrameOf(*doc)}, id)) << id; }
    QTreeWidgetItem* fuel(int f) { return tree->topLevelItem(f); }
    void select(QTreeWidgetItem* item) { tree->setCurrentItem(item); }
    // Adds a block under the fuel and answers its item (selected).
    QTreeWidgetItem* add(int f) {
        // Adding is enabled only while a fuel is selected, not a block. This selection also stores
        // the page of the block left, so add() can bring up a box of its own.
        select(fuel(f));
        run(lumiva::kAddRateBlock);
        return tree->currentItem();
    }
    // Looked up anew on every call, as a selection may put something else in the right pane. Null
    // while no block's sheet is there.
    ui::Dialog* page() {
        auto* sheet = dynamic_cast<lumiva::CFuelCostSheet*>(window->rightPane());
        return sheet != nullptr ? sheet->GetPage(0) : nullptr;
    }
    // Changes the control only. page() must not be null, so a block has to be selected first.
    void type(int control, const QString& text) { ui::setControlText(page()->control(control), text); }
    QString shown(int control) { return page()->controlText(control); }

    CFuelCostDoc* doc = nullptr;
    CFuelCostFrame* window = nullptr;
    QTreeWidget* tree = nullptr;
};

TEST_F(FuelLibraryWindow, ANewLibraryAddsNumberedBlocksUnderTheSelectedFuel) {
    // Titled by the document name and a count of the run's new libraries.
    const int count = doc->title().mid(QStringLiteral("Fuel Cost").size()).toInt();
    // The number is read from the title, not assumed to be 1, because libraries made by earlier
    // tests of the run count too. Only the step to the next library is fixed.
    EXPECT_EQ(doc->title(), QStringLiteral("Fuel Cost%1").arg(count));
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kNewFuelCostLibrary));
    EXPECT_EQ(fuelDocuments().back()->title(), QStringLiteral("Fuel Cost%1").arg(count + 1));
    ASSERT_EQ(tree->topLevelItemCount(), 5);
    EXPECT_EQ(fuel(0)->text(0), QStringLiteral("Electricity"));
    EXPECT_EQ(fuel(0)->childCount(), 0);
    // Nothing is selected yet, so there is no fuel to add a block to.
    EXPECT_FALSE(enabled(lumiva::kAddRateBlock));
    select(fuel(0));
    EXPECT_TRUE(enabled(lumiva::kAddRateBlock));
    EXPECT_FALSE(enabled(lumiva::kDeleteBlock));
    QTreeWidgetItem* first = add(0);
    EXPECT_EQ(first->text(0), QStringLiteral("Block 1"));
    EXPECT_FALSE(enabled(lumiva::kAddRateBlock));  // a block is selected
    EXPECT_TRUE(enabled(lumiva::kSetDefault));
    // The number runs through the whole library, not through the fuel: the first gas block is
    // Block 2.
    EXPECT_EQ(add(1)->text(0), QStringLiteral("Block 2"));
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(shown(1165), QStringLiteral("Block 2"));
    EXPECT_EQ(shown(1066), QStringLiteral("Put your comments here"));
    EXPECT_EQ(shown(1166), QStringLiteral("GJ"));
    EXPECT_TRUE(doc->isModified());

    // Sixteen blocks fill a fuel; the others take more.
    for (int k = 0; k < 15; ++k) add(0);
    // The one added at the start and the fifteen of the loop. The limit is reached by the
    // sixteenth, so the fuel then refuses another.
    EXPECT_EQ(fuel(0)->childCount(), 16);
    select(fuel(0));
    EXPECT_FALSE(enabled(lumiva::kAddRateBlock));
    select(fuel(2));
    EXPECT_TRUE(enabled(lumiva::kAddRateBlock));
}

TEST_F(FuelLibraryWindow, ThePageStoresItsBlockWhenAnotherIsSelected) {
    QTreeWidgetItem* first = add(0);
    type(1165, QStringLiteral("HYDRO-1"));
    // The steps are typed out of order, 500 at 0.08, then 0, then 100 at 0.1, to show the sorting
    // when the page is stored.
    type(1169, QStringLiteral("500"));
    type(1170, QStringLiteral("0.08"));
    type(1171, QStringLiteral("0"));
    type(1173, QStringLiteral("100"));
    type(1174, QStringLiteral("0.1"));
    type(1168, QStringLiteral("12.5"));
    // add() selects the fuel before it adds, and that stores the first block's page.
    QTreeWidgetItem* second = add(0);
    EXPECT_EQ(first->text(0), QStringLiteral("HYDRO-1"));
    const fuelcost::CFuelCostData& block = doc->library().m_aBlocks[0];
    EXPECT_EQ(block.m_strRateId, "HYDRO-1");
    EXPECT_FLOAT_EQ(block.m_fMinCharge, 12.5f);
    // The pairs come back sorted: 100, 500, 0, 0.
    EXPECT_FLOAT_EQ(block.m_fUnits1, 100);
    // A price moves with its quantity: 0.1 was typed in the third pair and follows the 100 to the
    // first. Empty steps go to the end, not to the front as their 0 would sort.
    EXPECT_FLOAT_EQ(block.m_fPrice1, 0.1f);
    EXPECT_FLOAT_EQ(block.m_fUnits2, 500);
    EXPECT_FLOAT_EQ(block.m_fPrice2, 0.08f);
    EXPECT_FLOAT_EQ(block.m_fUnits3, 0);
    EXPECT_EQ(block.m_nUnits, 1);
    select(first);
    EXPECT_EQ(shown(1169), QStringLiteral("100"));
    // The page shows the stored values in its own formats: a price with four decimals, a charge
    // with two, a whole quantity with none.
    EXPECT_EQ(shown(1170), QStringLiteral("0.1000"));
    EXPECT_EQ(shown(1171), QStringLiteral("500"));
    EXPECT_EQ(shown(1168), QStringLiteral("12.50"));
    EXPECT_NE(second, nullptr);
}

// A rate ID names one block of its fuel: typed for a gas block while
// another gas block holds it, the page refuses it as it stores the block,
// naming that block, and the block keeps its own, also when the library is
// saved; another fuel's block may hold it.
TEST_F(FuelLibraryWindow, ARateIdAnotherBlockOfItsFuelHoldsIsRefusedNamingThatBlock) {
    add(1);
    type(1165, QStringLiteral("NG-SAME"));
    type(1066, QStringLiteral("Gas 2023"));
    QTreeWidgetItem* second = add(1);
    // The name the block was given when added. It is read before the typing, as the expected
    // message and the checks below need it.
    const std::string kept = second->text(0).toStdString();
    type(1165, QStringLiteral("NG-SAME"));
    type(1169, QStringLiteral("300"));
    // Selecting the fuel is enough to store the page; no other block has to be chosen.
    select(fuel(0));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Natural gas already has the rate block NG-SAME (Gas 2023): a rate ID names one "
                                     "block of its fuel.\n\nThis block keeps its rate ID, " + kept + ".");
    const fuelcost::CFuelCostData& block = doc->library().m_aBlocks[1];
    EXPECT_EQ(block.m_strRateId, kept);
    EXPECT_FLOAT_EQ(block.m_fUnits1, 300) << "the rest of the page is stored";
    EXPECT_EQ(second->text(0).toStdString(), kept);

    select(second);
    type(1165, QStringLiteral("NG-SAME"));
    boxes.clear();
    const std::filesystem::path path = folder / "unique.FLC";
    // The save stores the page still on show. A rate ID that is taken does not stop it: the box
    // appears, the old ID is put back and the file is written.
    ASSERT_TRUE(doc->onSaveDocument(path));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(shown(1165).toStdString(), kept) << "the page shows the rate ID kept";
    CFuelCostDoc reread;
    // The type is set before the load so that the file is read in the form its name calls for.
    reread.library().setFileTypeOf(path);
    ASSERT_TRUE(reread.LoadFile(path));
    EXPECT_EQ(reread.library().m_aBlocks[1].m_strRateId, kept);

    add(0);
    type(1165, QStringLiteral("NG-SAME"));
    // Cleared after add(), which stored the gas page, so that only the storing of the electricity
    // block is judged.
    boxes.clear();
    select(fuel(0));
    EXPECT_TRUE(boxes.shown().empty()) << boxes.shown()[0].text;
    // Index 2 because the array holds the blocks of all fuels in the order they were added, two of
    // gas before this one.
    EXPECT_EQ(doc->library().m_aBlocks[2].m_strRateId, "NG-SAME");
}

TEST_F(FuelLibraryWindow, AUnitsCodeOutsideTheFuelsListShowsAndStoresItsFirstItem) {
    add(0);
    QTreeWidgetItem* second = add(0);
    // Written straight into the library while the second block is on the page. Had the first been
    // on show, storing its page would have overwritten the 3 before it was ever displayed.
    doc->library().m_aBlocks[0].m_nUnits = 3;
    select(tree->topLevelItem(0)->child(0));
    EXPECT_EQ(shown(1166), QStringLiteral("kWhr"));
    // Leaving the block stores the item shown, so the 3 becomes 1 although nobody touched the
    // page.
    select(second);
    EXPECT_EQ(doc->library().m_aBlocks[0].m_nUnits, 1);
}

TEST_F(FuelLibraryWindow, SetDefaultAndDeleteAreKeptBySavingAndReopening) {
    QTreeWidgetItem* a = add(1);
    QTreeWidgetItem* b = add(1);
    QTreeWidgetItem* c = add(1);
    // The icons are compared pixel by pixel with the two pictures, so the size asked for below has
    // to be that of the pictures.
    const QImage plain = ui::resourcePixmap(lumiva::kBlockPicture).toImage();
    const QImage marked = ui::resourcePixmap(lumiva::kDefaultBlockPicture).toImage();
    select(a);
    run(lumiva::kSetDefault);
    EXPECT_EQ(a->icon(0).pixmap(18, 18).toImage(), marked);
    select(b);
    run(lumiva::kSetDefault);
    // A fuel has one default: marking b takes the mark from a.
    EXPECT_EQ(a->icon(0).pixmap(18, 18).toImage(), plain);
    EXPECT_EQ(b->icon(0).pixmap(18, 18).toImage(), marked);

    select(c);
    // The answer has to be scripted before the command, which asks its question while it runs.
    boxes.script({platform::kButtonNo});
    run(lumiva::kDeleteBlock);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Do you really want to delete this item?");
    // After No all three blocks are still in the tree.
    EXPECT_EQ(fuel(1)->childCount(), 3);
    select(a);
    boxes.script({platform::kButtonYes});
    run(lumiva::kDeleteBlock);
    EXPECT_EQ(fuel(1)->childCount(), 2);
    EXPECT_EQ(doc->library().m_aBlocks.size(), 3u);  // kept, marked, until the library closes

    const std::filesystem::path path = folder / "gas.FLC";
    ASSERT_TRUE(doc->onSaveDocument(path));
    CFuelCostDoc reread;
    reread.library().setFileTypeOf(path);
    ASSERT_TRUE(reread.LoadFile(path));
    // Saving leaves out the block marked as deleted. The others keep their ids, 2 and 3, and are
    // not numbered anew, so b now stands at index 0 with its default mark.
    ASSERT_EQ(reread.library().m_aBlocks.size(), 2u);
    EXPECT_EQ(reread.library().m_aBlocks[0].m_nBlockId, 2);
    EXPECT_EQ(reread.library().m_aBlocks[1].m_nBlockId, 3);
    EXPECT_TRUE(reread.library().isDefault(reread.library().m_aBlocks[0]));
    // What was reopened is written again as it was read.
    const std::filesystem::path again = folder / "again.FLC";
    ASSERT_TRUE(reread.onSaveDocument(again));
    CFuelCostDoc third;
    third.library().setFileTypeOf(again);
    ASSERT_TRUE(third.LoadFile(again));
    const std::filesystem::path last = folder / "last.FLC";
    ASSERT_TRUE(third.onSaveDocument(last));
    // Both files were written from a library that had been read back, so equal bytes show that
    // reading and writing lose nothing and add nothing.
    EXPECT_EQ(bytesOf(last), bytesOf(again));
}

// A quantity, charge or price of a million or more is refused with the
// range message when the page stores it: saved, the library would no
// longer open. The save stops there; the value corrected, it goes through
// and the library opens again.
TEST_F(FuelLibraryWindow, AValueTheLibraryCannotHoldIsRefusedAndNotSaved) {
    add(0);
    const std::filesystem::path path = folder / "million.FLC";
    // The minimum charge, the first quantity and the first price, each tried alone.
    for (const int control : {1168, 1169, 1170}) {
        type(control, QStringLiteral("1000000"));
        boxes.clear();
        EXPECT_FALSE(doc->onSaveDocument(path)) << control;
        ASSERT_EQ(boxes.shown().size(), 1u) << control;
        EXPECT_NE(boxes.shown()[0].text.find("999999"), std::string::npos) << boxes.shown()[0].text;
        EXPECT_FALSE(std::filesystem::exists(path)) << control;
        // Put right before the next control is tried, so that a refusal comes from one value only.
        // It also leaves the largest whole values in place for the save that must succeed.
        type(control, QStringLiteral("999999"));
    }
    boxes.clear();
    ASSERT_TRUE(doc->onSaveDocument(path));
    EXPECT_TRUE(boxes.shown().empty());
    CFuelCostDoc reread;
    reread.library().setFileTypeOf(path);
    ASSERT_TRUE(reread.LoadFile(path));
    ASSERT_EQ(reread.library().m_aBlocks.size(), 1u);
    // 999999 is below 2 to the 24th, so a float holds it exactly and it comes back unchanged.
    EXPECT_FLOAT_EQ(reread.library().m_aBlocks[0].m_fMinCharge, 999999.0f);
}

// Refused by extension in either case of letters: a library is not written over the kinds of file
// the program uses for other things, and no file is left behind.
TEST_F(FuelLibraryWindow, SavingUnderAnotherKindOfFileIsRefused) {
    for (const char* name : {"lib.SLB", "lib.hdf", "lib.wth"}) {
        boxes.clear();
        EXPECT_FALSE(doc->onSaveDocument(folder / name)) << name;
        ASSERT_EQ(boxes.shown().size(), 1u) << name;
        EXPECT_NE(boxes.shown()[0].text.find((folder / name).string()), std::string::npos) << name;
        EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
    }
    // The boxes are cleared in each round, so this is the one for lib.wth. The capitals come from
    // the message itself, as the path has the extension in small letters.
    EXPECT_NE(boxes.shown()[0].text.find(".WTH"), std::string::npos);
}

// A message box or dialog that closes gives the main window its activation
// back and leaves the frame as it was; the frame activated again after
// another one comes back restored.
TEST_F(FuelLibraryWindow, AMaximisedFrameIsRestoredWhenActivatedAmongTheFramesOnly) {
    ui::ChildFrame* frame = childFrameOf(*doc);
    QMdiArea* area = frame->mdiArea();
    ASSERT_NE(area, nullptr);
    // The main window must be the active one first, or the box would have no activation to take
    // from it and give back.
    ASSERT_TRUE(activate(app->frame()));
    area->setActiveSubWindow(frame);
    frame->showMaximized();
    ASSERT_TRUE(frame->isMaximized());
    // Twice, so that a frame state upset by the first box's closing would show with the second.
    for (int shown = 0; shown < 2; ++shown) {
        QDialog box(app->frame());
        // Queued before exec() and run by the box's own event loop. The 50 ms before it closes
        // give the activation time to move to the box.
        QTimer::singleShot(0, &box, [&box] {
            box.activateWindow();
            QTimer::singleShot(50, &box, &QDialog::accept);
        });
        box.exec();
        // Lets the main window get its activation back before the frame is looked at.
        QTest::qWait(50);
        EXPECT_TRUE(frame->isMaximized()) << "after box " << shown;
    }
    // The area wraps the plain widget in a subwindow of its own, which is the second frame to
    // switch to.
    QMdiSubWindow* other = area->addSubWindow(new QWidget);
    other->show();
    area->setActiveSubWindow(other);
    area->setActiveSubWindow(frame);
    // Leaving for another frame and coming back does restore it, unlike the boxes above.
    EXPECT_FALSE(frame->isMaximized());
    delete other;
}

// At the end of a session too, when the documents close without a question.
TEST_F(FuelLibraryWindow, TheFramesKeysAreWrittenWhenItCloses) {
    ASSERT_TRUE(app->closeAllDocuments(true));
    // The frame's keys are set as it closes, so the profile is saved after that and the file read
    // last.
    EXPECT_TRUE(app->saveProfile());
    const std::string written = ini();
    for (const char* key : {"FuelCostWindowShow", "FuelCostWindowCW", "FuelCostWindowMaxY"})
        EXPECT_NE(written.find(key), std::string::npos) << key;
}

TEST_F(FuelLibraryWindow, AReadOnlyLibraryIsNeverMarkedModified) {
    fuelcost::FuelCostLibrary library;
    library.OnNewDocument();
    // Built by hand because writeLibrary() has no way to set this flag, which is saved in the file
    // and read back with it.
    library.m_bReadOnly = 1;
    library.AddBlock("RO", 0, 1);
    library.m_nNextBlockId = 2;
    library.m_nFileType = fuelcost::kFlc;
    const std::filesystem::path path = folder / "readonly.flc";
    const std::vector<uint8_t> bytes = library.fileBytes();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    ui::Document* opened = app->openDocumentFile(path);
    ASSERT_NE(opened, nullptr);
    auto* readOnly = dynamic_cast<CFuelCostDoc*>(opened);
    ASSERT_NE(readOnly, nullptr);
    EXPECT_FALSE(readOnly->isModified());
    // Being read-only does not keep a library from becoming the one in use.
    EXPECT_EQ(lumiva::fieldText(FILNAM.FCPTH.view()), path.string());
    CFuelCostFrame* roWindow = windowOf(*readOnly);
    roWindow->tree()->tree()->setCurrentItem(roWindow->tree()->tree()->topLevelItem(0)->child(0));
    auto* sheet = dynamic_cast<lumiva::CFuelCostSheet*>(roWindow->rightPane());
    ASSERT_NE(sheet, nullptr);
    // The page still takes the text, but the document is not marked, so there is no change to ask
    // about on closing.
    ui::setControlText(sheet->GetPage(0)->control(1165), QStringLiteral("EDITED"));
    EXPECT_FALSE(readOnly->isModified());
    // Import would add blocks and is off; Export only reads the library and stays on.
    EXPECT_FALSE(ui::commandState({readOnly}, lumiva::kFileImport).enabled);
    EXPECT_TRUE(ui::commandState({readOnly}, lumiva::kFileExport).enabled);
}

TEST_F(FuelLibraryWindow, ABlockShownInBothLanguages) {
    add(1);
    type(1165, QStringLiteral("GAZ-1"));
    ui::ChildFrame* frame = childFrameOf(*doc);
    // Back to normal size first, so that the resize sets the frame's real measures; the wait lets
    // the layout settle before the picture is taken.
    frame->showNormal();
    frame->resize(800, 520);
    QTest::qWait(20);
    saveScreenshot(frame, QStringLiteral("lumiva-20001-en"));
    EXPECT_EQ(page()->templateId(), 20000);
    // With the block's page open the frame still has to fit a screen of 1280 by 1024.
    EXPECT_LE(frame->frameGeometry().width(), 1280);
    EXPECT_LE(frame->frameGeometry().height(), 1024);
}

}  // namespace
}  // namespace ovt::testing

namespace ovt::testing {
namespace {

// Uses the plain fixture, because the language has to be in the INI file before the program starts
// and FuelLibraryWindow starts it in SetUp.
TEST_F(FuelLibraryFixture, TheWindowSpeaksFrench) {
    folder.write("Lumiva.INI", "[General]\r\nLanguage=FRN\r\n");
    ASSERT_TRUE(start());
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kNewFuelCostLibrary));
    lumiva::CFuelCostDoc* doc = fuelDocuments().front();
    lumiva::CFuelCostFrame* window = windowOf(*doc);
    QTreeWidget* tree = window->tree()->tree();
    tree->setCurrentItem(tree->topLevelItem(0));
    ASSERT_TRUE(ui::executeCommand({childFrameOf(*doc)}, lumiva::kAddRateBlock));
    auto* sheet = dynamic_cast<lumiva::CFuelCostSheet*>(window->rightPane());
    ASSERT_NE(sheet, nullptr);
    // The French page is a template of its own, 20027 in place of the English 20000, with the same
    // control ids.
    EXPECT_EQ(sheet->GetPage(0)->templateId(), 20027);
    // The first electricity unit is spelled kWh here and kWhr in English.
    EXPECT_EQ(sheet->GetPage(0)->controlText(1166), QStringLiteral("kWh"));
    // The library's title, the new block's name and comment are French too.
    EXPECT_EQ(doc->title().left(QStringLiteral("Coûts en carburant").size()), QStringLiteral("Coûts en carburant"))
        << doc->title().toStdString();
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Bloc 1"));
    EXPECT_EQ(sheet->GetPage(0)->controlText(1165), QStringLiteral("Bloc 1"));
    EXPECT_EQ(sheet->GetPage(0)->controlText(1066), QStringLiteral("Inscrivez vos commentaires ici"));
    ui::ChildFrame* frame = childFrameOf(*doc);
    frame->showNormal();
    frame->resize(800, 520);
    QTest::qWait(20);
    saveScreenshot(frame, QStringLiteral("lumiva-20001-fr"));
    // No keeps Bloc 1, which the second half of the test needs as the holder of the rate ID.
    boxes.script({platform::kButtonNo});
    ASSERT_TRUE(ui::executeCommand({childFrameOf(*doc)}, lumiva::kDeleteBlock));
    ASSERT_EQ(boxes.shown().size(), 1u);
    // A box's text is in code page 1252, where é is the single byte E9; the window texts above are
    // compared as QString.
    EXPECT_EQ(boxes.shown()[0].text, "Voulez-vous vraiment supprimer cet \xE9l\xE9ment ?");

    // A second electricity block given the first one's rate ID keeps its own.
    tree->setCurrentItem(tree->topLevelItem(0));
    ASSERT_TRUE(ui::executeCommand({childFrameOf(*doc)}, lumiva::kAddRateBlock));
    // Fetched again, since the selection and the new block may have replaced the sheet.
    sheet = dynamic_cast<lumiva::CFuelCostSheet*>(window->rightPane());
    ui::setControlText(sheet->GetPage(0)->control(1165), QStringLiteral("Bloc 1"));
    boxes.clear();
    // Stores the page of the second block, which is when the rate ID is checked.
    tree->setCurrentItem(tree->topLevelItem(0));
    ASSERT_EQ(boxes.shown().size(), 1u);
    // The fuel is named as the core names it, in the core's language.
    EXPECT_NE(boxes.shown()[0].text.find(" a d\xE9j\xE0 la structure tarifaire Bloc 1 ("), std::string::npos)
        << boxes.shown()[0].text;
    EXPECT_EQ(tree->topLevelItem(0)->child(1)->text(0), QStringLiteral("Bloc 2"));
}

}  // namespace
}  // namespace ovt::testing

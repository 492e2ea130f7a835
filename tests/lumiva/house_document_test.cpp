// The house document: new, open, save and close with the core's house flags.
#include <gtest/gtest.h>

#include <QProcess>

#include "app/lumiva/app_commands.h"
#include "app/lumiva/house_commands.h"
#include "app/lumiva/house_document.h"
#include "app/structure_library/library_fix.h"
#include "app/structure_library/library_transfer.h"
#include "lumiva_fixture.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/framework_commands.h"
#include "platform/ui/property_sheet.h"

namespace ovt::testing {
namespace {

// The core's house flags HSEOPN, CALDON and NOHSE.
struct HouseFlags {
    // In the order in which flags() fills them: {1, 0, 0} is a house opened and unchanged, {0, 0,
    // 1} no house at all.
    int32_t open, changed, none;
    // Compares the three flags together, so one EXPECT_EQ checks the whole state.
    bool operator==(const HouseFlags&) const = default;
};

// gtest finds this through the namespace of HouseFlags and prints the flags by name when a
// comparison fails.
std::ostream& operator<<(std::ostream& out, const HouseFlags& f) {
    return out << "HSEOPN " << f.open << " CALDON " << f.changed << " NOHSE " << f.none;
}

// Keeps the seam table as start() leaves it, so houses are opened and saved as files in the test's
// folder; a test replaces a single entry where it needs a failure. app->answers supplies the paths
// for file prompts and boxes.script the buttons for message boxes, and both must be set before the
// command that asks.
class HouseDocument : public LumivaFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        boxes.clear();
    }
    std::filesystem::path sample() const { return folder / "USER/SAMPLE.HDF"; }
    // Null when no house is open, so tests can call it after a close or a refused open.
    lumiva::COVTWINDoc* house() const {
        const auto houses = lumiva::houseDocuments();
        return houses.empty() ? nullptr : houses.front();
    }
    // Null both when the open fails and when the document is of another kind, since dynamic_cast
    // passes a null pointer through.
    lumiva::COVTWINDoc* open(const std::filesystem::path& path) {
        return dynamic_cast<lumiva::COVTWINDoc*>(app->openDocumentFile(path));
    }
    bool enabled(int command) const { return ui::commandState(app->frame()->route(), command).enabled; }
    // Reads the core's globals at the moment of the call, so a test must ask again after each
    // step.
    static HouseFlags flags() { return {DEVICE.HSEOPN, DEVICE.CALDON, DEVICE.NOHSE}; }
};

TEST_F(HouseDocument, ANewHouseHasNoDataAndCannotBeSaved) {
    ASSERT_NE(house(), nullptr);
    // The house that the start made; no file has been opened yet.
    EXPECT_EQ(house()->title(), "NEWHOUSE1");
    EXPECT_EQ(flags(), (HouseFlags{0, 0, 1}));
    EXPECT_EQ(app->values().HouseDocCount, 1);
    for (int command : {ui::kCommandSave, ui::kCommandSaveAs, ui::kCommandPrint, ui::kCommandPrintPreview})
        EXPECT_FALSE(enabled(command)) << command;
    boxes.clear();
    // Calls the save itself, past the disabled menu command, to show that it refuses too and says
    // why.
    EXPECT_FALSE(house()->onSaveDocument(folder / "USER/X.HDF"));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text.substr(0, 26), "A Data file must be Loaded");
}

TEST_F(HouseDocument, OpeningReplacesTheOlderHouse) {
    // Set to 0 so that the 1 expected below can only come from the open.
    DEVICE.IODFLT(14) = 0;
    ASSERT_NE(open(sample()), nullptr);
    // The new house that the start made is gone: one house is open at a time.
    EXPECT_EQ(lumiva::houseDocuments().size(), 1u);
    EXPECT_EQ(app->values().HouseDocCount, 1);
    EXPECT_EQ(flags(), (HouseFlags{1, 0, 0}));
    EXPECT_EQ(house()->HasHouse, 1);
    EXPECT_EQ(house()->HasFile, 1);
    EXPECT_EQ(app->values().HouseFolder, folder / "USER");
    EXPECT_EQ(DEVICE.IODFLT(14), 1);
    EXPECT_TRUE(enabled(ui::kCommandSave));
    EXPECT_FALSE(enabled(ui::kCommandPrint)) << "a house is never printed";
    EXPECT_FALSE(enabled(ui::kCommandNewWindow)) << "a house shows in one window";
}

TEST_F(HouseDocument, AFailedOpenLeavesNoHouse) {
    folder.write("USER/BROKEN.HDF", "not a house file");
    EXPECT_EQ(open(folder / "USER/BROKEN.HDF"), nullptr);
    EXPECT_EQ(flags(), (HouseFlags{0, 0, 1}));
    // Whether a house document remains is left open here; the count has to agree with the list
    // either way.
    EXPECT_EQ(app->values().HouseDocCount, int32_t(lumiva::houseDocuments().size()));
    // A file that does not exist fails in the same way as a broken one.
    EXPECT_EQ(open(folder / "USER/MISSING.HDF"), nullptr);
}

// Only a file that names an older version is sent to the import command; a
// file of anything else is no house file, in either language.
TEST_F(HouseDocument, AFileThatIsNoHouseFileIsRefusedAsSuch) {
    folder.write("USER/BAD.HDF", "A line of text\n");
    const std::pair<bool, const char*> languages[] = {{false, "is not a house file"},
                                                      {true, "n'est pas un fichier de maison"}};
    for (const auto& [french, words] : languages) {
        // The English pass comes first, as the switch holds for the passes after it.
        if (french) app->frame()->SwitchToFrench();
        boxes.clear();
        EXPECT_EQ(open(folder / "USER/BAD.HDF"), nullptr);
        ASSERT_EQ(boxes.shown().size(), 1u) << words;
        EXPECT_NE(boxes.shown()[0].text.find(words), std::string::npos) << boxes.shown()[0].text;
        // The word is looked for in both passes, since the French text could contain it as well.
        EXPECT_EQ(boxes.shown()[0].text.find("import"), std::string::npos) << boxes.shown()[0].text;
    }
    app->frame()->SwitchToEnglish();
}

TEST_F(HouseDocument, AFileWithoutAModelIsRefusedSaying940) {
    // The plain host saves houses without a quick-entry model.
    const QString path = QString::fromStdString((folder / "USER/PLAIN.HDF").string());
    QProcess host;
    // Runs the host as a separate process with this test's folder as its home, so the file comes
    // from another program and not from this one's save.
    host.start(QStringLiteral(OVT_HOST_PROGRAM),
               {QStringLiteral("--home"), QString::fromStdString(folder.path().string()), QStringLiteral("new"),
                QStringLiteral("build"), QStringLiteral("save"), path});
    ASSERT_TRUE(host.waitForFinished(60000));
    ASSERT_EQ(host.exitCode(), 0) << host.readAllStandardError().toStdString();
    boxes.clear();
    EXPECT_EQ(open(path.toStdString()), nullptr);
    ASSERT_FALSE(boxes.shown().empty());
    // Looks at the last box, as the check above allows more than one.
    EXPECT_NE(boxes.shown().back().text.find("no quick-entry model"), std::string::npos) << boxes.shown().back().text;
    // The refusal also leaves the core without a house, not with one half loaded.
    EXPECT_EQ(flags(), (HouseFlags{0, 0, 1}));
}

TEST_F(HouseDocument, SavesUnderAnotherKindsExtensionAreRefused) {
    ASSERT_NE(open(sample()), nullptr);
    const std::pair<const char*, const char*> cases[] = {
        {"X.SLB", "structure library"}, {"X.wth", "weather file"}, {"X.CST", "fuel cost file"}};
    for (const auto& [name, kind] : cases) {
        boxes.clear();
        // The answer that the save prompt will give.
        app->answers = {folder / "USER" / name};
        house()->SaveAsCommand();
        ASSERT_EQ(boxes.shown().size(), 1u) << name;
        EXPECT_NE(boxes.shown()[0].text.find(kind), std::string::npos) << boxes.shown()[0].text;
        EXPECT_NE(boxes.shown()[0].text.find((folder / "USER" / name).string()), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(folder / "USER" / name)) << name;
        // A refused name must not become the house's path, or the next plain save would go to it.
        EXPECT_EQ(house()->path(), sample());
    }
}

TEST_F(HouseDocument, SaveAsMakesTheNewFileTheHouses) {
    ASSERT_NE(open(sample()), nullptr);
    std::filesystem::create_directories(folder / "elsewhere");
    app->answers = {folder / "elsewhere/COPY.HDF"};
    house()->SaveAsCommand();
    EXPECT_EQ(house()->path(), folder / "elsewhere/COPY.HDF");
    EXPECT_EQ(house()->title(), "COPY.HDF") << "titled as Open and Save title it";
    // The folder follows the file saved, as it does after an open.
    EXPECT_EQ(app->values().HouseFolder, folder / "elsewhere");
    EXPECT_EQ(app->recentFiles().files().front(), (folder / "elsewhere/COPY.HDF").string());
    // Saving leaves the house open and unchanged, the same flags as straight after an open.
    EXPECT_EQ(flags(), (HouseFlags{1, 0, 0}));
    EXPECT_NE(open(folder / "elsewhere/COPY.HDF"), nullptr) << "the saved file opens again";
}

// A name that differs from a file there only in letter case replaces that
// file, as on Windows; the house then bears the file's own name.
TEST_F(HouseDocument, SaveAsOverAFileSpelledInAnotherCaseReplacesIt) {
    ASSERT_NE(open(sample()), nullptr);
    std::filesystem::create_directories(folder / "elsewhere");
    // The text is no house, so the open at the end succeeds only if the save really replaced it.
    folder.write("elsewhere/copy.hdf", "an earlier file");
    app->answers = {folder / "elsewhere/COPY.HDF"};
    house()->SaveAsCommand();
    EXPECT_EQ(house()->path(), folder / "elsewhere/copy.hdf");
    EXPECT_EQ(house()->title(), "copy.hdf");
    EXPECT_EQ(app->recentFiles().files().front(), (folder / "elsewhere/copy.hdf").string());
    // No second file may stand beside the first under the requested spelling.
    EXPECT_FALSE(std::filesystem::exists(folder / "elsewhere/COPY.HDF"));
    EXPECT_NE(open(folder / "elsewhere/copy.hdf"), nullptr) << "the saved file is a house";
}

TEST_F(HouseDocument, ANewHouseReplacesTheOpenOne) {
    ASSERT_NE(open(sample()), nullptr);
    // Without this mark there would be no question for the scripted Cancel to answer.
    house()->setModified(true);
    boxes.script({platform::kButtonCancel});
    EXPECT_EQ(app->newFile(), nullptr) << "Cancel keeps the open house";
    EXPECT_EQ(house()->path(), sample());
    boxes.script({platform::kButtonNo});
    // After No the open house is dropped unsaved and the new one takes its place.
    ASSERT_NE(app->newFile(), nullptr);
    EXPECT_EQ(lumiva::houseDocuments().size(), 1u);
    // The start made NEWHOUSE1. The cancelled attempt above used up no number.
    EXPECT_EQ(house()->title(), "NEWHOUSE2");
    EXPECT_EQ(app->values().HouseDocCount, 1);
    EXPECT_EQ(flags(), (HouseFlags{0, 0, 1}));
}

TEST_F(HouseDocument, ClosingTheLastHouseLeavesNoHouse) {
    ASSERT_NE(open(sample()), nullptr);
    // Closing through the template has to reset the core's flags as well, for a core still marked
    // as open would let house commands run on nothing.
    app->houseTemplate()->closeDocument(house());
    EXPECT_EQ(flags(), (HouseFlags{0, 0, 1}));
    EXPECT_EQ(app->values().HouseDocCount, 0);
}

TEST_F(HouseDocument, AModifiedHouseAsksBeforeAnotherOpens) {
    ASSERT_NE(open(sample()), nullptr);
    // A second valid house, so that only the question can stop the open.
    std::filesystem::copy_file(sample(), folder / "USER/OTHER.HDF");
    house()->setModified(true);
    boxes.script({platform::kButtonCancel});
    EXPECT_EQ(open(folder / "USER/OTHER.HDF"), nullptr);
    ASSERT_EQ(boxes.shown().size(), 1u);
    // The question names the older house, the one with the changes, not the file about to open.
    EXPECT_EQ(boxes.shown()[0].text, "Save changes to SAMPLE.HDF?");
    EXPECT_EQ(house()->path(), sample()) << "Cancel keeps the older house";
    boxes.script({platform::kButtonNo});
    ASSERT_NE(open(folder / "USER/OTHER.HDF"), nullptr);
    EXPECT_EQ(lumiva::houseDocuments().size(), 1u) << "No closes the older house unsaved";
    EXPECT_EQ(house()->path(), folder / "USER/OTHER.HDF");
}

TEST_F(HouseDocument, APathWithoutAFolderLeavesTheHouseFolder) {
    // The bare name below is looked up in the current folder, so this makes it findable without a
    // path.
    std::filesystem::current_path(folder / "USER");
    // A value that no open would produce: if it is still there afterwards, the folder was not
    // touched.
    app->values().HouseFolder = "/unchanged";
    DEVICE.IODFLT(14) = 0;
    ASSERT_NE(open("SAMPLE.HDF"), nullptr);
    EXPECT_EQ(app->values().HouseFolder, "/unchanged");
    // An open with a full path sets this to 1, so a path without a folder skips both updates.
    EXPECT_EQ(DEVICE.IODFLT(14), 0);
}

// A house only looked at, through the builder shown page by page and
// cancelled or through a report, has nothing to save when it closes.
TEST_F(HouseDocument, AHouseOnlyLookedAtClosesWithoutAQuestion) {
    // Visits each page before cancelling, since merely showing a page could write to the core's
    // fields and mark a change.
    ui::PropertySheet::setOpenHook([](ui::PropertySheet& sheet) {
        for (int k = 0; k < sheet.pageCount(); ++k) sheet.setActivePage(k);
        sheet.pressCancel();
    });
    const std::pair<const char*, int> looks[] = {
        {"the builder cancelled", lumiva::kBuildHouse},
        {"the basic report", lumiva::kBasicReport},
        {"the technical report", lumiva::kTechReportViewKey},
    };
    // The sample and a copy without a client name, as a new house has, and
    // with its year, so that the builder shows every page.
    const std::filesystem::path unnamed = folder / "USER/UNNAMED.HDF";
    ASSERT_NE(open(sample()), nullptr);
    // The changes are made in the core's fields of the open sample and then saved under the other
    // name.
    RAWCHR.HseId0(1).assign("");
    QEM001.QemOpt(2) = 1975;
    ASSERT_TRUE(house()->onSaveDocument(unnamed));
    // Both files are opened afresh in the loop, so the house edited here must not remain.
    app->closeAllDocuments(true);
    for (const std::filesystem::path& file : {sample(), unnamed}) {
        for (const auto& [look, command] : looks) {
            const std::string what = file.filename().string() + ", " + look;
            // Given to the Open prompt, which the next line brings up.
            app->answers = {file};
            ASSERT_TRUE(app->frame()->runCommand(ui::kCommandOpen)) << what;
            boxes.clear();
            ASSERT_TRUE(app->frame()->runCommand(command)) << what;
            // Boxes from the open and from the look itself are dropped, so any box left after the
            // close is one that the close put up.
            boxes.clear();
            app->onIdle();  // where the window takes up the core's changes
            EXPECT_TRUE(app->closeAllDocuments(false)) << what;
            // Reports the text of each box with the file and the look, where a bare count would
            // not say what was asked.
            for (const auto& box : boxes.shown()) ADD_FAILURE() << what << ": " << box.text;
            EXPECT_TRUE(lumiva::houseDocuments().empty()) << what;
            // Clears away whatever a failed pass left open, so that it cannot spoil the next one.
            app->closeAllDocuments(true);
        }
    }
}

TEST_F(HouseDocument, AnUnsavedChangedHouseKeepsItsChangesWhenTheSaveIsCancelled) {
    // Turns the new house into one with data and changes but no file, so saving it has to ask for
    // a name.
    DEVICE.NOHSE = 0;
    DEVICE.CALDON = 1;
    boxes.script({platform::kButtonYes});
    app->answers.clear();  // the save prompt is cancelled
    // False tells the caller not to go on, though the user answered Yes: the save itself never
    // took place.
    EXPECT_FALSE(house()->HouseSaveModified());
    EXPECT_EQ(DEVICE.CALDON, 1);
    // The test sets only the core's flag, and the document's own mark is expected to be on as
    // well.
    EXPECT_TRUE(house()->isModified());
}

TEST_F(HouseDocument, AFailedSaveKeepsTheChanges) {
    ASSERT_NE(open(sample()), nullptr);
    DEVICE.CALDON = 1;
    // 0 is failure for this routine. It answers so for every operation, the save included.
    lumiva::coreSeam().houseFile = [](int32_t, int32_t& success) { success = 0; };
    EXPECT_FALSE(house()->onSaveDocument(folder / "USER/AGAIN.HDF"));
    // Clearing the flag before the outcome is known would lose the changes at the next close.
    EXPECT_EQ(DEVICE.CALDON, 1);
}

// A save that fails says which file could not be written and why, in the
// program's language, whichever way the user saves; the house stays open
// and changed.
TEST_F(HouseDocument, AFailedSaveSaysWhichFileAndWhy) {
    namespace fs = std::filesystem;
    const fs::path file = folder / "USER/KEPT.HDF";
    fs::copy_file(sample(), file);
    // One way for the user to reach a save. With asks set, a box with a question comes before the
    // box about the failure.
    struct Way {
        const char* name;
        int command;
        bool asks;  // Yes to the question whether to save the changes
    };
    const Way ways[] = {{"Ctrl+S", ui::kCommandSave, false},
                        {"File > Close, Yes", ui::kCommandClose, true},
                        {"Reports > Compare, Yes", lumiva::kCompareHouses, true}};
    const struct {
        bool french;
        const char* text;
    } languages[] = {{false, "The house could not be saved to %1:\nthe file is read-only."},
                     {true, "La maison n'a pas pu être enregistrée dans %1 :\nle fichier est en lecture seule."}};
    // Answers as if the user had pressed View in the compare dialog, so the command goes on to
    // save the open house.
    lumiva::coreSeam().compareFiles = [] { return lumiva::kCompareViewButton; };
    int listings = 0;
    // Counts instead of comparing. The count must still be 0 after all six passes, two languages
    // by three ways.
    lumiva::coreSeam().comparison = [&listings](int32_t, int32_t& status) {
        ++listings;
        status = 0;
    };
    for (const auto& language : languages) {
        if (language.french) app->frame()->SwitchToFrench();
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(way.name) + (language.french ? " (fr)" : " (en)"));
            // Opened while the file can still be written, so that the save is the step that fails.
            ASSERT_NE(open(file), nullptr);
            fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            DEVICE.CALDON = 1;
            // Both marks are set, the document's and the core's, and both are checked again after
            // the failure.
            house()->setModified(true);
            boxes.clear();
            if (way.asks) boxes.script({platform::kButtonYes});
            ASSERT_TRUE(app->frame()->runCommand(way.command));
            ASSERT_FALSE(boxes.shown().empty());
            // The box text is Latin-1 and the literal UTF-8; turning both into QString makes the
            // accented letters compare equal. The last box is taken because a question may come
            // before it.
            EXPECT_EQ(QString::fromLatin1(boxes.shown().back().text),
                      QString::fromUtf8(language.text).arg(QString::fromStdString(file.string())));
            ASSERT_NE(house(), nullptr) << "the house stays open";
            EXPECT_TRUE(house()->isModified());
            EXPECT_EQ(DEVICE.CALDON, 1);
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
            // With both marks cleared the close below has nothing to ask, and the next pass starts
            // from the file again.
            DEVICE.CALDON = 0;
            house()->setModified(false);
            app->houseTemplate()->closeDocument(house());
        }
    }
    EXPECT_EQ(listings, 0) << "nothing compared while a house could not be saved";
}

TEST_F(HouseDocument, GenerationStopsAtAFailedDataCheck) {
    std::vector<int32_t> operations;
    lumiva::coreSeam().quickEntry = [&](int32_t op, int32_t& status) {
        operations.push_back(op);
        // The first check fails and any other operation would succeed, so a longer list would show
        // that generation had gone on.
        status = op == QEM_DATFIX ? 1 : 0;
    };
    EXPECT_FALSE(house()->GenerateHouse());
    EXPECT_EQ(operations, std::vector<int32_t>{QEM_DATFIX});
    EXPECT_EQ(house()->HasHouse, 0);
}

TEST_F(HouseDocument, ALibraryRecordComesFromTheDefaultLibrary) {
    // An empty path means that no default library has been chosen.
    app->values().StructureLibraryPath.clear();
    boxes.clear();
    EXPECT_FALSE(house()->LoadLibraryRecord("Ottawa Airport", 1985));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "DEFAULT LIBRARY has not been selected!");

    boxes.clear();
    app->values().StructureLibraryPath = folder / "Dat/LVSTD.SLB";
    // Blanked so that the title found below must have come from this transfer.
    LIBREC2.LibTtl.blank();
    // 1 is the answer for a record applied. Asked for 1985, the library gives the record of 1990,
    // and its own year is what gets kept.
    EXPECT_EQ(house()->LoadLibraryRecord("Ottawa Airport", 1985), 1);
    EXPECT_EQ(app->values().AppliedRecordKey, "ONTARIO 6");
    EXPECT_EQ(app->values().AppliedRecordYear, 1990);
    EXPECT_EQ(LIBREC1.LibOpt(1), 1990);
    // The tenth character is the blank after the name, so a longer key such as one ending in 60
    // would not match.
    EXPECT_EQ(std::string(LIBREC2.LibTtl.view()).substr(0, 10), "ONTARIO 6 ");
    EXPECT_TRUE(boxes.shown().empty());

    const std::filesystem::path damaged = folder / "Dat/DAMAGED.SLB";
    std::filesystem::copy_file(folder / "Dat/LVSTD.SLB", damaged);
    // Half the file is cut off, so its beginning still looks like a library.
    std::filesystem::resize_file(damaged, std::filesystem::file_size(damaged) / 2);
    app->values().StructureLibraryPath = damaged;
    // Emptied because the key from the successful transfer above would otherwise still be there
    // and hide the result.
    app->values().AppliedRecordKey.clear();
    EXPECT_FALSE(house()->LoadLibraryRecord("Ottawa Airport", 1985));
    EXPECT_EQ(app->values().AppliedRecordKey, "") << "nothing of a damaged library is used";

    // A record with a coverage of 0, which the library fix repairs, opens
    // but is refused naming the record, the member and the fix; once fixed
    // and saved it is applied.
    const structlib::LibraryMessages messages{"Lumiva", ""};
    structlib::StructureLibrary unfixed(1);
    ASSERT_TRUE(unfixed.OnOpenDocument(folder / "Dat/LVSTD.SLB", messages));
    // Uses the same place and year as the calls to LoadLibraryRecord, so the record changed on the
    // next line is the one they will pick.
    const int32_t chosen = structlib::chooseRecord(unfixed, "Ottawa Airport", 1985).index;
    unfixed.Records[std::size_t(chosen)].WalkoutBasement.Choice4 = 0;
    const std::filesystem::path unfixedPath = folder / "Dat/UNFIXED.SLB";
    ASSERT_TRUE(unfixed.saveTo(unfixedPath, messages));
    app->values().StructureLibraryPath = unfixedPath;
    boxes.clear();
    EXPECT_EQ(house()->LoadLibraryRecord("Ottawa Airport", 1985), structlib::kTransferRefused);
    EXPECT_EQ(app->values().AppliedRecordKey, "");
    ASSERT_EQ(boxes.shown().size(), 1u);
    // rfind with position 0 tests whether the text begins with these words, without searching
    // further on.
    EXPECT_EQ(boxes.shown()[0].text.rfind("ONTARIO 6 1990, WalkoutBasement.Choice4 holds an insulation coverage of 0",
                                          0),
              0u)
        << boxes.shown()[0].text;
    EXPECT_NE(boxes.shown()[0].text.find("Ctrl+Shift+F"), std::string::npos) << boxes.shown()[0].text;
    // Read back from disk, so the fix works on the file that was refused and not on the copy in
    // memory.
    ASSERT_TRUE(unfixed.OnOpenDocument(unfixedPath, messages));
    ASSERT_TRUE(structlib::FixLibrary(unfixed));
    ASSERT_TRUE(unfixed.saveTo(unfixedPath, messages));
    // The same call that was refused above now applies the record, with the same path and
    // arguments.
    EXPECT_EQ(house()->LoadLibraryRecord("Ottawa Airport", 1985), 1);
    EXPECT_EQ(app->values().AppliedRecordKey, "ONTARIO 6");
}

TEST_F(HouseDocument, APathTooLongForTheCoreIsRefusedNotCut) {
    // The folder name and "/HOUSE.HDF" already make 250 characters before the test folder's own
    // path is added. At 240 the name stays within the 255 that common file systems allow, so the
    // file can be made and the refusal is about the core's limit.
    const std::filesystem::path deep = folder / std::string(240, 'd') / "HOUSE.HDF";
    std::filesystem::create_directories(deep.parent_path());
    std::filesystem::copy_file(sample(), deep);
    boxes.clear();
    EXPECT_EQ(open(deep), nullptr);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("too long"), std::string::npos);
}

}  // namespace
}  // namespace ovt::testing

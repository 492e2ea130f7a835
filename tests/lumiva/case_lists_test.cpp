// The upgrade report's two cases and the houses to compare: what the
// dialogs read from the core's case lists, what Load and Add do with the
// core's answers (a recorder of the house loading), and what they store.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "app/lumiva/app_commands.h"
#include "app/lumiva/case_dialogs.h"
#include "app/lumiva/compare_files_dlg.h"
#include "app/lumiva/core_fields.h"
#include "app/lumiva/core_seam.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/main_frame.h"
#include "app/lumiva/upgrade_report_dlg.h"
#include "app/shell/core_lists.h"
#include "kept_records.h"
#include "lumiva_fixture.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing {
namespace {

using namespace lumiva;

// Gives the core's own text for a message number, so the tests compare the boxes with what the
// core holds and not with a copy of the wording.
std::string coreMessage(int32_t number) {
    std::string text;
    shell::LoadCoreMessage(number, text);
    return text;
}

// Runs the two dialogs with the core's house loading and configuration writing replaced by
// recorders. A test queues file paths and load statuses with choose(), adds handlers to `driver`
// for the dialogs to come, runs the dialog and then reads the records, `loaded`, `configWrites`
// and the boxes. In these tests a status of 0 is a file that cannot be loaded, 1 a file with its
// base case alone and 2 a file with both cases, which brings up a question.
class CaseLists : public LumivaFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        // Renewed once the application has started and before the test writes to the shared
        // records, which TearDown puts back from it.
        kept = KeptRecords{};
        boxes.clear();
        // Notes the file name the dialog has put in HFILE1 at the moment of the load, as the
        // dialog puts the old name back afterwards. Each load takes the front status; with none
        // queued it answers 1, a base case alone.
        coreSeam().caseRun = [this](int32_t op, int32_t& status) {
            EXPECT_EQ(op, LV8IMPORT_LOAD);
            loaded.push_back(fieldText(FILNAM.HFILE1.view()));
            status = statuses.empty() ? 1 : statuses.front();
            if (!statuses.empty()) statuses.pop_front();
        };
        // Stands in for the core's configuration writing: the operation is noted, success is
        // answered and the recorder itself writes no file. A test can so tell a dialog that stored
        // its settings from one that did not.
        coreSeam().config = [this](int32_t op, int32_t& status) {
            configWrites.push_back(op);
            status = 0;
        };
        // The open house's name, which loading another file overwrites for a while; the tests
        // check that it is back afterwards.
        FILNAM.HFILE1.assign("/houses/OPEN.HDF");
    }
    void TearDown() override {
        // The records go back before the base fixture is taken down, so the next test does not
        // start from the cases stored here.
        kept.restore();
        LumivaFixture::TearDown();
    }
    static void press(ui::Dialog& d, int id) { d.controlAs<QPushButton>(id)->click(); }
    static QStringList lines(ui::Dialog& d, int id) {
        QStringList texts;
        auto* list = d.controlAs<QListWidget>(id);
        for (int k = 0; k < list->count(); ++k) texts << list->item(k)->text();
        return texts;
    }
    // The next file prompts answer these paths, the loads these statuses.
    void choose(std::initializer_list<const char*> paths, std::initializer_list<int32_t> answers) {
        // Paths and statuses are separate queues: a prompt takes a path, a load takes a status. A
        // path refused before the load uses up no status, so three paths with the last one too
        // long need two statuses.
        for (const char* p : paths) app->answers.emplace_back(p);
        statuses.insert(statuses.end(), answers);
    }
    // Empty when no box was shown since the last clear, so a missing message fails a comparison
    // instead of reading past the list.
    std::string lastBox() const { return boxes.shown().empty() ? std::string() : boxes.shown().back().text; }

    std::vector<std::string> loaded;  // HFILE1 at each load
    std::deque<int32_t> statuses;
    std::vector<int32_t> configWrites;
    DialogDriver driver;
    KeptRecords kept;
};

// The flag beside each stored name picks the case of that file, whichever side it stands on: 1
// reads as the upgrade case, 0 as the base case. The base side can therefore show an upgrade case,
// as it does here. The first name also has backslashes and trailing blanks, and still shows as
// just "Base".
TEST_F(CaseLists, TheUpgradeReportShowsTheStoredCasesAndRefusesAMissingSide) {
    PFILE1.CASFIL(1).assign("C:\\Houses\\Base.HDF   ");
    PFILE1.CASFIL(2).assign("/home/u/Upgraded.hdf");
    AUDECM.CASFLG(1) = 1;
    AUDECM.CASFLG(2) = 0;
    QStringList base, upgrade;
    driver.whenOpens(kUpgradeReportTemplate, [&](ui::Dialog& d) {
        base = lines(d, kBaseCaseList);
        upgrade = lines(d, kUpgradeCaseList);
        d.done(ui::kIdCancel);
    });
    CUpgRptDlg().runModal();
    EXPECT_EQ(base, QStringList{"Base (Upgrade Case)"});
    EXPECT_EQ(upgrade, QStringList{"Upgraded (Base Case)"}) << "the upgrade side is the base case of that file";

    // A name without ".hdf" or without a folder shows its side empty; OK then
    // beeps, shows 10222 and stays open.
    for (const char* unusable : {"/home/u/Upgraded.txt", "Upgraded.hdf"}) {
        PFILE1.CASFIL(2).assign(unusable);
        // Cleared on each pass, so that the single beep and the last box belong to this name and
        // not to the one before.
        boxes.clear();
        beeps = 0;
        bool stayed = false;
        driver.whenOpens(kUpgradeReportTemplate, [&](ui::Dialog& d) {
            upgrade = lines(d, kUpgradeCaseList);
            press(d, ui::kIdOk);
            // Read before done(), which hides the dialog and would make it look closed in any
            // case.
            stayed = d.isVisible();
            d.done(ui::kIdCancel);
        });
        CUpgRptDlg().runModal();
        EXPECT_TRUE(upgrade.isEmpty()) << unusable;
        EXPECT_TRUE(stayed) << unusable;
        EXPECT_EQ(beeps, 1) << unusable;
        EXPECT_EQ(lastBox(), coreMessage(kCaseNotChosen)) << unusable;
    }
}

// The first load takes both cases, so it fills the upgrade side too and disables that side's Load.
// The second takes the base case alone: the upgrade side keeps its line and its Load is enabled
// again. Both loads answer 2, as the question comes up just for a file with two cases.
TEST_F(CaseLists, LoadingBothCasesFillsBothSidesFromOneFile) {
    PFILE1.CASFIL(1).assign("");
    PFILE1.CASFIL(2).assign("/houses/OPEN.HDF");
    AUDECM.CASFLG(2) = 0;
    choose({"/houses/TWO CASES.hdf", "/houses/TWO CASES.hdf"}, {2, 2});
    QStringList base, upgrade, upgradeAfter;
    bool loadEnabled = true, loadEnabledAfter = false;
    driver.whenOpens(kUpgradeReportTemplate, [&](ui::Dialog& d) {
        press(d, kLoadBaseButton);  // the question confirmed as it opens: both cases
        base = lines(d, kBaseCaseList);
        upgrade = lines(d, kUpgradeCaseList);
        loadEnabled = d.control(kLoadUpgradeButton)->isEnabled();
        press(d, kLoadBaseButton);  // again, base case only
        upgradeAfter = lines(d, kUpgradeCaseList);
        loadEnabledAfter = d.control(kLoadUpgradeButton)->isEnabled();
        press(d, ui::kIdOk);
    });
    // Two handlers for one template are used in the order they were added: the first load's
    // question is confirmed as it opens, the second has the base case chosen first.
    driver.whenOpens(kSelectCompareCaseTemplate, [](ui::Dialog& d) { press(d, ui::kIdOk); });
    driver.whenOpens(kSelectCompareCaseTemplate, [](ui::Dialog& d) {
        d.controlAs<QRadioButton>(1000)->click();
        press(d, ui::kIdOk);
    });
    EXPECT_EQ(CUpgRptDlg().runModal(), ui::kIdOk);
    EXPECT_EQ(base, QStringList{"TWO CASES (Base Case)"});
    EXPECT_EQ(upgrade, QStringList{"TWO CASES (Upgrade Case)"});
    EXPECT_FALSE(loadEnabled);
    EXPECT_EQ(upgradeAfter, upgrade) << "the upgrade side stays as it was";
    EXPECT_TRUE(loadEnabledAfter);
    EXPECT_EQ(loaded, (std::vector<std::string>{"/houses/TWO CASES.hdf", "/houses/TWO CASES.hdf"}));
    // Two loads went through HFILE1, yet the open house's name must be there at the end, or later
    // commands would work on the compared file.
    EXPECT_EQ(fieldText(FILNAM.HFILE1.view()), "/houses/OPEN.HDF") << "HFILE1 is put back";
    EXPECT_EQ(fieldText(PFILE1.CASFIL(1).view()), "/houses/TWO CASES.hdf");
    EXPECT_EQ(fieldText(PFILE1.CASFIL(2).view()), "/houses/TWO CASES.hdf");
    // Both sides name the same file, so these flags alone tell them apart: 0 for the base case, 1
    // for the upgrade case.
    EXPECT_EQ(AUDECM.CASFLG(1), 0);
    EXPECT_EQ(AUDECM.CASFLG(2), 1);
}

// Three loads end at different points: the core answers 0, the case question is cancelled, and the
// path is refused before the core is asked. After each the sides must still show the cases stored
// at the start, and HFILE1 the open house.
TEST_F(CaseLists, LoadsThatFailOrAreCancelledChangeNothing) {
    PFILE1.CASFIL(1).assign("/houses/BASE.HDF");
    PFILE1.CASFIL(2).assign("/houses/UP.HDF");
    AUDECM.CASFLG(1) = AUDECM.CASFLG(2) = 0;
    // 8 characters of folder, 250 of name and 4 of extension make 262, more than the 256 that fit.
    const std::string tooLong = "/houses/" + std::string(250, 'x') + ".hdf";
    choose({"/houses/BROKEN.hdf", "/houses/TWO.hdf", tooLong.c_str()}, {0, 2});
    QStringList base, upgrade;
    driver.whenOpens(kUpgradeReportTemplate, [&](ui::Dialog& d) {
        press(d, kLoadBaseButton);     // the core cannot load it
        press(d, kLoadUpgradeButton);  // its case question cancelled
        press(d, kLoadUpgradeButton);  // a path too long for the core's field
        base = lines(d, kBaseCaseList);
        upgrade = lines(d, kUpgradeCaseList);
        d.done(ui::kIdCancel);
    });
    // The upgrade side's Load asks through a different template from the base side's, so a handler
    // for the compare question would not be used here.
    driver.whenOpens(kSelectReportCaseTemplate, [](ui::Dialog& d) { static_cast<QDialog&>(d).reject(); });
    CUpgRptDlg().runModal();
    EXPECT_EQ(base, QStringList{"BASE (Base Case)"});
    EXPECT_EQ(upgrade, QStringList{"UP (Base Case)"});
    EXPECT_EQ(loaded.size(), 2u) << "the long path never reaches the core";
    // Finding the text at position 0 means the box starts with it; what follows in the box is not
    // compared.
    EXPECT_EQ(lastBox().rfind(ui::loadText(kPathTooLongString).toStdString(), 0), 0u) << lastBox();
    EXPECT_EQ(fieldText(FILNAM.HFILE1.view()), "/houses/OPEN.HDF");
}

// A path of 256 characters is stored; with 257 in either entry, neither is
// written.
TEST_F(CaseLists, StoringRefusesALongPathBeforeWritingEither) {
    // 1 + 251 + 4 characters make 256, the longest path that is still stored.
    const QString longest = QStringLiteral("/") + QString(251, QChar('b')) + QStringLiteral(".HDF");
    ASSERT_EQ(longest.size(), 256);
    PFILE1.CASFIL(1).assign("/houses/BASE.HDF");
    PFILE1.CASFIL(2).assign("/houses/UP.HDF");
    CUpgRptDlg stored;
    driver.whenOpens(kUpgradeReportTemplate, [&stored, &longest](ui::Dialog& d) {
        // The path is set in the entry after the dialog has opened and read the records, so it
        // reaches the store without a file prompt or a load that could refuse it first.
        stored.CaseFiles[0].PathName = longest;
        press(d, ui::kIdOk);
    });
    EXPECT_EQ(stored.runModal(), ui::kIdOk);
    EXPECT_EQ(fieldText(PFILE1.CASFIL(1).view()), longest.toStdString());

    // The first half has stored its long path, so both names are set afresh; otherwise the check
    // at the end would not show whether this store wrote anything.
    PFILE1.CASFIL(1).assign("/houses/BASE.HDF");
    PFILE1.CASFIL(2).assign("/houses/UP.HDF");
    AUDECM.CASFLG(1) = AUDECM.CASFLG(2) = 0;
    CUpgRptDlg dialog;
    driver.whenOpens(kUpgradeReportTemplate, [&dialog](ui::Dialog& d) {
        // The first path is short enough to store by itself and the second is one character too
        // long. A store that checked and wrote one entry at a time would leave NEW.HDF in the
        // first record, so both lengths must be checked before either write.
        dialog.CaseFiles[0].PathName = QStringLiteral("/houses/NEW.HDF");
        dialog.CaseFiles[1].PathName = QStringLiteral("/") + QString(252, QChar('u')) + QStringLiteral(".HDF");  // 257
        press(d, ui::kIdOk);
        EXPECT_TRUE(d.isVisible());
        d.done(ui::kIdCancel);
    });
    dialog.runModal();
    EXPECT_EQ(lastBox(), coreMessage(kCasePathTooLong));
    EXPECT_EQ(fieldText(PFILE1.CASFIL(1).view()), "/houses/BASE.HDF");
}

// KeepStandardCaption gives the plain caption even with edition 11. With UseEditionCaption set the
// edition decides: 10 has a caption of its own, 9 falls back to the plain one. DatabaseExport goes
// before the edition's caption, as the last row also has edition 10, and it alone changes the text
// of OK.
TEST_F(CaseLists, TheCaptionFollowsTheOpenerAndTheEdition) {
    struct Case {
        int32_t useEdition, keepStandard, exporting, edition;
        const char* caption;
        const char* okText;
    };
    const Case cases[] = {
        {0, 1, 0, 11, "Upgrade Report", "Upgrade Report"},
        {1, 0, 0, 9, "Upgrade Report", "Upgrade Report"},  // list item 0 does not exist
        {1, 0, 0, 10, "Verdamark Upgrade Report", "Upgrade Report"},
        {0, 0, 0, 11, "Dunvale Power Update Report", "Upgrade Report"},
        {1, 0, 1, 10, "Database Export", "Export"},
    };
    for (const Case& c : cases) {
        DEVICE.IODFLT(17) = c.edition;
        CUpgRptDlg dialog;
        dialog.UseEditionCaption = c.useEdition;
        dialog.KeepStandardCaption = c.keepStandard;
        dialog.DatabaseExport = c.exporting;
        QString caption, ok;
        driver.whenOpens(kUpgradeReportTemplate, [&](ui::Dialog& d) {
            caption = d.windowTitle();
            ok = d.controlText(ui::kIdOk);
            d.done(ui::kIdCancel);
        });
        dialog.runModal();
        EXPECT_EQ(caption, c.caption) << c.edition << c.exporting;
        EXPECT_EQ(ok, c.okText);
    }

    // Comes after the loop, whose captions are English. In French the dialog opens from template
    // 20030, so the handler waits for that number, and the case names in brackets are French as
    // well.
    app->frame()->SwitchToFrench();
    PFILE1.CASFIL(1).assign("/h/A.HDF");
    PFILE1.CASFIL(2).assign("/h/A.HDF");
    AUDECM.CASFLG(1) = 0;
    AUDECM.CASFLG(2) = 1;
    QStringList both;
    QString caption;
    driver.whenOpens(20030, [&](ui::Dialog& d) {
        both = lines(d, kBaseCaseList) + lines(d, kUpgradeCaseList);
        d.done(ui::kIdCancel);
    });
    CUpgRptDlg().runModal();
    EXPECT_EQ(both, (QStringList{"A (Scénario de base)", "A (Scénario avec améliorations)"}));
}

// The three commands of the upgrade report dialog: the open house offered
// as the upgrade case, each command's report, the house kept around them.
TEST_F(CaseLists, TheUpgradeCommandsOfferTheOpenHouseAndRunTheirReport) {
    const std::filesystem::path sample = folder / "USER/SAMPLE.HDF";
    ASSERT_NE(app->openDocumentFile(sample), nullptr);
    std::vector<std::string> calls;
    // The second case's path is noted as it stands when the report runs, which shows whether the
    // command left the offered name there or cleared it first.
    coreSeam().homeReports = [&calls](int32_t op, int32_t& status) {
        calls.push_back("HOMRPT " + std::to_string(op) + " " + fieldText(PFILE1.CASFIL(2).view()));
        status = 0;
    };
    coreSeam().upgradeExport = [&calls](int32_t& status) {
        calls.push_back("UPGRPT");
        status = 1;
    };
    std::vector<std::string> shown;
    int answer = ui::kIdOk;
    // Takes the place of the dialog and keeps the three flags it would be opened with, followed by
    // the path offered as the upgrade case. `answer` is captured by reference, so setting it later
    // in the test changes what the next command gets.
    coreSeam().upgradeReportCases = [&](int32_t edition, int32_t keepStandard, int32_t exporting) {
        shown.push_back(std::to_string(edition) + std::to_string(keepStandard) + std::to_string(exporting) + " " +
                        fieldText(PFILE1.CASFIL(2).view()));
        return answer;
    };
    QEM001.QemOpt(165) = 2;
    DEVICE.IODFLT(17) = 10;
    for (int command : {int(kUpgradeReport), int(kRatingUpgradeReport), int(kDatabaseExport)})
        ASSERT_TRUE(app->frame()->runCommand(command)) << command;
    const std::string path = sample.string();
    // The digits are edition caption, standard caption and export in that order: "010" is the
    // plain report, "100" the rating report and "101" the database export. The export then runs
    // the upgrade export in place of a home report.
    EXPECT_EQ(shown, (std::vector<std::string>{"010 " + path, "100 " + path, "101 " + path}));
    EXPECT_EQ(calls, (std::vector<std::string>{"HOMRPT 2 " + path, "HOMRPT 4 " + path, "UPGRPT"}));
    EXPECT_FALSE(std::filesystem::exists(folder / "lv_hse_tmp.hdf"));
    EXPECT_EQ(houseDocuments().front()->path(), sample);

    // An untitled house is offered under its title in the program folder; a
    // name kept as offered names no file and is cleared before the report.
    houseDocuments().front()->HasFile = 0;
    houseDocuments().front()->setTitle(QStringLiteral("NEWHOUSE2"));
    shown.clear();
    calls.clear();
    ASSERT_TRUE(app->frame()->runCommand(kUpgradeReport));
    EXPECT_EQ(shown, std::vector<std::string>{"010 " + (folder / "NEWHOUSE2.HDF").string()});
    EXPECT_EQ(calls, std::vector<std::string>{"HOMRPT 2 "});
    // Cancelling the choice of cases must stop the command before any report is run.
    answer = ui::kIdCancel;
    calls.clear();
    ASSERT_TRUE(app->frame()->runCommand(kUpgradeReport));
    EXPECT_TRUE(calls.empty());
}

// ---- The houses to compare.

void storeComparison(std::initializer_list<std::pair<const char*, int32_t>> cases) {
    CMPDAT.NumCase = int32_t(cases.size());
    // The core's arrays count from 1, and `k` moves on in the last statement of the loop, so a
    // path and its flag go to the same entry.
    std::size_t k = 1;
    for (const auto& [path, upgrade] : cases) {
        CMPDA2.CMPFIL(k).assign(path);
        CMPDAT.CasPtr(k++) = upgrade;
    }
}

// The third name has no ".HDF", so reading ends there with a message. D after it is not listed
// although its name is good, and the stored count drops from 4 to 2 to match the lines shown.
TEST_F(CaseLists, TheCompareListReadsTheStoredCasesAndStopsAtABadName) {
    storeComparison({{"/h/A.HDF", 0}, {"/h/B.hdf", 1}, {"/h/C.TXT", 0}, {"/h/D.HDF", 0}});
    QStringList shown;
    driver.whenOpens(kCompareFilesTemplate, [&](ui::Dialog& d) {
        shown = lines(d, kCompareList);
        d.done(ui::kIdCancel);
    });
    CCmpFilesDlg().runModal();
    EXPECT_EQ(shown, (QStringList{"A (Base Case)", "B (Upgrade Case)"}));
    EXPECT_EQ(lastBox(), coreMessage(kStoredNameNotHouse));
    EXPECT_EQ(CMPDAT.NumCase, 2);

    // With no case listed there is nothing to remove, view or print, so the three buttons start
    // disabled.
    storeComparison({});
    bool remove = true, view = true, print = true;
    driver.whenOpens(kCompareFilesTemplate, [&](ui::Dialog& d) {
        remove = d.control(kRemoveCaseButton)->isEnabled();
        view = d.control(kCompareViewButton)->isEnabled();
        print = d.control(kComparePrintButton)->isEnabled();
        press(d, kRemoveCaseButton);  // disabled: nothing happens
        d.done(ui::kIdCancel);
    });
    CCmpFilesDlg().runModal();
    EXPECT_FALSE(remove || view || print);
}

TEST_F(CaseLists, AddingCasesRefusesDuplicatesAndKeepsToFourLines) {
    storeComparison({});
    // A: base; A again: refused; A's upgrade: a second line; B both with
    // three lines: its base case and the message; B unloadable: not added.
    choose({"/h/A.HDF", "/h/A.HDF", "/h/A.HDF", "/h/C.HDF", "/h/B.HDF"}, {2, 1, 2, 1, 2});
    // The loads that answer 2 are the first, third and fifth, and each brings up the question. Its
    // handlers in order take A's base case, A's upgrade case, and both cases of B; the second A
    // and C answer 1 and ask nothing.
    driver.whenOpens(kSelectCompareCaseTemplate, [](ui::Dialog& d) {
        d.controlAs<QRadioButton>(1000)->click();
        press(d, ui::kIdOk);
    });
    driver.whenOpens(kSelectCompareCaseTemplate, [](ui::Dialog& d) {
        d.controlAs<QRadioButton>(1001)->click();
        press(d, ui::kIdOk);
    });
    driver.whenOpens(kSelectCompareCaseTemplate, [](ui::Dialog& d) { press(d, ui::kIdOk); });
    QStringList afterDuplicate, full, paths, afterRemove;
    bool addAtFour = true, addAfterRemove = false;
    std::string duplicateBox, fullBox, removeBox;
    driver.whenOpens(kCompareFilesTemplate, [&](ui::Dialog& d) {
        press(d, kAddCaseButton);
        press(d, kAddCaseButton);
        // Read at once, as the box for the full list comes later and would then be the last one.
        duplicateBox = lastBox();
        afterDuplicate = lines(d, kCompareList);
        press(d, kAddCaseButton);
        press(d, kAddCaseButton);
        press(d, kAddCaseButton);
        fullBox = lastBox();
        // Both cases of B would make five lines out of three, so its base case alone is added and
        // the message tells of the limit; with four lines Add is disabled.
        full = lines(d, kCompareList);
        addAtFour = d.control(kAddCaseButton)->isEnabled();
        d.controlAs<QListWidget>(kCompareList)->setCurrentRow(0);
        press(d, kRemoveCaseButton);
        addAfterRemove = d.control(kAddCaseButton)->isEnabled();
        d.controlAs<QCheckBox>(kShowFullPathCheck)->click();
        paths = lines(d, kCompareList);
        d.controlAs<QCheckBox>(kShowFullPathCheck)->click();
        afterRemove = lines(d, kCompareList);
        // Remove goes by the selection: with no row selected it removes nothing and shows a
        // message, and the three lines stay for OK to store.
        d.controlAs<QListWidget>(kCompareList)->clearSelection();
        press(d, kRemoveCaseButton);
        removeBox = lastBox();
        press(d, ui::kIdOk);
    });
    EXPECT_EQ(CCmpFilesDlg().runModal(), ui::kIdOk);
    EXPECT_EQ(duplicateBox, coreMessage(kCaseAlreadyListed));
    EXPECT_EQ(afterDuplicate, QStringList{"A (Base Case)"});
    EXPECT_EQ(full, (QStringList{"A (Base Case)", "A (Upgrade Case)", "C (Base Case)", "B (Base Case)"}));
    EXPECT_EQ(fullBox, "You can only and one more case to the list.");
    EXPECT_FALSE(addAtFour);
    EXPECT_TRUE(addAfterRemove);
    EXPECT_EQ(paths, (QStringList{"/h/A.HDF (Upgrade Case)", "/h/C.HDF (Base Case)", "/h/B.HDF (Base Case)"}));
    EXPECT_EQ(afterRemove, (QStringList{"A (Upgrade Case)", "C (Base Case)", "B (Base Case)"}));
    EXPECT_EQ(removeBox, coreMessage(kNothingToRemove));
    ASSERT_EQ(CMPDAT.NumCase, 3);
    // The path has 8 characters and the ninth is the null that ends it. The length is given to
    // std::string because a literal alone would stop before that null and the check would miss it.
    EXPECT_EQ(std::string(CMPDA2.CMPFIL(1).view().substr(0, 9)), std::string("/h/A.HDF\0", 9)) << "a terminator";
    // A's base case was the row removed, so its upgrade case has moved up to the first entry and
    // takes its flag along.
    EXPECT_EQ(CMPDAT.CasPtr(1), 1);
    EXPECT_EQ(fieldText(CMPDA2.CMPFIL(3).view()), "/h/B.HDF");
    EXPECT_EQ(CMPDAT.CasPtr(3), 0);
    EXPECT_EQ(DEVICE.IODFLT(38), 1);
    EXPECT_EQ(configWrites, std::vector<int32_t>{1});
}

// A status of 0 must leave the list empty, with no line for the chosen file.
TEST_F(CaseLists, AFileTheCoreCannotLoadIsNotAdded) {
    storeComparison({});
    choose({"/h/BROKEN.HDF"}, {0});
    QStringList shown;
    driver.whenOpens(kCompareFilesTemplate, [&](ui::Dialog& d) {
        press(d, kAddCaseButton);
        shown = lines(d, kCompareList);
        d.done(ui::kIdCancel);
    });
    CCmpFilesDlg().runModal();
    EXPECT_TRUE(shown.isEmpty());
}

// A path of 256 characters fits the core's house-file name but not a
// compared name with its terminator: nothing is stored, the dialog stays.
TEST_F(CaseLists, ALongPathStopsTheStoreBeforeAnythingIsWritten) {
    storeComparison({{"/h/KEPT.HDF", 0}});
    // 3 + 249 + 4 characters make 256, which the load still takes; the null added on storing would
    // make it 257.
    const std::string longPath = "/h/" + std::string(249, 'x') + ".HDF";
    ASSERT_EQ(longPath.size(), 256u);
    choose({longPath.c_str()}, {1});
    bool stayed = false;
    driver.whenOpens(kCompareFilesTemplate, [&](ui::Dialog& d) {
        press(d, kAddCaseButton);
        // View stores the list before it can show anything, so the length is checked here and not
        // when the case is added.
        press(d, kCompareViewButton);
        stayed = d.isVisible();
        d.done(ui::kIdCancel);
    });
    CCmpFilesDlg().runModal();
    EXPECT_TRUE(stayed);
    EXPECT_EQ(lastBox(), coreMessage(kCasePathTooLong));
    // Count, first name and configuration are as before, though the list in the dialog had two
    // lines: the check runs over the list before the first write.
    EXPECT_EQ(CMPDAT.NumCase, 1);
    EXPECT_EQ(fieldText(CMPDA2.CMPFIL(1).view()), "/h/KEPT.HDF");
    EXPECT_TRUE(configWrites.empty());
}

// The sections dialog is closed with OK and the compare dialog with Cancel. Flags 1 to 11, the
// sections, go back to what they were; flag 12, the units, keeps the new choice.
TEST_F(CaseLists, CancelRestoresTheSectionsButNotTheUnits) {
    storeComparison({{"/h/A.HDF", 0}});
    for (std::size_t k = 1; k <= 11; ++k) CMPDAT.CmpFlg(k) = 1;
    CMPDAT.CmpFlg(12) = 1;
    driver.whenOpens(kCompareFilesTemplate, [](ui::Dialog& d) {
        press(d, kSetUpReportButton);
        static_cast<QDialog&>(d).reject();
    });
    // Added before the compare dialog runs, because this dialog opens from inside the other's
    // handler. Boxes 1338 to 1348 are the eleven sections, all cleared here so that a flag not put
    // back would show.
    driver.whenOpens(kCompareSectionsTemplate, [](ui::Dialog& d) {
        for (int box = 1338; box <= 1348; ++box) d.controlAs<QCheckBox>(box)->setChecked(false);
        d.controlAs<QComboBox>(1349)->setCurrentIndex(1);
        press(d, ui::kIdOk);
    });
    EXPECT_EQ(CCmpFilesDlg().runModal(), ui::kIdCancel);
    for (std::size_t k = 1; k <= 11; ++k) EXPECT_EQ(CMPDAT.CmpFlg(k), 1) << k;
    // The list counts from 0 and the flag from 1, so the second item is stored as 2.
    EXPECT_EQ(CMPDAT.CmpFlg(12), 2);
    EXPECT_TRUE(configWrites.empty());
}

// The path ends with the first ".hdf" in any mix of capitals, so "House.Hdf.hdf" is cut to
// "House.Hdf". The title runs from the last separator of either kind up to that extension:
// "/home/me\mixed/House.hdf" gives "House". A name with no extension of that kind or no folder,
// and an empty one, give no result.
TEST_F(CaseLists, StoredNamesSplitAtTheFirstHdfAndTheLastSeparator) {
    struct Case {
        const char* stored;
        const char* path;  // nullptr: not usable
        const char* title;
    };
    const Case cases[] = {
        {"C:\\Users\\me\\House.Hdf.hdf  ", "C:\\Users\\me\\House.Hdf", "House"},
        {"/home/me/a.b/House.HDF", "/home/me/a.b/House.HDF", "House"},
        {"/home/me\\mixed/House.hdf", "/home/me\\mixed/House.hdf", "House"},
        {"House.hdf", nullptr, nullptr},
        {"/home/me/House.txt", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        PathField field{};
        field.assign(c.stored);
        const std::optional<CaseFileNames> names = SplitCaseFileName(field);
        ASSERT_EQ(names.has_value(), c.path != nullptr) << c.stored;
        // Names that cannot be used have no parts to compare; the assertion above has already
        // checked that this row expects none.
        if (!names) continue;
        EXPECT_EQ(names->PathName, c.path);
        EXPECT_EQ(names->FileTitle, c.title);
        EXPECT_EQ(names->TitleUpgradeText, QString::fromUtf8(c.title) + " (Upgrade Case)");
    }
}

}  // namespace
}  // namespace ovt::testing

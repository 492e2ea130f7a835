// The report choices: the case questions and the comparison sections, the
// technical report set-up, sections and print choice, driven on the core's
// records with a recorder of the configuration write.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "app/lumiva/case_dialogs.h"
#include "app/lumiva/core_seam.h"
#include "app/lumiva/house_commands.h"
#include "app/lumiva/report_setup.h"
#include "kept_records.h"
#include "lumiva_fixture.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing {
namespace {

using namespace lumiva;

// Fixture for dialogs that read and write the core's global records. SetUp starts the application
// and swaps the configuration write for a recorder, so a test can set DEVICE, CMPDAT or RAWDAT
// fields, drive a dialog through run(), then read the records and configWrites. TearDown hands the
// records back before the base fixture ends.
class ReportChoices : public LumivaFixture {
protected:
    // A failed start() returns from here at once. The KeptRecords built with the fixture is
    // replaced after start(), so the one restored later was made once the application was running.
    void SetUp() override {
        ASSERT_TRUE(start());
        kept = KeptRecords{};
        // The recorder notes the operation code and answers status 0. It captures this, so it is
        // meant for use only while the fixture lives.
        coreSeam().config = [this](int32_t op, int32_t& status) {
            configWrites.push_back(op);
            status = 0;
        };
    }
    // Order matters: the records go back while the application from start() is still up, then the
    // base fixture takes it down.
    void TearDown() override {
        kept.restore();
        LumivaFixture::TearDown();
    }
    // Runs the dialog, acting on it once it shows; answers its end.
    static int run(ui::Dialog& dialog, const std::function<void(ui::Dialog&)>& action) {
        // runModal() comes back only once the dialog has ended, so the action has to be registered
        // first and has to close the dialog itself, by a button or reject().
        DialogDriver driver;
        driver.whenOpens(dialog.templateId(), action);
        return dialog.runModal();
    }
    // The id must belong to a push button in the dialog, as the pointer is used unchecked. Qt
    // ignores click() on a disabled button, so the dialog would then stay open.
    static void press(ui::Dialog& d, int id) { d.controlAs<QPushButton>(id)->click(); }
    // Serves list boxes and combo boxes alike: the cast that does not fit gives null and is
    // skipped. An id that is neither yields an empty list.
    static QStringList items(ui::Dialog& d, int id) {
        QStringList texts;
        if (auto* list = d.controlAs<QListWidget>(id))
            for (int k = 0; k < list->count(); ++k) texts << list->item(k)->text();
        if (auto* combo = d.controlAs<QComboBox>(id))
            for (int k = 0; k < combo->count(); ++k) texts << combo->itemText(k);
        return texts;
    }
    // Operation codes in the order written. Clear it before a dialog whose writes are to be
    // compared, since it gathers over the whole test.
    std::vector<int32_t> configWrites;
    KeptRecords kept;
};

TEST_F(ReportChoices, TheCaseQuestionsAnswerTheirPreselectedCase) {
    CSelCmpCaseDlg compare;
    EXPECT_EQ(run(compare, [](ui::Dialog& d) { press(d, ui::kIdOk); }), ui::kIdOk);
    EXPECT_EQ(compare.choice, kBothCases);
    CSelCaseRptDlg report;
    report.SetTitle(QStringLiteral("Basic Report"));
    QString caption;
    run(report, [&caption](ui::Dialog& d) {
        caption = d.windowTitle();
        press(d, ui::kIdOk);
    });
    EXPECT_EQ(report.choice, kBaseCaseOnly);
    EXPECT_EQ(caption, "Basic Report");
    CSelCaseRptDlg upgrade;
    run(upgrade, [](ui::Dialog& d) {
        d.controlAs<QRadioButton>(1001)->click();
        press(d, ui::kIdOk);
    });
    EXPECT_EQ(upgrade.choice, kUpgradeCaseOnly);

    // The French questions answer Cancel with their Annuler button, and
    // with Escape.
    app->frame()->SwitchToFrench();
    for (const bool escape : {false, true}) {
        // The list is built anew on each pass, after the switch to French, so both dialogs are
        // created under that language and four are run in all. Each is deleted at the end of its
        // turn, after its templateId() has served the failure message.
        for (ui::Dialog* d : std::initializer_list<ui::Dialog*>{new CSelCmpCaseDlg, new CSelCaseRptDlg}) {
            const int end = run(*d, [escape](ui::Dialog& shown) {
                auto* cancel = shown.controlAs<QPushButton>(ui::kIdCancel);
                if (cancel == nullptr) ADD_FAILURE() << shown.templateId() << ": no Cancel button";
                else EXPECT_EQ(cancel->text(), "Annuler") << shown.templateId();
                // reject() is what QDialog does on Escape. It also ends the dialog when the button
                // is missing, so that failure is reported instead of leaving the modal loop
                // waiting.
                if (escape || cancel == nullptr) static_cast<QDialog&>(shown).reject();
                else cancel->click();
            });
            EXPECT_EQ(end, ui::kIdCancel) << d->templateId();
            delete d;
        }
    }
}

TEST_F(ReportChoices, TheComparisonSectionsAreStoredOnOkOnly) {
    // CmpFlg 1 never set, 2 printed, 3 omitted; no units chosen.
    for (std::size_t k = 1; k <= 12; ++k) CMPDAT.CmpFlg(k) = 0;
    CMPDAT.CmpFlg(2) = 1;
    CMPDAT.CmpFlg(3) = 2;
    CCmpRptSectDlg cancelled;
    run(cancelled, [](ui::Dialog& d) {
        d.controlAs<QCheckBox>(1338)->setChecked(true);
        // Row 2 would store 3 in CmpFlg(12), and the box above would store 1 in CmpFlg(1); both
        // must still read 0 after Cancel.
        d.controlAs<QComboBox>(1349)->setCurrentIndex(2);
        press(d, ui::kIdCancel);
    });
    EXPECT_EQ(CMPDAT.CmpFlg(1), 0) << "Cancel leaves CMPDAT untouched";
    EXPECT_EQ(CMPDAT.CmpFlg(12), 0);

    CCmpRptSectDlg untouched;
    QStringList units;
    int selected = 0;
    // Start values are the opposite of what is expected, so the checks fail if the action never
    // runs.
    bool printedBox = false, omittedBox = true;
    const char inputUnits = RAWCHR.IUNITS.c[0];
    // An imperial house makes the fallback row 1, which can be told from a combo simply left on
    // its first row.
    RAWCHR.IUNITS.c[0] = 'I';
    run(untouched, [&](ui::Dialog& d) {
        units = items(d, 1349);
        selected = d.controlAs<QComboBox>(1349)->currentIndex();
        printedBox = d.controlAs<QCheckBox>(1339)->isChecked();
        omittedBox = d.controlAs<QCheckBox>(1340)->isChecked();
        press(d, ui::kIdOk);
    });
    EXPECT_EQ(units, (QStringList{"Metric", "Imperial", "U.S."})) << "core list 941";
    EXPECT_EQ(selected, 1) << "no units chosen yet: the house's";
    EXPECT_TRUE(printedBox);
    EXPECT_FALSE(omittedBox);
    EXPECT_EQ(CMPDAT.CmpFlg(1), 2) << "a flag never set shows cleared and is stored omitted";
    EXPECT_EQ(CMPDAT.CmpFlg(2), 1);
    EXPECT_EQ(CMPDAT.CmpFlg(12), 2) << "OK without a choice stores the house's units";

    // Builds on what the previous dialog stored: CmpFlg(11) is 2 and the units are 2 by now, so 1
    // and 3 can only come from this OK.
    CCmpRptSectDlg chosen;
    run(chosen, [](ui::Dialog& d) {
        d.controlAs<QCheckBox>(1348)->setChecked(true);  // CmpFlg(11)
        d.controlAs<QComboBox>(1349)->setCurrentIndex(2);
        press(d, ui::kIdOk);
    });
    EXPECT_EQ(CMPDAT.CmpFlg(11), 1);
    EXPECT_EQ(CMPDAT.CmpFlg(12), 3);
    RAWCHR.IUNITS.c[0] = inputUnits;
}

// The units the comparison lists in are never a code the core refuses:
// those chosen, else the house's input units.
TEST_F(ReportChoices, TheComparisonUnitsAreTheChosenOnesElseTheHouses) {
    const char inputUnits = RAWCHR.IUNITS.c[0];
    const struct {
        int32_t chosen;
        char house;
        int32_t listed;
    } cases[] = {{0, 'M', 1}, {0, 'I', 2}, {0, 'U', 3}, {0, ' ', 1}, {-4, 'I', 2}, {7, 'U', 3}, {2, 'M', 2}, {3, 'I', 3}};
    for (const auto& c : cases) {
        CMPDAT.CmpFlg(12) = c.chosen;
        RAWCHR.IUNITS.c[0] = c.house;
        EXPECT_EQ(ComparisonUnits(), c.listed) << c.chosen << " " << c.house;
    }
    RAWCHR.IUNITS.c[0] = inputUnits;
}

TEST_F(ReportChoices, TheSetUpStoresUnitsAndKindAndWritesTheConfiguration) {
    struct Case {
        const char* name;
        int32_t unitsWord, kindWord;  // as the dialog opens
        int unitsRow, kindRow;        // chosen; -1 keeps the row it opened on
        int32_t lastRun;              // RPTTYP
        char inputUnits;
        int32_t storedUnits, storedKind;
        char outputUnits;  // OUTUNT afterwards
    };
    // Both lists store row + 1. In the first case rows 2 and 2 become words 3 and 3, and OUTUNT
    // becomes 'U'. Units word 4 means the input units, so OUTUNT then takes the house's own
    // letter, 'I' in the second case. With RPTTYP 7 the words are stored but OUTUNT keeps its 'X'.
    const Case cases[] = {
        {"U.S., consumption summary", 1, 1, 2, 2, 1, 'M', 3, 3, 'U'},
        {"input units of an imperial house", 1, 1, 3, 0, 1, 'I', 4, 1, 'I'},
        {"not after a house report", 1, 1, 1, 4, 7, 'M', 2, 5, 'X'},
        // Words outside the lists open on the input units and the first
        // kind, so OK stores no units word 0.
        {"units word 0", 0, 9, -1, -1, 1, 'M', 4, 1, 'M'},
        {"units word 5", 5, 0, -1, -1, 1, 'U', 4, 1, 'U'},
    };
    for (const Case& c : cases) {
        DEVICE.IODFLT(4) = c.unitsWord;
        DEVICE.IODFLT(5) = c.kindWord;
        DEVICE.RPTTYP = c.lastRun;
        RAWCHR.IUNITS.assign(std::string(1, c.inputUnits));
        // 'X' is no units letter, so finding it afterwards shows that OUTUNT was not written.
        RAWCHR.OUTUNT.assign("X");
        configWrites.clear();
        CRptSetupDlg setup;
        QStringList units, kinds;
        EXPECT_EQ(run(setup,
                      [&](ui::Dialog& d) {
                          units = items(d, 1008);
                          kinds = items(d, 1009);
                          // The guard is needed because setCurrentRow(-1) would clear the
                          // selection in Qt, and the test wants the row the dialog opened on.
                          if (c.unitsRow >= 0) d.controlAs<QListWidget>(1008)->setCurrentRow(c.unitsRow);
                          if (c.kindRow >= 0) d.controlAs<QListWidget>(1009)->setCurrentRow(c.kindRow);
                          press(d, ui::kIdOk);
                      }),
                  ui::kIdOk)
            << c.name;
        EXPECT_EQ(units, (QStringList{"Metric", "Imperial", "U.S.", "Input (default)"})) << c.name;
        EXPECT_EQ(kinds.size(), 7) << c.name;
        EXPECT_EQ(DEVICE.IODFLT(4), c.storedUnits) << c.name;
        EXPECT_EQ(DEVICE.IODFLT(5), c.storedKind) << c.name;
        // RPTKND counts the kinds from 0, while IODFLT(5) counts them from 1.
        EXPECT_EQ(RAWDAT.RPTKND, c.storedKind - 1) << c.name;
        EXPECT_EQ(RAWCHR.OUTUNT.c[0], c.outputUnits) << c.name;
        EXPECT_EQ(configWrites, std::vector<int32_t>{1}) << c.name;
    }
}

// One driver holds the actions for both templates, because the sections dialog opens from inside
// the set-up's action. run() registers only one.
TEST_F(ReportChoices, SelectNewDetailedOpensTheSectionsAndEndsOnCurrentDetailed) {
    DEVICE.NOHSE = 0;
    DEVICE.IODFLT(5) = 1;
    for (std::size_t k = 1; k <= 22; ++k) DEVICE.RptFlag(k) = 1;
    // One flag unlike the rest, so that both the ticks shown and a later restore can be checked
    // against a mixed pattern.
    DEVICE.RptFlag(3) = 2;
    // Sections cancelled: the earlier sections stay, OK stores "Current detailed".
    DialogDriver driver;
    std::vector<bool> shownTicks;
    driver.whenOpens(kReportSetupTemplate, [](ui::Dialog& d) {
        // Choosing the seventh row runs the sections dialog within this call. By the next line it
        // has closed and the selection has moved back to row 5, which OK stores as kind 6.
        d.controlAs<QListWidget>(1009)->setCurrentRow(6);
        EXPECT_EQ(d.controlAs<QListWidget>(1009)->currentRow(), 5);
        press(d, ui::kIdOk);
    });
    driver.whenOpens(kReportSectionsTemplate, [&shownTicks](ui::Dialog& d) {
        // Boxes 1010, 1012 and 1018 show flags 1, 3 and 20; the ids do not run in step with the
        // flags up to the last one.
        for (int box : {1010, 1012, 1018}) shownTicks.push_back(d.controlAs<QCheckBox>(box)->isChecked());
        press(d, 1062);  // ALL-NO changes nothing before OK
        press(d, ui::kIdCancel);
    });
    EXPECT_EQ(CRptSetupDlg().runModal(), ui::kIdOk);
    EXPECT_EQ(shownTicks, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(DEVICE.IODFLT(5), 6);
    EXPECT_EQ(DEVICE.RptFlag(1), 1);

    // Sections chosen, then the set-up cancelled: all twenty flags come back.
    driver.whenOpens(kReportSetupTemplate, [](ui::Dialog& d) {
        d.controlAs<QListWidget>(1009)->setCurrentRow(6);
        press(d, ui::kIdCancel);
    });
    driver.whenOpens(kReportSectionsTemplate, [](ui::Dialog& d) {
        // ALL-NO with OK stores 2 in the section flags, so the set-up's Cancel has something to
        // undo. Flag 1 back at 1 proves the undo, and flag 3 at 2 shows that the earlier values
        // return, not a blanket 1.
        press(d, 1062);
        press(d, ui::kIdOk);
    });
    EXPECT_EQ(CRptSetupDlg().runModal(), ui::kIdCancel);
    EXPECT_EQ(DEVICE.RptFlag(1), 1);
    EXPECT_EQ(DEVICE.RptFlag(3), 2);

    // Sections 1 and 20 (the assembly details, box 1018) alone; the core's
    // last two flags untouched.
    DEVICE.RptFlag(21) = 7;
    CTechRptSectDlg sections;
    run(sections, [](ui::Dialog& d) {
        press(d, 1062);
        d.controlAs<QCheckBox>(1010)->setChecked(true);
        d.controlAs<QCheckBox>(1018)->setChecked(true);
        press(d, ui::kIdOk);
    });
    for (std::size_t k = 1; k <= 20; ++k) EXPECT_EQ(DEVICE.RptFlag(k), k == 1 || k == 20 ? 1 : 2) << k;
    EXPECT_EQ(DEVICE.RptFlag(21), 7);
}

TEST_F(ReportChoices, ViewAndPrintStoreAsOkDoesAndNeedAHouse) {
    // Either button ends the dialog with its own id as the result, and must first have stored row
    // 1 as units word 2 with a single configuration write.
    for (const int button : {kViewReportButton, kPrintReportButton}) {
        DEVICE.NOHSE = 0;
        DEVICE.IODFLT(4) = 1;
        configWrites.clear();
        CRptSetupDlg setup;
        EXPECT_EQ(run(setup,
                      [button](ui::Dialog& d) {
                          d.controlAs<QListWidget>(1008)->setCurrentRow(1);
                          press(d, button);
                      }),
                  button);
        EXPECT_EQ(DEVICE.IODFLT(4), 2);
        EXPECT_EQ(configWrites, std::vector<int32_t>{1});
    }
    // A nonzero NOHSE stands for no house here. IODFLT(4) is still 2 from the loop, so the 1
    // expected below can only come from this dialog's OK.
    DEVICE.NOHSE = 1;
    configWrites.clear();
    CRptSetupDlg noHouse;
    run(noHouse, [](ui::Dialog& d) {
        EXPECT_FALSE(d.control(kViewReportButton)->isEnabled());
        EXPECT_FALSE(d.control(kPrintReportButton)->isEnabled());
        d.controlAs<QListWidget>(1008)->setCurrentRow(0);
        press(d, ui::kIdOk);
    });
    EXPECT_EQ(DEVICE.IODFLT(4), 1) << "OK still stores and writes the settings";
    EXPECT_EQ(configWrites, std::vector<int32_t>{1});

    CPrtTechRptDlg print;
    EXPECT_EQ(run(print, [](ui::Dialog& d) { press(d, ui::kIdOk); }), ui::kIdOk);
    EXPECT_EQ(print.choice, 2) << "confirmed without a click: both reports";
}

}  // namespace
}  // namespace ovt::testing

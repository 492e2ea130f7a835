// The energy savings calculator: its set-up's rules, the field chooser, the
// results grid on a set table, and the Setup and Calculate commands that
// chain them (recorders in the seam for the core's runs).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "app/lumiva/core_seam.h"
#include "app/lumiva/house_commands.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/savings_dialogs.h"
#include "app/shell/field_text.h"
#include "kept_records.h"
#include "lumiva_fixture.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing {
namespace {

using namespace lumiva;

// Starts the program, replaces the core's run over the cases with a recorder that notes each call
// in order, and clears the measure records so a test starts with nothing chosen. Tests script a
// dialog with driver.whenOpens before the call that opens it, since that call returns once the
// dialog is closed. The core records and column switches outlive a test, so both are put back at
// the end.
class SavingsCalculator : public LumivaFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        kept = KeptRecords{};
        coreSeam().cases = [this](int32_t op, int32_t& status) {
            calls.push_back("MEMTRAN " + std::to_string(op));
            // Stands for the core marking a measure: flag 4 set here is what the Reset test later
            // finds as a ticked box.
            if (op == MEMTRAN_FLAGS0) QEM001.ECMflags(4) = 1;
            status = 0;
        };
        Qem001Record& q = QEM001;
        for (std::size_t k = 1; k <= 32; ++k) {
            q.ECMflags(k) = 0;
            q.ECMopt2(k) = 0;
            q.ECMopt3(k) = 0;
        }
        // The first seven entries switch the seven value columns; the sixth, the payback, starts
        // off, and the grid has room for six.
        switches() = {1, 1, 1, 1, 1, 0, 1};
    }
    void TearDown() override {
        switches() = {1, 1, 1, 1, 1, 0, 1};
        kept.restore();
        LumivaFixture::TearDown();
    }
    static std::array<int32_t, 10>& switches() { return COVTWINApp::instance().values().EscColumnFlags; }
    static void press(ui::Dialog& d, int id) { d.controlAs<QPushButton>(id)->click(); }
    static QCheckBox* box(ui::Dialog& d, int id) { return d.controlAs<QCheckBox>(id); }
    static ui::GridControl* grid(ui::Dialog& d) { return dynamic_cast<ui::GridControl*>(d.control(kSavingsGrid)); }
    // The grid's rows as texts, cells separated by "|".
    static QStringList rows(ui::Dialog& d, int count) {
        // A row has a label and six values, so an empty row comes out as six bars with nothing
        // between them.
        QStringList texts;
        for (int r = 0; r < count; ++r) {
            QStringList cells;
            for (int c = 0; c < 7; ++c) cells << grid(d)->cellText(r, c);
            texts << cells.join(QChar('|'));
        }
        return texts;
    }
    // A table of the base case and one measure (air tightness).
    static void setTable() {
        // ECMopt3 lists the rows by measure number: 1 is the base case, 11 air tightness, and the
        // first 0 ends the table. ECMval takes the column first and the row second.
        Qem001Record& q = QEM001;
        q.ECMopt3(1) = 1;
        q.ECMopt3(2) = 11;
        q.ECMopt3(3) = 0;
        // The last value is the rating itself, though the grid shows the difference from the base:
        // 72.75 - 70.5 gives 2.25.
        const float base[7] = {150000.5f, 2400.25f, 0, 0, 0, 999, 70.5f};
        const float tight[7] = {140000, 2200, 10000.5f, 200.25f, 1000, 5, 72.75f};
        for (std::size_t j = 1; j <= 7; ++j) {
            q.ECMval(j, 1) = base[j - 1];
            q.ECMval(j, 2) = tight[j - 1];
        }
    }
    std::vector<std::string> calls;
    DialogDriver driver;
    KeptRecords kept;
};

TEST_F(SavingsCalculator, TheSetUpGatesTheOrientationsAndNeedsAMeasure) {
    CSavingsSetupDlg setup;
    // Measures are numbered from 2, so measure n sits at index n - 2 in chosen and costs.
    setup.values.chosen[7 - 2] = 1;  // the front windows, without the "Windows" option
    setup.values.costs[11 - 2] = 1500;
    bool frontEnabled = true, frontAfterWindows = false;
    QString cost;
    int beepsWithoutMeasure = 0, beepsWithWindowsOnly = 0;
    driver.whenOpens(kSavingsSetupTemplate, [&](ui::Dialog& d) {
        frontEnabled = d.control(1794)->isEnabled();
        // Cost field ids run with the index: 1006 belongs to index 0, so measure 11 at index 9 is
        // 1015.
        cost = d.controlText(1015);
        // The front windows come in chosen but disabled; clearing them leaves no measure at all,
        // and Calculate answers with a beep and stays open.
        box(d, 1794)->setChecked(false);
        press(d, kSavingsCalculateButton);
        beepsWithoutMeasure = beeps;
        box(d, 1793)->click();
        frontAfterWindows = d.control(1794)->isEnabled();
        box(d, 1804)->setChecked(true);
        press(d, kSavingsCalculateButton);
        beepsWithWindowsOnly = beeps;
        EXPECT_TRUE(d.isVisible()) << "the Windows box and the run option are no measure";
        box(d, 1805)->setChecked(true);  // temperature set-points
        press(d, kSavingsCalculateButton);
    });
    EXPECT_EQ(setup.runModal(), kSavingsCalculateButton);
    EXPECT_FALSE(frontEnabled);
    EXPECT_EQ(cost.toFloat(), 1500.0f);
    EXPECT_EQ(beepsWithoutMeasure, 1);
    EXPECT_TRUE(frontAfterWindows);
    EXPECT_EQ(beepsWithWindowsOnly, 2);
    EXPECT_EQ(setup.values.chosen[17 - 2], 1);
    EXPECT_EQ(setup.values.windows, 1);
    EXPECT_EQ(setup.values.individually, 1);

    // A cost that is no number keeps the dialog open.
    CSavingsSetupDlg badCost;
    driver.whenOpens(kSavingsSetupTemplate, [](ui::Dialog& d) {
        d.controlAs<QLineEdit>(1006)->setText(QStringLiteral("abc"));
        press(d, ui::kIdOk);
        EXPECT_TRUE(d.isVisible());
        d.done(ui::kIdCancel);
    });
    EXPECT_EQ(badCost.runModal(), ui::kIdCancel);
    EXPECT_FALSE(boxes.shown().empty());
}

// A cost the house file could not be opened with again keeps the dialog
// open with a message; the ends of the range are taken.
TEST_F(SavingsCalculator, TheSetUpTakesCostsOnlyWithinTheirRange) {
    struct Case {
        const char* typed;
        bool taken;
    };
    for (const Case c : {Case{"-1", false}, Case{"200000000", false}, Case{"0", true}, Case{"100000000", true}}) {
        SCOPED_TRACE(c.typed);
        CSavingsSetupDlg setup;
        // Messages pile up over the four rounds, so the count is compared with the one before this
        // round.
        const std::size_t messagesBefore = boxes.shown().size();
        bool open = false;
        driver.whenOpens(kSavingsSetupTemplate, [&](ui::Dialog& d) {
            d.controlAs<QLineEdit>(1006)->setText(QString::fromLatin1(c.typed));
            press(d, ui::kIdOk);
            open = d.isVisible();
            // A refused cost leaves the dialog open, and runModal() would not return without this
            // cancel; an accepted one has closed it already.
            if (open) d.done(ui::kIdCancel);
        });
        setup.runModal();
        EXPECT_EQ(open, !c.taken);
        EXPECT_EQ(boxes.shown().size() > messagesBefore, !c.taken);
        if (c.taken) { EXPECT_EQ(setup.values.costs[0], QString::fromLatin1(c.typed).toFloat()); }
    }
}

TEST_F(SavingsCalculator, ResetHasTheCoreMarkTheMeasuresAgain) {
    // The cost is stored but the measure is not marked. Reset runs the core, and the dialog then
    // shows the tick set by the recorder beside the cost of 333 for measure 4.
    QEM001.ECMopt2(4) = 333;
    CSavingsSetupDlg setup;
    bool wallsTicked = false;
    QString wallsCost;
    driver.whenOpens(kSavingsSetupTemplate, [&](ui::Dialog& d) {
        press(d, kSavingsResetButton);
        wallsTicked = box(d, 1792)->isChecked();
        wallsCost = d.controlText(1008);
        static_cast<QDialog&>(d).reject();
    });
    setup.runModal();
    EXPECT_EQ(calls, std::vector<std::string>{"MEMTRAN 6"});
    EXPECT_TRUE(wallsTicked);
    EXPECT_EQ(wallsCost.toFloat(), 333.0f);
    EXPECT_EQ(QEM001.ECMflags(4), 1) << "kept although the set-up was cancelled";
}

TEST_F(SavingsCalculator, TheChooserKeepsToSixColumns) {
    CSelFieldsDlg six;
    // Six are on and the last is off. Ticking it makes seven and is undone; after the first is
    // taken off the same tick holds, which gives {0, 1, 1, 1, 1, 1, 1}.
    six.FieldOn = {1, 1, 1, 1, 1, 1, 0};
    driver.whenOpens(kSelectFieldsTemplate, [](ui::Dialog& d) {
        box(d, 1898)->click();
        EXPECT_FALSE(box(d, 1898)->isChecked()) << "a seventh tick is undone";
        box(d, 1892)->click();
        box(d, 1898)->click();
        press(d, ui::kIdOk);
    });
    EXPECT_EQ(six.runModal(), ui::kIdOk);
    EXPECT_EQ(six.FieldOn, (std::array<int, 7>{0, 1, 1, 1, 1, 1, 1}));

    CSelFieldsDlg seven;
    // Seven switches that come in already on are shown as they are; the limit acts on a click, not
    // on loading.
    seven.FieldOn = {1, 1, 1, 1, 1, 1, 1};
    int ticks = 0;
    driver.whenOpens(kSelectFieldsTemplate, [&ticks](ui::Dialog& d) {
        for (int id = 1892; id <= 1898; ++id) ticks += box(d, id)->isChecked() ? 1 : 0;
        static_cast<QDialog&>(d).reject();
    });
    seven.runModal();
    EXPECT_EQ(ticks, 7);
}

TEST_F(SavingsCalculator, TheGridShowsTheSwitchedOnColumnsOfTheTable) {
    setTable();
    QEM001.QemOpt(6) = 1;
    QStringList shown;
    int labelWidth = 0, dpi = 0;
    driver.whenOpens(kSavingsResultsTemplate, [&](ui::Dialog& d) {
        shown = rows(d, 4);
        labelWidth = grid(d)->columnWidth(0);
        dpi = grid(d)->logicalDpiX();
        static_cast<QDialog&>(d).reject();
    });
    CSavingsCalcDlg().runModal();
    const auto value = [](float v, int decimals) { return QString::fromStdString(shell::FormatFieldValue(v, 10 + decimals)); };
    EXPECT_EQ(shown[0], "|Total Energy\n  (MJ)|Utility \nCosts ($)|Savings\n (MJ)|Savings\n   ($)|Upgrade \nCosts ($)|"
                        "VKH Rating\n  Diff.");
    EXPECT_EQ(shown[1], "Base Case|" + value(150000.5f, 1) + "|" + value(2400.25f, 2) + "|     0.0|    0.00|       0|"
                        "    0.00")
        << "leading blanks kept; row 1's rating difference is 0.00";
    EXPECT_EQ(shown[2], "Air Tightness|" + value(140000, 1) + "|" + value(2200, 2) + "| 10000.5|  200.25|    1000|"
                        "    2.25");
    EXPECT_EQ(shown[3], "||||||") << "the table ends at its first 0";
    EXPECT_EQ(labelWidth, twipsToPixels(2500, dpi));
    // A twip is 1/1440 inch: 1000 x 96 / 1440 is 66.67 and rounds to 67, and 1500 x 120 / 1440 is
    // exactly 125.
    EXPECT_EQ(twipsToPixels(1000, 96), 67);
    EXPECT_EQ(twipsToPixels(1500, 120), 125);

    // Imperial titles, the payback and all seven switched on: the first six show.
    QEM001.QemOpt(6) = 2;
    // Seven are on for six places, so the rating column falls off and the payback becomes the
    // last, which is why the base row ends in 999.0.
    switches() = {1, 1, 1, 1, 1, 1, 1};
    driver.whenOpens(kSavingsResultsTemplate, [&](ui::Dialog& d) {
        shown = rows(d, 2);
        static_cast<QDialog&>(d).reject();
    });
    CSavingsCalcDlg().runModal();
    EXPECT_EQ(shown[0], "|Total Energy\n  (Mil.BTU)|Utility \nCosts ($)|Savings\n(Mil.BTU)|Savings\n   ($)|"
                        "Upgrade \nCosts ($)|Pay Back\n  Yr.");
    EXPECT_TRUE(shown[1].endsWith("|   999.0"));

    // An empty table shows only the titles.
    QEM001.ECMopt3(1) = 0;
    driver.whenOpens(kSavingsResultsTemplate, [&](ui::Dialog& d) {
        shown = rows(d, 2);
        static_cast<QDialog&>(d).reject();
    });
    CSavingsCalcDlg().runModal();
    // Row 2 of the table still holds 11, but the 0 in row 1 ends the reading before it.
    EXPECT_EQ(shown[1], "||||||");
}

TEST_F(SavingsCalculator, FrenchWidthsAndTheChooserRefillTheGrid) {
    setTable();
    app->frame()->SwitchToFrench();
    // Entries 2, 5 and 6 are on: utility cost, upgrade cost and payback, packed into grid columns
    // 1 to 3.
    switches() = {0, 1, 0, 0, 1, 1, 0};
    std::vector<int> widths, expected;
    QStringList before, after;
    driver.whenOpens(20091, [&](ui::Dialog& d) {
        const int dpi = grid(d)->logicalDpiX();
        for (int c = 1; c <= 3; ++c) widths.push_back(grid(d)->columnWidth(c));
        for (int twips : {1200, 1800, 1500}) expected.push_back(twipsToPixels(twips, dpi));
        before = rows(d, 2);
        // The press opens the chooser as a second modal dialog and returns when that closes, so
        // its handler below must be registered before runModal(), and the rows read next are the
        // refilled ones.
        press(d, kSelectFieldsButton);
        after = rows(d, 2);
        static_cast<QDialog&>(d).reject();
    });
    driver.whenOpens(20101, [](ui::Dialog& d) {
        box(d, 1893)->click();  // the utility cost off
        press(d, ui::kIdOk);
    });
    CSavingsCalcDlg().runModal();
    for (std::size_t c = 0; c < expected.size(); ++c)
        EXPECT_GE(widths[c], expected[c]) << "the utility cost, upgrade cost and payback columns in French, at least";
    EXPECT_TRUE(before[0].startsWith("| Coût des\nservices($)|   Coût de\nl'amélioration($)|Remboursement"));
    EXPECT_TRUE(before[1].startsWith("Scénario de base|"));
    // With the utility cost off the others move one place left, and the freed title cell holds a
    // single blank, not empty text. The choice is also written back to the switches.
    EXPECT_TRUE(after[0].startsWith("|   Coût de\nl'amélioration($)|Remboursement\n   Années| |"));
    EXPECT_EQ(switches()[1], 0);
}

// Every title shows whole on its two lines, in both languages and both
// unit systems: none is wrapped onto a third line or cut at its column's
// edge ("Coût de l'amélioration($)" keeps its ")", "Energie totale" its
// one line).
TEST_F(SavingsCalculator, EveryTitleShowsWholeOnItsTwoLines) {
    setTable();
    struct Shown {
        QString language;
        int32_t units;
        std::string title;
        int lines = 0, width = 0, available = 0;
    };
    std::vector<Shown> shown;
    const auto look = [&](const QString& language) {
        const auto measure = [&](ui::Dialog& d) {
            ui::GridControl& g = *grid(d);
            const QFontMetrics metrics(g.font());
            // Qt's item views keep the focus margin plus one pixel free on both sides of a text,
            // so the usable width is the cell less twice that.
            const int margin = g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1;
            for (int c = 1; c < 7; ++c) {
                const QString title = g.cellText(0, c);
                // Unused columns have a blank title and are passed over, which keeps the count of
                // titles below exact.
                if (title.trimmed().isEmpty()) continue;
                // The text laid out as the view lays it out in the cell.
                const int available = g.visualRect(g.model()->index(0, c)).width() - 2 * margin;
                // The height of 1000 leaves room for extra lines, so a third one shows in the line
                // count. A word too long to wrap makes the result wider than asked, which the
                // width check catches.
                const QRect laid = metrics.boundingRect(QRect(0, 0, available, 1000), Qt::TextWordWrap, title);
                shown.push_back({language, QEM001.QemOpt(6), title.toStdString(), laid.height() / metrics.lineSpacing(),
                                 laid.width(), available});
            }
            static_cast<QDialog&>(d).reject();
        };
        for (const int32_t units : {1, 2}) {
            QEM001.QemOpt(6) = units;
            // Seven columns do not fit six places, so they are seen in two goes: the first six,
            // then the payback again with the rating.
            for (const std::array<int32_t, 10>& on : {std::array<int32_t, 10>{1, 1, 1, 1, 1, 1, 0},
                                                      std::array<int32_t, 10>{0, 0, 0, 0, 0, 1, 1}}) {
                switches() = on;
                driver.whenOpens(language == "fr" ? 20091 : kSavingsResultsTemplate, measure);
                CSavingsCalcDlg().runModal();
            }
        }
    };
    look(QStringLiteral("en"));
    app->frame()->SwitchToFrench();
    look(QStringLiteral("fr"));
    // Two languages, two unit systems and 6 + 2 titles each make 32; fewer would mean that a title
    // was blank or a dialog was not measured.
    ASSERT_EQ(shown.size(), 2u * 2u * 8u);
    for (const Shown& s : shown) {
        SCOPED_TRACE(s.language.toStdString() + " units " + std::to_string(s.units) + ": " + s.title);
        EXPECT_EQ(s.lines, 2);
        EXPECT_LE(s.width, s.available);
    }
}

// ---- The Setup and Calculate commands.

class SavingsCommands : public SavingsCalculator {
protected:
    void SetUp() override {
        // The base comes first: house() takes the front of the document list, which has to hold a
        // document by then.
        SavingsCalculator::SetUp();
        house()->HasHouse = 1;
        DEVICE.NOHSE = 0;
        QEM001.QemOpt(66) = 1;
        QEM001.QemOpt(67) = 0;
        CoreSeam& seam = coreSeam();
        seam.ceilingCheck = [](int32_t, float, float&, int32_t&) {};
        // House runs go into the same list as the case runs, so one comparison checks their order
        // too.
        seam.houseRun = [this](int32_t op, int32_t& status) {
            calls.push_back("LVFUN " + std::to_string(op));
            status = 0;
        };
    }
    COVTWINDoc* house() const { return houseDocuments().front(); }
};

TEST_F(SavingsCommands, SetupStoresTheMeasuresAndCalculateLeadsBack) {
    // Set-up: the front windows without the "Windows" option are stored off.
    std::deque<std::function<int(SavingsMeasures&)>> setups = {
        [](SavingsMeasures& m) {
            m.chosen[7 - 2] = 1;
            // Measure 12 is the one that must survive, with its cost of 800 landing in
            // ECMopt2(12).
            m.chosen[12 - 2] = 1;
            m.costs[12 - 2] = 800;
            return kSavingsCalculateButton;
        },
        [](SavingsMeasures&) { return ui::kIdCancel; },
        [](SavingsMeasures& m) {
            m.chosen.fill(0);
            return ui::kIdOk;
        },
    };
    std::vector<std::string> sequence;
    coreSeam().savingsSetup = [&](SavingsMeasures& m) {
        sequence.push_back("setup");
        // Copied out before pop_front() destroys it. Each opening uses up one entry, so the list
        // must have as many as the command opens set-ups.
        const auto next = setups.front();
        setups.pop_front();
        return next(m);
    };
    // Print is not a cancel, so these results lead back to the set-up, and the second script ends
    // the chain there.
    std::deque<int> results = {kSavingsPrintButton};
    coreSeam().savingsResults = [&](const std::function<void()>&) {
        sequence.push_back("results");
        const int button = results.front();
        results.pop_front();
        return button;
    };
    // Cleared so that the 1 found after the command can be put down to its run.
    DEVICE.CALDON = 0;
    ASSERT_TRUE(app->frame()->runCommand(kSavingsSetup));
    EXPECT_EQ(sequence, (std::vector<std::string>{"setup", "results", "setup"}))
        << "Calculate from the set-up comes back to it unless the results are cancelled";
    EXPECT_EQ(calls, (std::vector<std::string>{"MEMTRAN 5", "LVFUN 1"}));
    EXPECT_EQ(QEM001.ECMflags(7), 0);
    EXPECT_EQ(QEM001.ECMflags(12), 1);
    EXPECT_EQ(QEM001.ECMopt2(12), 800.0f);
    EXPECT_EQ(QEM001.QemOpt(67), 1);
    EXPECT_EQ(DEVICE.CALDON, 1);
    EXPECT_TRUE(house()->isModified());
    EXPECT_EQ(house()->SavingsFromSetup, 0);

    // OK with nothing chosen: no measures any more; the flags step runs no more.
    sequence.clear();
    calls.clear();
    // Uses the third script, which clears the measures and answers OK; QemOpt(67), left at 1 by
    // the first command, falls back to 0.
    ASSERT_TRUE(app->frame()->runCommand(kSavingsSetup));
    EXPECT_EQ(sequence, std::vector<std::string>{"setup"});
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(QEM001.QemOpt(67), 0);

    // Calculate alone: "Setup..." opens the set-up, Cancel ends.
    QEM001.QemOpt(67) = 1;
    setups = {[](SavingsMeasures&) { return ui::kIdCancel; }};
    // The results answer ui::kIdOk for their "Setup..." button.
    results = {ui::kIdOk};
    sequence.clear();
    ASSERT_TRUE(app->frame()->runCommand(kSavingsCalculate));
    EXPECT_EQ(sequence, (std::vector<std::string>{"results", "setup"}));
    results = {kSavingsPrintButton};
    sequence.clear();
    ASSERT_TRUE(app->frame()->runCommand(kSavingsCalculate));
    EXPECT_EQ(sequence, std::vector<std::string>{"results"}) << "Print alone does not lead to the set-up";
    coreSeam().savingsSetup = nullptr;
    results = {ui::kIdOk};
    sequence.clear();
    ASSERT_TRUE(app->frame()->runCommand(kSavingsCalculate));
    EXPECT_EQ(sequence, std::vector<std::string>{"results"}) << "no set-up while its window is pending";
}

}  // namespace
}  // namespace ovt::testing

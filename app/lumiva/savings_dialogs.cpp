/*
 * Runs the savings dialogs over the core's measure and result tables in QEM001. CSavingsSetupDlg
 * edits a SavingsMeasures value, which fromRecords() loads and toRecords() stores in a separate
 * step. CSavingsCalcDlg shows the results in a grid whose columns follow the switches in the
 * application's EscColumnFlags, and CSelFieldsDlg edits a copy of those switches. SetupColumns()
 * and FillRows() both take the column order from shownColumns(), so a change of the switches needs
 * both to run again, or titles and values would no longer match.
 */
#include "app/lumiva/savings_dialogs.h"

#include <QCheckBox>
#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

#include "app/lumiva/core_seam.h"
#include "app/lumiva/lumiva_app.h"
#include "app/shell/core_lists.h"
#include "app/shell/dialog_data.h"
#include "app/shell/field_text.h"
#include "core/include/ovtcore.h"
#include "core/quickentry/forms/page_ranges.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/grid_control.h"

namespace ovt::lumiva {
namespace {

using Setup = ranges::SavingsSetupForm;
constexpr std::size_t kFirstMeasure = std::size_t(Setup::firstMeasure);
constexpr std::size_t kWindowsOption = std::size_t(Setup::windowsBox);
constexpr std::size_t kIndividually = std::size_t(Setup::individuallyBox);
// The four orientation measures, whose boxes in kMeasureControls are those of kOrientationBoxes:
// measure 7 is entry 5, box 1794.
constexpr std::size_t kFirstOrientation = 7, kLastOrientation = 10;
constexpr int kWindowsBox = 1793, kIndividuallyBox = 1804;
constexpr int kOrientationBoxes[] = {1794, 1795, 1796, 1797};

// The check box and cost edit of measures 2..17.
struct MeasureControls {
    int box, cost;
};
// The position gives the measure, entry 0 being measure 2. The box ids are out of sequence, so the
// entries must not be sorted by them.
constexpr MeasureControls kMeasureControls[kMeasures] = {
    {1789, 1006}, {1790, 1007}, {1792, 1008}, {1791, 1009}, {1806, 1010}, {1794, 1011}, {1795, 1012}, {1796, 1013},
    {1797, 1014}, {1803, 1015}, {1802, 1016}, {1798, 1017}, {1799, 1018}, {1800, 1019}, {1801, 1020}, {1805, 1021},
};

constexpr int kFieldBoxes[kResultColumns] = {1892, 1893, 1894, 1895, 1896, 1897, 1898};

// The grid: 21 rows by 7 columns, the row labels in column 0.
constexpr int kGridRows = 21, kGridColumns = 7;
// An unused column is narrowed to one twip rather than removed, which rounds to 0 pixels at 96
// dots per inch.
constexpr int kLabelWidth = 2500, kUnusedWidth = 1;  // twips
constexpr int kTwipsPerInch = 1440;
constexpr int kGridFontSize = 9;
constexpr std::size_t kTableRows = 30;
constexpr int32_t kSavingsRowNames = 1048;  // core list
// Counted from 1, as ECMval counts its columns; the same column has index 6 in kColumns.
constexpr std::size_t kRatingColumn = 7;

// One result column: its widths (English, French), its titles (metric
// and not, English and French) and the decimals of its values.
struct ResultColumn {
    // In twips, indexed like the titles by language(): 0 for English, 1 for French.
    int width[2];
    const char* metricTitle[2];
    // A null title means that the metric title serves both systems of units.
    const char* otherTitle[2];
    int decimals;
};
constexpr ResultColumn kColumns[kResultColumns] = {
    {{1500, 1500}, {"Total Energy\n  (MJ)", "Energie totale\n  (MJ)"},
     {"Total Energy\n  (Mil.BTU)", "Energie totale\n  (Mil.BTU)"}, 1},
    {{1000, 1200}, {"Utility \nCosts ($)", " Coût des\nservices($)"}, {nullptr, nullptr}, 2},
    {{1000, 1000}, {"Savings\n (MJ)", "Économies\n (MJ)"}, {"Savings\n(Mil.BTU)", "Économies\n(Mil.BTU)"}, 1},
    {{1000, 1000}, {"Savings\n   ($)", "Économies\n   ($)"}, {nullptr, nullptr}, 2},
    {{1000, 1800}, {"Upgrade \nCosts ($)", "   Coût de\nl'amélioration($)"}, {nullptr, nullptr}, 0},
    {{1000, 1500}, {"Pay Back\n  Yr.", "Remboursement\n   Années"}, {nullptr, nullptr}, 1},
    {{1500, 1500}, {"VKH Rating\n  Diff.", "Estimation d'VKH Rating\n  Diff"}, {nullptr, nullptr}, 2},
};

int language() { return shell::AppLanguage() == shell::kFrench ? 1 : 0; }

// Returned by reference, so that OnSelectFields() changes the application's own values. Of the ten
// elements the result columns use the first seven.
std::array<int32_t, 10>& columnSwitches() { return COVTWINApp::instance().values().EscColumnFlags; }

// The switched-on columns in order, at most as many as the grid has
// beside its labels: with all seven on, the last one is left out.
std::vector<std::size_t> shownColumns() {
    // With switches 0, 2 and 3 on, the result is {0, 2, 3}, which fills grid columns 1, 2 and 3.
    std::vector<std::size_t> shown;
    for (std::size_t c = 0; c < kResultColumns && shown.size() < std::size_t(kGridColumns - 1); ++c)
        if (columnSwitches()[c] != 0) shown.push_back(c);
    return shown;
}

// Courier New, or its stand-in, in 9 points, its characters advancing by
// whole pixels, so that the longest titles fit their columns' widths in twips.
QFont gridFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("DejaVu Sans Mono")});
    font.setPointSize(kGridFontSize);
    // An advance of 7.2 pixels, for example, gets a letter spacing of -0.2, which makes the
    // character exactly 7 wide.
    const qreal advance = QFontMetricsF(font).horizontalAdvance(QChar('0'));
    font.setLetterSpacing(QFont::AbsoluteSpacing, std::floor(advance) - advance);
    return font;
}

}  // namespace

// At 96 dots per inch 1500 twips give 100 pixels, and 1000 twips give 66.67, rounded to 67.
int twipsToPixels(int twips, int dotsPerInch) {
    return int(std::lround(double(twips) * dotsPerInch / kTwipsPerInch));
}

SavingsMeasures SavingsMeasures::fromRecords() {
    const Qem001Record& q = QEM001;
    SavingsMeasures m;
    for (std::size_t k = 0; k < kMeasures; ++k) {
        m.costs[k] = q.ECMopt2(k + kFirstMeasure);
        m.chosen[k] = q.ECMflags(k + kFirstMeasure);
    }
    m.windows = q.ECMflags(kWindowsOption);
    m.individually = q.ECMflags(kIndividually);
    return m;
}

void SavingsMeasures::toRecords() const {
    Qem001Record& q = QEM001;
    for (std::size_t k = 0; k < kMeasures; ++k) {
        const std::size_t measure = k + kFirstMeasure;
        q.ECMopt2(measure) = costs[k];
        // With the windows option off, the orientation flags are stored as 0 even where chosen
        // still has them on; their costs are stored all the same.
        const bool orientation = measure >= kFirstOrientation && measure <= kLastOrientation;
        q.ECMflags(measure) = orientation && windows == 0 ? 0 : chosen[k];
    }
    q.ECMflags(kWindowsOption) = windows;
    q.ECMflags(kIndividually) = individually;
}

// Looks at the measures alone: the windows and run options do not count as one.
bool SavingsMeasures::anyInRecords() {
    for (std::size_t k = 0; k < kMeasures; ++k)
        if (QEM001.ECMflags(k + kFirstMeasure) != 0) return true;
    return false;
}

bool CSavingsSetupDlg::onInitDialog() {
    // The opening state comes from values. Later clicks read the box itself, as values.windows
    // does not follow it until data are exchanged.
    enableOrientations(values.windows != 0);
    on(ui::ControlEvent::Click, kWindowsBox,
       [this] { enableOrientations(controlAs<QCheckBox>(kWindowsBox)->isChecked()); });
    on(ui::ControlEvent::Click, kSavingsCalculateButton, [this] { OnCalculate(); });
    on(ui::ControlEvent::Click, kSavingsResetButton, [this] { OnResetFlags(); });
    return true;
}

void CSavingsSetupDlg::doDataExchange(ui::DataExchange& dx) {
    for (std::size_t k = 0; k < kMeasures; ++k) {
        ui::exchangeCheck(dx, kMeasureControls[k].box, values.chosen[k]);
        shell::DDX_TextLang(dx, kMeasureControls[k].cost, values.costs[k]);
        // The range check comes after the exchange of the same cost, since it tests the value just
        // read.
        shell::DDV_MinMaxFloatLang(dx, values.costs[k], Setup::cost.low, Setup::cost.high);
    }
    ui::exchangeCheck(dx, kWindowsBox, values.windows);
    ui::exchangeCheck(dx, kIndividuallyBox, values.individually);
}

void CSavingsSetupDlg::enableOrientations(bool enable) {
    for (int box : kOrientationBoxes) enableControl(box, enable);
}

// Calculate needs a measure: the "Windows" box and the run option are none.
void CSavingsSetupDlg::OnCalculate() {
    // Brings the controls into values before the dialog can end; a refused value keeps it open.
    if (!updateData(true)) return;
    for (const MeasureControls& m : kMeasureControls)
        if (controlAs<QCheckBox>(m.box)->isChecked()) {
            // One checked measure is enough. With none the loop runs out, and the dialog beeps and
            // stays open.
            endDialog(kSavingsCalculateButton);
            return;
        }
    beep();
}

// The core marks the measures again from the differences between the
// cases, in QEM001 at once (kept even when the set-up is cancelled).
void CSavingsSetupDlg::OnResetFlags() {
    int32_t status = -1;
    coreSeam().cases(MEMTRAN_FLAGS0, status);
    // Whatever was typed or checked since the last exchange, costs included, gives way to what the
    // records hold now.
    values = SavingsMeasures::fromRecords();
    updateData(false);
    // The windows flag may have changed with the records, and the orientation boxes must follow
    // it.
    enableOrientations(values.windows != 0);
}

bool CSelFieldsDlg::onInitDialog() {
    for (std::size_t c = 0; c < kResultColumns; ++c)
        on(ui::ControlEvent::Click, kFieldBoxes[c], [this, c] { onBoxClicked(c); });
    // Set once the handlers are in place; until it is 1, onBoxClicked() ignores clicks.
    DialogReady = 1;
    return true;
}

void CSelFieldsDlg::doDataExchange(ui::DataExchange& dx) {
    for (std::size_t c = 0; c < kResultColumns; ++c) ui::exchangeCheck(dx, kFieldBoxes[c], FieldOn[c]);
}

void CSelFieldsDlg::onBoxClicked(std::size_t column) {
    if (DialogReady != 1) return;
    updateData(true);
    // The grid has room for six result columns beside the labels. A click that would make it seven
    // is undone for the clicked box, both in FieldOn and on the screen, so that the six earlier
    // choices stay.
    if (std::all_of(FieldOn.begin(), FieldOn.end(), [](int on) { return on != 0; })) {
        FieldOn[column] = 0;
        controlAs<QCheckBox>(kFieldBoxes[column])->setChecked(false);
    }
}

bool CSavingsCalcDlg::onInitDialog() {
    auto* grid = dynamic_cast<ui::GridControl*>(control(kSavingsGrid));
    // The size comes first, because the cell, width and height calls below need the rows and
    // columns to exist.
    grid->setSize(kGridRows, kGridColumns);
    grid->setFont(gridFont());
    // The titles fill their widths to the last character: no margin inside
    // the cells, and texts cut rather than shortened with an ellipsis.
    grid->setStyleSheet(QStringLiteral("QTableWidget::item { padding: 0px; }"));
    grid->setTextElideMode(Qt::ElideNone);
    grid->setCurrentCell(0, 0);
    grid->setColumnWidth(0, twipsToPixels(kLabelWidth, grid->logicalDpiX()));
    // Doubled because the titles in row 0 have two lines.
    grid->setRowHeight(0, 2 * grid->rowHeight(0));
    SetupColumns();
    FillRows();
    on(ui::ControlEvent::Click, kSelectFieldsButton, [this] { OnSelectFields(); });
    on(ui::ControlEvent::Click, kSavingsPrintButton, [this] { endDialog(kSavingsPrintButton); });
    return true;
}

void CSavingsCalcDlg::SetupColumns() {
    auto* grid = dynamic_cast<ui::GridControl*>(control(kSavingsGrid));
    const int dpi = grid->logicalDpiX();
    const bool metric = QEM001.QemOpt(6) == 1;
    int c = 1;
    for (const std::size_t column : shownColumns()) {
        const ResultColumn& shown = kColumns[column];
        const char* title = metric || shown.otherTitle[language()] == nullptr ? shown.metricTitle[language()]
                                                                              : shown.otherTitle[language()];
        grid->setCellText(0, c, QString::fromUtf8(title));
        // Widened where a line of the title would not fit: every title
        // shows whole on its two lines, in both languages, at any resolution.
        grid->setColumnWidth(c, std::max(twipsToPixels(shown.width[language()], dpi), grid->textWidth(0, c)));
        ++c;
    }
    // With three columns shown, grid columns 4 to 6 are narrowed and blanked, which also clears
    // the titles of an earlier, wider choice.
    for (; c < kGridColumns; ++c) {
        grid->setColumnWidth(c, twipsToPixels(kUnusedWidth, dpi));
        grid->setCellText(0, c, QStringLiteral(" "));
    }
}

void CSavingsCalcDlg::FillRows() {
    auto* grid = dynamic_cast<ui::GridControl*>(control(kSavingsGrid));
    const Qem001Record& q = QEM001;
    const std::vector<std::size_t> columns = shownColumns();
    // Stops at the first zero in ECMopt3, and after row 20 at the latest: the grid has 21 rows and
    // row 0 holds the titles, so its size is reached before the table's 30.
    for (std::size_t r = 1; r <= kTableRows && r < std::size_t(kGridRows) && q.ECMopt3(r) != 0; ++r) {
        const int row = int(r);
        std::string label;
        shell::GetCoreListItem(kSavingsRowNames, q.ECMopt3(r), label);
        grid->setCellText(row, 0, QString::fromStdString(label));
        int c = 1;
        for (const std::size_t column : columns) {
            // ECMval takes the column first and the row second, both from 1, while column counts
            // from 0.
            float value = q.ECMval(column + 1, r);
            // The rating is shown as its difference from row 1: ratings of 68 in row 1 and 74.5 in
            // row 3 show as 0 and 6.5.
            if (column + 1 == kRatingColumn) value -= q.ECMval(kRatingColumn, 1);
            // The format passed is 10 plus the column's decimals, so 12 for a column with two.
            grid->setCellText(row, c, QString::fromStdString(shell::FormatFieldValue(value, 10 + kColumns[column].decimals)));
            ++c;
        }
        for (; c < kGridColumns; ++c) grid->setCellText(row, c, QStringLiteral(" "));
    }
}

void CSavingsCalcDlg::OnSelectFields() {
    CSelFieldsDlg chooser;
    std::array<int32_t, 10>& switches = columnSwitches();
    for (std::size_t c = 0; c < kResultColumns; ++c) chooser.FieldOn[c] = switches[c];
    // The chooser works on its own copy, so leaving it without OK changes neither the switches nor
    // the grid.
    if (chooser.runModal() != ui::kIdOk) return;
    for (std::size_t c = 0; c < kResultColumns; ++c) switches[c] = chooser.FieldOn[c] != 0 ? 1 : 0;
    SetupColumns();
    // The values are written again too, since a grid column may now stand for another result
    // column.
    FillRows();
}

}  // namespace ovt::lumiva

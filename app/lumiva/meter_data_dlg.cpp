/*
 * Shows a window of twelve rows over the 128-entry working list and moves data in two steps:
 * readings_ to rows_ to the controls in showRows, and the reverse in storeRows. Whatever moves the
 * window or reorders the list must call storeRows first, or the edits on screen are lost. The
 * flags loading_ and checkingEdit_ keep control events caused by the dialog itself from running
 * the handlers again. The core's meter record is written only at the end of onOK.
 */
#include "app/lumiva/meter_data_dlg.h"

#include <QAbstractSlider>
#include <QComboBox>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>

#include "app/lumiva/core_fields.h"
#include "app/shell/core_lists.h"
#include "app/shell/core_message_box.h"
#include "app/shell/dialog_data.h"
#include "core/include/ovtcore.h"
#include "platform/message_box.h"

#include <algorithm>
#include <optional>

namespace ovt::lumiva {

// Each row follows the field order of MeterRowControls: in the first, 1513 is the sequence, 1514
// the year, 1511 its spin, 1515 the month, 1516 the day, 1512 its spin and 1517 the reading. The
// ids do not run evenly, so they cannot be computed from the row number.
const std::array<MeterRowControls, kVisibleRows> kMeterRows{{
    {1513, 1514, 1511, 1515, 1516, 1512, 1517}, {1520, 1521, 1522, 1518, 1523, 1524, 1519},
    {1527, 1528, 1529, 1525, 1530, 1531, 1526}, {1562, 1563, 1564, 1560, 1565, 1566, 1561},
    {1569, 1570, 1571, 1567, 1572, 1573, 1568}, {1576, 1577, 1578, 1574, 1579, 1580, 1575},
    {1583, 1584, 1585, 1581, 1586, 1587, 1582}, {1590, 1591, 1592, 1588, 1593, 1594, 1589},
    {1597, 1598, 1599, 1595, 1600, 1601, 1596}, {1604, 1605, 1606, 1602, 1607, 1608, 1603},
    {1611, 1612, 1613, 1609, 1614, 1615, 1610}, {1618, 1619, 1620, 1616, 1621, 1622, 1617},
}};

namespace {

constexpr int kScrollBar = 1507;
constexpr int kSortButton = 1113;
constexpr int kMeterNumber = 1626, kFuelText = 1623, kTypeText = 1624, kUnitsText = 1625, kReadingHeading = 1739;
constexpr int kFuelList = 96, kUnitsList = 286, kMonthList = 38, kMeterTypeList = 207, kReadingHeadings = 208;
constexpr int32_t kOutOfOrder = 10229, kNoMonth = 10230, kBadDay = 10231, kBadYear = 10232;
// At this offset the rows show entries 117 to 128; a larger one would index past the end of the
// list.
constexpr int kLastFirstVisible = kMeterEntries - kVisibleRows;  // 116
constexpr int kMostDays = 31;

// An item that cannot be fetched gives an empty string, which onInitDialog uses to keep the
// template's reading heading.
QString coreListItem(int list, int item) {
    std::string text;
    return shell::GetCoreListItem(list, item, text) ? QString::fromStdString(text) : QString();
}

// Signals are blocked so that setting a range or value in code does not act like a user's change.
// Without a value the spin keeps its own, moved into the new range if it lies outside.
void setSpin(QWidget* control, int minimum, int maximum, std::optional<int> value = std::nullopt) {
    auto* spin = qobject_cast<QAbstractSlider*>(control);
    if (spin == nullptr) return;
    const QSignalBlocker quiet(spin);
    spin->setRange(minimum, maximum);
    if (value) spin->setValue(*value);
}

}  // namespace

// Returns a reference so that the caller can assign the meter. The dialog copies it when
// constructed, so a later change does not redirect one that is already open.
int& CurrentMeter() {
    static int meter = 0;
    return meter;
}

// The load uses meter_, which works because meter_ is declared before readings_ and is therefore
// initialised first.
CMeterDataDlg::CMeterDataDlg(QWidget* parent)
    : Dialog(kMeterDataTemplate, shell::dialogSlot("CMeterDataDlg"), parent),
      meter_(CurrentMeter()),
      readings_(loadMeterReadings(meter_)) {
    rows_.fill({std::string(), currentYear(), -1, kBlankDay, 0});
}

bool CMeterDataDlg::onInitDialog() {
    // The months are exchanged by selection index, so the lists must be filled before showRows
    // selects anything in them.
    for (const MeterRowControls& row : kMeterRows)
        if (!shell::FillComboFromCoreList(kMonthList, controlAs<QComboBox>(row.month))) return true;
    // The core's arrays count from 1, so meter 0 is record 1.
    const int m = meter_ + 1;
    setWindowTitle(windowTitle() + QString::fromStdString(fieldText(METER02.MTRNAM(std::size_t(m)).view())));
    setControlText(kMeterNumber, QString::number(m));
    setControlText(kFuelText, coreListItem(kFuelList, METER01.MTRFUL(m)));
    setControlText(kTypeText, coreListItem(kMeterTypeList, METER01.MTRTYP(m)));
    setControlText(kUnitsText, coreListItem(kUnitsList, METER01.MTRUNT(m)));
    if (const QString heading = coreListItem(kReadingHeadings, METER01.MTRTYP(m)); !heading.isEmpty())
        setControlText(kReadingHeading, heading);
    for (const MeterRowControls& row : kMeterRows) {
        setSpin(control(row.yearSpin), kFirstReadingYear, currentYear());
        setSpin(control(row.daySpin), 1, kMostDays);
    }
    if (auto* bar = controlAs<QScrollBar>(kScrollBar)) {
        // The bar counts from 1 while firstVisible_ counts from 0: position 1 is offset 0 and
        // position 117 is offset 116.
        bar->setRange(1, kLastScrollPosition);
        bar->setPageStep(kVisibleRows);
        bar->setValue(1);
        connect(bar, &QAbstractSlider::actionTriggered, this, [this](int action) { scroll(action); });
        connect(bar, &QAbstractSlider::sliderReleased, this, [this, bar] { thumbReleased(bar->sliderPosition()); });
    }
    firstVisible_ = 0;
    position_ = 1;
    on(ui::ControlEvent::Click, kSortButton, [this] { sortReadings(); });
    for (int i = 0; i < kVisibleRows; ++i) {
        on(ui::ControlEvent::SelectionChange, kMeterRows[std::size_t(i)].month, [this, i] {
            // load() also changes the month selection; without this test each refill would come
            // back here.
            if (loading_) return;
            setDayRange(i);
            load();
        });
        for (const int edit : {kMeterRows[std::size_t(i)].year, kMeterRows[std::size_t(i)].day})
            on(ui::ControlEvent::FocusLoss, edit, [this, i, edit] { editLeft(i, edit); });
    }
    showRows();
    return true;
}

void CMeterDataDlg::doDataExchange(ui::DataExchange& dx) {
    for (std::size_t i = 0; i < kMeterRows.size(); ++i) {
        const MeterRowControls& c = kMeterRows[i];
        Row& row = rows_[i];
        shell::DDX_TextLang(dx, c.sequence, row.sequence);
        shell::DDX_TextLang(dx, c.year, row.year);
        shell::DDV_MinMaxIntLang(dx, row.year, kFirstReadingYear, currentYear());
        // The index runs from 0 for January, with -1 for no choice; showRows and storeRows convert
        // it to the entry's month 1 to 12, or 0.
        ui::exchangeComboIndex(dx, c.month, row.month);
        shell::DDX_TextLang(dx, c.day, row.day);
        shell::DDV_MinMaxIntLang(dx, row.day, 1, kMostDays);
        shell::DDX_TextLang(dx, c.reading, row.reading);
    }
}

// The rollback restores the earlier value of the flag on leaving, so the handlers come back to
// life however the refill ends.
void CMeterDataDlg::load() {
    const QScopedValueRollback quiet(loading_, true);
    updateData(false);
}

void CMeterDataDlg::showRows() {
    for (int i = 0; i < kVisibleRows; ++i) {
        const CMeterReading& entry = readings_[std::size_t(firstVisible_ + i)];
        // The number shown comes from the position in the list, not from entry.sequence, so the
        // rows still count upwards after a sort has moved the entries.
        rows_[std::size_t(i)] = {std::to_string(firstVisible_ + i + 1), entry.year, entry.month - 1, entry.day,
                                 entry.value};
    }
    load();
    for (std::size_t i = 0; i < kMeterRows.size(); ++i) {
        setSpin(control(kMeterRows[i].yearSpin), kFirstReadingYear, currentYear(), rows_[i].year);
        setSpin(control(kMeterRows[i].daySpin), 1, kMostDays, rows_[i].day);
    }
    // The rows' members are what the controls now show.
    for (int i = 0; i < kVisibleRows; ++i) setDayRange(i, false);
}

// The rows go back into the list even when a value failed its check: the
// check's message has been shown, and the values taken before it count.
void CMeterDataDlg::storeRows() {
    updateData(true);
    // Keeps the indices below within the 128 entries: offset 116 plus row 11 is 127, the last one.
    if (firstVisible_ > kLastFirstVisible) return;
    for (int i = 0; i < kVisibleRows; ++i) {
        const Row& row = rows_[std::size_t(i)];
        readings_[std::size_t(firstVisible_ + i)] = {firstVisible_ + i + 1, row.year, row.month + 1, row.day,
                                                     row.reading};
    }
}

// The day spin of a row reaches the last day of its month; without a month
// (or a year out of range, taken as this year) it reaches 31.
void CMeterDataDlg::setDayRange(int row, bool takeValues) {
    // Callers that have just filled the controls from rows_ pass false, as there is nothing new to
    // read.
    if (takeValues) updateData(true);
    const Row& r = rows_[std::size_t(row)];
    const int year = r.year < kFirstReadingYear || r.year > currentYear() ? currentYear() : r.year;
    // A blank row has month -1 and so asks for month 0; a day count outside 1 to 31 is replaced by
    // 31. February 2024 gives 29.
    int days = NDOM(year, r.month + 1);
    if (days <= 0 || days >= 32) days = kMostDays;
    // Only the spin is limited. A typed 30 February passes the 1 to 31 check of the exchange and
    // is caught at OK if its reading is above 0.
    setSpin(control(kMeterRows[std::size_t(row)].daySpin), 1, days);
}

void CMeterDataDlg::editLeft(int row, int id) {
    // A check's message or the setFocus below can take the focus from another field and bring a
    // second call while the first still runs; the flag makes that one return at once.
    if (checkingEdit_ || loading_) return;
    const QScopedValueRollback guard(checkingEdit_, true);
    if (!updateData(true)) {
        if (QWidget* edit = control(id)) edit->setFocus();
        return;
    }
    if (rows_[std::size_t(row)].month < 0) return;
    setDayRange(row);
    load();
}

// Does not save the rows on screen, so callers run storeRows beforehand. The bar's signals are
// blocked because the move is already being handled.
void CMeterDataDlg::scrollTo(int first) {
    firstVisible_ = first;
    position_ = first + 1;
    if (auto* bar = controlAs<QScrollBar>(kScrollBar)) {
        const QSignalBlocker quiet(bar);
        bar->setSliderPosition(position_);
    }
    showRows();
}

// Works without the dialog's state. An empty result makes scroll() beep, while returning the same
// offset just shows the rows again.
std::optional<int> scrolledFirst(int action, int first) {
    using A = QAbstractSlider;
    const int p = first + 1;
    switch (action) {
        case A::SliderSingleStepSub: return p > 1 ? std::optional(first - 1) : std::nullopt;
        case A::SliderSingleStepAdd: return p < kLastScrollPosition ? std::optional(first + 1) : std::nullopt;
        case A::SliderPageStepSub:
            if (p <= 1) return std::nullopt;
            // A page that would pass the top stops there: from offset 5, position 6 - 12 is below
            // 1, so the result is 0.
            return p - kVisibleRows <= 0 ? 0 : first - kVisibleRows;
        case A::SliderPageStepAdd:
            if (p >= kLastScrollPosition) return std::nullopt;
            // A page that would pass the end stops at the last offset: from 110, position 111 + 12
            // exceeds 117, so the result is 110 + 117 - 111 = 116.
            return p + kVisibleRows > kLastScrollPosition ? first + kLastScrollPosition - p : first + kVisibleRows;
        case A::SliderToMinimum: return 0;
        case A::SliderToMaximum: return kLastFirstVisible;
        default: return first;
    }
}

void CMeterDataDlg::scroll(int action) {
    // Dragging is left to thumbReleased, so the rows change once, when the thumb is let go.
    if (action == QAbstractSlider::SliderMove || action == QAbstractSlider::SliderNoAction) return;
    storeRows();
    if (const std::optional<int> first = scrolledFirst(action, firstVisible_)) {
        scrollTo(*first);
        return;
    }
    Dialog::beep();
    // The bar stays where the rows are, whatever the action moved.
    if (auto* bar = controlAs<QScrollBar>(kScrollBar)) bar->setSliderPosition(position_);
}

void CMeterDataDlg::thumbReleased(int thumb) {
    storeRows();
    scrollTo(std::clamp(thumb, 1, kLastScrollPosition) - 1);
}

void CMeterDataDlg::sortReadings() {
    // Brings the edits on screen into the list before the sort; showRows would otherwise overwrite
    // them with older values.
    storeRows();
    sortByDate(readings_);
    showRows();
}

bool CMeterDataDlg::checkReadings() {
    storeRows();
    const std::optional<FaultyReading> faulty = firstFaultyReading(readings_);
    if (!faulty) return true;
    const int32_t message = faulty->fault == ReadingFault::NoMonth ? kNoMonth
                            : faulty->fault == ReadingFault::BadDay ? kBadDay
                                                                    : kBadYear;
    shell::showCoreMessage(message);
    const int e = faulty->entry;
    // The faulty entry becomes the top row where twelve rows fit below that offset, else the
    // bottom row: entry 50 gives offset 50, entry 120 gives 109, which puts it in row 11.
    scrollTo(e + kVisibleRows < kMeterEntries ? e : e - (kVisibleRows - 1));
    const MeterRowControls& row = kMeterRows[std::size_t(e - firstVisible_)];
    const int id = faulty->fault == ReadingFault::NoMonth ? row.month
                   : faulty->fault == ReadingFault::BadDay ? row.day
                                                           : row.year;
    if (QWidget* w = control(id)) w->setFocus();
    return false;
}

// The order matters: the controls must pass their ranges, then all the dates must be valid, and
// only then are the dates compared. Any refusal leaves the dialog open and the record unwritten.
void CMeterDataDlg::onOK() {
    if (!updateData(true) || !checkReadings()) return;
    if (outOfDateOrder(readings_)) {
        // Cancel returns to editing with the readings in the order in which they were entered.
        if (shell::showCoreMessage(kOutOfOrder, {}, platform::kButtonsOkCancel) != platform::kButtonOk) return;
        sortReadings();
    }
    storeRows();
    writeMeterReadings(meter_, readings_);
    endDialog(ui::kIdOk);
}

}  // namespace ovt::lumiva

// The utility data dialogs: the working list of a meter's readings (date
// order, sorting, the checks), the meter dialog's scrolling, checks and
// writing, and the meters' dialog with its Edit... buttons.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "app/lumiva/house_commands.h"
#include "app/shell/core_lists.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/meter_data_dlg.h"
#include "app/lumiva/utility_data_dlg.h"
#include "lumiva_fixture.h"
#include "platform/ui/testing/dialog_driver.h"
#include "screenshots.h"

namespace ovt::testing {
namespace {

using namespace lumiva;

// JGDATE, called with 1 as its first argument, fills `dayno` through a reference. The tests use
// this helper both to store readings and to state expected dates, so they compare day numbers
// without spelling any out.
int32_t dayNumber(int year, int month, int day) {
    int32_t dayno = 0;
    JGDATE(1, dayno, year, month, day);
    return dayno;
}

// The meter records are global and would carry over from one test to the next. METER01 is reset as
// a whole, while in METER02 just the names of meters 1 to 5 are blanked. Both records count from
// 1.
void clearMeters() {
    METER01 = Meter01Record{};
    for (int m = 1; m <= 5; ++m) METER02.MTRNAM(std::size_t(m)).blank();
}

// Both `meter` and `n` count from 1. The meter's reading count, MTRNRD, is not touched, so a test
// that wants the reading loaded has to set it as well.
void storeReading(int meter, int n, int year, int month, int day, float value) {
    METER01.MTRDTE(meter, n) = dayNumber(year, month, day);
    METER01.MTRVAL(meter, n) = value;
}

// A full list of kMeterEntries entries, numbered from 1, each with the current year, month 0, the
// blank day and value 0. Tests overlay their own entries on it, so the rest of the list stays
// blank.
MeterReadings blankList() {
    MeterReadings list;
    for (int e = 0; e < kMeterEntries; ++e) list.push_back({e + 1, currentYear(), 0, kBlankDay, 0});
    return list;
}

// The values of the entries as "year-month-day=value", "-" for a blank one.
std::vector<std::string> shown(const MeterReadings& list, std::size_t count) {
    std::vector<std::string> out;
    for (std::size_t e = 0; e < count; ++e) {
        const CMeterReading& r = list[e];
        // The value alone decides whether an entry is a reading: 0 or a negative value prints as
        // "-" even when the entry has a date. Fractions are cut off by the int conversion, so the
        // tests use whole values.
        out.push_back(r.value > 0 ? std::to_string(r.year) + "-" + std::to_string(r.month) + "-" +
                                        std::to_string(r.day) + "=" + std::to_string(int(r.value))
                                  : "-");
    }
    return out;
}

// Starts the application for each test with cleared meters, and reads back the message boxes the
// dialogs raise. The dialogs work on the global meter records, which is why these are cleared
// before and after a test.
class MeterDialogs : public LumivaFixture {
protected:
    void SetUp() override {
        // A failed start is a fatal failure: the rest of SetUp is left out and googletest does not
        // run the test body.
        ASSERT_TRUE(start());
        clearMeters();
        // The current meter counts from 0 while the records count from 1, so a meter dialog opened
        // directly by a test works on MTRNRD(1), MTRDTE(1, n) and MTRVAL(1, n).
        CurrentMeter() = 0;
        // Drops boxes shown up to here, so that messages() returns just those of the test.
        boxes.clear();
    }
    void TearDown() override {
        clearMeters();
        LumivaFixture::TearDown();
    }
    // The texts of the message boxes shown.
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const ShownBox& box : boxes.shown()) texts.push_back(box.text);
        return texts;
    }
    // Expected texts are loaded by number from the core's messages, so a test names the message
    // and not its wording.
    static std::string message(int number) {
        std::string text;
        shell::LoadCoreMessage(number, text);
        return text;
    }
    // `row` is a visible row from 0, not an entry: which entry is edited depends on how far the
    // list is scrolled. With entry 2 at the top, row 0 edits entry 2. `month` is 1 to 12 and
    // becomes a list index from 0.
    static void setRow(ui::Dialog& d, int row, int year, int month, int day, const char* reading) {
        const MeterRowControls& c = kMeterRows[std::size_t(row)];
        d.setControlText(c.year, QString::number(year));
        d.controlAs<QComboBox>(c.month)->setCurrentIndex(month - 1);
        d.setControlText(c.day, QString::number(day));
        d.setControlText(c.reading, QString::fromLatin1(reading));
    }
};

// Each case is laid over a blank list, checked for order, sorted and checked again. A blank before
// a later reading counts as out of order, but the blanks after the last reading do not. Sorting
// moves readings to the front and is stable: values 5 and 6, both dated 1 February, stay in that
// order.
TEST(MeterReadings, DateOrderAndSorting) {
    struct Case {
        const char* name;
        std::vector<CMeterReading> entries;  // the first entries of a blank list
        bool outOfOrder;
        std::vector<std::string> sorted;
    };
    // One year for all the entries, so that month and day alone decide the order.
    const int y = 2019;
    const std::vector<Case> cases = {
        {"in order", {{1, y, 1, 5, 10}, {2, y, 2, 5, 20}}, false, {"2019-1-5=10", "2019-2-5=20", "-"}},
        {"reversed", {{1, y, 3, 5, 30}, {2, y, 1, 5, 10}}, true, {"2019-1-5=10", "2019-3-5=30", "-"}},
        {"a blank between two readings",
         {{1, y, 1, 5, 10}, {2, y, 0, 15, 0}, {3, y, 2, 5, 20}},
         true,
         {"2019-1-5=10", "2019-2-5=20", "-"}},
        {"equal dates keep their order",
         {{1, y, 4, 1, 7}, {2, y, 2, 1, 5}, {3, y, 2, 1, 6}},
         true,
         {"2019-2-1=5", "2019-2-1=6", "2019-4-1=7"}},
        {"a dated 0 is no reading", {{1, y, 5, 5, 0}, {2, y, 1, 5, 10}}, true, {"2019-1-5=10", "-", "-"}},
    };
    for (const Case& c : cases) {
        MeterReadings list = blankList();
        std::copy(c.entries.begin(), c.entries.end(), list.begin());
        EXPECT_EQ(outOfDateOrder(list), c.outOfOrder) << c.name;
        sortByDate(list);
        EXPECT_EQ(shown(list, 3), c.sorted) << c.name;
        EXPECT_FALSE(outOfDateOrder(list)) << c.name;
        // Sorting only rearranges: blanks move to the end and none is dropped.
        EXPECT_EQ(list.size(), std::size_t(kMeterEntries));
    }
}

// One entry at a time is placed in a blank list. The blank entries around it have month 0 yet
// raise no fault, because entries without a value are not checked.
TEST(MeterReadings, TheFirstFaultyReadingInCheckOrder) {
    struct Case {
        const char* name;
        CMeterReading entry;
        std::optional<ReadingFault> fault;
    };
    // The newest year accepted is the current one, so these cases are built from the clock and do
    // not go stale.
    const int now = currentYear();
    const std::vector<Case> cases = {
        {"no month", {1, 2019, 0, 5, 10}, ReadingFault::NoMonth},
        {"30 February", {1, 2024, 2, 30, 10}, ReadingFault::BadDay},
        {"29 February of a leap year", {1, 2024, 2, 29, 10}, std::nullopt},
        {"29 February of another year", {1, 2023, 2, 29, 10}, ReadingFault::BadDay},
        {"day 0", {1, 2019, 5, 0, 10}, ReadingFault::BadDay},
        {"1949", {1, 1949, 5, 5, 10}, ReadingFault::BadYear},
        {"the current year", {1, now, 1, 1, 10}, std::nullopt},
        {"next year", {1, now + 1, 1, 1, 10}, ReadingFault::BadYear},
        {"no month and a bad day: the month first", {1, 1900, 0, 40, 10}, ReadingFault::NoMonth},
        {"a value of 0 is not checked", {1, 1900, 0, 40, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        MeterReadings list = blankList();
        // The entry sits at index 40 though its sequence number is 1, so the 40 expected below
        // shows that the fault reports the position in the list and not the sequence.
        list[40] = c.entry;
        const std::optional<FaultyReading> found = firstFaultyReading(list);
        // Fatal on a mismatch, because `*c.fault` below may be read only when a fault is expected.
        ASSERT_EQ(found.has_value(), c.fault.has_value()) << c.name;
        if (found) {
            EXPECT_EQ(found->entry, 40) << c.name;
            EXPECT_EQ(found->fault, *c.fault) << c.name;
        }
    }
}

// Of five stored readings the second (0) and fourth (-4) are no readings, so March, May and July
// close up into entries 1 to 3 and entry 4 is blank. Writing back sets the count to 3 and puts
// July in slot 3, while slot 4 still holds -4. The count, not the slot contents, tells how many
// readings are valid.
TEST_F(MeterDialogs, LoadingKeepsTheReadingsAndWritingLeavesLaterOnesAlone) {
    METER01.MTRNRD(2) = 5;
    storeReading(2, 1, 2019, 3, 1, 100);
    storeReading(2, 2, 2019, 4, 1, 0);  // no reading
    storeReading(2, 3, 2019, 5, 1, 300);
    storeReading(2, 4, 2019, 6, 1, -4);  // no reading
    storeReading(2, 5, 2019, 7, 1, 500);
    // The argument counts from 0, so 1 loads what was stored for meter 2.
    MeterReadings list = loadMeterReadings(1);
    ASSERT_EQ(list.size(), std::size_t(kMeterEntries));
    EXPECT_EQ(shown(list, 4), (std::vector<std::string>{"2019-3-1=100", "2019-5-1=300", "2019-7-1=500", "-"}));
    EXPECT_EQ(list[3].sequence, 4);
    EXPECT_EQ(list[3].year, currentYear());
    EXPECT_EQ(list[3].day, kBlankDay);
    writeMeterReadings(1, list);
    EXPECT_EQ(METER01.MTRNRD(2), 3);
    EXPECT_EQ(METER01.MTRDTE(2, 3), dayNumber(2019, 7, 1));
    EXPECT_EQ(METER01.MTRVAL(2, 4), -4.0f) << "readings after the last keep their contents";
    EXPECT_EQ(METER01.MTRNRD(1), 0) << "other meters untouched";
}

// A meter without readings: 128 blank entries; the scroll bar's actions
// from the top to the end and back, with beeps where the rows cannot move;
// OK with nothing entered writes no readings, whatever the current year.
TEST_F(MeterDialogs, ABlankMeterScrollsAndConfirms) {
    METER01.MTRNRD(1) = 7;  // counted readings that are none
    DialogDriver driver;
    // The handler has to be registered before runModal, which returns only after the dialog has
    // closed. The checks inside it run while the dialog is open.
    driver.whenOpens(kMeterDataTemplate, [this](ui::Dialog& dialog) {
        auto& d = static_cast<CMeterDataDlg&>(dialog);
        const MeterRowControls& top = kMeterRows[0];
        EXPECT_EQ(d.controlText(top.sequence), "1");
        EXPECT_EQ(d.controlText(top.year), QString::number(currentYear()));
        EXPECT_EQ(d.controlAs<QComboBox>(top.month)->currentIndex(), -1);
        EXPECT_EQ(d.controlText(top.day), "15");
        EXPECT_EQ(d.controlText(top.reading), "0");
        using A = QAbstractSlider;
        struct Step {
            int action;
            int first;
            // The running total of beeps since the test began, not those of this step.
            int beeps;
        };
        // Twelve rows show 128 entries, so the first visible index runs from 0 to 128 - 12 = 116.
        // A page moves by 12: 1 to 13, and 116 back to 104. A beep is added only when the rows are
        // already at the end they are asked to move towards, and SliderMove by itself moves
        // nothing.
        const std::vector<Step> steps = {
            {A::SliderSingleStepSub, 0, 1}, {A::SliderPageStepSub, 0, 2},   {A::SliderSingleStepAdd, 1, 2},
            {A::SliderPageStepAdd, 13, 2},  {A::SliderToMaximum, 116, 2},   {A::SliderSingleStepAdd, 116, 3},
            {A::SliderPageStepAdd, 116, 4}, {A::SliderPageStepSub, 104, 4}, {A::SliderPageStepAdd, 116, 4},
            {A::SliderSingleStepSub, 115, 4}, {A::SliderToMinimum, 0, 4},  {A::SliderMove, 0, 4},
        };
        for (const Step& s : steps) {
            d.controlAs<QScrollBar>(1507)->triggerAction(A::SliderAction(s.action));
            EXPECT_EQ(d.firstVisible(), s.first) << s.action;
            // The scroll position counts from 1, the first visible index from 0.
            EXPECT_EQ(d.scrollPosition(), s.first + 1) << s.action;
            EXPECT_EQ(beeps, s.beeps) << s.action;
        }
        // 117 is the last scroll position: the top row shows entry 117 and the bottom row entry
        // 128.
        d.thumbReleased(117);
        EXPECT_EQ(d.controlText(top.sequence), "117");
        EXPECT_EQ(d.controlText(kMeterRows[11].sequence), "128");
        EXPECT_EQ(d.controlAs<QScrollBar>(1507)->sliderPosition(), 117);
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    EXPECT_EQ(CMeterDataDlg().runModal(), ui::kIdOk);
    EXPECT_TRUE(boxes.shown().empty()) << "blank rows carry this year, inside the year check";
    // The count of 7 set at the start is replaced, since none of the counted slots held a value.
    EXPECT_EQ(METER01.MTRNRD(1), 0);
}

// Readings entered at entries 3 and 1, the third dated earlier: OK asks
// whether to sort; Cancel stays with the rows as they were, OK sorts and
// writes them in date order.
TEST_F(MeterDialogs, ReadingsOutOfOrderAreSortedOnConfirmation) {
    DialogDriver driver;
    std::vector<std::string> afterCancel;
    driver.whenOpens(kMeterDataTemplate, [&](ui::Dialog& dialog) {
        auto& d = static_cast<CMeterDataDlg&>(dialog);
        // Rows 0 and 2 are entries 1 and 3 as long as the list is not scrolled. Entry 2 stays
        // blank between them.
        setRow(d, 0, 2020, 3, 10, "500");
        setRow(d, 2, 2020, 1, 12, "300");
        // The answers are used in turn: the first press of OK meets Cancel and leaves the dialog
        // open, the second meets OK, which sorts, writes and closes.
        boxes.script({platform::kButtonCancel, platform::kButtonOk});
        d.controlAs<QPushButton>(ui::kIdOk)->click();
        // Copied here because the dialog object is gone once runModal has returned.
        afterCancel = shown(d.readings(), 3);
        EXPECT_EQ(d.controlText(kMeterRows[2].reading), "300") << "Cancel keeps the rows";
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    EXPECT_EQ(CMeterDataDlg().runModal(), ui::kIdOk);
    EXPECT_EQ(afterCancel, (std::vector<std::string>{"2020-3-10=500", "-", "2020-1-12=300"}));
    EXPECT_EQ(messages(), (std::vector<std::string>{message(10229), message(10229)}));
    // The blank entry is not counted, so two readings end up in slots 1 and 2.
    ASSERT_EQ(METER01.MTRNRD(1), 2);
    EXPECT_EQ(METER01.MTRDTE(1, 1), dayNumber(2020, 1, 12));
    EXPECT_EQ(METER01.MTRVAL(1, 1), 300.0f);
    EXPECT_EQ(METER01.MTRDTE(1, 2), dayNumber(2020, 3, 10));
}

// The checks at OK stop on the first faulty reading, bring it into view
// (as the top row, or the bottom row near the end) and focus its control.
TEST_F(MeterDialogs, AFaultyReadingIsShownAndFocused) {
    METER01.MTRNRD(1) = 1;
    storeReading(1, 1, 2019, 5, 1, 10);
    DialogDriver driver;
    driver.whenOpens(kMeterDataTemplate, [&](ui::Dialog& dialog) {
        auto& d = static_cast<CMeterDataDlg&>(dialog);
        // Row 1 is entry 2, given 30 February. Entry 1 holds a valid reading, so the check passes
        // it and stops here.
        setRow(d, 1, 2020, 2, 30, "20");
        d.controlAs<QPushButton>(ui::kIdOk)->click();
        EXPECT_EQ(d.firstVisible(), 1) << "the faulty entry 2 is the top row";
        EXPECT_EQ(d.focusWidget(), d.control(kMeterRows[0].day));
        // The spin of February 2020 reaches the 29th.
        EXPECT_EQ(d.controlAs<QAbstractSlider>(kMeterRows[0].daySpin)->maximum(), 29);
        // The list has scrolled, so row 0 is now entry 2 and this corrects the same reading.
        setRow(d, 0, 2020, 2, 29, "20");
        d.thumbReleased(117);
        const MeterRowControls& last = kMeterRows[11];
        d.setControlText(last.reading, QStringLiteral("40"));  // entry 128: no month
        d.controlAs<QPushButton>(ui::kIdOk)->click();
        EXPECT_EQ(d.firstVisible(), 116) << "entry 128 is the bottom row";
        EXPECT_EQ(d.focusWidget(), d.control(last.month));
        // Index 3 is April. Entry 128 keeps the current year and the blank day 15, which makes it
        // a complete date.
        d.controlAs<QComboBox>(last.month)->setCurrentIndex(3);
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    // Answers the two fault messages and also the sort question: at the last OK the readings sit
    // in entries 1, 2 and 128, and the blanks between them count as out of order.
    boxes.setDefaultAnswer(platform::kButtonOk);
    EXPECT_EQ(CMeterDataDlg().runModal(), ui::kIdOk);
    // The sort question may follow the two faults, so only a minimum is required and the first two
    // texts are compared.
    ASSERT_GE(messages().size(), 2u);
    EXPECT_EQ(messages()[0], message(10231));
    EXPECT_EQ(messages()[1], message(10230));
    // The readings of entries 1, 2 and 128, closed up into slots 1 to 3 in date order.
    EXPECT_EQ(METER01.MTRNRD(1), 3);
    EXPECT_EQ(METER01.MTRDTE(1, 2), dayNumber(2020, 2, 29));
}

// A stored reading of a year the check refuses (written by an older
// program) stops OK with message 10232 and its year focused.
TEST_F(MeterDialogs, AReadingOfAnEarlyYearIsRefused) {
    METER01.MTRNRD(1) = 60;
    // Only reading 50 has a refused year. The months run from 2 to 12 and start again at 1, so the
    // list is also out of date order, yet a single message is expected: faults are reported before
    // sorting is offered.
    for (int n = 1; n <= 60; ++n) storeReading(1, n, n == 50 ? 1940 : 2019, 1 + n % 12, 1, float(n));
    DialogDriver driver;
    driver.whenOpens(kMeterDataTemplate, [&](ui::Dialog& dialog) {
        auto& d = static_cast<CMeterDataDlg&>(dialog);
        d.controlAs<QPushButton>(ui::kIdOk)->click();
        // Entry 50 has index 49, and enough entries follow it to make it the top row.
        EXPECT_EQ(d.firstVisible(), 49);
        EXPECT_EQ(d.focusWidget(), d.control(kMeterRows[0].year));
        // The faulty reading is still there, so the dialog is closed with Cancel and not by
        // another OK.
        d.done(ui::kIdCancel);
    });
    EXPECT_EQ(CMeterDataDlg().runModal(), ui::kIdCancel);
    EXPECT_EQ(messages(), std::vector<std::string>{message(10232)});
    EXPECT_EQ(METER01.MTRVAL(1, 50), 50.0f) << "Cancel writes nothing";
}

// Stored codes count from 1 and list indexes from 0: fuel 2, unit 5 and type 1 select indexes 1, 4
// and 0. Pressing Edit... writes all the lines to the records before the meter dialog opens, so a
// later Cancel in the meters' dialog does not take them back.
TEST_F(MeterDialogs, TheMetersDialogStoresItsLinesAndEditOpensTheMeter) {
    METER01.MTRFUL(2) = 2;
    METER01.MTRUNT(2) = 5;
    METER01.MTRTYP(2) = 1;
    METER02.MTRNAM(2).assign("Gas");
    DialogDriver driver;
    int meterShown = -1;
    QString caption;
    driver.whenOpens(kUtilityDataTemplate, [](ui::Dialog& d) {
        EXPECT_EQ(d.controlAs<QComboBox>(1608)->currentIndex(), 1);
        EXPECT_EQ(d.controlAs<QComboBox>(1610)->currentIndex(), 4);
        EXPECT_EQ(d.controlAs<QComboBox>(1611)->currentIndex(), 0);
        EXPECT_EQ(d.controlText(1609), "Gas");
        EXPECT_EQ(d.controlAs<QComboBox>(1607)->currentIndex(), -1) << "a stored 0 selects nothing";
        d.controlAs<QComboBox>(1607)->setCurrentIndex(0);
        d.setControlText(1604, QStringLiteral("Électricité maison"));
        d.controlAs<QPushButton>(1114)->click();  // Edit... of meter 2
        d.done(ui::kIdCancel);
    });
    // Opens from inside the first handler's click on Edit..., so it must be registered before the
    // outer runModal. The click returns once this dialog is closed.
    driver.whenOpens(kMeterDataTemplate, [&](ui::Dialog& d) {
        meterShown = CurrentMeter();
        caption = d.windowTitle();
        EXPECT_EQ(d.controlText(1623), "Natural gas");
        EXPECT_EQ(d.controlText(1625), "m³");
        EXPECT_EQ(d.controlText(1626), "2");
        EXPECT_EQ(d.controlText(1739), "Register Reading");
        d.done(ui::kIdCancel);
    });
    EXPECT_EQ(CUtilDataDlg().runModal(), ui::kIdCancel);
    // Index 1 from 0 is meter 2, the one whose Edit... button was pressed.
    EXPECT_EQ(meterShown, 1);
    EXPECT_EQ(caption, "Data for Gas");
    EXPECT_EQ(METER01.MTRFUL(1), 1) << "Edit... stored the lines, Cancel keeps them";
    EXPECT_EQ(METER01.MTRFUL(2), 2);
    // A list with nothing selected leaves the stored code at 0.
    EXPECT_EQ(METER01.MTRTYP(3), 0);
    // Names are kept in Latin-1, one byte for each accented letter, and padded with blanks: 18
    // characters and 12 blanks fill the 30.
    EXPECT_EQ(std::string(METER02.MTRNAM(1).view()), "\xC9lectricit\xE9 maison" + std::string(12, ' '));

    driver.whenOpens(kUtilityDataTemplate, [](ui::Dialog& d) {
        d.setControlText(1613, QString(31, QChar('x')));
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    EXPECT_EQ(CUtilDataDlg().runModal(), ui::kIdOk);
    EXPECT_EQ(std::string(METER02.MTRNAM(3).view()), std::string(30, 'x')) << "the name's edit takes 30 characters";
}

// Utility Data changes the house only when the meters changed.
TEST_F(MeterDialogs, UtilityDataMarksTheHouseModifiedWhenTheMetersChanged) {
    COVTWINDoc* house = houseDocuments().front();
    // Utility Data is available while NOHSE is 0. The end of the test sets it to 1 and finds the
    // command disabled.
    DEVICE.NOHSE = 0;
    // The flag is cleared first, so that whatever is found set later comes from the command.
    house->setModified(false);
    DialogDriver driver;
    driver.whenOpens(kUtilityDataTemplate, [](ui::Dialog& d) { d.controlAs<QPushButton>(ui::kIdOk)->click(); });
    ASSERT_TRUE(app->frame()->runCommand(kUtilityData));
    EXPECT_FALSE(house->isModified()) << "OK with nothing changed";
    driver.whenOpens(kUtilityDataTemplate, [](ui::Dialog& d) {
        // This change reaches the records through the Edit... button pressed next, not through OK.
        d.controlAs<QComboBox>(1616)->setCurrentIndex(2);
        d.controlAs<QPushButton>(1116)->click();
        d.done(ui::kIdCancel);
    });
    driver.whenOpens(kMeterDataTemplate, [](ui::Dialog& d) { d.done(ui::kIdCancel); });
    ASSERT_TRUE(app->frame()->runCommand(kUtilityData));
    EXPECT_TRUE(house->isModified()) << "Edit... stored a change, Cancel does not undo it";
    DEVICE.NOHSE = 1;
    EXPECT_FALSE(ui::commandState(app->frame()->route(), kUtilityData).enabled);
}

// Both dialogs with readings, in both languages, for a person to look at.
TEST_F(MeterDialogs, TheDialogsInBothLanguages) {
    METER01.MTRFUL(1) = 2;
    METER01.MTRUNT(1) = 5;
    METER01.MTRTYP(1) = 2;
    METER02.MTRNAM(1).assign("Gas");
    METER01.MTRNRD(1) = 14;
    for (int n = 1; n <= 14; ++n) storeReading(1, n, 2019 + n / 12, 1 + (n - 1) % 12, 8, 100.0f * float(n));
    // A wood meter in cords, which the units list names as the fuel costs do.
    METER01.MTRFUL(2) = 5;
    METER01.MTRUNT(2) = 11;
    METER01.MTRTYP(2) = 1;
    METER02.MTRNAM(2).assign("Woodpile");
    // English runs first, because the switch to French is not undone within the loop.
    for (const bool french : {false, true}) {
        if (french) app->frame()->SwitchToFrench();
        const QString language = french ? QStringLiteral("-fr") : QStringLiteral("-en");
        // A new driver for each language, so that opened() lists only the dialogs of this pass.
        DialogDriver driver;
        // The French dialogs are separate templates with numbers of their own, so the handler is
        // registered for the number of the language in use.
        driver.whenOpens(french ? 20055 : kUtilityDataTemplate, [&](ui::Dialog& d) {
            EXPECT_EQ(d.controlAs<QComboBox>(kMeterLines[1].units)->currentText(), french ? "corde" : "cord");
            saveScreenshot(&d, QStringLiteral("lumiva-323") + language);
            // Edit... of meter 1; the button of meter 2 is 1114.
            d.controlAs<QPushButton>(1113)->click();
            d.done(ui::kIdCancel);
        });
        driver.whenOpens(french ? 20014 : kMeterDataTemplate, [&](ui::Dialog& d) {
            // The column heading follows the meter's type: this meter has type 2, while type 1
            // gives "Register Reading".
            EXPECT_EQ(d.controlText(1739), french ? "Qté jusqu'à suivante" : "Amount to Next");
            EXPECT_EQ(d.controlAs<QComboBox>(kMeterRows[0].month)->currentText(), french ? "Janvier" : "January");
            saveScreenshot(&d, QStringLiteral("lumiva-324") + language);
            d.done(ui::kIdCancel);
        });
        CUtilDataDlg().runModal();
        // The checks above sit in handlers that run only if their dialog opens, so this makes sure
        // that both did, the meters' dialog first.
        EXPECT_EQ(driver.opened(), (std::vector<int32_t>{french ? 20055 : 323, french ? 20014 : 324}));
    }
}

}  // namespace
}  // namespace ovt::testing

/*
 * Drives the dialog layer from outside: dialogs are built from numbered templates, acted on by
 * control id through simulated keys, clicks and focus events, and then checked for layout, handler
 * calls and the id a modal run answers. Tests without a modal run call create() and work on the
 * dialog directly. Modal ones first hand the driver a script for a template id, because runModal()
 * blocks until something in that script ends the dialog. The template and language offsets outlive
 * a single dialog, so the fixture puts them back after each test.
 */
#include "platform/ui/dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "active_window.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/language.h"
#include "platform/ui/simple_combo.h"
#include "platform/ui/spin_control.h"
#include "platform/ui/testing/dialog_driver.h"
#include "screenshots.h"

namespace ovt::ui {
namespace {

// The slot's offset is added to template id 500 when a SelectorDialog is constructed: offset 0
// gives 500, offset 20000 gives 20500.
constexpr int kSelectorSlot = 7;
constexpr int kGeometry = 1113;

// The test template's dialog with a counter of its hooks.
class SelectorDialog : public Dialog {
public:
    SelectorDialog() : Dialog(500, kSelectorSlot) {}
    int inits = 0;
    // Counted apart from the answer, so that a run cancelled through the hook can be told from one
    // ended directly by endDialog().
    int cancels = 0;

protected:
    bool onInitDialog() override {
        ++inits;
        // The button ends the run with its own id, so kGeometry serves both as a control id and as
        // the answer of runModal().
        on(ControlEvent::Click, kGeometry, [this] { endDialog(kGeometry); });
        return true;
    }
    void onCancel() override {
        ++cancels;
        // The base class does the actual ending. Without this call a cancel would be counted, but
        // the dialog would stay open and a modal run would not return.
        Dialog::onCancel();
    }
};

class DialogTest : public ::testing::Test {
protected:
    // Both offsets are set through free functions and would carry over into later tests.
    // GoogleTest runs TearDown even after a failed ASSERT has left the test body early, so a
    // French test that stops halfway cannot turn the next one French.
    void TearDown() override {
        setTemplateOffset(kSelectorSlot, 0);
        setLanguageStringOffset(0);
    }
    testing::DialogDriver driver;
};

TEST_F(DialogTest, TemplatePlacesControlsInDialogUnitsOfItsFont) {
    SelectorDialog dialog;
    ASSERT_TRUE(dialog.create());
    const DialogBaseUnits units = baseUnits(dialogFont(8));
    // Guards against a font that yielded no usable metrics: with units of zero the size checks
    // below would compare empty sizes and prove nothing.
    ASSERT_GT(units.width, 3);
    ASSERT_GT(units.height, 8);
    // A dialog unit is a quarter of the base width and an eighth of the base height. Adding 2 or
    // 4, half the divisor, before the integer division rounds to the nearest pixel: with a base
    // height of 15, 130 units are 243.75 pixels, and (1950 + 4) / 8 gives 244.
    EXPECT_EQ(dialog.size(), QSize((220 * units.width + 2) / 4, (130 * units.height + 4) / 8));
    const QWidget* edit = dialog.control(1002);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->geometry(), toPixels(units, 70, 18, 60, 12));
    EXPECT_EQ(dialog.windowTitle(), "Selector Change");
    EXPECT_EQ(dialog.inits, 1);
    // An id the template does not hold gives null, so callers can probe for a control.
    EXPECT_EQ(dialog.control(4242), nullptr);
}

TEST_F(DialogTest, LanguageSlotChoosesTheFrenchTwinAtConstruction) {
    setTemplateOffset(kSelectorSlot, 20000);
    SelectorDialog french;
    // The offset is back at 0 before either dialog is created, yet the first one still comes up
    // French. The template is therefore settled in the constructor: 500 + 20000 = 20500 for the
    // first, plain 500 for the second.
    setTemplateOffset(kSelectorSlot, 0);
    SelectorDialog english;
    ASSERT_TRUE(french.create());
    ASSERT_TRUE(english.create());
    EXPECT_EQ(french.templateId(), 20500);
    EXPECT_EQ(french.windowTitle(), QString::fromUtf8("Changement de sélecteur"));
    EXPECT_EQ(french.controlText(kGeometry), QString::fromUtf8("Géométrie"));
    EXPECT_EQ(english.templateId(), 500);
    EXPECT_EQ(english.controlText(kGeometry), "Geometry");
    testing::saveScreenshot(&english, "selector-en");
    testing::saveScreenshot(&french, "selector-fr");
}

TEST_F(DialogTest, MissingTemplateIsAnErrorNotACrash) {
    Dialog dialog(9999);
    EXPECT_FALSE(dialog.create());
    // A run that never started has an answer of its own, so a caller can tell it from a cancel.
    EXPECT_EQ(dialog.runModal(), kRunFailed);
}

// One way to end a dialog: act is run on the open dialog, answer is what runModal() must then
// return, and cancels is how often onCancel() must have run by then.
struct EndCase {
    const char* how;
    std::function<void(Dialog&)> act;
    int answer;
    int cancels;
};

TEST_F(DialogTest, ModalRunAnswersTheIdThatEndedIt) {
    // Esc, the close box and the Cancel button must all pass through onCancel(), hence the count
    // of 1. Enter and the geometry button end the dialog without it.
    const EndCase cases[] = {
        {"Enter presses the default button", [](Dialog& d) { QTest::keyClick(&d, Qt::Key_Return); }, kIdOk, 0},
        {"Esc cancels", [](Dialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, kIdCancel, 1},
        {"the close box cancels", [](Dialog& d) { d.close(); }, kIdCancel, 1},
        {"Cancel button", [](Dialog& d) { d.controlAs<QPushButton>(kIdCancel)->click(); }, kIdCancel, 1},
        {"another ending button", [](Dialog& d) { d.controlAs<QPushButton>(kGeometry)->click(); }, kGeometry, 0},
    };
    for (const EndCase& c : cases) {
        SelectorDialog dialog;
        // The script has to be in place before runModal(), which does not return until the dialog
        // has ended. A fresh dialog in each round starts its cancel count at 0.
        driver.whenOpens(500, c.act);
        EXPECT_EQ(dialog.runModal(), c.answer) << c.how;
        EXPECT_EQ(dialog.cancels, c.cancels) << c.how;
    }
    // One opening for each case: a dialog that failed to open or opened twice would show here,
    // even if the answers happened to match.
    EXPECT_EQ(driver.opened().size(), std::size(cases));
}

TEST_F(DialogTest, HandlersByIdAndPostedHandlersRunInOrder) {
    SelectorDialog dialog;
    ASSERT_TRUE(dialog.create());
    std::vector<std::string> seen;
    dialog.on(ControlEvent::TextChange, 1001, [&] { seen.push_back("text"); });
    dialog.on(ControlEvent::SelectionChange, 1007, [&] { seen.push_back("selection"); });
    dialog.on(ControlEvent::DoubleClick, 1008, [&] { seen.push_back("double"); });
    dialog.on(ControlEvent::Click, 1003, [&] {
        seen.push_back("click");
        dialog.post([&] { seen.push_back("posted"); });
        seen.push_back("after post");
    });
    dialog.controlAs<QLineEdit>(1001)->setText("5");
    // Filling an empty combo box makes Qt select its first item, which is already a selection
    // change. The setCurrentIndex(1) that follows causes the second "selection" in the expected
    // list.
    dialog.controlAs<QComboBox>(1007)->addItems({"a", "b"});
    dialog.controlAs<QComboBox>(1007)->setCurrentIndex(1);
    auto* list = dialog.controlAs<QListWidget>(1008);
    list->addItem("x");
    // The signal is emitted by hand, so the handler is tested without a simulated double click
    // having to hit the item.
    emit list->itemDoubleClicked(list->item(0));
    dialog.control(1003)->setFocus();
    static_cast<QAbstractButton*>(dialog.control(1003))->click();
    // Posted handlers wait for the event loop. That is why "after post" comes before "posted" in
    // the expected order: the click handler finishes first, and the posted call runs only here.
    QApplication::processEvents();
    EXPECT_EQ(seen, (std::vector<std::string>{"text", "selection", "selection", "double", "click", "after post",
                                              "posted"}));
}

TEST_F(DialogTest, FocusGainAndLossReachTheirHandlers) {
    SelectorDialog dialog;
    int gains = 0, losses = 0;
    dialog.on(ControlEvent::FocusGain, 1001, [&] { ++gains; });
    dialog.on(ControlEvent::FocusLoss, 1001, [&] { ++losses; });
    driver.whenOpens(500, [&](Dialog& d) {
        // Qt delivers focus events only within the active window, so activation has to come first.
        // Without it setFocus() would merely note the wish and neither handler would run.
        EXPECT_TRUE(testing::activate(&d));
        d.control(1001)->setFocus();
        // Lets the first move settle before the second one starts, so that the gain and the loss
        // are two separate events.
        QApplication::processEvents();
        d.control(1002)->setFocus();
        QApplication::processEvents();
        d.endDialog(kIdOk);
    });
    dialog.runModal();
    EXPECT_EQ(gains, 1);
    EXPECT_EQ(losses, 1);
}

// Focus moved by a drop-down list is no move between the dialog's
// controls, nor a loss to another window taking the activation (a message
// box a loss handler shows); a click or Tab is, and so is the focus a
// control gets back with its window.
TEST_F(DialogTest, OnlyAMoveBetweenControlsIsAFocusGainOrLoss) {
    SelectorDialog dialog;
    ASSERT_TRUE(dialog.create());
    int gains = 0, losses = 0;
    dialog.on(ControlEvent::FocusGain, 1001, [&] { ++gains; });
    dialog.on(ControlEvent::FocusLoss, 1001, [&] { ++losses; });
    // The reason carried by a pair of focus events, with the number of loss and gain handler calls
    // that pair must cause.
    struct Move {
        Qt::FocusReason reason;
        int lost, gained;
    };
    // Popup reasons count for nothing either way. A window change counts only on the way back, so
    // it gives 0 losses and 1 gain. Mouse and Tab count both ways.
    for (const Move m : {Move{Qt::PopupFocusReason, 0, 0}, Move{Qt::ActiveWindowFocusReason, 0, 1},
                         Move{Qt::MouseFocusReason, 1, 1}, Move{Qt::TabFocusReason, 1, 1}}) {
        gains = losses = 0;
        QFocusEvent out(QEvent::FocusOut, m.reason), in(QEvent::FocusIn, m.reason);
        // sendEvent() delivers at once, so the counters can be read without running the event
        // loop. The events are made by hand because only then is the reason under the test's
        // control.
        QApplication::sendEvent(dialog.control(1001), &out);
        QApplication::sendEvent(dialog.control(1001), &in);
        EXPECT_EQ(losses, m.lost) << "reason " << int(m.reason);
        EXPECT_EQ(gains, m.gained) << "reason " << int(m.reason);
    }
}

// Leaving a field for the Cancel button is no loss: a check of the field
// would keep open the dialog the user cancels. A click on another control
// is one. The clicks are a person's: the button takes the focus as it is
// pressed.
TEST_F(DialogTest, LeavingAFieldForCancelIsNoLoss) {
    struct Move {
        int to;
        int losses;
        int result;  // what ended the dialog, 0 while it shows
    };
    // Control 1002 takes the focus and leaves the dialog open. The geometry button causes the loss
    // and also ends the dialog. Cancel ends it with no loss reported.
    for (const Move m : {Move{1002, 1, 0}, Move{kGeometry, 1, kGeometry}, Move{kIdCancel, 0, kIdCancel}}) {
        SelectorDialog dialog;
        ASSERT_TRUE(dialog.create());
        int losses = 0;
        dialog.on(ControlEvent::FocusLoss, 1001, [&] { ++losses; });
        ASSERT_TRUE(testing::activate(&dialog));
        // The field must really hold the focus before the click, or there would be no loss to
        // report in any of the three cases.
        dialog.control(1001)->setFocus();
        QApplication::processEvents();
        QTest::mouseClick(dialog.control(m.to), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(losses, m.losses) << "to " << m.to;
        // The result means something only once the dialog has closed, so 0 stands for a dialog
        // that still shows.
        EXPECT_EQ(dialog.isVisible() ? 0 : dialog.result(), m.result) << "to " << m.to;
    }
}

// A loss handler's real message box takes the activation from the field
// the user clicked; that field reports no loss, so one box shows, not two.
TEST_F(DialogTest, ALossHandlersMessageBoxShowsOnce) {
    SelectorDialog dialog;
    int boxes = 0;
    const auto showBox = [&dialog, &boxes] {
        ++boxes;
        QMessageBox box(QMessageBox::Warning, "Selector Change", "Out of range", QMessageBox::Ok, &dialog);
        // exec() blocks in an event loop of its own, so the box has to be closed by a timer
        // started beforehand. With the box as context object, the timer cannot fire after the box
        // is gone.
        QTimer::singleShot(200, &box, [&box] { box.accept(); });
        box.exec();
    };
    // Both fields get the handler. The click takes the focus from 1001 to 1002, which shows the
    // first box. If 1002 then counted the box's activation as a loss, boxes would reach 2.
    for (const int id : {1001, 1002}) dialog.on(ControlEvent::FocusLoss, id, showBox);
    driver.whenOpens(500, [](Dialog& d) {
        EXPECT_TRUE(testing::activate(&d));
        d.control(1001)->setFocus();
        QApplication::processEvents();
        QTest::mouseClick(d.control(1002), Qt::LeftButton);
        QTest::qWait(100);
        d.endDialog(kIdOk);
    });
    dialog.runModal();
    EXPECT_EQ(boxes, 1);
}

TEST_F(DialogTest, EnableShowTextAndColourById) {
    SelectorDialog dialog;
    ASSERT_TRUE(dialog.create());
    dialog.enableControl(1002, false);
    dialog.showControl(1003, false);
    dialog.setControlText(1001, "12");
    dialog.setTextColour(1001, kColourDefault);
    EXPECT_FALSE(dialog.control(1002)->isEnabled());
    // isHidden() reads the control's own state. isVisible() would also be false for a control
    // whose dialog is not on screen, and so would not prove the call worked.
    EXPECT_TRUE(dialog.control(1003)->isHidden());
    EXPECT_EQ(dialog.controlText(1001), "12");
    EXPECT_EQ(dialog.control(1001)->palette().color(QPalette::Text), QColor(0, 128, 0));
    dialog.setTextColour(1001, kColourEntered);
    EXPECT_EQ(dialog.control(1001)->palette().color(QPalette::Text), QColor(0, 0, 0));
}

TEST_F(DialogTest, BeepsGoThroughTheHook) {
    int beeps = 0;
    Dialog::setBeepHook([&] { ++beeps; });
    Dialog::beep();
    Dialog::beep();
    // The hook holds a reference to the local counter, so it must be taken off before the counter
    // goes out of scope. A later beep would otherwise write to a dead variable.
    Dialog::setBeepHook(nullptr);
    EXPECT_EQ(beeps, 2);
}

TEST_F(DialogTest, DropDownCombosAreOneLineHighAndSimpleOnesShowTheirList) {
    Dialog dialog(560);
    ASSERT_TRUE(dialog.create());
    const DialogBaseUnits units = baseUnits(dialog.font());
    auto* fuel = dialog.controlAs<QComboBox>(1601);
    EXPECT_EQ(fuel->geometry().topLeft(), toPixels(units, 5, 20, 90, 60).topLeft());
    // The closed box takes its height from its own size hint and only its position and width from
    // the template, whose 60 units of height include the list.
    EXPECT_EQ(fuel->height(), fuel->sizeHint().height());
    EXPECT_FALSE(fuel->geometry().intersects(dialog.control(1602)->geometry())) << "the check box stays uncovered";
    EXPECT_TRUE(dialog.rect().contains(fuel->geometry()));
    // The template height is how far the list drops: a longer one shows more items.
    auto* shorter = dialog.controlAs<QComboBox>(1603);
    EXPECT_EQ(shorter->height(), shorter->sizeHint().height());
    EXPECT_GT(fuel->maxVisibleItems(), shorter->maxVisibleItems());
    EXPECT_GE(shorter->maxVisibleItems(), 1);
    // Dropped, the list shows that many items below the box, not every item.
    for (int i = 0; i < 3 * fuel->maxVisibleItems(); ++i) fuel->addItem(QString::number(i));
    dialog.show();
    fuel->showPopup();
    const QAbstractItemView* dropped = fuel->view();
    EXPECT_LE(dropped->viewport()->height(), fuel->maxVisibleItems() * dropped->sizeHintForRow(0));
    EXPECT_GE(dropped->window()->y(), fuel->mapToGlobal(fuel->rect().bottomLeft()).y()) << "below the box";
    fuel->hidePopup();

    // A simple combo: its edit on top, its list below to the template's bottom.
    auto* simple = dynamic_cast<SimpleCombo*>(dialog.control(1604));
    ASSERT_NE(simple, nullptr);
    // The whole template rectangle, shared by the edit line at its top and the list in the rest of
    // it.
    const QRect place = toPixels(units, 105, 5, 90, 40);
    simple->addItems({"Oil", "Propane"});
    const QListView* list = simple->list();
    EXPECT_EQ(simple->geometry(), QRect(place.topLeft(), QSize(place.width(), simple->sizeHint().height())));
    // QRect::bottom() is the last row inside the rectangle, so the list starts one pixel further
    // down, directly under the edit with neither gap nor overlap. Both geometries are in the
    // dialog's coordinates.
    EXPECT_EQ(list->geometry(), QRect(QPoint(place.x(), simple->geometry().bottom() + 1), place.bottomRight()));
    EXPECT_EQ(list->model()->rowCount(), 2);
    dialog.show();
    EXPECT_TRUE(list->isVisible());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
    EXPECT_EQ(dialog.controlText(1604), "Propane");
    EXPECT_EQ(simple->lineEdit()->geometry(), simple->rect()) << "the edit covers the line, with no arrow";
    testing::saveScreenshot(&dialog, "combos");
    // The list has to follow its combo when that is hidden by id, or it would be left standing
    // alone in the dialog.
    dialog.showControl(1604, false);
    EXPECT_FALSE(list->isVisible());
}

TEST_F(DialogTest, DropDownListsShowWholeItemsAndACutTextIsTheTooltip) {
    Dialog dialog(560);
    ASSERT_TRUE(dialog.create());
    dialog.show();
    const QString longest = QStringLiteral("Ossature de bois 38 x 89 mm, 400 mm c. à c., isolant en matelas");
    for (const int id : {1601, 1603}) {
        SCOPED_TRACE(id);
        auto* box = dialog.controlAs<QComboBox>(id);
        box->addItems({QStringLiteral("Bois"), longest, QStringLiteral("3 - Au-dessus du sol seulement")});
        // Makes the list longer than it can show at once, so the widths below are also checked for
        // a list that has to scroll.
        for (int k = 0; k < 3 * box->maxVisibleItems(); ++k) box->addItem(QString::number(k));
        // The rest depends on this: if the long text fitted the box, no tooltip would be due.
        ASSERT_LT(box->width(), box->fontMetrics().horizontalAdvance(longest)) << "the box cuts the long item";
        EXPECT_TRUE(box->toolTip().isEmpty()) << "a text that fits has no tooltip";
        box->setCurrentIndex(1);
        EXPECT_EQ(box->toolTip(), longest);
        box->setCurrentIndex(0);
        EXPECT_TRUE(box->toolTip().isEmpty());
        box->setCurrentIndex(1);
        // The extra 80 pixels leave room for the frame and the arrow beside the text. No item
        // changes here, so the tooltip must be worked out again on resize as well as on selection.
        box->resize(box->fontMetrics().horizontalAdvance(longest) + 80, box->height());
        EXPECT_TRUE(box->toolTip().isEmpty()) << "wide enough, nothing to add";
        box->resize(dialog.width() / 4, box->height());
        EXPECT_EQ(box->toolTip(), longest);

        // Dropped, every item shows whole, the box itself keeps its width.
        const int width = box->width();
        box->showPopup();
        const QAbstractItemView* list = box->view();
        const QRect longestRect = list->visualRect(list->model()->index(1, 0));
        // The viewport is the area left beside any scroll bar, so this compares the room the items
        // really have with the widest item.
        EXPECT_GE(list->viewport()->width(), list->sizeHintForColumn(0));
        EXPECT_GE(longestRect.width(), list->sizeHintForIndex(list->model()->index(1, 0)).width());
        EXPECT_GT(list->window()->width(), width);
        EXPECT_EQ(box->width(), width);
        box->hidePopup();
    }
}

// What a label shows, drawn: the same as a plain label holding `shown`.
bool drawsAs(QLabel* label, const QString& shown) {
    QLabel plain(shown, label->parentWidget());
    plain.setTextFormat(Qt::PlainText);
    plain.setAlignment(label->alignment());
    plain.setWordWrap(label->wordWrap());
    plain.setGeometry(label->geometry());
    return label->grab().toImage() == plain.grab().toImage();
}

TEST_F(DialogTest, StaticTextsShowMnemonicsAndFocusTheNextControl) {
    Dialog dialog(550);
    ASSERT_TRUE(dialog.create());
    ASSERT_TRUE(testing::activate(&dialog));
    auto* name = dialog.controlAs<QLabel>(1500);
    EXPECT_EQ(name->buddy(), dialog.control(1501));
    EXPECT_FALSE(drawsAs(name, "&Name")) << "the ampersand is not drawn";
    // Focus starts on another control, so that Alt+N has to move it. Starting at 1501 would pass
    // even with a dead mnemonic.
    dialog.control(1503)->setFocus();
    QTest::keyClick(&dialog, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog.control(1501));
    EXPECT_TRUE(drawsAs(dialog.controlAs<QLabel>(1502), "Salt & pepper"));
    EXPECT_TRUE(drawsAs(dialog.controlAs<QLabel>(1504), "Tom & Jerry")) << "with no control after it";
    testing::saveScreenshot(&dialog, "mnemonics");
}

TEST_F(DialogTest, OtherControlKinds) {
    Dialog dialog(530);
    ASSERT_TRUE(dialog.create());
    auto* grid = dynamic_cast<GridControl*>(dialog.control(1301));
    ASSERT_NE(grid, nullptr);
    grid->setSize(3, 4);
    grid->setCellText(0, 1, "Jan");
    grid->setCellText(2, 3, "4.5");
    grid->setCurrentCell(2, 3);
    grid->setColumnWidth(1, 70);
    grid->setRowHeight(2, 30);
    EXPECT_EQ(grid->cellText(2, 3), "4.5");
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(grid->columnWidth(1), 70);
    EXPECT_EQ(grid->rowHeight(2), 30);
    // Row 0 is fixed and so not editable, while cell (1, 1) is an ordinary one.
    EXPECT_FALSE(grid->item(0, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(grid->item(1, 1)->flags() & Qt::ItemIsEditable);
    grid->setCurrentCell(0, 0);  // a fixed cell is never current
    EXPECT_EQ(grid->currentRow(), 2);

    auto* combo = dialog.controlAs<QComboBox>(1310);
    combo->addItems({"Oil", "Electricity", "Natural gas"});
    // The combo sorts as items come in, whether added together or singly: Coal, Electricity,
    // Natural gas, Oil. So the last one added is at index 0 and the first one at index 3.
    combo->addItem("Coal");
    EXPECT_EQ(combo->itemText(0), "Coal");
    EXPECT_EQ(combo->itemText(3), "Oil");
    auto* list = dialog.controlAs<QListWidget>(1311);
    list->addItems({"South", "North"});
    EXPECT_EQ(list->item(0)->text(), "North");

    auto* spin = dynamic_cast<SpinControl*>(dialog.control(1306));
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->buddy(), dialog.control(1305));
    // The spin control writes its value into its buddy, so the 7 is read back from the edit 1305.
    spin->setValue(7);
    EXPECT_EQ(dialog.controlText(1305), "7");

    auto* digits = dialog.controlAs<QLineEdit>(1305);
    // Removes the 7 left by the spin control. The letter in "4a2" is refused and typing goes on,
    // which leaves 42.
    digits->clear();
    QTest::keyClicks(digits, "4a2");
    EXPECT_EQ(digits->text(), "42");
    const QLabel* picture = nullptr;
    // The picture is looked for by its pixmap among all labels, so the test needs no id for it.
    for (auto* label : dialog.findChildren<QLabel*>())
        if (!label->pixmap().isNull()) picture = label;
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pixmap().size(), QSize(2, 2));
}

}  // namespace
}  // namespace ovt::ui

namespace ovt::ui {
namespace {

// A chain of selector dialogs: OK runs the next one; its Cancel steps back.
class ChainDialog : public Dialog {
public:
    // The next dialog is not owned: it must outlive this one's run, and null marks the end of the
    // chain.
    ChainDialog(int32_t id, ChainDialog* next) : Dialog(id), next_(next) {}

protected:
    bool onInitDialog() override {
        // The last digit of the template id shifts the dialog to the right: 500 gives x = 40 + 0 =
        // 40, which the test below checks.
        placeAt(QPoint(40 + templateId() % 10, 60));
        return true;
    }
    void onOK() override {
        // The next dialog runs inside this one's OK. Any answer but kIdOk returns before the base
        // class can close this dialog, which is how a Cancel goes back one step only.
        if (next_ && next_->runModal() != kIdOk) return;  // stays open with its values
        Dialog::onOK();
    }

private:
    ChainDialog* next_;
};

TEST(NestedDialogs, TheInnerCancelStepsBackAndItsOkClosesTheChain) {
    testing::DialogDriver driver;
    ChainDialog inner(510, nullptr);
    ChainDialog outer(500, &inner);
    QPoint outerAt;
    driver.whenOpens(500, [&](Dialog& d) {
        outerAt = d.pos();
        // click() returns only when the inner run is over, so the next line sees the state after
        // the inner Cancel.
        d.controlAs<QPushButton>(kIdOk)->click();  // opens the inner dialog
        EXPECT_TRUE(d.isVisible()) << "the inner Cancel kept this one open";
        d.controlAs<QPushButton>(kIdOk)->click();  // opens it again
    });
    // Scripts for the same template are used up in the order given: the first opening of 510 is
    // cancelled and the second ends with OK. The outer OK then goes through, and the driver has
    // seen 500, 510, 510.
    driver.whenOpens(510, [](Dialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    driver.whenOpens(510, [](Dialog& d) { d.endDialog(kIdOk); });
    EXPECT_EQ(outer.runModal(), kIdOk);
    EXPECT_EQ(driver.opened(), (std::vector<int32_t>{500, 510, 510}));
    EXPECT_EQ(outerAt, QPoint(40, 60));
}

}  // namespace
}  // namespace ovt::ui

/*
 * Tests small pieces shared by the dialogs: the numeric edit, the combo box filled from string
 * resources, the splitting of code lists, the progress dialog and the stored form of an integer
 * array. The numeric edit is checked in two stages, first which keys it takes and then how it
 * rewrites its text when the focus leaves. The array tests compare exact bytes before reading them
 * back, so an error made alike in writing and reading would still show.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressBar>
#include <QTest>

#include "active_window.h"
#include "app/shell/data_combo.h"
#include "app/shell/num_edit.h"
#include "app/shell/progress_dlg.h"
#include "platform/uint_array_serial.h"
#include "screenshots.h"

namespace ovt::shell {
using platform::CUIntArraySerial;

namespace {

// A numeric edit beside another control that takes the focus away.
class NumEditTest : public ::testing::Test {
protected:
    // The second box is moved down so that the two do not lie on top of each other.
    NumEditTest() : edit(new CNumEdit(&window)), other(new QLineEdit(&window)) { other->move(0, 40); }
    void SetUp() override { ASSERT_TRUE(testing::activate(&window)); }
    // Adds to the text already there: the keys land at the cursor, which setText leaves at the
    // end.
    void type(const char* keys) {
        edit->setFocus();
        QTest::keyClicks(edit, QString::fromLatin1(keys));
    }
    void leave() {
        other->setFocus();
        QApplication::processEvents();
    }
    // Must stay declared before the two edits, which are constructed with it as their parent; it
    // also deletes them.
    QWidget window;
    CNumEdit* edit;
    QLineEdit* other;
};

TEST_F(NumEditTest, TypedKeysAndLeavingTheBox) {
    struct Case {
        int decimals;
        const char* start;
        const char* keys;
        const char* typed;
        const char* left;
    };
    // Refused keys are dropped one by one and the rest still count. In "-1a2.3.4" the minus, the
    // letter and the second point go, which leaves 12.34. Leaving the box pads to the decimals
    // set, and an empty box becomes 0.00, but with no decimals it stays empty.
    const Case cases[] = {
        {2, "", "12.5", "12.5", "12.50"},
        {2, "", "", "", "0.00"},
        {2, "", ".5", ".5", "0.50"},
        {2, "", "-1a2.3.4", "12.34", "12.34"},
        {2, "3.14", "9", "3.14", "3.14"},
        {0, "", "1.5", "15", "15"},
        {0, "", "", "", ""},
        {2, "1.234", "", "1.234", "1.234"},  // more decimals than set: left as it is
    };
    for (const Case& c : cases) {
        edit->SetDecimals(c.decimals);
        edit->setText(QString::fromLatin1(c.start));
        type(c.keys);
        EXPECT_EQ(edit->text(), c.typed) << c.keys;
        leave();
        EXPECT_EQ(edit->text(), c.left) << c.keys;
    }
}

TEST_F(NumEditTest, ADigitBeforeThePointOfFullDecimalsIsTaken) {
    edit->SetDecimals(2);
    edit->setText("3.14");
    edit->setFocus();
    // The limit counts digits behind the point only. With the cursor after the 3, the 7 goes in
    // front of the point and gives 37.14, though both decimals are in use.
    edit->setCursorPosition(1);
    QTest::keyClick(edit, Qt::Key_7);
    EXPECT_EQ(edit->text(), "37.14");
    edit->setCursorPosition(5);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "37.1");
    // There is room for one more decimal now, so these keys are refused for what they are and not
    // because the text is full.
    QTest::keyClick(edit, Qt::Key_Minus);
    QTest::keyClick(edit, Qt::Key_Period);
    EXPECT_EQ(edit->text(), "37.1");
}

TEST(DataComboBox, ItemsAndCodesFromTheStringTable) {
    CDataComboBox combo;
    combo.FillFromStrings(1540, 1541, 2, 0);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(1), "Natural gas");
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(combo.GetSelectedCode(), "2");
    // No item has the code 9, so the last argument, an index, decides the selection.
    combo.FillFromStrings(1540, 1541, QStringLiteral("9"), 0);
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(combo.GetSelectedNumber(), 1);
    combo.FillFromStrings(1542, 1543, QStringLiteral("7x"), 0);
    EXPECT_EQ(combo.currentIndex(), 2);  // the last item of the code
    EXPECT_EQ(combo.GetSelectedNumber(), 7);
    combo.setCurrentIndex(-1);
    EXPECT_EQ(combo.GetSelectedCode(), "0");
    // Labels and codes come from two lists of different length here. Code 5 is not found, index 2
    // is selected, and the code list ends before that item, which then reports "0" just as an
    // empty selection does.
    combo.FillFromStrings(1542, 1541, QStringLiteral("5"), 2);
    EXPECT_EQ(combo.GetSelectedCode(), "0");  // an item without a code
}

TEST(CodeLists, SplitAtSemicolons) {
    // A closing semicolon adds no empty entry, but an empty entry between two semicolons is kept,
    // so that later codes hold their positions.
    EXPECT_EQ(splitCodeList("a;b;"), (QStringList{"a", "b"}));
    EXPECT_EQ(splitCodeList("a;;b"), (QStringList{"a", "", "b"}));
    EXPECT_EQ(splitCodeList(""), QStringList{});
}

TEST(ProgressDlg, ShowsAtOnceAndMovesItsBar) {
    for (int language : {0, 1}) {
        // The template is chosen when the dialog is constructed, so the language has to be set
        // first.
        SetLanguage(language);
        QWidget owner;
        CProgressDlg progress(&owner);
        EXPECT_TRUE(progress.isVisible());
        EXPECT_EQ(progress.templateId(), language == 1 ? 20038 : 138);
        progress.SetRange(0, 40);
        progress.SetPos(10);
        EXPECT_EQ(progress.controlAs<QProgressBar>(kIdProgressBar)->value(), 10);
        EXPECT_EQ(progress.controlAs<QProgressBar>(kIdProgressBar)->maximum(), 40);
        testing::saveScreenshot(&progress, QStringLiteral("progress-%1").arg(progress.templateId()));
        progress.SetText(QStringLiteral("Reading"));
        EXPECT_EQ(progress.controlText(kIdProgressText), "Reading");
    }
    // This test has no fixture to restore the language, so it does so itself.
    SetLanguage(0);
}

std::vector<uint8_t> bytesOf(const CUIntArraySerial& array) {
    platform::ArchiveWriter out;
    array.store(out);
    return out.bytes();
}

TEST(UIntArraySerial, NarrowAndWideCounts) {
    CUIntArraySerial three;
    three.values = {1, 0x01020304, 0xFFFFFFFF};
    // A 16-bit count, then four bytes for each value, low byte first.
    EXPECT_EQ(bytesOf(three), (std::vector<uint8_t>{3, 0, 1, 0, 0, 0, 4, 3, 2, 1, 0xFF, 0xFF, 0xFF, 0xFF}));
    CUIntArraySerial wide;
    // 70000 is more than 16 bits hold, so FF FF stands in the short count's place and a 32-bit
    // count follows: 0x00011170, stored as 70 11 01 00.
    for (uint32_t k = 0; k < 70000; ++k) wide.values.push_back(k * 3);
    const std::vector<uint8_t> bytes = bytesOf(wide);
    ASSERT_EQ(bytes.size(), 6u + 4 * 70000);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 6),
              (std::vector<uint8_t>{0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}));
    for (const std::vector<uint8_t>& form : {bytesOf(three), bytes}) {
        platform::ArchiveReader in(form);
        CUIntArraySerial read;
        read.load(in);
        EXPECT_FALSE(in.failed());
        EXPECT_TRUE(in.atEnd());
        EXPECT_EQ(read.values.size(), form.size() == bytes.size() ? 70000u : 3u);
    }
}

TEST(UIntArraySerial, ACountBeyondTheBytesFailsTheRead) {
    const std::vector<std::vector<uint8_t>> bad{
        {3, 0, 1, 0, 0, 0},                        // 3 values, bytes for 1
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0},   // a 32-bit count of 4 billion
        {0xFF, 0xFF, 2, 0},                        // the wide count cut short
        {5},                                       // the count cut short
    };
    for (const std::vector<uint8_t>& form : bad) {
        platform::ArchiveReader in(form);
        CUIntArraySerial read;
        // Filled beforehand, to show that a failed read empties the array and does not leave old
        // values behind.
        read.values = {9};
        read.load(in);
        EXPECT_TRUE(in.failed()) << form.size();
        EXPECT_TRUE(read.values.empty()) << form.size();
    }
}

}  // namespace
}  // namespace ovt::shell

/*
 * Checks how texts held by the core reach combo boxes, list boxes and strings, and how a combo
 * item is found by the code at the start of its text. The core tests share a fixture that requires
 * a started core before each one. They use list 37, with its seven known texts, as the good case
 * and number 99999 as the unknown one. The combo code test fills its own items and therefore runs
 * without the fixture.
 */
#include "app/shell/core_lists.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>

#include "started_core.h"

namespace ovt::shell {
namespace {

class CoreListsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(testing::startedCore()); }
};

const QStringList kCaseKinds{"General",
                             "New-house rating",
                             "Existing-house rating",
                             "Standard operating conditions",
                             "Existing-house rating, standard inputs",
                             "Not calculated",
                             "Customised rating"};

QStringList items(const QComboBox& combo) {
    QStringList texts;
    for (int k = 0; k < combo.count(); ++k) texts << combo.itemText(k);
    return texts;
}

TEST_F(CoreListsTest, AListFillsInOrderReplacingWhatWasThere) {
    QComboBox combo;
    combo.addItem("old");
    EXPECT_TRUE(FillComboFromCoreList(37, &combo));
    EXPECT_EQ(items(combo), kCaseKinds);
    QListWidget list;
    list.addItem("old");
    EXPECT_TRUE(FillListBoxFromCoreList(37, &list));
    // A wrong count has to stop the test here, because item(6) gives null when the list is shorter
    // and the next check dereferences it.
    ASSERT_EQ(list.count(), kCaseKinds.size());
    EXPECT_EQ(list.item(6)->text(), "Customised rating");
}

TEST_F(CoreListsTest, AnUnknownListLeavesTheControlEmpty) {
    QComboBox combo;
    combo.addItem("old");
    EXPECT_FALSE(FillComboFromCoreList(99999, &combo));
    EXPECT_EQ(combo.count(), 0);
    QListWidget list;
    list.addItem("old");
    EXPECT_FALSE(FillListBoxFromCoreList(99999, &list));
    EXPECT_EQ(list.count(), 0);
}

TEST_F(CoreListsTest, OneItemInsideTheListOnly) {
    struct Case {
        int list;
        int item;
        bool found;
        const char* text;
    };
    // Items count from 1, so 1 and 7 are the ends of list 37, while 0, 8 and -1 fall outside. A
    // failed lookup must leave the caller's string as it was, hence "kept".
    const Case cases[] = {{37, 1, true, "General"},     {37, 7, true, "Customised rating"}, {37, 0, false, "kept"},
                          {37, 8, false, "kept"},       {37, -1, false, "kept"},            {99999, 1, false, "kept"}};
    for (const Case& c : cases) {
        std::string text = "kept";
        EXPECT_EQ(GetCoreListItem(c.list, c.item, text), c.found) << c.list << " " << c.item;
        EXPECT_EQ(text, c.text) << c.list << " " << c.item;
    }
}

TEST_F(CoreListsTest, MessagesAreTrimmedAndAnUnknownOneIsBlank) {
    std::string text;
    EXPECT_TRUE(LoadCoreMessage(1058, text));
    EXPECT_EQ(text, "The energy code tables (NECH8004.bin) were not found or are incomplete.");
    // An unknown message still reports true. Only the text tells the difference: it is blanked,
    // not left holding the message loaded before.
    EXPECT_TRUE(LoadCoreMessage(99999, text));
    EXPECT_EQ(text, "");
}

TEST(ComboCodes, FindsTheItemOfTheCodeWithoutCase) {
    QComboBox combo;
    combo.addItems({"x - none", "0 - Electricity", "1 - Natural gas", "9 - Wood"});
    struct Case {
        int code;
        int index;
    };
    // Codes 2 and 10 land on the items starting with "1" and "9", one less than the code. Codes 0,
    // 11 and -5 lie outside that scheme and land on the "0" item, as code 1 does. Code 5 would
    // need an item "4", which is absent, so the result is -1.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{10, 3}, Case{11, 1}, Case{-5, 1}, Case{5, -1}})
        EXPECT_EQ(FindComboCode(&combo, c.code), c.index) << c.code;
    QComboBox letters;
    letters.addItems({"a - first", "0 - Z"});
    EXPECT_EQ(FindComboCode(&letters, 3), -1);
    QString code;
    GetComboItemCode(&combo, 2, code);
    EXPECT_EQ(code, "1");
}

}  // namespace
}  // namespace ovt::shell

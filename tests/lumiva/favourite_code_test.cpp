// The Favourite Code dialog on the core's favourite table: adding the
// previous entry, deleting, describing and re-editing favourites, what OK
// writes (and Cancel does not), and the choice it hands back.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "app/codes/construction_selectors.h"
#include "app/codes/favourite_code_dlg.h"
#include "app/codes/code_holders.h"
#include "platform/ui/testing/dialog_driver.h"
#include "selector_actions.h"

namespace ovt::testing {
namespace {

using namespace codes;

// The tests share the core's global records: a favourite is addressed by kind and number, both
// from 1, and FAVNUM(kind) tells how many slots of a kind are in use. The fixture saves both
// favourite records before a test changes them.
class FavouriteCode : public CodeSelectorFixture {
protected:
    void SetUp() override {
        CodeSelectorFixture::SetUp();
        savedCondat = CONDAT;
        savedCondatc = CONDATC;
        // With the flag at 0, a 1 read after the dialog shows that OK wrote the table.
        DEVICE.IODFLT(14) = 0;
        // Zero counts empty the six kinds, though the old codes stay in their slots.
        for (int k = 1; k <= 6; ++k) CONDAT.FAVNUM(k) = 0;
    }
    void TearDown() override {
        CONDAT = savedCondat;
        CONDATC = savedCondatc;
        DEVICE.IODFLT(14) = 0;
        CodeSelectorFixture::TearDown();
    }
    // Fills the slots from 1 in the order given and sets the count, leaving later slots as they
    // were. The value 2 lets a test see when the dialog stores another one.
    static void setFavourites(int kind, std::initializer_list<std::pair<const char*, const char*>> favourites) {
        int n = 0;
        for (const auto& [code, description] : favourites) {
            ++n;
            CONDATC.FAVCOD(kind, n).assign(code);
            CONDATC.FAVDSC(kind, n).assign(description);
            CONDAT.FAVVAL(kind, n) = 2;
        }
        CONDAT.FAVNUM(kind) = n;
    }
    // Runs the dialog on the previous entry and kind, acts in it, and
    // answers how it ended.
    int run(const std::string& previous, int kind, const std::function<void(ui::Dialog&)>& act) {
        CFavCodeDlg dialog;
        dialog.SetPreviousEntry(previous, kind);
        // The steps have to be registered before runModal, which returns once the dialog has
        // closed; act must therefore end the dialog itself.
        driver.whenOpens(dialog.templateId(), act);
        const int result = dialog.runModal();
        chosen = dialog.GetSelectedCode();
        return result;
    }
    // Trimming drops the blanks that pad a description, so a favourite without one reads as its
    // code alone.
    static QStringList items(ui::Dialog& d) {
        QStringList texts;
        for (int k = 0; k < selectorList(d)->count(); ++k) texts << selectorList(d)->item(k)->text().trimmed();
        return texts;
    }
    static bool enabled(ui::Dialog& d, int id) { return d.control(id)->isEnabled(); }
    // Qt ignores click() on a disabled button, so a test that depends on a click does well to
    // check the button first.
    static void click(ui::Dialog& d, int id) { d.controlAs<QPushButton>(id)->click(); }
    // With a previous entry on row 0, favourite n is on row n; without one it is on row n - 1.
    static void row(ui::Dialog& d, int r) { selectorList(d)->setCurrentRow(r); }

    DialogDriver driver;  // the steps of a test's dialogs, nested ones too
    CondatRecord savedCondat;
    CondatcRecord savedCondatc;
    std::string chosen;
};

TEST_F(FavouriteCode, AddingThePreviousEntryWritesTheKindsTableOnOk) {
    setFavourites(3, {{"3200000000", "Joists over the garage"}});
    const int result = run("3511311421", 3, [](ui::Dialog& d) {
        EXPECT_EQ(items(d), (QStringList{"3511311421 (Previous entry)", "3200000000 Joists over the garage"}));
        EXPECT_FALSE(enabled(d, kEditFavourite));
        EXPECT_FALSE(enabled(d, kFavouriteDescription));
        EXPECT_FALSE(enabled(d, kDeleteFavourite));
        ASSERT_TRUE(enabled(d, kAddPreviousEntry));
        click(d, kAddPreviousEntry);
        EXPECT_FALSE(enabled(d, kAddPreviousEntry));
        EXPECT_EQ(items(d).last(), "3511311421") << "an added favourite shows its code alone";
        pressOk(d);
    });
    EXPECT_EQ(result, ui::kIdOk);
    EXPECT_EQ(chosen, "3511311421") << "item 0, the previous entry, was selected";
    EXPECT_EQ(CONDAT.FAVNUM(3), 2);
    EXPECT_EQ(CONDATC.FAVCOD(3, 2).view(), "3511311421");
    // An empty description is stored as 30 blanks, the full width of its field.
    EXPECT_EQ(CONDATC.FAVDSC(3, 2).view(), std::string(30, ' '));
    EXPECT_EQ(CONDAT.FAVVAL(3, 2), 2);
    EXPECT_EQ(DEVICE.IODFLT(14), 1);
    // Kind varies fastest: favourite 2 of kind 3 is the eighth 10-character slot.
    const char* favouriteCodes = reinterpret_cast<const char*>(&CONDATC) + offsetof(CondatcRecord, FAVCOD);
    // The offset is 10 * (2 + 6 * 1) = 80. Reading the raw bytes checks the layout itself, which
    // the accessor would hide if it mixed up its indices in writing and reading alike.
    EXPECT_EQ(std::string(favouriteCodes + 10 * ((3 - 1) + 6 * (2 - 1)), 10), "3511311421");
    for (int k : {1, 2, 4, 5, 6}) EXPECT_EQ(CONDAT.FAVNUM(k), 0) << "kind " << k;
}

// One added and one deleted would leave the count at 2 even if it were written, so the first code
// is checked too: a written table would have 1400000000 there.
TEST_F(FavouriteCode, CancelWritesNothing) {
    setFavourites(1, {{"1300000000", "Two by four"}, {"1400000000", "Two by six"}});
    const int result = run("1500000000", 1, [](ui::Dialog& d) {
        click(d, kAddPreviousEntry);
        row(d, 1);
        click(d, kDeleteFavourite);
        pressCancel(d);
    });
    EXPECT_EQ(result, ui::kIdCancel);
    EXPECT_EQ(CONDAT.FAVNUM(1), 2);
    EXPECT_EQ(CONDATC.FAVCOD(1, 1).view(), "1300000000");
    EXPECT_EQ(DEVICE.IODFLT(14), 0);
}

TEST_F(FavouriteCode, TenFavouritesLeaveNoRoomUntilOneIsDeleted) {
    const char* codes[] = {"1200000000", "1300000000", "1400000000", "1500000000", "1600000000",
                           "1700000000", "1210000000", "1220000000", "1230000000", "1240000000"};
    for (int n = 1; n <= 10; ++n) {
        CONDATC.FAVCOD(1, n).assign(codes[n - 1]);
        CONDATC.FAVDSC(1, n).assign("");
    }
    CONDAT.FAVNUM(1) = 10;
    run("1250000000", 1, [](ui::Dialog& d) {
        EXPECT_FALSE(enabled(d, kAddPreviousEntry));
        // Row 4 is favourite 4, 1500000000. Its deletion moves 1600000000 from slot 5 to 4 and
        // frees slot 10 for the added code.
        row(d, 4);
        click(d, kDeleteFavourite);
        EXPECT_EQ(selectorList(d)->currentRow(), 0) << "item 0 is selected after a delete";
        EXPECT_TRUE(enabled(d, kAddPreviousEntry));
        click(d, kAddPreviousEntry);
        pressOk(d);
    });
    EXPECT_EQ(CONDAT.FAVNUM(1), 10);
    EXPECT_EQ(CONDATC.FAVCOD(1, 4).view(), "1600000000") << "those after the deleted one moved up";
    EXPECT_EQ(CONDATC.FAVCOD(1, 10).view(), "1250000000");

    // Deleting a favourite that is the previous entry makes it addable again;
    // a previous entry of zeros never is.
    run("1300000000", 1, [](ui::Dialog& d) {
        row(d, 0);
        EXPECT_FALSE(enabled(d, kAddPreviousEntry));
        // Favourite 2 is 1300000000, the previous entry itself. Until it goes, the button is held
        // back twice over: the table has ten entries and the code is already among them.
        row(d, 2);
        click(d, kDeleteFavourite);
        EXPECT_TRUE(enabled(d, kAddPreviousEntry));
        pressCancel(d);
    });
    run("0000000000", 1, [](ui::Dialog& d) {
        row(d, 2);
        // The Cancel before left ten favourites, so this delete makes room, and the zeros alone
        // keep the button disabled.
        click(d, kDeleteFavourite);
        EXPECT_FALSE(enabled(d, kAddPreviousEntry));
        pressCancel(d);
    });
}

TEST_F(FavouriteCode, DescriptionsAreEditedInPlaceAndWrittenPadded) {
    setFavourites(2, {{"2200000000", "Attic"}});
    run("2300000000", 2, [](ui::Dialog& d) {
        row(d, 1);
        EXPECT_EQ(d.controlText(kFavouriteDescription), "Attic");
        EXPECT_TRUE(enabled(d, kFavouriteDescription));
        // The text has 27 characters, so the stored field ends in three blanks, while the list
        // shows it unpadded.
        d.controlAs<QLineEdit>(kFavouriteDescription)->setText("Attic over the garage, R-40");
        EXPECT_EQ(selectorList(d)->item(1)->text(), "2200000000 Attic over the garage, R-40");
        pressOk(d);
    });
    EXPECT_EQ(chosen, "2200000000");
    EXPECT_EQ(CONDATC.FAVDSC(2, 1).view(), "Attic over the garage, R-40   ");
    EXPECT_EQ(DEVICE.IODFLT(14), 1);

    // Selecting alone changes nothing: OK leaves the table and the flag.
    DEVICE.IODFLT(14) = 0;
    run("2300000000", 2, [](ui::Dialog& d) {
        row(d, 1);
        pressOk(d);
    });
    EXPECT_EQ(DEVICE.IODFLT(14), 0);
}

TEST_F(FavouriteCode, EditThisCodeRunsTheChainInFavouriteMode) {
    setFavourites(1, {{"1300000000", "Steel studs"}});
    driver.whenOpens(192, [](ui::Dialog& c) {
        // Choice 9, which opens Favourite Code from Construction Type, is missing here, so the
        // dialog cannot be opened inside itself.
        EXPECT_EQ(offered(c), "2345678B") << "no favourite or previous entry inside the favourites";
        pick('B')(c);
    });
    run("1200000000", 1, [](ui::Dialog& d) {
        row(d, 1);
        click(d, kEditFavourite);
        // The pick replaces the second character, 13 becoming 1B, and the description stays with
        // the favourite.
        EXPECT_EQ(selectorList(d)->item(1)->text(), "1B00000000 Steel studs");
        EXPECT_EQ(selectorList(d)->currentRow(), 1);
        pressOk(d);
    });
    EXPECT_EQ(chosen, "1B00000000");
    EXPECT_EQ(CONDATC.FAVCOD(1, 1).view(), "1B00000000");
    EXPECT_EQ(REPTCH.iFavCodeMode(), 1) << "the mode stays set";
    EXPECT_EQ(REPTCH.iCodeKind(), kWallKind);
}

// Codes of kind 5 have three characters and those of kind 6 have six, in slots of ten. The checks
// on added codes therefore compare just the leading part.
TEST_F(FavouriteCode, LintelAndWindowFavouritesKeepTheRestOfTheirSlot) {
    setFavourites(5, {{"0011234567", "Single wood"}});
    setFavourites(6, {{"2731449999", "Double low-e"}});
    for (const int kind : {5, 6}) {
        run(kind == 5 ? "111" : "200000", kind, [](ui::Dialog& d) {
            click(d, kAddPreviousEntry);
            pressOk(d);
        });
    }
    EXPECT_EQ(CONDATC.FAVCOD(5, 1).view(), "0011234567");
    EXPECT_EQ(CONDATC.FAVCOD(5, 2).view().substr(0, 3), "111");
    EXPECT_EQ(CONDAT.FAVVAL(5, 2), 2);
    EXPECT_EQ(CONDATC.FAVCOD(6, 2).view().substr(0, 6), "200000");

    // A re-edited lintel code keeps the slot's last seven characters; a
    // lintel code beginning "0" has the value 3.
    driver.whenOpens(201, pick('0'));
    // The three dialogs give one character apiece, 0, 1 and 2. The new code 012 goes in front of
    // the kept 1234567, and the value changes from 2 to 3.
    driver.whenOpens(202, pick('1'));
    driver.whenOpens(203, pick('2'));
    run("111", 5, [](ui::Dialog& d) {
        row(d, 1);
        click(d, kEditFavourite);
        pressOk(d);
    });
    EXPECT_EQ(CONDATC.FAVCOD(5, 1).view(), "0121234567");
    EXPECT_EQ(CONDAT.FAVVAL(5, 1), 3);
}

// Six blanks count as no previous entry, so the list starts with favourite 1, which can be edited
// or deleted at once.
TEST_F(FavouriteCode, WithoutAPreviousEntryTheFirstFavouriteIsAtHand) {
    setFavourites(6, {{"2731440000", "Double low-e"}});
    run("      ", 6, [](ui::Dialog& d) {
        EXPECT_EQ(items(d), QStringList{"273144 Double low-e"});
        EXPECT_TRUE(enabled(d, kEditFavourite));
        EXPECT_TRUE(enabled(d, kDeleteFavourite));
        EXPECT_FALSE(enabled(d, kAddPreviousEntry));
        // The signal stands in for the user's double click and closes the dialog, so no OK
        // follows.
        emit selectorList(d)->itemDoubleClicked(selectorList(d)->item(0));
    });
    EXPECT_EQ(chosen, "273144") << "a double click is OK";

    // The slot still holds 2731440000; the zeros that come back show that the count decides what
    // is offered.
    CONDAT.FAVNUM(6) = 0;
    EXPECT_EQ(run("      ", 6, accept()), ui::kIdOk);
    EXPECT_EQ(chosen, "000000") << "nothing to choose gives zeros";
}

TEST_F(FavouriteCode, TheConstructionChainTakesTheChosenFavourite) {
    setFavourites(1, {{"1300000000", "Steel studs"}});
    // Choice 9 opens Favourite Code (204) on top of Construction Type (192), so the steps of both
    // are registered before the chain starts.
    driver.whenOpens(192, pick('9'));
    driver.whenOpens(204, [](ui::Dialog& d) {
        row(d, 1);
        pressOk(d);
    });
    std::string code = "1200000000";
    // The code passed in is the previous entry on row 0 of the favourites, and the chosen one
    // replaces it in the same string.
    ASSERT_TRUE(EditConstructionCode(12, code));
    EXPECT_EQ(code, "1300000000");
    // The chosen code is also remembered as the next previous entry.
    EXPECT_EQ(g_strPrevConstructionCode[0], "1300000000");

    // Cancel in Favourite Code keeps Construction Type open.
    driver.whenOpens(192, [](ui::Dialog& d) {
        // The pick returns after the nested dialog has been cancelled, so the visibility check
        // sees whether Construction Type outlived it. Its own Cancel then ends the chain with
        // false.
        pick('9')(d);
        EXPECT_TRUE(d.isVisible());
        pressCancel(d);
    });
    driver.whenOpens(204, cancel());
    EXPECT_FALSE(EditConstructionCode(12, code));
}

}  // namespace
}  // namespace ovt::testing

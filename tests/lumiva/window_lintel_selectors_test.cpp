// The window-code and lintel-code chains on the core's lists: routes,
// the entries each selector offers, the frame-material restrictions, the
// previous entries and the lintel codes stored as letters.
#include <gtest/gtest.h>

#include "app/codes/code_holders.h"
#include "app/codes/lintel_selectors.h"
#include "app/codes/window_selectors.h"
#include "platform/ui/testing/dialog_driver.h"
#include "selector_actions.h"

namespace ovt::testing {
namespace {

using namespace codes;
using WindowChain = CodeSelectorFixture;
using LintelChain = CodeSelectorFixture;

// Opens the selector on the working code and checks what it offers and preselects.
template <typename Selector>
void expectOffers(std::string& working, const std::string& code, const QString& entries, QChar preselected) {
    // Many calls in one test share these checks, so a failure has to name the code it was
    // checking.
    SCOPED_TRACE(code);
    // The selector gets no code as an argument, so the working code must be set first; callers
    // pass the global their selector works on.
    working = code;
    Selector selector;
    DialogDriver driver;
    // The answer has to be registered before runModal, because the dialog is checked and closed
    // from inside that call.
    driver.whenOpens(selector.templateId(), [&](ui::Dialog& d) {
        EXPECT_EQ(offered(d), entries);
        EXPECT_EQ(selectedChar(d), preselected);
        pressCancel(d);
    });
    EXPECT_EQ(selector.runModal(), ui::kIdCancel);
}

// The six characters are glazings, coating, fill, spacer, window type and frame material, asked by
// dialogs 108, 107, 109, 110, 111 and 112. With glazings 1 the third and fourth become 0 and their
// dialogs stay closed: 233333 takes 1, then 5, then 00, keeps type 3 on a plain OK and takes
// material 2, giving 150032.
TEST_F(WindowChain, SingleGlazingSkipsSpacingAndSpacer) {
    DialogDriver driver;
    driver.whenOpens(108, pick('1'));
    driver.whenOpens(107, [](ui::Dialog& d) {
        EXPECT_EQ(offered(d), "05AB");
        pick('5')(d);
    });
    driver.whenOpens(111, accept());
    driver.whenOpens(112, [](ui::Dialog& d) {
        EXPECT_EQ(offered(d), "02");
        EXPECT_EQ(selectedChar(d), '-') << "material 3 is not offered";
        pick('2')(d);
    });
    std::string code = "233333";
    ASSERT_TRUE(EditWindowCode(code));
    EXPECT_EQ(code, "150032");
    EXPECT_EQ(driver.opened(), (std::vector<int32_t>{108, 107, 111, 112}));
    // A completed run becomes the previous entry, which entry A of the glazings dialog can bring
    // back.
    EXPECT_EQ(g_strPrevWindowCode, "150032");
}

TEST_F(WindowChain, DoubleGlazingPassesEveryDialogAndPreviousEntryReturnsIt) {
    DialogDriver driver;
    for (const auto& [id, c] : {std::pair{108, '2'}, {107, '7'}, {109, '3'}, {110, '2'}, {111, '1'}, {112, '4'}})
        driver.whenOpens(id, pick(QChar(c)));
    std::string code;
    ASSERT_TRUE(EditWindowCode(code));
    EXPECT_EQ(code, "273214");
    EXPECT_EQ(driver.opened(), (std::vector<int32_t>{108, 107, 109, 110, 111, 112}));

    // Entry A replaces the whole code, not just the glazings: 300000 gives way to 273214, the
    // result of the run above.
    driver.whenOpens(108, pick('A'));
    code = "300000";
    ASSERT_TRUE(EditWindowCode(code));
    EXPECT_EQ(code, "273214");
}

TEST_F(WindowChain, EntriesFollowGlazingsSpacerAndWindowType) {
    expectOffers<CWinGlazingsDlg>(g_strWindowCode, "200000", "123456789A", '2');
    // Favourite mode drops 9 and A from the glazings list, so a working 9 is left unmarked.
    setFavouriteModeWord(1);
    expectOffers<CWinGlazingsDlg>(g_strWindowCode, "900000", "12345678", '-');
    setFavouriteModeWord(0);
    expectOffers<CWinCoatDlg>(g_strWindowCode, "4A0000", "12346789", '-');
    expectOffers<CWinCoatDlg>(g_strWindowCode, "560000", "05", '-');
    expectOffers<CWinCoatDlg>(g_strWindowCode, "2B0000", "0123456789AB", 'B');
    expectOffers<CWinFillDlg>(g_strWindowCode, "502000", "012", '2');
    expectOffers<CWinFillDlg>(g_strWindowCode, "504000", "012", '-');
    // Spacer 1 is offered with glazings 2 but not with 3 or 4, which have 3 instead; hence the
    // unmarked 1 in 400100.
    expectOffers<CWinSpacerDlg>(g_strWindowCode, "300300", "023", '3');
    expectOffers<CWinSpacerDlg>(g_strWindowCode, "400100", "023", '-');
    expectOffers<CWinSpacerDlg>(g_strWindowCode, "200100", "012", '1');
    // The spacer matters here: with spacer 1 window type 3 drops out of the list, with spacer 0 it
    // stays.
    expectOffers<CWinTypeDlg>(g_strWindowCode, "200140", "0124", '4');
    expectOffers<CWinTypeDlg>(g_strWindowCode, "200030", "01234", '3');
}

// The third character picks the table row and the first the column: 300036 reads row 0, column 3,
// a '2', and loses material 6; 302036 reads row 2, column 3, a '1', and keeps it.
TEST_F(WindowChain, FrameMaterialsFollowTheRestrictionTable) {
    // Glazings, spacing and fill, spacer, window type, current material.
    expectOffers<CWinFrameDlg>(g_strWindowCode, "200036", "01236", '6');  // table "1": 6 stays
    expectOffers<CWinFrameDlg>(g_strWindowCode, "300036", "0123", '-');   // table "2"
    expectOffers<CWinFrameDlg>(g_strWindowCode, "302036", "01236", '6');  // table "1"
    expectOffers<CWinFrameDlg>(g_strWindowCode, "200045", "012356", '5');
    // With window type 4 the restriction takes away material 1 instead of 6: row 1, column 3 is
    // '2', so 012356 shrinks to 02356.
    expectOffers<CWinFrameDlg>(g_strWindowCode, "301043", "02356", '3');
    expectOffers<CWinFrameDlg>(g_strWindowCode, "307036", "01236", '6');  // spacing 7: outside the table
    // Window type 1 still offers 6, although the table restricts glazings 3 with fill 0.
    expectOffers<CWinFrameDlg>(g_strWindowCode, "300016", "0123456", '6');
    expectOffers<CWinFrameDlg>(g_strWindowCode, "100002", "02", '2');

    // The table by rows of spacing and fill 0-6, glazings 1-8.
    const char* rows[] = {"11221222", "01221112", "01111111", "01221222", "01221112", "01111111", "01221112"};
    // Only '1' means unrestricted; '0' and '2' both count as restricted. Columns start at glazings
    // 1, hence g - 1: s 0 with g 3 reads '2' and expects true.
    for (int s = 0; s <= 6; ++s)
        for (int g = 1; g <= 8; ++g)
            EXPECT_EQ(frameMaterialRestricted(s, g), rows[s][g - 1] != '1') << "s " << s << " g " << g;
    EXPECT_FALSE(frameMaterialRestricted(7, 3));
    EXPECT_FALSE(frameMaterialRestricted(0, 9));
}

TEST_F(WindowChain, CancelInTheFirstDialogLeavesTheCodeAndEmptyStartsAsZeros) {
    DialogDriver driver;
    driver.whenOpens(108, [](ui::Dialog& d) {
        EXPECT_EQ(selectedChar(d), '-') << "glazings 0 is never offered";
        pick('3')(d);  // Coating / Tints is cancelled
        // Cancelling the second dialog comes back to this one, which is still open and needs its
        // own cancel to end the run.
        pressCancel(d);
    });
    driver.whenOpens(107, cancel());
    std::string code;
    EXPECT_FALSE(EditWindowCode(code));
    EXPECT_EQ(code, "");
    EXPECT_EQ(g_strWindowCode, "300000") << "the steps taken stay in the working code";
    // A cancelled run does not become the previous entry, so the 300000 reached on the way is
    // absent here.
    EXPECT_EQ(g_strPrevWindowCode, "000000");
}

TEST_F(LintelChain, LintelTypesFourAndThreeAreStoredAsLetters) {
    DialogDriver driver;
    driver.whenOpens(201, pick('4'));
    std::string code = "012";
    ASSERT_TRUE(EditLintelCode(code));
    // Entry 4 replaces all three characters at once, not just the first.
    EXPECT_EQ(code, "N/A");
    EXPECT_EQ(REPTCH.iCodeKind(), kLintelKind);

    // "N/A" and "L" codes mark the entry after the missing entry 3; OK at
    // once keeps them.
    for (const std::string start : {"N/A", "L12"}) {
        driver.whenOpens(201, [](ui::Dialog& d) {
            EXPECT_EQ(offered(d), "012456");
            EXPECT_EQ(selectedChar(d), '4');
            pressOk(d);
        });
        code = start;
        ASSERT_TRUE(EditLintelCode(code));
        // Both starts mark entry 4, yet L12 must not come back as N/A: only picking 4 writes that,
        // a plain OK does not.
        EXPECT_EQ(code, start);
    }
}

TEST_F(LintelChain, MaterialAndInsulationFollowAndThePreviousEntryReturns) {
    DialogDriver driver;
    driver.whenOpens(201, pick('1'));
    driver.whenOpens(202, pick('1'));
    driver.whenOpens(203, pick('5'));
    std::string code = "000";
    ASSERT_TRUE(EditLintelCode(code));
    EXPECT_EQ(code, "115");
    EXPECT_EQ(driver.opened(), (std::vector<int32_t>{201, 202, 203}));

    // OK without a selection keeps the character; no beep.
    driver.whenOpens(201, accept());
    driver.whenOpens(202, accept());
    driver.whenOpens(203, [](ui::Dialog& d) {
        // The working insulation is 9, which marks no entry; OK leaves it standing.
        EXPECT_EQ(selectedChar(d), '-');
        pressOk(d);
    });
    code = "019";
    ASSERT_TRUE(EditLintelCode(code));
    EXPECT_EQ(code, "019");
    EXPECT_EQ(beeps, 0);

    // Entry 6 is the previous entry here, as A is for windows: 019 from the run just completed
    // replaces 200.
    driver.whenOpens(201, pick('6'));
    code = "200";
    ASSERT_TRUE(EditLintelCode(code));
    EXPECT_EQ(code, "019");

    // Favourite mode takes 5 and the previous entry 6 off the list.
    setFavouriteModeWord(1);
    expectOffers<CLintelTypeDlg>(g_strLintelCode, "200", "0124", '2');
}

}  // namespace
}  // namespace ovt::testing

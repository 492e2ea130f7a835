// The construction-code chain on the core's lists: the route each
// construction type takes and the code it gives, the entries each selector
// offers and where its preselection lands, and Cancel, OK and double click.
#include <gtest/gtest.h>

#include <QListWidget>

#include "app/codes/code_holders.h"
#include "app/codes/construction_selectors.h"
#include "app/shell/core_lists.h"
#include "platform/ui/testing/dialog_driver.h"
#include "selector_actions.h"

namespace ovt::testing {
namespace {

using namespace codes;
using ConstructionChain = CodeSelectorFixture;

// One walk through the chain: the code handed in, what is done in each dialog, the template ids
// that must open in that order, and the code that must come out.
struct Route {
    const char* what;
    int32_t kind;
    std::string start;
    std::vector<std::pair<int32_t, char>> steps;  // the character picked, or 0: OK as preselected
    std::vector<int32_t> opened;
    std::string code;
};

TEST_F(ConstructionChain, EachConstructionTypeTakesItsRouteAndGivesItsCode) {
    // A step with character 0 presses OK on whatever is preselected, so the character the code
    // already has there stays.
    const auto acceptAll = [](std::initializer_list<int32_t> ids) {
        std::vector<std::pair<int32_t, char>> steps;
        for (int32_t id : ids) steps.push_back({id, 0});
        return steps;
    };
    // Dialog 191 + p sets position p of the code, counted from 0, and position 0 is the kind's
    // digit: 1 for kind 12, 2 for 13, 3 for 14, 4 for 26. A position whose dialog is skipped
    // becomes '0': type 8 opens 192, 195, 196, 198 and 199, so 1833333333 keeps positions 1, 4, 5,
    // 7 and 8 and loses 2, 3, 6 and 9 to give 1800330330. Type B is the exception, as its chain
    // ends at 192 with the later positions untouched.
    const Route routes[] = {
        {"a wall of type 3 taken as it is passes every dialog", 12, "1300000000",
         acceptAll({192, 193, 194, 195, 196, 197, 198, 199, 200}), {192, 193, 194, 195, 196, 197, 198, 199, 200},
         "1300000000"},
        {"a ceiling ends at Interior with positions 7-9 zero", 13, "2200000555",
         acceptAll({192, 193, 194, 195, 196, 197}), {192, 193, 194, 195, 196, 197}, "2200000000"},
        {"a ceiling of type 7 skips to Interior", 13, "2711111999", acceptAll({192, 193, 197}), {192, 193, 197},
         "2710001000"},
        {"type 8 skips Frame Structure and Interior and zeroes 2, 3, 6, 9", 12, "1833333333",
         acceptAll({192, 195, 196, 198, 199}), {192, 195, 196, 198, 199}, "1800330330"},
        {"type 6 with frame structure 5 goes to Insulation Layer 1", 12, "1651111111",
         acceptAll({192, 193, 195, 196, 197, 198, 199}), {192, 193, 195, 196, 197, 198, 199}, "1650111110"},
        {"type 6 with frame structure 7 goes to Interior", 12, "1671111111",
         acceptAll({192, 193, 197, 198, 199}), {192, 193, 197, 198, 199}, "1670001110"},
        {"type 6 with frame structure 2 goes to Spacing / Fill", 12, "1621111111",
         acceptAll({192, 193, 194, 195, 196, 197, 198, 199}), {192, 193, 194, 195, 196, 197, 198, 199}, "1621111110"},
        {"type 7 goes to Interior and ends at Exterior", 12, "1711111111", acceptAll({192, 193, 197, 198, 199}),
         {192, 193, 197, 198, 199}, "1710001110"},
        {"kind 26 is the second floor kind: digit 4", 26, "0000000000",
         {{192, '2'}, {193, 0}, {194, 0}, {195, 0}, {196, 0}, {197, 0}, {198, 0}, {199, 0}, {200, 0}},
         {192, 193, 194, 195, 196, 197, 198, 199, 200}, "4200000000"},
        {"type B ends at once and takes the kind's digit", 14, "1B12345678", acceptAll({192}), {192}, "3B12345678"},
        {"a floor chosen as type 5 from zeros", 14, "0000000000",
         {{192, '5'}, {193, '2'}, {194, '1'}, {195, '3'}, {196, '1'}, {197, '1'}, {198, '4'}, {199, '2'}, {200, '1'}},
         {192, 193, 194, 195, 196, 197, 198, 199, 200}, "3521311421"},
    };
    for (const Route& r : routes) {
        SCOPED_TRACE(r.what);
        // The working code and the previous entries are global, so what one route leaves behind
        // has to go before the next.
        resetCodeSelection();
        DialogDriver driver;
        for (const auto& [id, c] : r.steps) driver.whenOpens(id, c == 0 ? accept() : pick(QChar(c)));
        std::string code = r.start;
        EXPECT_TRUE(EditConstructionCode(r.kind, code));
        // The comparison covers order and number, so a dialog opened twice or one left out fails
        // even if the code comes out right.
        EXPECT_EQ(driver.opened(), r.opened);
        EXPECT_EQ(code, r.code);
        // constructionSlot counts from 1 and the array from 0: kind 12 has entry 0 and kind 13
        // entry 1.
        EXPECT_EQ(g_strPrevConstructionCode[std::size_t(constructionSlot(r.kind) - 1)], r.code)
            << "the code becomes the kind's previous entry";
    }
}

TEST_F(ConstructionChain, PreviousEntryIsTheCodeLastAcceptedForTheKind) {
    g_strPrevConstructionCode[1] = "2300000000";
    DialogDriver driver;
    // Character A in the first dialog stands for the previous entry. It brings in the whole code
    // 2300000000 in place of 2200000000 and ends the chain, so no other dialog opens.
    driver.whenOpens(192, pick('A'));
    std::string code = "2200000000";
    ASSERT_TRUE(EditConstructionCode(13, code));
    EXPECT_EQ(code, "2300000000");
    EXPECT_EQ(driver.opened(), std::vector<int32_t>{192});

    // A blank previous entry becomes the code being edited when the chain
    // opens; all zeros stays all zeros, as position 1 is "0".
    driver.whenOpens(192, pick('A'));
    code = "0000000000";
    ASSERT_TRUE(EditConstructionCode(12, code));
    EXPECT_EQ(code, "0000000000");
    EXPECT_EQ(g_strPrevConstructionCode[0], "0000000000");
}

// The list is written as its entry characters in order, and '-' for preselected means that no row
// is selected.
struct Offer {
    const char* what;
    int32_t kind;
    int32_t favouriteMode;
    std::string code;
    QString offered;
    QChar preselected;
};

// Opens the selector on the code and answers what it offers and preselects.
template <typename Selector>
void expectOffers(std::initializer_list<Offer> cases) {
    for (const Offer& o : cases) {
        SCOPED_TRACE(o.what);
        // The selector works on the code, kind and favourite mode held in globals, so they are set
        // before it is made.
        g_strConstructionCode = o.code;
        setCodeKindWord(o.kind);
        setFavouriteModeWord(o.favouriteMode);
        Selector selector;
        DialogDriver driver;
        driver.whenOpens(selector.templateId(), [&](ui::Dialog& d) {
            EXPECT_EQ(offered(d), o.offered);
            EXPECT_EQ(selectedChar(d), o.preselected);
            pressCancel(d);
        });
        EXPECT_EQ(selector.runModal(), ui::kIdCancel);
    }
}

TEST_F(ConstructionChain, SelectorsOfferTheirEntriesAndThePreselectionFollowsItsEntry) {
    // The preselection looks for the code's character among the entries offered. Position 1 of
    // 1600000000 is 6 and a wall offers it; the 8 of 2800000000 is not in a ceiling's list, so no
    // row is selected.
    expectOffers<CConstTypeDlg>({
        {"a wall: deck offered, 0 and 1 never", 12, 0, "1600000000", "23456789AB", '6'},
        {"a ceiling: no deck", 13, 0, "2800000000", "2345679AB", '-'},
        {"favourite mode: no favourites, no previous entry", 12, 1, "1900000000", "2345678B", '-'},
        {"the second floor kind as a floor", 26, 0, "4B00000000", "2345679AB", 'B'},
    });
    // Leaving out entries shifts the rows: for 1450000000 the list starts at 2, so 5 sits in row
    // 3, not row 5. Selecting by the number itself would land on 7.
    expectOffers<CFrameStructDlg>({
        {"a solid wall offers every material", 12, 0, "16C0000000", "0123456789ABCDEF", 'C'},
        {"a solid ceiling: a removed current value gives none", 13, 0, "26C0000000", "0123456789", '-'},
        {"engineered wall: no roof trusses, the preselection moves down", 12, 0, "1450000000", "23456789", '5'},
        {"engineered ceiling keeps roof trusses", 13, 0, "2410000000", "0123456789", '1'},
        {"engineered second floor kind as a floor", 26, 0, "4400000000", "23456789", '-'},
        {"a sandwich panel", 12, 0, "1730000000", "0123456", '3'},
    });
    expectOffers<CSpacingFillDlg>({
        {"framing spacings", 12, 0, "1213000000", "0123456", '3'},
        {"the framing of a solid structure", 12, 0, "1624000000", "01234", '4'},
    });
    expectOffers<CInsLayer1Dlg>({
        {"a ceiling lacks F and H", 13, 0, "2210G00000", "0123456789ABCDEGIJKLMNOPQRST", 'G'},
        {"a deck wall: T shows on L", 12, 0, "1800T00000", "012345GHJKL", 'L'},
        {"a deck wall: another removed value gives none", 12, 0, "1800M00000", "012345GHJKL", '-'},
        {"a framed wall", 12, 0, "1210900000", "0123459AEFGHJKLMNOPQRST", '9'},
        {"a floor", 14, 0, "3210500000", "0123459AEIJKLMNOPQRST", '5'},
    });
    // The 9 at position 6 is the same in both codes; the kind alone decides whether it finds its
    // row.
    expectOffers<CInteriorDlg>({
        {"the second floor kind has no entry 9", 26, 0, "4200009000", "012345678", '-'},
        {"a wall has all ten", 12, 0, "1200009000", "0123456789", '9'},
    });
    expectOffers<CSheathingDlg>({
        {"a wall has no concrete sheathing", 12, 0, "1200000C00", "0123456789AB", '-'},
        {"a floor has it", 14, 0, "3200000C00", "0123456789ABC", 'C'},
    });
    expectOffers<CExteriorDlg>({
        {"the second floor kind takes interior finishes", 26, 0, "4200000050", "012345678", '5'},
        {"a wall takes exterior finishes", 12, 0, "1200000050", "01234567", '5'},
    });
}

TEST_F(ConstructionChain, StudsDialogNamesStudsForWallsAndDropFramingForFloors) {
    for (const auto& [k, i, e] : {std::tuple{12, 9, "0123"}, std::tuple{14, 11, "01"}}) {
        // C++17 lambdas cannot capture structured bindings, so the values are copied to plain
        // variables first.
        const int32_t kind = k;
        const int item = i;
        const QString entries = QString::fromLatin1(e);
        g_strConstructionCode = "1200000000";
        setCodeKindWord(kind);
        std::string caption;
        ASSERT_TRUE(shell::GetCoreListItem(469, item, caption));
        CStudsDlg studs;
        DialogDriver driver;
        driver.whenOpens(200, [&](ui::Dialog& d) {
            EXPECT_EQ(d.windowTitle().toStdString(), caption);
            EXPECT_EQ(d.controlText(1736).toStdString(), caption + ":");
            EXPECT_EQ(offered(d), entries);
            pressCancel(d);
        });
        studs.runModal();
    }
}

TEST_F(ConstructionChain, CancelStepsBackAndAFreshOkGoesOn) {
    DialogDriver driver;
    for (int32_t id : {192, 193, 194}) driver.whenOpens(id, accept());
    // pressOk opens Insulation Layer 2 from within this handler and comes back once that dialog
    // has closed. That is why 195 is listed once in opened and 196 twice.
    driver.whenOpens(195, [](ui::Dialog& d) {
        select(d, '2');
        pressOk(d);  // Insulation Layer 2 is cancelled
        EXPECT_TRUE(d.isVisible()) << "Insulation Layer 1 stays open";
        EXPECT_EQ(selectedChar(d), '2');
        select(d, '4');
        pressOk(d);
    });
    // Handlers for the same id are used in the order they were registered: the first visit to 196
    // is cancelled, the second accepted.
    driver.whenOpens(196, cancel());
    for (int32_t id : {196, 197, 198, 199, 200}) driver.whenOpens(id, accept());
    std::string code = "1200000000";
    ASSERT_TRUE(EditConstructionCode(12, code));
    EXPECT_EQ(code, "1200400000");
    EXPECT_EQ(driver.opened(), (std::vector<int32_t>{192, 193, 194, 195, 196, 196, 197, 198, 199, 200}));
}

TEST_F(ConstructionChain, CancelInTheFirstDialogLeavesTheCodeAndThePreviousEntries) {
    g_strPrevConstructionCode[0] = "1200000000";
    DialogDriver driver;
    driver.whenOpens(192, [](ui::Dialog& d) {
        // A choice made and then cancelled must not reach the code, so another entry is selected
        // before Cancel.
        select(d, '5');
        pressCancel(d);
    });
    std::string code = "1300000000";
    EXPECT_FALSE(EditConstructionCode(12, code));
    EXPECT_EQ(code, "1300000000");
    EXPECT_EQ(g_strPrevConstructionCode[0], "1200000000");

    // The holder keeps its blanks.
    driver.whenOpens(192, cancel());
    // A new holder has ten blanks; Edit answers 0 on Cancel and leaves them, without turning them
    // into zeros.
    CConstructionCode holder;
    EXPECT_EQ(holder.Edit(), 0);
    EXPECT_EQ(holder.GetCode(), std::string(10, ' '));
}

TEST_F(ConstructionChain, OkWithoutASelectionBeepsAndADoubleClickIsOk) {
    g_strPrevConstructionCode[0] = "1400000000";
    DialogDriver driver;
    driver.whenOpens(192, [this](ui::Dialog& d) {
        // Row -1 clears the list's current row, so OK has nothing to take: it beeps and the dialog
        // stays open.
        selectorList(d)->setCurrentRow(-1);
        pressOk(d);
        EXPECT_EQ(beeps, 1);
        EXPECT_TRUE(d.isVisible());
        // A ends the chain at this dialog, so no handlers are needed for the later ones.
        select(d, 'A');
        QListWidget* list = selectorList(d);
        emit list->itemDoubleClicked(list->currentItem());
    });
    std::string code = "1000000000";
    ASSERT_TRUE(EditConstructionCode(12, code));
    EXPECT_EQ(code, "1400000000");
}

TEST_F(ConstructionChain, AnEmptyCodeStartsAsZerosAndAShortOneIsPadded) {
    DialogDriver driver;
    QChar shown;
    driver.whenOpens(192, [&shown](ui::Dialog& d) {
        shown = selectedChar(d);
        pressCancel(d);
    });
    std::string code;
    EXPECT_FALSE(EditConstructionCode(12, code));
    // The zeros are written to the working code only; the caller's string stays empty because the
    // chain was cancelled.
    EXPECT_EQ(g_strConstructionCode, "0000000000");
    EXPECT_EQ(code, "");

    // A code cut short reads its missing characters as blanks (value 0).
    driver.whenOpens(192, pick('2'));
    for (int32_t id : {193, 194, 195, 196, 197, 198, 199, 200}) driver.whenOpens(id, accept());
    code = "12";
    // Accepting the preselected entry keeps a blank as it is. The result has ten characters, the
    // 12 given and eight blanks, not zeros.
    ASSERT_TRUE(EditConstructionCode(12, code));
    EXPECT_EQ(code, "12        ");
}

}  // namespace
}  // namespace ovt::testing

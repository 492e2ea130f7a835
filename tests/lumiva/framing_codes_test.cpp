// The framing chains of foundation walls and floors: the skip of the
// positions a framing of "0" makes pointless, a step back, the captions
// from the core's lists and Cancel in French.
#include <gtest/gtest.h>

#include "app/codes/code_holders.h"
#include "app/codes/framing_dialogs.h"
#include "app/lumiva/main_frame.h"
#include "app/shell/core_lists.h"
#include "platform/ui/testing/dialog_driver.h"
#include "selector_actions.h"

namespace ovt::testing {
namespace {

using namespace codes;
using FramingCodes = CodeSelectorFixture;

// One run of the chain: the code it starts from, the answer to the first dialog and what must
// follow. `opened` is compared in order, so a dialog that is skipped, repeated or out of turn
// fails the route.
struct FramingRoute {
    const char* what;
    bool wall;
    std::string start;
    char structure;  // picked in the first dialog, or 0: OK as preselected
    std::vector<int32_t> opened;
    std::string code;
};

TEST_F(FramingCodes, NoFramingSkipsToInsulationAndZeroesWhatItPasses) {
    // Each dialog owns one character of the code. With "12345" and '0' picked, 20072 is passed
    // over and its 2 becomes 0, while 345 stays: "00345". For the wall 20072, 20076 and 20077 are
    // passed over, so 2, 3 and 4 become 0 and 56 stays. In the first route the preselected 0 is
    // enough to skip 20072.
    const FramingRoute routes[] = {
        {"a floor code taken as it is", false, "00000", 0, {20071, 20073, 20074, 20075}, "00000"},
        {"a framed floor passes every dialog", false, "12345", 0, {20071, 20072, 20073, 20074, 20075}, "12345"},
        {"a floor without framing loses its spacing", false, "12345", '0', {20071, 20073, 20074, 20075}, "00345"},
        {"a framed wall passes every dialog", true, "123456", 0, {20071, 20072, 20076, 20077, 20073, 20074},
         "123456"},
        {"a wall without framing loses spacing, studs and framing insulation", true, "123456", '0',
         {20071, 20073, 20074}, "000056"},
    };
    for (const FramingRoute& r : routes) {
        SCOPED_TRACE(r.what);
        DialogDriver driver;
        driver.whenOpens(20071, r.structure == 0 ? accept() : pick(QChar(r.structure)));
        // The dialogs a route should skip get an answer as well, so a skip is judged by opened()
        // alone.
        for (int32_t id : {20072, 20073, 20074, 20075, 20076, 20077}) driver.whenOpens(id, accept());
        std::string code = r.start;
        ASSERT_TRUE(r.wall ? EditWallFramingCode(code) : EditFloorFramingCode(code));
        EXPECT_EQ(code, r.code);
        EXPECT_EQ(driver.opened(), r.opened);
    }
}

TEST_F(FramingCodes, AStepBackRunsTheNextDialogAgainOnTheCharacterItWasGiven) {
    DialogDriver driver;
    driver.whenOpens(20071, accept());
    driver.whenOpens(20072, [](ui::Dialog& d) {
        select(d, '4');
        pressOk(d);  // Studs is cancelled
        // The next dialog runs inside pressOk, so its Cancel comes back here with this dialog
        // still open and ready for another pick.
        EXPECT_TRUE(d.isVisible());
        select(d, '5');
        pressOk(d);
    });
    // The two answers for 20076 are used in turn: the first time it is cancelled, the second time
    // it is checked and accepted.
    driver.whenOpens(20076, cancel());
    driver.whenOpens(20076, [](ui::Dialog& d) {
        EXPECT_EQ(selectedChar(d), '3') << "a dialog's character changes only when the whole chain closes";
        pressOk(d);
    });
    for (int32_t id : {20077, 20073, 20074}) driver.whenOpens(id, accept());
    std::string code = "123456";
    ASSERT_TRUE(EditWallFramingCode(code));
    // Only the second character changed, to the 5 of the last pick. The 4 picked before the step
    // back left no trace.
    EXPECT_EQ(code, "153456");

    // Cancel in the first dialog leaves the code.
    driver.whenOpens(20071, cancel());
    CFloorFramingCode floor;
    floor.SetCode("12345");
    EXPECT_EQ(floor.Edit(), 0);
    EXPECT_EQ(floor.GetCode(), "12345");
}

TEST_F(FramingCodes, CaptionsComeFromTheCoreListsAndCancelIsFrenchInFrench) {
    // Called while the dialog is open, so the expected text is read after any switch of language.
    const auto captionOf = [](int list, int item) {
        std::string text;
        EXPECT_TRUE(shell::GetCoreListItem(list, item, text));
        return QString::fromStdString(text);
    };
    const auto check = [&](auto dialog, int label, int list, int item, const QString& cancelText) {
        DialogDriver driver;
        driver.whenOpens(dialog.templateId(), [&](ui::Dialog& d) {
            EXPECT_EQ(d.windowTitle(), captionOf(list, item));
            EXPECT_EQ(d.controlText(label), captionOf(list, item));
            EXPECT_EQ(d.controlText(ui::kIdCancel), cancelText);
            pressCancel(d);
        });
        dialog.runModal();
    };
    // The English pass has to come first: the switch to French holds for the dialogs built after
    // it.
    for (const QString& cancelText : {QStringLiteral("Cancel"), QStringLiteral("Annuler")}) {
        if (cancelText == "Annuler") app->frame()->SwitchToFrench();
        check(CFramingStructDlg(), 1736, 678, 1, cancelText);
        check(CFramingSpacingDlg(), 1808, 678, 2, cancelText);
        check(CFramingSheathDlg(), 1736, 678, 5, cancelText);
        check(CFramingStudsDlg(), 1736, 674, 3, cancelText);
        check(CFramingLayerInsDlg(), 1736, 674, 4, cancelText);
    }
}

TEST_F(FramingCodes, InteriorFinishOffersOneEntryFewerForTheSecondFloorKind) {
    for (const auto& [kind, entries] : {std::pair{12, "0123456789"}, {26, "012345678"}, {15, "012345678"}}) {
        setCodeKindWord(kind);
        const QString expected = QString::fromLatin1(entries);
        CFramingIntFinDlg interior;
        // '9' is the entry that kinds 26 and 15 lack, so there nothing matches it and '-' is
        // expected as the selection.
        interior.SetDigit('9');
        DialogDriver driver;
        driver.whenOpens(20074, [&](ui::Dialog& d) {
            EXPECT_EQ(offered(d), expected);
            EXPECT_EQ(selectedChar(d), expected.endsWith('9') ? QChar('9') : QChar('-'));
            pressCancel(d);
        });
        interior.runModal();
        // Cancel keeps the stored digit even where the list could not show it.
        EXPECT_EQ(interior.GetDigit(), '9');
    }
}

}  // namespace
}  // namespace ovt::testing

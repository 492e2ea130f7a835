/*
 * Composes the lintel code through three nested selectors that share g_strLintelCode. The type
 * dialog decides the route: two types finish the code at once, one takes it from the favourites,
 * one from the previous entry, and the rest run the material and insulation dialogs. Each dialog
 * that closes with OK copies the finished code back, so the first one ends up holding all of it.
 * The previous entry is renewed only when the type dialog itself closes with OK.
 */
#include "app/codes/lintel_selectors.h"

#include "app/codes/code_selection.h"
#include "app/codes/favourite_code_dlg.h"
#include "app/shell/language_switch.h"

namespace ovt::codes {
namespace {

using shell::dialogSlot;

constexpr char kUserLintel = '3';  // stored as "L"
constexpr char kNoLintel = '4';    // stored as "N/A"
constexpr char kFavouriteLintel = '5';
constexpr char kPreviousLintel = '6';
constexpr int kLintelFavourites = 5;  // the Favourite Code dialog's kind
// Digit values only: every letter reads as 0.
constexpr char kNoLetters = '9';

}  // namespace

LintelSelectorDlg::LintelSelectorDlg(const SelectorSetup& setup, QWidget* parent)
    : CodeSelectorDlg(setup, std::string(kLintelCodeLength, '0'), parent) {}

std::string& LintelSelectorDlg::workingCode() const { return g_strLintelCode; }

// --- Lintel Type -----------------------------------------------------------------

CLintelTypeDlg::CLintelTypeDlg(QWidget* parent)
    : LintelSelectorDlg({201, dialogSlot("CLintelTypeDlg"), {20, 20}, 0, kNoLetters}, parent) {}

int CLintelTypeDlg::coreList() const { return 413; }

// Runs before the dialog copies the working code, so a missing previous entry starts out as the
// code the chain was opened with.
void CLintelTypeDlg::beforeOpening() {
    if (noCode(g_strPrevLintelCode)) g_strPrevLintelCode = fitted(g_strLintelCode, kLintelCodeLength);
}

// The stored letters are turned back into list digits because this dialog reads letters as 0.
// "N/A" becomes "4/A" in the copy and gives index 4, and "L" gives index 3; accepted() turns the
// digit back into the stored form when OK comes without a new choice.
int CLintelTypeDlg::preselection() {
    if (code_[0] == 'N') code_[0] = kNoLintel;
    else if (code_[0] == 'L') code_[0] = kUserLintel;
    return codeValue(code_[0]);
}

// A preselection on a removed entry keeps its index, so a "L" code marks
// the entry that follows the missing entry 3, as an "N/A" code does.
void CLintelTypeDlg::removeEntries() {
    // Entries 6 and 5 go before 3, since removing 3 first would shift both down by one.
    if (favouriteModeWord() == 1) {
        removeEntry(6, true);
        removeEntry(5, true);
    }
    removeEntry(3, true);
}

void CLintelTypeDlg::accepted() {
    const std::string previous = fitted(g_strPrevLintelCode, kLintelCodeLength);
    switch (code_[0]) {
        // onOK has already written the copy with the digit 4 or 3 into the working code, so these
        // two cases must write it again in its stored form.
        case kNoLintel:
            code_ = "N/A";
            g_strLintelCode = code_;
            break;
        case kUserLintel:
            code_[0] = 'L';
            g_strLintelCode = code_;
            break;
        case kFavouriteLintel: {
            CFavCodeDlg favourites(this);
            favourites.SetPreviousEntry(previous, kLintelFavourites);
            // Returning here, as after a cancelled material dialog, leaves this dialog open and
            // the previous entry unchanged.
            if (favourites.runModal() != ui::kIdOk) return;
            g_strLintelCode = fitted(favourites.GetSelectedCode(), kLintelCodeLength);
            break;
        }
        case kPreviousLintel:
            code_ = previous;
            g_strLintelCode = previous;
            break;
        default:
            if (!runNext<CLintelMatDlg>()) return;
            break;
    }
    // Must come before closing and after the switch, so that the next use of entry 6 gets the code
    // just finished, whichever route made it.
    g_strPrevLintelCode = g_strLintelCode;
    closeWithWorkingCode();
}

// --- Lintel Material -------------------------------------------------------------

CLintelMatDlg::CLintelMatDlg(QWidget* parent)
    : LintelSelectorDlg({202, dialogSlot("CLintelMatDlg"), {60, 60}, 1, kNoLetters}, parent) {}

int CLintelMatDlg::coreList() const { return 454; }

void CLintelMatDlg::accepted() {
    if (runNext<CLintelInsDlg>()) closeWithWorkingCode();
}

// --- Lintel Insulation -----------------------------------------------------------

CLintelInsDlg::CLintelInsDlg(QWidget* parent)
    : LintelSelectorDlg({203, dialogSlot("CLintelInsDlg"), {100, 100}, 2, kNoLetters}, parent) {}

int CLintelInsDlg::coreList() const { return 453; }

void CLintelInsDlg::accepted() { closeWithWorkingCode(); }

}  // namespace ovt::codes

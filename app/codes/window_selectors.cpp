/*
 * Composes the window code through nested selectors that share g_strWindowCode. Characters chosen
 * earlier decide which entries the later dialogs offer, so each dialog reads them from the copy it
 * made on opening. When a character of an older code belongs to an entry now removed, nothing is
 * preselected and OK beeps until the user chooses again. The frame dialog closes first, and each
 * dialog below it then closes with the complete code.
 */
#include "app/codes/window_selectors.h"

#include "app/codes/code_selection.h"
#include "app/codes/favourite_code_dlg.h"
#include "app/shell/language_switch.h"

namespace ovt::codes {
namespace {

using shell::dialogSlot;

// Code positions.
constexpr std::size_t kGlazings = 0;
constexpr std::size_t kSpacingFill = 2;
constexpr std::size_t kSpacer = 3;
constexpr std::size_t kWindowType = 4;

constexpr int kFavouriteGlazings = 9;
constexpr int kPreviousGlazings = 10;  // "A"
constexpr int kWindowFavourites = 6;   // the Favourite Code dialog's kind

// Frame materials by spacing and fill type s (rows 0-6) and number of
// glazings g (columns 1-8): "1" leaves every material offered.
constexpr std::string_view kFrameMaterialTable = "11221222012211120111111101221222012211120111111101221112";

}  // namespace

bool frameMaterialRestricted(int spacingFill, int glazings) {
    // The limits keep the index inside the table's 56 characters: s 0 with g 1 gives 0, s 3 with g
    // 4 gives 27, and s 6 with g 8 gives 55.
    if (spacingFill < 0 || spacingFill > 6 || glazings < 1 || glazings > 8) return false;
    return kFrameMaterialTable[std::size_t(8 * spacingFill + glazings - 1)] != '1';
}

WindowSelectorDlg::WindowSelectorDlg(const SelectorSetup& setup, QWidget* parent)
    : CodeSelectorDlg(setup, std::string(kWindowCodeLength, ' '), parent) {}

std::string& WindowSelectorDlg::workingCode() const { return g_strWindowCode; }

// --- Number of Glazings ----------------------------------------------------------

CWinGlazingsDlg::CWinGlazingsDlg(QWidget* parent)
    : WindowSelectorDlg({108, dialogSlot("CWinGlazingsDlg"), {20, 20}, kGlazings, 'B'}, parent) {}

int CWinGlazingsDlg::coreList() const { return 130; }

void CWinGlazingsDlg::beforeOpening() {
    if (noCode(g_strPrevWindowCode)) g_strPrevWindowCode = fitted(g_strWindowCode, kWindowCodeLength);
}

void CWinGlazingsDlg::removeEntries() {
    // The two high entries go before entry 0, whose removal moves the others down by one: three
    // glazings then stand at index 2, and a code beginning with "0" has no preselection.
    if (favouriteModeWord() == 1) removeRange(kFavouriteGlazings, kPreviousGlazings);
    removeEntry(0);
}

void CWinGlazingsDlg::accepted() {
    const std::string previous = fitted(g_strPrevWindowCode, kWindowCodeLength);
    const int g = codeValue(at(kGlazings));
    if (g >= 1 && g <= 8) {
        // A cancelled coating dialog, like a cancelled favourites dialog below, leaves this dialog
        // open and the previous entry as it was.
        if (!runNext<CWinCoatDlg>()) return;
    } else if (g == kFavouriteGlazings) {
        CFavCodeDlg favourites(this);
        favourites.SetPreviousEntry(previous, kWindowFavourites);
        if (favourites.runModal() != ui::kIdOk) return;
        g_strWindowCode = fitted(favourites.GetSelectedCode(), kWindowCodeLength);
    } else if (g == kPreviousGlazings) {
        // Replaces the whole working code, which onOK has just written with "A" as its first
        // character.
        g_strWindowCode = previous;
    }
    g_strPrevWindowCode = g_strWindowCode;
    closeWithWorkingCode();
}

// --- Coating / Tints -------------------------------------------------------------

CWinCoatDlg::CWinCoatDlg(QWidget* parent)
    : WindowSelectorDlg({107, dialogSlot("CWinCoatDlg"), {60, 40}, 1, 'B'}, parent) {}

int CWinCoatDlg::coreList() const { return 131; }

void CWinCoatDlg::removeEntries() {
    switch (at(kGlazings)) {
        case '1':
            // Of the entries 0 to 11, a single glazing keeps 0, 5, 10 and 11, glazing "4" keeps 1
            // to 4 and 6 to 9, and glazing "5" keeps 0 and 5. The higher range goes first so that
            // the lower indexes still fit.
            removeRange(6, 9);
            removeRange(1, 4);
            break;
        case '4':
            removeRange(10, 11);
            removeEntry(5);
            removeEntry(0);
            break;
        case '5':
            removeRange(6, 11);
            removeRange(1, 4);
            break;
        default: break;
    }
}

void CWinCoatDlg::accepted() {
    bool ok = false;
    if (at(kGlazings) == '1') {
        // The two skipped characters are set to "0" and the working code is written a second time,
        // since onOK stored it before this change: "152341" becomes "150041". Without it the type
        // dialog would open with the old spacer and might withhold its entry 3.
        code_[kSpacingFill] = code_[kSpacer] = '0';
        g_strWindowCode = code_;
        ok = runNext<CWinTypeDlg>();
    } else {
        ok = runNext<CWinFillDlg>();
    }
    if (ok) closeWithWorkingCode();
}

// --- Spacing / Fill Type ---------------------------------------------------------

CWinFillDlg::CWinFillDlg(QWidget* parent)
    : WindowSelectorDlg({109, dialogSlot("CWinFillDlg"), {100, 60}, kSpacingFill, 'B'}, parent) {}

int CWinFillDlg::coreList() const { return 132; }

void CWinFillDlg::removeEntries() {
    // Glazing "5" keeps only the entries 0 to 2 of this list.
    if (at(kGlazings) == '5') removeRange(3, 6);
}

void CWinFillDlg::accepted() {
    if (runNext<CWinSpacerDlg>()) closeWithWorkingCode();
}

// --- Spacer Type -----------------------------------------------------------------

CWinSpacerDlg::CWinSpacerDlg(QWidget* parent)
    : WindowSelectorDlg({110, dialogSlot("CWinSpacerDlg"), {140, 80}, kSpacer, 'B'}, parent) {}

int CWinSpacerDlg::coreList() const { return 135; }

void CWinSpacerDlg::removeEntries() {
    const char g = at(kGlazings);
    // Exactly one entry goes. For glazings "3" and "4" a spacer "1" loses its preselection and "2"
    // moves to index 1; for the others "3" loses it.
    removeEntry(g == '3' || g == '4' ? 1 : 3);
}

void CWinSpacerDlg::accepted() {
    if (runNext<CWinTypeDlg>()) closeWithWorkingCode();
}

// --- Window Type -----------------------------------------------------------------

CWinTypeDlg::CWinTypeDlg(QWidget* parent)
    : WindowSelectorDlg({111, dialogSlot("CWinTypeDlg"), {180, 100}, kWindowType, 'B'}, parent) {}

int CWinTypeDlg::coreList() const { return 133; }

void CWinTypeDlg::removeEntries() {
    // Window type 3 is offered only with spacer "0", which a single glazing has from the coating
    // dialog.
    if (at(kSpacer) != '0') removeEntry(3);
}

void CWinTypeDlg::accepted() {
    if (runNext<CWinFrameDlg>()) closeWithWorkingCode();
}

// --- Frame Material --------------------------------------------------------------

CWinFrameDlg::CWinFrameDlg(QWidget* parent)
    : WindowSelectorDlg({112, dialogSlot("CWinFrameDlg"), {220, 120}, 5, 'B'}, parent) {}

int CWinFrameDlg::coreList() const { return 134; }

void CWinFrameDlg::removeEntries() {
    const char s = at(kSpacingFill);
    // A spacing character that is not a digit, such as a blank, counts as row 0 here.
    const bool restricted =
        frameMaterialRestricted(s >= '0' && s <= '9' ? s - '0' : 0, codeValue(at(kGlazings)));
    // A single glazing is decided first and ignores the table: of the entries 0 to 6 it keeps 0
    // and 2. The table matters only for window types 4 and 3, where it takes away entry 1 or entry
    // 6; other types keep the full list.
    if (at(kGlazings) == '1') {
        removeRange(3, 6);
        removeEntry(1);
    } else if (at(kWindowType) == '4') {
        removeEntry(4);
        if (restricted) removeEntry(1);
    } else if (at(kWindowType) == '3') {
        // Entry 6 has to go before 4 and 5, because after those it would stand at index 4 and this
        // call would miss it.
        if (restricted) removeEntry(6);
        removeRange(4, 5);
    }
}

// The last selector has nothing to run; onOK has already stored the sixth character, so closing
// starts the way back through the chain.
void CWinFrameDlg::accepted() { closeWithWorkingCode(); }

}  // namespace ovt::codes

/*
 * Walks the user through a construction code, where each dialog sets one character and its
 * accepted() picks the next dialog from the construction type, the kind and sometimes the
 * character just chosen. Positions whose dialogs a route leaves out are set to "0" in
 * g_strConstructionCode, so nothing of an earlier construction stays behind. The last dialog
 * closes with the working code, and each dialog before it closes in turn once its runNext
 * succeeds. Back in CConstTypeDlg the finished code gets its component digit and becomes the
 * kind's previous entry. A deck wall, for example, skips positions 2, 3, 6 and 9 and may end as
 * "1800210340".
 */
#include "app/codes/construction_selectors.h"

#include "app/codes/code_selection.h"
#include "app/codes/favourite_code_dlg.h"
#include "app/shell/core_lists.h"
#include "app/shell/language_switch.h"

namespace ovt::codes {
namespace {

using shell::dialogSlot;

// Construction types (position 1) that steer the routes.
constexpr int kAllZeroType = 0;
constexpr int kNoLayersType = 1;
constexpr int kSolidType = 6;
constexpr int kSandwichType = 7;
constexpr int kDeckType = 8;
constexpr int kFavouriteType = 9;
constexpr int kPreviousType = 10;  // "A"; 11 is "B", the last letter

constexpr char kLastTypeLetter = 'B';
const std::string kAllZeros(kConstructionCodeLength, '0');

// Reads position 1, so the code must have at least two characters; callers pass codes of full
// length.
int typeOf(const std::string& code) { return codeValue(code[1], kLastTypeLetter); }

// Labels of list 469 that caption the studs dialog.
constexpr int kCaptionList = 469;
constexpr int kWallStudsCaption = 9;
constexpr int kDropFramingCaption = 11;
constexpr int kStudsLabel = 1736;

}  // namespace

ConstructionSelectorDlg::ConstructionSelectorDlg(const SelectorSetup& setup, QWidget* parent)
    : CodeSelectorDlg(setup, std::string(kConstructionCodeLength, ' '), parent) {}

std::string& ConstructionSelectorDlg::workingCode() const { return g_strConstructionCode; }

// Both values are taken once, at opening, so a dialog routes by the type chosen before it. In
// CConstTypeDlg itself type_ is still the old type, which is why its accepted() reads code_
// instead.
void ConstructionSelectorDlg::beforeOpening() {
    kind_ = selectorKind(codeKindWord());
    type_ = typeOf(fitted(g_strConstructionCode, kConstructionCodeLength));
}

// Both ends are included, and last must stay below the code length of 10. It changes the shared
// working code, not the dialog's own copy.
void ConstructionSelectorDlg::zeroWorking(std::size_t first, std::size_t last) {
    for (std::size_t p = first; p <= last; ++p) g_strConstructionCode[p] = '0';
}

// --- Construction Type -----------------------------------------------------------

CConstTypeDlg::CConstTypeDlg(QWidget* parent)
    : ConstructionSelectorDlg({192, dialogSlot("CConstTypeDlg"), {25, 25}, 1, 'B'}, parent) {}

int CConstTypeDlg::coreList() const { return 400; }

// A kind without a previous entry yet takes the code being opened as one, so the "A" entry has
// something to give the first time. Kinds without a slot are left alone.
void CConstTypeDlg::beforeOpening() {
    ConstructionSelectorDlg::beforeOpening();
    if (const int slot = constructionSlot(kind_); slot != 0) {
        std::string& previous = g_strPrevConstructionCode[std::size_t(slot - 1)];
        if (noCode(previous)) previous = fitted(g_strConstructionCode, kConstructionCodeLength);
    }
}

// Removals run from the highest entry down, here and in the other selectors, so entries still to
// be removed keep their positions. In favourite mode 9 and 10 go, which keeps a favourite's edit
// from opening the favourites again; the deck type stays for walls only.
void CConstTypeDlg::removeEntries() {
    if (favouriteModeWord() == 1) removeRange(kFavouriteType, kPreviousType);
    if (kind_ != kWallKind) removeEntry(kDeckType);
    removeRange(kAllZeroType, kNoLayersType);
}

// Settles the rest of the code for the chosen type and then finishes it in one place. A return
// before the end leaves this dialog without a result when the favourites or a later selector were
// cancelled. Type 11 matches no branch and keeps positions 2 to 9 as they are in the working code.
void CConstTypeDlg::accepted() {
    const int slot = constructionSlot(kind_);
    const std::string previous = slot != 0 ? g_strPrevConstructionCode[std::size_t(slot - 1)] : kAllZeros;
    const int t = typeOf(code_);
    if (t == kAllZeroType) {
        g_strConstructionCode = kAllZeros;
    } else if (t == kNoLayersType) {
        zeroWorking(2, 9);
    } else if (t == kPreviousType) {
        g_strConstructionCode = previous;
    } else if (t == kFavouriteType) {
        CFavCodeDlg favourites(this);
        favourites.SetPreviousEntry(previous, slot);
        if (favourites.runModal() != ui::kIdOk) return;
        g_strConstructionCode = fitted(favourites.GetSelectedCode(), kConstructionCodeLength);
    } else if (t >= 2 && t <= kSandwichType) {
        if (!runNext<CFrameStructDlg>()) return;
    } else if (t == kDeckType) {
        // A deck has no frame structure or spacing, so positions 2 and 3 are zeroed and the route
        // goes on at position 4.
        zeroWorking(2, 3);
        if (!runNext<CInsLayer1Dlg>()) return;
    }
    // A previous entry or favourite may itself have type "0", so the type is tested again in the
    // finished code. Otherwise position 0 is set from the kind, for example "3" for kind 14,
    // before the code is kept as the previous entry in slot 3.
    if (t != kAllZeroType && slot != 0) {
        if (g_strConstructionCode[1] == '0') g_strConstructionCode = kAllZeros;
        else g_strConstructionCode[0] = componentDigit(kind_);
        g_strPrevConstructionCode[std::size_t(slot - 1)] = g_strConstructionCode;
    }
    // Kinds without a slot skip the block above, so the rule that type "0" means ten zeros is
    // applied here for them.
    if (g_strConstructionCode[1] == '0') g_strConstructionCode = kAllZeros;
    closeWithWorkingCode();
}

// --- Frame Structure -------------------------------------------------------------

CFrameStructDlg::CFrameStructDlg(QWidget* parent)
    : ConstructionSelectorDlg({193, dialogSlot("CFrameStructDlg"), {50, 50}, 2, 'O'}, parent) {}

// Types 2 to 5 use lists 401 to 404 in order, so type 4 reads 403; solid and sandwich types have
// lists of their own.
int CFrameStructDlg::coreList() const {
    if (type_ >= 2 && type_ <= 5) return 399 + type_;
    if (type_ == kSolidType) return 465;
    if (type_ == kSandwichType) return 467;
    return 401;
}

void CFrameStructDlg::removeEntries() {
    // Entries 10 to 15 are offered for a solid wall only.
    if (!(type_ == kSolidType && kind_ == kWallKind)) removeRange(10, 15);
    if (type_ == 4 && (kind_ == kWallKind || kind_ == kFloorKind || kind_ == kSecondFloorKind)) removeRange(0, 1);
}

void CFrameStructDlg::accepted() {
    // Read as it always was: "B" and "C" both 11, later letters 0.
    const char c = code_[2];
    // The '9' passed as last letter lies below 'A', so codeValue reads digits and turns any
    // remaining letter into 0.
    const int f = c == 'A' ? 10 : (c == 'B' || c == 'C') ? 11 : codes::codeValue(c, '9');
    bool ok = false;
    // Sandwich types go straight to the interior. Framed types, and solid ones with a value below
    // 5, go through spacing. A solid "5" skips spacing alone, and a higher solid value skips the
    // insulation layers as well. A solid "D" reads as 0 and so takes the spacing route.
    if (type_ > kSolidType) {
        zeroWorking(3, 5);
        ok = runNext<CInteriorDlg>();
    } else if (type_ < kSolidType || f < 5) {
        ok = runNext<CSpacingFillDlg>();
    } else if (f == 5) {
        zeroWorking(3, 3);
        ok = runNext<CInsLayer1Dlg>();
    } else {
        zeroWorking(3, 5);
        ok = runNext<CInteriorDlg>();
    }
    if (ok) closeWithWorkingCode();
}

// --- Spacing / Fill --------------------------------------------------------------

CSpacingFillDlg::CSpacingFillDlg(QWidget* parent)
    : ConstructionSelectorDlg({194, dialogSlot("CSpacingFillDlg"), {75, 75}, 3, 'C'}, parent) {}

int CSpacingFillDlg::coreList() const { return type_ == kSolidType ? 466 : 405; }

void CSpacingFillDlg::accepted() {
    if (runNext<CInsLayer1Dlg>()) closeWithWorkingCode();
}

// --- Insulation Layer 1 ----------------------------------------------------------

CInsLayer1Dlg::CInsLayer1Dlg(QWidget* parent)
    : ConstructionSelectorDlg({195, dialogSlot("CInsLayer1Dlg"), {100, 100}, 4, 'T'}, parent) {}

int CInsLayer1Dlg::coreList() const { return 406; }

int CInsLayer1Dlg::preselection() {
    const int value = ConstructionSelectorDlg::preselection();
    // A deck wall's "T" shows on the last insulation such a wall offers.
    if (kind_ == kWallKind && type_ == kDeckType && value == 29) return 21;
    return value;
}

// Which insulations are left depends on kind and type. A deck wall keeps 0 to 5, 16, 17 and 19 to
// 21, so 21 ("L") is its last, the entry preselection falls back to for 29.
void CInsLayer1Dlg::removeEntries() {
    if (kind_ == kCeilingKind) {
        removeEntry(17);
        removeEntry(15);
    } else if (kind_ == kWallKind && type_ == kDeckType) {
        removeRange(22, 29);
        removeEntry(18);
        removeRange(6, 15);
    } else if (kind_ == kWallKind) {
        removeEntry(18);
        removeRange(11, 13);
        removeRange(6, 8);
    } else {
        removeRange(15, 17);
        removeRange(11, 13);
        removeRange(6, 8);
    }
}

void CInsLayer1Dlg::accepted() {
    if (runNext<CInsLayer2Dlg>()) closeWithWorkingCode();
}

// --- Insulation Layer 2 ----------------------------------------------------------

CInsLayer2Dlg::CInsLayer2Dlg(QWidget* parent)
    : ConstructionSelectorDlg({196, dialogSlot("CInsLayer2Dlg"), {125, 125}, 5, 'I'}, parent) {}

int CInsLayer2Dlg::coreList() const { return 407; }

void CInsLayer2Dlg::accepted() {
    bool ok = false;
    if (type_ == kDeckType) {
        // A deck has no interior choice, so position 6 is zeroed and the interior dialog is passed
        // over.
        zeroWorking(6, 6);
        ok = runNext<CSheathingDlg>();
    } else {
        ok = runNext<CInteriorDlg>();
    }
    if (ok) closeWithWorkingCode();
}

// --- Interior --------------------------------------------------------------------

CInteriorDlg::CInteriorDlg(QWidget* parent)
    : ConstructionSelectorDlg({197, dialogSlot("CInteriorDlg"), {150, 150}, 6, 'I'}, parent) {}

int CInteriorDlg::coreList() const { return 408; }

void CInteriorDlg::removeEntries() {
    if (kind_ == kSecondFloorKind) removeEntry(9);
}

void CInteriorDlg::accepted() {
    // A ceiling ends here: sheathing, exterior and drop framing stay "0".
    if (kind_ == kCeilingKind) {
        zeroWorking(7, 9);
        closeWithWorkingCode();
    } else if (runNext<CSheathingDlg>()) {
        closeWithWorkingCode();
    }
}

// --- Sheathing -------------------------------------------------------------------

CSheathingDlg::CSheathingDlg(QWidget* parent)
    : ConstructionSelectorDlg({198, dialogSlot("CSheathingDlg"), {175, 175}, 7, 'I'}, parent) {}

int CSheathingDlg::coreList() const { return 409; }

void CSheathingDlg::removeEntries() {
    if (kind_ == kWallKind) removeEntry(12);
}

void CSheathingDlg::accepted() {
    if (runNext<CExteriorDlg>()) closeWithWorkingCode();
}

// --- Exterior --------------------------------------------------------------------

CExteriorDlg::CExteriorDlg(QWidget* parent)
    : ConstructionSelectorDlg({199, dialogSlot("CExteriorDlg"), {200, 110}, 8, 'I'}, parent) {}

// For framed second floors the outer side uses the interior list 408, again without entry 9, as in
// CInteriorDlg.
bool CExteriorDlg::finishList() const { return type_ < kSolidType && kind_ == kSecondFloorKind; }

int CExteriorDlg::coreList() const { return finishList() ? 408 : 410; }

void CExteriorDlg::removeEntries() {
    if (finishList()) removeEntry(9);
}

void CExteriorDlg::accepted() {
    // Decks, and solid or sandwich types of walls and floors, have no stud count, so position 9 is
    // zeroed and the chain ends. Framed walls and floors go on to the studs dialog.
    if (type_ == kDeckType || (kind_ != kCeilingKind && type_ > 5)) {
        zeroWorking(9, 9);
        closeWithWorkingCode();
    } else if (runNext<CStudsDlg>()) {
        closeWithWorkingCode();
    }
}

// --- Number of Studs / Drop Framing ----------------------------------------------

CStudsDlg::CStudsDlg(QWidget* parent)
    : ConstructionSelectorDlg({200, dialogSlot("CStudsDlg"), {225, 85}, 9, 'I'}, parent) {}

bool CStudsDlg::onInitDialog() {
    // The base sets the dialog up first; the caption then replaces the title and label. If the
    // list item cannot be read, both stay as they were.
    ConstructionSelectorDlg::onInitDialog();
    std::string caption;
    if (shell::GetCoreListItem(kCaptionList, kind_ == kWallKind ? kWallStudsCaption : kDropFramingCaption, caption)) {
        setWindowTitle(QString::fromStdString(caption));
        setControlText(kStudsLabel, QString::fromStdString(caption + ":"));
    }
    return true;
}

int CStudsDlg::coreList() const { return kind_ == kFloorKind || kind_ == kSecondFloorKind ? 412 : 411; }

void CStudsDlg::accepted() { closeWithWorkingCode(); }

}  // namespace ovt::codes

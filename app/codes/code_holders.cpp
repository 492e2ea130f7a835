/*
 * Runs the dialogs that edit a construction, lintel, window or framing code and hands the result
 * back to the caller. The first three kinds travel through a shared working code and the core's
 * mode words, which must be set before the first dialog opens. Framing codes travel through the
 * holder itself, one character per linked dialog. Either way the caller's string is replaced only
 * after OK, so a cancelled edit leaves it as it was.
 */
#include "app/codes/code_holders.h"

#include "app/codes/code_selection.h"
#include "app/codes/construction_selectors.h"
#include "app/codes/framing_dialogs.h"
#include "app/codes/lintel_selectors.h"
#include "app/codes/window_selectors.h"

namespace ovt::codes {
namespace {

// Runs a chain's first dialog without a parent; its code copy on OK.
template <typename First>
int editWith(std::string& code) {
    First first;
    if (first.runModal() != ui::kIdOk) return 0;
    code = first.code();
    return 1;
}

// Steps of a framing chain: the dialog, the code position it chooses.
struct FramingStep {
    CFramingDlg* dialog;
    std::size_t position;
};

// Hands each dialog its step and character, runs the Structure dialog and,
// on OK only, takes every dialog's character into the code; a structure "0"
// (no framing) sets the positions the skip passes over to "0".
int runFraming(CFramingStructDlg& structure, std::initializer_list<FramingStep> steps, std::size_t skippedTo,
               std::string& code) {
    // Steps count from 1 in list order, and each dialog gets its character before the first one
    // opens. The code must be longer than the largest position; the holders' constructors and
    // SetCode see to that.
    int step = 0;
    for (const FramingStep& s : steps) {
        s.dialog->SetStep(++step);
        s.dialog->SetDigit(code[s.position]);
    }
    if (structure.runModal() != ui::kIdOk) return 0;
    for (const FramingStep& s : steps) code[s.position] = s.dialog->GetDigit();
    // Dialogs the skip passes over may still hold the characters they were given, so those are
    // cleared here. With skippedTo 3 (wall) "023145" becomes "000045"; with skippedTo 1 (floor)
    // "02314" becomes "00314".
    if (code[0] == '0')
        for (std::size_t p = 1; p <= skippedTo; ++p) code[p] = '0';
    return 1;
}

template <typename Holder>
bool editFraming(std::string& code) {
    Holder holder;
    holder.SetCode(code);
    if (holder.Edit() != 1) return false;
    code = holder.GetCode();
    return true;
}

}  // namespace

CConstructionCode::CConstructionCode() : CCodeHolder(kConstructionCodeLength) {}
// code_ takes the result but is not the input: the selectors start from g_strConstructionCode.
int CConstructionCode::Edit() { return editWith<CConstTypeDlg>(code_); }

CLintelCode::CLintelCode() : CCodeHolder(kLintelCodeLength) {}
int CLintelCode::Edit() { return editWith<CLintelTypeDlg>(code_); }

CWindowCode::CWindowCode() : CCodeHolder(kWindowCodeLength) {}
int CWindowCode::Edit() { return editWith<CWinGlazingsDlg>(code_); }

CWallFramingCode::CWallFramingCode() : CCodeHolder(kWallFramingCodeLength) {}
void CWallFramingCode::SetCode(const std::string& code) { code_ = fitted(code, kWallFramingCodeLength); }

int CWallFramingCode::Edit() {
    // The dialogs are locals linked by pointer, so they must outlive the run, and the links must
    // be complete before runFraming opens the first one.
    CFramingStructDlg structure;
    CFramingSpacingDlg spacing;
    CFramingStudsDlg studs;
    CFramingLayerInsDlg layerInsulation;
    CFramingInsulDlg insulation;
    CFramingIntFinDlg interior;
    structure.SetNext(&spacing);
    structure.SetSkip(&insulation);
    spacing.SetNext(&studs);
    studs.SetNext(&layerInsulation);
    layerInsulation.SetNext(&insulation);
    insulation.SetNext(&interior);
    return runFraming(structure,
                      {{&structure, 0}, {&spacing, 1}, {&studs, 2}, {&layerInsulation, 3}, {&insulation, 4}, {&interior, 5}},
                      3, code_);
}

CFloorFramingCode::CFloorFramingCode() : CCodeHolder(kFloorFramingCodeLength) {}
void CFloorFramingCode::SetCode(const std::string& code) { code_ = fitted(code, kFloorFramingCodeLength); }

int CFloorFramingCode::Edit() {
    CFramingStructDlg structure;
    CFramingSpacingDlg spacing;
    CFramingInsulDlg insulation;
    CFramingIntFinDlg interior;
    CFramingSheathDlg sheathing;
    structure.SetNext(&spacing);
    // The floor chain has no studs or layer insulation step, so the skip passes over position 1
    // alone; that is the 1 given to runFraming.
    structure.SetSkip(&insulation);
    spacing.SetNext(&insulation);
    insulation.SetNext(&interior);
    interior.SetNext(&sheathing);
    return runFraming(structure, {{&structure, 0}, {&spacing, 1}, {&insulation, 2}, {&interior, 3}, {&sheathing, 4}}, 1,
                      code_);
}

// --- Callers' edits --------------------------------------------------------------

bool EditConstructionCode(int32_t codeKind, std::string& code) {
    // A short code is padded, not zeroed: "12" becomes "12" and eight blanks, while an empty one
    // becomes ten zeros.
    g_strConstructionCode = code.empty() ? std::string(kConstructionCodeLength, '0') : fitted(code, kConstructionCodeLength);
    // CFavCodeDlg leaves this word at 1, which would take the favourite and previous entries out
    // of the type list, so it is reset before the edit.
    setFavouriteModeWord(0);
    setCodeKindWord(codeKind);
    CConstructionCode holder;
    if (holder.Edit() != 1) return false;
    code = holder.GetCode();
    return true;
}

bool EditWindowCode(std::string& code) {
    g_strWindowCode = code.empty() ? std::string(kWindowCodeLength, '0') : fitted(code, kWindowCodeLength);
    setFavouriteModeWord(0);
    CWindowCode holder;
    if (holder.Edit() != 1) return false;
    code = holder.GetCode();
    return true;
}

bool EditLintelCode(std::string& code) {
    // An empty lintel code becomes three blanks here, not zeros as for the other two kinds.
    g_strLintelCode = fitted(code, kLintelCodeLength);
    setFavouriteModeWord(0);
    setCodeKindWord(kLintelKind);
    CLintelCode holder;
    if (holder.Edit() != 1) return false;
    code = holder.GetCode();
    return true;
}

bool EditWallFramingCode(std::string& code) { return editFraming<CWallFramingCode>(code); }
bool EditFloorFramingCode(std::string& code) { return editFraming<CFloorFramingCode>(code); }

}  // namespace ovt::codes

/*
 * Keeps the basement rows (interior and exterior wall insulation, pony wall, floor header, slab)
 * consistent while the user edits them, on a page bound to the quick-entry model or in a library
 * dialog working on BasementValues. State lives in the controls, in v_ and in the model's numbered
 * slots: read() and push() go between the first two, LoadFromModel and StoreToModel between the
 * last two. The operation methods put a row's choices into model slots, run a quick-entry
 * operation and take the resistance back. A changed wall row goes on to runRule, which may rewrite
 * coverages and the slab list, and then the slab row is kept, reset or reopened. Lists must be
 * filled before an index is selected, since an index has meaning only against its own list.
 */
#include "app/lumiva/foundation/basement_editor.h"

#include <array>
#include <cmath>
#include <optional>

#include "app/codes/code_holders.h"
#include "app/codes/code_selection.h"
#include "app/lumiva/foundation/composite_rsi_dlg.h"
#include "app/lumiva/foundation/foundation_controls.h"
#include "app/lumiva/library_editor/foundation_buttons.h"
#include "app/shell/core_lists.h"
#include "app/shell/core_message_box.h"
#include "app/shell/dialog_data.h"
#include "core/include/ovtcore.h"
#include "core/quickentry/forms/foundation_ranges.h"
#include "platform/ui/data_exchange.h"

namespace ovt::lumiva::basement {
namespace {

using namespace foundation;

// Operation numbers for runQuickEntry. The inputs have to be in the model's slots before the call;
// the interior, exterior, header and slab results are then read from QemRel(94), the pony wall's
// from QemRel(90), the slot where its value is also stored.
constexpr int32_t kInteriorOp = 10, kHeaderOp = 11, kSlabOp = 13, kExteriorOp = 15, kPonyOp = 39;

// Lists (metric numbers; the next number serves the other units).
constexpr int32_t kConcreteInteriorCoverages = 651, kWallCoverages = 656, kWoodWallCoverages = 659;
constexpr int32_t kConcreteInteriorInsulation = 652, kWoodInteriorInsulation = 654, kExteriorInsulationList = 657;
constexpr int32_t kHeaderInsulationList = 635;
constexpr int kHeaderTypedValue = 2;  // the header entry whose value is typed
constexpr int32_t kFirstSlabCoverages = 631, kResetSlabCoverages = 639;
constexpr int32_t kNoSlabInsulation = 1038, kFramedSlabInsulation = 685, kSlabInsulationList = 684;
constexpr int32_t kSlabCoverageDropped = 10198;  // the core's message

constexpr ranges::Range kValueRange = ranges::BasementForm::insulation;
constexpr float kSmallestDefault = 0.01f;
constexpr int32_t kFirstWalkout = 3;  // QemOpt(7) above 2: walkouts
constexpr int kWalkoutKind = 2;       // the dialog form's basement kind

// The "no code" forms are as long as the codes they stand in for: codeText reads 10 characters for
// the pony wall and the header, 6 for the walls and 5 for the slab.
constexpr const char* kNoCode10 = "0000000000";
constexpr const char* kNoWallCode = "000000";
constexpr const char* kNoSlabCode = "00000";

// Rows that may carry a composite resistance.
enum Row { kInteriorRowN, kExteriorRowN, kPonyRowN, kHeaderRowN, kSlabRowN };
// Ties a row to the calculator's component, to the QemRel element whose flag says that a composite
// is in force, and to the controls that differ from row to row, so that onDetails, composite and
// connect can work by row number.
struct CompositeRow {
    int component;
    int32_t valueElement;  // the value and its composite flag
    int details, insulation, value;
};
// Indexed by Row, so the order here must follow the enum: kPonyRowN is 2 and must find the third
// entry, with element 90 and kPonyValue. A row added to one has to be added to the other at the
// same place.
constexpr std::array<CompositeRow, 5> kRows{{
    {kCompositeFoundationWalls, 107, kInteriorDetails, kInteriorInsulation, kInteriorValue},
    {kCompositeExteriorWalls, 89, kExteriorDetails, kExteriorInsulation, kExteriorValue},
    {kCompositePonyWall, 90, kPonyDetails, kPonyInsulation, kPonyValue},
    {kCompositeFloorHeader, 72, kHeaderDetails, kHeaderInsulation, kHeaderValue},
    {kCompositeSlab, 71, kSlabDetails, kSlabInsulation, kSlabValue},
}};

// These accessors return references into the model, so assigning through them changes the model at
// once, without waiting for StoreToModel.
I4& opt(int32_t n) { return QEM001.QemOpt(n); }
R4& rel(int32_t n) { return QEM001.QemRel(n); }
Chars<10>& cod(int32_t n) { return QEM002.QemCod(n); }

// Raises a resistance closer to zero than 0.01, on either side, to 0.01 before onDetails saves it:
// 0 and -0.005 both become 0.01, while 2.5 passes unchanged.
float defaultOf(float value) { return std::fabs(value) < kSmallestDefault ? kSmallestDefault : value; }

// A coverage choice after the refusal rules: a refused choice beeps and puts
// back the kept one, or the first; the coverage to take, or nothing when it
// stays as it was.
std::optional<int> coverageTaken(ui::Dialog& d, int combo, CoverageAnswer answer, int kept, int chosen) {
    // With 2 kept and 3 chosen, Restore selects 2 again and yields nothing, First selects 0 and
    // yields 0, and Accept yields 3.
    switch (answer) {
        case CoverageAnswer::Restore:
            ui::Dialog::beep();
            select(d, combo, kept);
            return std::nullopt;
        case CoverageAnswer::First:
            ui::Dialog::beep();
            select(d, combo, 0);
            chosen = 0;
            break;
        case CoverageAnswer::Accept: break;
    }
    // First can land on the coverage that was already kept: with 0 kept and 3 refused, the combo
    // goes back to 0 and the caller has nothing to update.
    if (chosen == kept) return std::nullopt;
    return chosen;
}

}  // namespace

// Asked of the model on each call and not cached, so lists filled after a change of units come out
// in the new ones.
bool BasementEditor::metric() const { return opt(6) == 1; }
// Reads the radio button, not v_.structure. The buttons must therefore show the right type before
// a list, a rule or an operation that depends on it is used; both activation paths exchange the
// radio group first for this reason.
bool BasementEditor::concrete() const { return checked(d_, kStructureFirst); }

// The coverages the walls take: wood walls have no configuration insulated
// inside above grade only, or outside below grade only over a concrete floor.
int BasementEditor::interiorCoverageList() const {
    return concrete() ? kConcreteInteriorCoverages : kWoodWallCoverages;
}
int BasementEditor::exteriorCoverageList() const {
    return concrete() || v_.woodFloor != 0 ? kWallCoverages : kWoodWallCoverages;
}

// False on the library form whatever the flag holds, so the branches guarded by this call belong
// to the page alone.
bool BasementEditor::composite(int row) const {
    return page() && QEM001.QemRelFlg(kRows[std::size_t(row)].valueElement) != 0;
}

// The header's value is the model's own (QemRel(72)) for the typed entry
// and a composite; for the other entries it is the RSI of the header's code.
bool BasementEditor::headerValueTyped() const {
    return v_.headerInsulation == kHeaderTypedValue || composite(kHeaderRowN);
}

// The details buttons open the composite calculator, which connect wires on the page only, so on
// the library form this does nothing.
void BasementEditor::enableDetails(int id, bool on) {
    if (page()) enable(id, on);
}

// Serves reading and showing alike, in the direction dx carries. The framing and construction
// codes are not part of it: they are button texts, set with setButtonText and fetched separately.
// The slab coverage goes through as an index, which has to be turned into a code before it leaves
// the form.
void BasementEditor::exchange(ui::DataExchange& dx) {
    ui::exchangeRadio(dx, kStructureFirst, v_.structure);
    ui::exchangeComboIndex(dx, kInteriorCoverage, v_.interiorCoverage);
    ui::exchangeComboIndex(dx, kInteriorInsulation, v_.interiorInsulation);
    ui::exchangeComboIndex(dx, kExteriorCoverage, v_.exteriorCoverage);
    ui::exchangeComboIndex(dx, kExteriorInsulation, v_.exteriorInsulation);
    ui::exchangeComboIndex(dx, kPonyStructure, v_.ponyStructure);
    ui::exchangeComboIndex(dx, kPonyInsulation, v_.ponyInsulation);
    ui::exchangeComboIndex(dx, kHeaderInsulation, v_.headerInsulation);
    ui::exchangeComboIndex(dx, kSlabCoverage, v_.slabCoverageIndex);
    ui::exchangeComboIndex(dx, kSlabInsulation, v_.slabInsulation);
    ui::exchangeCheck(dx, kEdge, v_.edge);
    ui::exchangeCheck(dx, kSkirt, v_.skirt);
    const std::pair<int, float*> values[] = {{kInteriorValue, &v_.interiorValue},
                                             {kExteriorValue, &v_.exteriorValue},
                                             {kPonyValue, &v_.ponyValue},
                                             {kHeaderValue, &v_.headerValue},
                                             {kSlabValue, &v_.slabValue}};
    // A value is checked right after its own transfer, before the next field is touched, and the
    // five rows share one insulation range.
    for (const auto& [id, value] : values) {
        shell::DDX_FieldValueLang(dx, id, *value, kValueKind);
        shell::DDV_MinMaxFloatLang(dx, *value, editedValueRange(kValueRange).low, editedValueRange(kValueRange).high);
    }
}

// Both initialisers call this once, as their last step. activatePage leaves it out, so showing the
// page again does not attach the handlers a second time.
void BasementEditor::connect() {
    d_.on(ui::ControlEvent::Click, kStructureFirst, [this] { onStructure(kConcrete); });
    d_.on(ui::ControlEvent::Click, kStructureSecond, [this] { onStructure(kWoodOnConcrete); });
    d_.on(ui::ControlEvent::Click, kStructureThird, [this] { onStructure(kWoodFloor); });
    onChoice(d_, kInteriorCoverage, [this] { onInteriorCoverage(); });
    onChoice(d_, kExteriorCoverage, [this] { onExteriorCoverage(); });
    onChoice(d_, kInteriorInsulation, [this] { onInteriorInsulation(); });
    onChoice(d_, kExteriorInsulation, [this] { onExteriorInsulation(); });
    onChoice(d_, kPonyStructure, [this] { onPonyStructure(); });
    onChoice(d_, kPonyInsulation, [this] { UpdatePonyWallValue(); });
    onChoice(d_, kHeaderInsulation, [this] { onHeaderInsulation(); });
    onChoice(d_, kSlabCoverage, [this] { onSlabCoverage(); });
    onChoice(d_, kSlabInsulation, [this] { onSlabInsulation(); });
    d_.on(ui::ControlEvent::Click, kWallCode, [this] { onWallCode(); });
    d_.on(ui::ControlEvent::Click, kPonyCode, [this] { onPonyCode(); });
    d_.on(ui::ControlEvent::Click, kHeaderCode, [this] { onHeaderCode(); });
    d_.on(ui::ControlEvent::Click, kSlabCode, [this] { onSlabCode(); });
    d_.on(ui::ControlEvent::Click, kSkirt, [this] { excludeEdgeAndSkirt(d_, kSkirt, kEdge); });
    d_.on(ui::ControlEvent::Click, kEdge, [this] { excludeEdgeAndSkirt(d_, kEdge, kSkirt); });
    if (!page()) return;
    // The enum's order lets one loop wire the five buttons. The row is copied into the handler,
    // because the loop variable no longer exists when the click arrives.
    for (int row = kInteriorRowN; row <= kSlabRowN; ++row)
        d_.on(ui::ControlEvent::Click, kRows[std::size_t(row)].details, [this, row] { onDetails(row); });
}

// ---- The model ----

void BasementEditor::LoadFromModel() {
    // Two model flags make three types: opt(72) other than 1 is concrete whatever opt(69) says,
    // and with opt(72) at 1, opt(69) chooses between the wood floor and the concrete one. The list
    // choices below are counted from 1 in the model and from 0 in the combos, so a stored 3
    // becomes index 2 and a stored 0 becomes -1, no selection.
    v_.structure = opt(72) != 1 ? kConcrete : (opt(69) == 1 ? kWoodFloor : kWoodOnConcrete);
    v_.woodFloor = opt(69) == 1 ? 1 : 0;
    v_.interiorCoverage = opt(21) - 1;
    v_.interiorInsulation = opt(22) - 1;
    v_.wallCode = codeText(cod(4), 6);
    v_.interiorValue = rel(107);
    v_.exteriorCoverage = opt(73) - 1;
    v_.exteriorInsulation = opt(74) - 1;
    v_.exteriorValue = rel(89);
    v_.ponyStructure = opt(75) - 1;
    v_.ponyInsulation = opt(76) - 1;
    v_.ponyCode = codeText(cod(11), 10);
    v_.ponyValue = rel(90);
    // Entries 1 to 11 are accepted. A stored 0 would give -1 and a stored 12 would give 11; both
    // fall back to index 0, while 11 gives 10 and stays.
    v_.headerInsulation = opt(54) - 1 < 0 || opt(54) - 1 > 10 ? 0 : opt(54) - 1;
    v_.headerCode = codeText(cod(27), 10);
    v_.headerValue = rel(72);
    // Kept as a code because the slab lists place the same coverage at different indexes. The
    // index is looked up with FindComboCode once the right list is in the combo.
    v_.slabCoverageCode = opt(52);
    v_.slabInsulation = opt(51) - 1;
    v_.slabCode = codeText(cod(10), 5);
    v_.slabValue = rel(71);
    v_.edge = opt(53) == 1 ? 1 : 0;
    v_.skirt = opt(68) == 1 ? 1 : 0;
}

// The inverse of LoadFromModel, adding 1 to the combo indexes and writing flags as 1 for yes and 2
// for no. It takes choices and values from v_ but codes from the buttons, so typed values must
// have been read into v_ before the call.
void BasementEditor::StoreToModel() {
    opt(72) = v_.structure == kWoodOnConcrete || v_.structure == kWoodFloor ? 1 : 2;
    opt(69) = v_.woodFloor != 0 ? 1 : 2;
    opt(21) = v_.interiorCoverage + 1;
    opt(22) = v_.interiorInsulation + 1;
    rel(107) = v_.interiorValue;
    storeCode(cod(4), buttonText(d_, kWallCode));
    opt(73) = v_.exteriorCoverage + 1;
    opt(74) = v_.exteriorInsulation + 1;
    rel(89) = v_.exteriorValue;
    opt(75) = v_.ponyStructure + 1;
    opt(76) = v_.ponyInsulation + 1;
    rel(90) = v_.ponyValue;
    storeCode(cod(11), buttonText(d_, kPonyCode));
    opt(54) = v_.headerInsulation + 1;
    // For an entry that takes its resistance from a code, v_.headerValue is a worked-out figure.
    // Storing it would overwrite the typed value that QemRel(72) keeps for a later return to the
    // typed entry.
    if (headerValueTyped()) rel(72) = v_.headerValue;
    storeCode(cod(27), buttonText(d_, kHeaderCode));
    // Taken from the entry now selected, since the index alone would mean another coverage after
    // the rule changes the list.
    v_.slabCoverageCode = coverageCode(d_, kSlabCoverage, selected(d_, kSlabCoverage));
    opt(52) = v_.slabCoverageCode;
    opt(51) = v_.slabInsulation + 1;
    rel(71) = v_.slabValue;
    v_.slabCode = buttonText(d_, kSlabCode);
    storeCode(cod(10), v_.slabCode, 5);
    opt(53) = v_.edge != 0 ? 1 : 2;
    opt(68) = v_.skirt != 0 ? 1 : 2;
}

// Callers treat 0 as walls without insulation. The answer comes from v_ and not from the controls,
// so a handler that wants the state before a change must ask before it calls read() or assigns the
// new choice.
int BasementEditor::GetInsulationPlacement() const {
    return insulationPlacement(v_.interiorCoverage, v_.interiorInsulation, v_.exteriorCoverage,
                               v_.exteriorInsulation);
}

// ---- Lists ----

void BasementEditor::fillInteriorInsulation() {
    fill(d_, kInteriorInsulation,
         unitList(concrete() ? kConcreteInteriorInsulation : kWoodInteriorInsulation, metric()));
}

void BasementEditor::fillPonyStructures() { fill(d_, kPonyStructure, unitList(QEM001.QemLst(6, 1), metric())); }

void BasementEditor::fillPonyInsulation(int structure) {
    // A structure's insulations are in QemLst(6, structure + 2), so structure 2 uses element 4 and
    // 14, the highest accepted, uses 16. With no structure selected (-1) or a higher index the
    // combo is emptied instead of reading outside that range.
    if (structure < 0 || structure + 2 > 16) {
        combo(d_, kPonyInsulation)->clear();
        return;
    }
    fill(d_, kPonyInsulation, unitList(QEM001.QemLst(6, structure + 2), metric()));
}

void BasementEditor::fillSlabInsulationByCode(int code) {
    // The coverage code decides the list: up to 1 the single list for a slab without insulation, 2
    // and 3 the list with a framing code entry, and above 3 the remaining one. An insulation index
    // therefore stays meaningful only while the code stays in its group.
    fill(d_, kSlabInsulation, code <= 1 ? kNoSlabInsulation : code <= 3 ? kFramedSlabInsulation : kSlabInsulationList);
}

// Replaces the whole insulation list, so the row's former index no longer names anything and goes
// to 0 in v_. When the composite ends, the real list has to be filled again before an insulation
// is selected.
void BasementEditor::showMarker(int insulationCombo) {
    fill(d_, insulationCombo, kCompositeMarkerList);
    select(d_, insulationCombo, 0);
}

// ---- The slab coverage rule ----

void BasementEditor::runRule() {
    // The rule works on a copy of the state, and what differs afterwards is its decision. A wall
    // coverage is selected again only if the rule changed it, whereas the slab coverage is
    // selected every time because its list may have been replaced.
    SlabRuleState s;
    s.concrete = concrete();
    s.woodFloor = v_.woodFloor != 0;
    s.placement = GetInsulationPlacement();
    s.interior = v_.interiorCoverage;
    s.exterior = v_.exteriorCoverage;
    s.slabIndex = v_.slabCoverageIndex;
    s.exteriorComposite = QEM001.QemRelFlg(89) != 0;
    s.lastRow = lastRow_;
    const SlabRuleResult result = applySlabRule(form_, s);
    if (s.interior != v_.interiorCoverage) select(d_, kInteriorCoverage, v_.interiorCoverage = s.interior);
    if (s.exterior != v_.exteriorCoverage) select(d_, kExteriorCoverage, v_.exteriorCoverage = s.exterior);
    v_.slabCoverageIndex = s.slabIndex;
    // The list goes in before the index is selected, because the rule's slab index refers to the
    // new list. A list number of 0 means the present one stays.
    if (result.list != 0) fill(d_, kSlabCoverage, result.list);
    select(d_, kSlabCoverage, v_.slabCoverageIndex);
    if (result.disableSlabRow)
        for (int id : {kSlabDetails, kSlabCode, kSlabValue, kSlabInsulation, kSlabCoverage}) enable(id, false);
}

// A wall row changed (the walls insulated before it or not): the rule shows
// the slab coverages the new walls allow, and the slab row follows from the
// coverage it showed before.
void BasementEditor::afterWallChange(int row, bool wallsWereInsulated) {
    // The slab's code and text are taken before runRule, which may refill the combo; afterwards
    // the same index could name another coverage, and the text for the message would be gone.
    const int slabIndex = selected(d_, kSlabCoverage);
    const int slabCode = coverageCode(d_, kSlabCoverage, slabIndex);
    const QString slabCoverage = slabIndex >= 0 ? combo(d_, kSlabCoverage)->itemText(slabIndex) : QString();
    lastRow_ = row;
    runRule();
    slabAfterWallChange(wallsWereInsulated, slabCode, slabCoverage);
}

// Walls still without insulation are walls being entered (a coverage is
// chosen before its insulation): the slab row waits as it is, closed, for
// walls that carry insulation; only a wood floor's rule clears the floor
// there. An insulated slab whose coverage the new list offers keeps it,
// wherever the list places it (the lists order their coverages
// differently), with its insulation, value, framing code and composite.
// Otherwise the row is reset (the walls' insulation removed) or reopened,
// and a coverage dropped is named to the user.
void BasementEditor::slabAfterWallChange(bool wallsWereInsulated, int slabCode, const QString& slabCoverage) {
    const int placement = GetInsulationPlacement();
    if (placement == 0 && !wallsWereInsulated && v_.woodFloor == 0) {
        closeSlabRow();
        return;
    }
    // Code 1 is the coverage without insulation. Anything else counts as an insulated slab, whose
    // loss the user has to be told about.
    const bool insulated = slabCode != 1;
    if (placement != 0 && insulated) {
        // The search is by code: a slab with code 4 at index 3 whose new list has code 4 at index
        // 1 is selected at 1. Its insulation index needs no change, as the insulation list depends
        // on the code and the code is the same.
        const int kept = shell::FindComboCode(combo(d_, kSlabCoverage), slabCode);
        if (kept >= 0) {
            v_.slabCoverageIndex = kept;
            select(d_, kSlabCoverage, kept);
            openSlabRow(slabCode);
            return;
        }
    }
    // The page clears the slab row's insulation and value along with the coverage. The library
    // form takes the coverage back to the first entry and only closes or opens controls, leaving
    // insulation and value as they were.
    if (page()) {
        if (placement == 0) ResetSlabRow();
        else ReopenSlabRow();
    } else {
        v_.slabCoverageIndex = 0;
        select(d_, kSlabCoverage, 0);
        if (placement == 0) {
            closeSlabRow();
        } else {
            enable(kSlabCode, false);
            enable(kSlabValue, false);
            enable(kSlabInsulation, false);
            enable(kSlabCoverage, true);
        }
    }
    // Reached only when the coverage was not kept. A slab that had no insulation lost nothing, so
    // it passes without a message.
    if (insulated) shell::showCoreMessage(kSlabCoverageDropped, QChar('\n') + slabCoverage);
}

// The slab row's controls over walls without insulation: all closed on the
// page; the library form leaves the slab's insulation open.
void BasementEditor::closeSlabRow() {
    enableDetails(kSlabDetails, false);
    enable(kSlabCode, false);
    enable(kSlabValue, false);
    enable(kSlabInsulation, !page());
    enable(kSlabCoverage, false);
}

// The controls of an insulated slab row as its coverage code, insulation
// and composite have them.
void BasementEditor::openSlabRow(int code) {
    enableDetails(kSlabDetails, true);
    // A composite slab keeps its other controls closed; the details button, opened just above, is
    // the way to edit or end the composite.
    if (composite(kSlabRowN)) return;
    enable(kSlabCoverage, true);
    enable(kSlabInsulation, true);
    // The last entry of the slab insulation list is the one with a typed value, and its index
    // varies with the list, so it is found from the item count. The framing code is open only for
    // coverage codes 2 and 3 with entry 0.
    enable(kSlabValue, v_.slabInsulation == itemCount(d_, kSlabInsulation) - 1);
    enable(kSlabCode, (code == 2 || code == 3) && v_.slabInsulation == 0);
}

// A slab row reset or reopened is uninsulated, its composite gone with it.
void BasementEditor::ResetSlabRow() {
    // The flag has to go with the row: left set, composite() would still answer yes and
    // openSlabRow would keep the controls of an ordinary slab closed.
    QEM001.QemRelFlg(71) = 0;
    v_.slabCoverageIndex = 0;
    select(d_, kSlabCoverage, 0);
    fill(d_, kSlabInsulation, kNoSlabInsulation);
    v_.slabInsulation = 0;
    select(d_, kSlabInsulation, 0);
    v_.slabValue = 0;
    showValue(d_, kSlabValue, 0);
    closeSlabRow();
}

// Leaves the coverage open so that the user can choose one the new walls allow, where ResetSlabRow
// closes it. push() shows the whole of v_, so text typed in other rows must have been read before;
// the wall handlers do that ahead of the rule.
void BasementEditor::ReopenSlabRow() {
    QEM001.QemRelFlg(71) = 0;
    v_.slabCoverageIndex = 0;
    fill(d_, kSlabInsulation, kNoSlabInsulation);
    v_.slabInsulation = 0;
    v_.slabValue = 0;
    push();
    for (int id : {kSlabDetails, kSlabCode, kSlabValue, kSlabInsulation}) enable(id, false);
    enable(kSlabCoverage, true);
}

// ---- Operations ----

void BasementEditor::interiorOperation() {
    // The choices go into working slots, separate from opt(21) and opt(22) where the row is
    // stored. Other operations use the same slots 42 and 50 and the same result, QemRel(94), so
    // they are filled right before the run and read right after it.
    opt(42) = v_.interiorCoverage + 1;
    opt(50) = v_.interiorInsulation + 1;
    // The core's first table holds the wood walls' insulations (the lists
    // the page shows for both wood structures), the second the concrete ones.
    opt(43) = concrete() ? 2 : 1;
    storeCode(cod(6), buttonText(d_, kWallCode), 6);
    // When the operation fails, v_ and the controls keep the row as it was. When it succeeds, the
    // insulation and the code are read back with the value, so the row shows the choice the result
    // belongs to.
    if (!runQuickEntry(kInteriorOp)) return;
    v_.interiorInsulation = opt(50) - 1;
    v_.interiorValue = rel(94);
    v_.wallCode = codeText(cod(6), 6);
    select(d_, kInteriorInsulation, v_.interiorInsulation);
    showValue(d_, kInteriorValue, v_.interiorValue);
    setButtonText(d_, kWallCode, v_.wallCode);
}

// Works like interiorOperation, without a framing code or a table choice. An uninsulated or listed
// exterior insulation gets its value here; entry 0 is typed and onExteriorInsulation does not run
// it.
void BasementEditor::exteriorOperation() {
    opt(42) = v_.exteriorCoverage + 1;
    opt(50) = v_.exteriorInsulation + 1;
    if (!runQuickEntry(kExteriorOp)) return;
    v_.exteriorInsulation = opt(50) - 1;
    v_.exteriorValue = rel(94);
    select(d_, kExteriorInsulation, v_.exteriorInsulation);
    showValue(d_, kExteriorValue, v_.exteriorValue);
}

// Entry 1 supplies its own code, which must be stored before the run. Entry 0 and those above 2
// receive their code from the operation: index 4 puts 5 in opt(50), takes the value from
// QemRel(94) and the code from cod(27). The value reaches v_ only, so a caller has to push it to
// the field.
void BasementEditor::headerOperation(int index) {
    opt(50) = index + 1;
    if (index == 1) storeCode(cod(27), buttonText(d_, kHeaderCode));
    if (!runQuickEntry(kHeaderOp)) return;
    if (index != 0) {
        v_.headerValue = rel(94);
        if (index > 2) setButtonText(d_, kHeaderCode, v_.headerCode = codeText(cod(27), 10));
    } else {
        v_.headerValue = rel(72);
        setButtonText(d_, kHeaderCode, v_.headerCode = codeText(cod(27), 10));
    }
}

// The header as the model holds it: for a choice other than the typed
// value, its code and that code's RSI, which is what the house is built
// with, worked out as choosing the entry does. The typed value (QemRel(72))
// is left as the model holds it: the page shows, and changes nothing.
void BasementEditor::showStoredHeader() {
    if (v_.headerInsulation == kHeaderTypedValue) return;
    const float typed = rel(72);
    headerOperation(v_.headerInsulation);
    // For entry 0, headerOperation takes the value from QemRel(72). This line puts the operation's
    // result there instead, before the typed value is put back into the model.
    v_.headerValue = rel(94);
    rel(72) = typed;
}

// Takes the coverage as a code and not as an index, unlike the wall operations: insulation index 2
// under code 5 puts 3 in opt(50) and 5 in opt(42). Only v_ receives the result, so the caller
// shows it.
void BasementEditor::slabOperation(int index, int code) {
    opt(50) = index + 1;
    opt(42) = code;
    if (runQuickEntry(kSlabOp)) v_.slabValue = rel(94);
}

// Works from the combos, not from v_, so they must already show the choice. Structure 1 has a
// typed value and needs no operation. For the others the inputs go straight into opt(75), opt(76)
// and cod(11), the slots the wall is stored in, so the model changes here before StoreToModel
// runs.
void BasementEditor::UpdatePonyWallValue() {
    const int structure = selected(d_, kPonyStructure);
    if (structure == 1) {
        showValue(d_, kPonyValue, rel(90));
        return;
    }
    opt(75) = structure + 1;
    opt(76) = selected(d_, kPonyInsulation) + 1;
    storeCode(cod(11), buttonText(d_, kPonyCode));
    if (!runQuickEntry(kPonyOp)) return;
    v_.ponyValue = rel(90);
    showValue(d_, kPonyValue, v_.ponyValue);
    setButtonText(d_, kPonyCode, v_.ponyCode = codeText(cod(11), 10));
}

// ---- Structure type ----

void BasementEditor::onStructure(int type) {
    // On the page, a click on the type already chosen must do nothing, because applying a type
    // clears the wall and slab rows.
    if (page() && previousStructure_ == type) return;
    previousStructure_ = type;
    // Set before ApplyStructureType, whose exterior coverage list and slab rule both depend on it.
    v_.woodFloor = type == kWoodFloor ? 1 : 0;
    ApplyStructureType();
    if (type == kWoodOnConcrete) {
        lastRow_ = kNoRow;
        runRule();
    }
}

// A new structure type starts the wall and slab rows over, since their lists and allowed
// combinations change with it. The pony wall and the header are left alone, and only their typed
// text has to survive the push at the end.
void BasementEditor::ApplyStructureType() {
    const int interiorSelection = selected(d_, kInteriorInsulation);
    fill(d_, kInteriorCoverage, interiorCoverageList());
    select(d_, kInteriorCoverage, v_.interiorCoverage);
    // The composite ends with the old walls. Clearing the flag keeps composite() from closing the
    // row again at the next choice of a coverage.
    if (page()) QEM001.QemRelFlg(107) = 0;
    fillInteriorInsulation();
    select(d_, kInteriorInsulation, interiorSelection);
    fill(d_, kExteriorInsulation, unitList(kExteriorInsulationList, metric()));
    // Takes in what is typed in the pony and header rows, which the later push() would otherwise
    // overwrite with old values. It stands before the resets below, because reading after them
    // would bring the old wall choices back into v_.
    read();

    v_.interiorCoverage = 0;
    // Index 2 inside, and 1 outside further down, are the entries that go with coverage 0;
    // onInteriorCoverage and onExteriorCoverage set the same pair when a coverage returns to the
    // first entry.
    v_.interiorInsulation = 2;
    v_.interiorValue = 0;
    setButtonText(d_, kWallCode, v_.wallCode = kNoWallCode);
    enable(kInteriorCoverage, true);
    for (int id : {kInteriorInsulation, kWallCode, kInteriorValue, kInteriorDetails}) enable(id, false);

    fill(d_, kExteriorCoverage, exteriorCoverageList());
    v_.exteriorCoverage = 0;
    v_.exteriorInsulation = 1;
    v_.exteriorValue = 0;
    if (page()) QEM001.QemRelFlg(89) = 0;
    enable(kExteriorCoverage, true);
    for (int id : {kExteriorInsulation, kExteriorValue, kExteriorDetails}) enable(id, false);

    fill(d_, kSlabCoverage, kResetSlabCoverages);
    v_.slabCoverageIndex = 0;
    enable(kSlabDetails, false);
    fill(d_, kSlabInsulation, kNoSlabInsulation);
    v_.slabInsulation = 0;
    v_.slabValue = 0;
    setButtonText(d_, kSlabCode, v_.slabCode = kNoSlabCode);
    v_.skirt = v_.edge = 0;
    for (int id : {kSlabInsulation, kSlabCode, kSkirt, kEdge}) enable(id, false);
    if (page()) {
        ResetSlabRow();
    } else {
        select(d_, kSlabCoverage, 0);
        closeSlabRow();
    }
    // The cleared rows are shown first and the rule runs last, because it may replace the slab
    // list and correct the coverages, and its result has to be what remains on the form.
    push();
    lastRow_ = kNoRow;
    runRule();
}

// ---- Wall rows ----

void BasementEditor::onInteriorCoverage() {
    const int chosen = selected(d_, kInteriorCoverage);
    if (chosen == v_.interiorCoverage) return;
    const std::optional<int> taken =
        coverageTaken(d_, kInteriorCoverage,
                      interiorCoverageAnswer(concrete(), chosen, v_.exteriorCoverage, v_.exteriorInsulation),
                      v_.interiorCoverage, chosen);
    if (!taken) return;
    // Must come before read() and before the new coverage is stored, since both change v_, from
    // which the placement is worked out.
    const bool wallsWereInsulated = GetInsulationPlacement() != 0;
    read();  // what is typed in other rows, before a rule rewrites rows from the page's copy
    const int index = *taken;
    v_.interiorCoverage = index;
    // A coverage above 0 only opens the insulation list; the resistance waits until an insulation
    // is chosen there. With a composite in force the list stays closed.
    if (index > 0) {
        enable(kInteriorInsulation, !composite(kInteriorRowN));
    } else {
        v_.interiorInsulation = 2;
        select(d_, kInteriorInsulation, 2);
        for (int id : {kInteriorInsulation, kWallCode, kInteriorValue, kInteriorDetails}) enable(id, false);
        // The operation is run for coverage 0 too, so the value and the code shown belong to the
        // row as it now stands and not to the insulation just removed.
        interiorOperation();
    }
    afterWallChange(kInteriorRow, wallsWereInsulated);
}

void BasementEditor::onExteriorCoverage() {
    const int chosen = selected(d_, kExteriorCoverage);
    if (chosen == v_.exteriorCoverage) return;
    const std::optional<int> taken =
        coverageTaken(d_, kExteriorCoverage,
                      exteriorCoverageAnswer(form_, concrete(), v_.woodFloor != 0, v_.interiorCoverage, chosen),
                      v_.exteriorCoverage, chosen);
    if (!taken) return;
    const bool wallsWereInsulated = GetInsulationPlacement() != 0;
    read();  // what is typed in other rows, before a rule rewrites rows from the page's copy
    const int index = *taken;
    v_.exteriorCoverage = index;
    if (index > 0) {
        enable(kExteriorInsulation, !composite(kExteriorRowN));
    } else {
        v_.exteriorInsulation = 1;
        select(d_, kExteriorInsulation, 1);
        for (int id : {kExteriorInsulation, kExteriorValue, kExteriorDetails}) enable(id, false);
    }
    afterWallChange(kExteriorRow, wallsWereInsulated);
}

void BasementEditor::onInteriorInsulation() {
    const int n = selected(d_, kInteriorInsulation);
    if (n == v_.interiorInsulation) return;
    // Asked before read(), which exchanges the insulation combo as well and would put the new
    // choice into v_; the answer would then describe the walls after the change.
    const bool wallsWereInsulated = GetInsulationPlacement() != 0;
    read();
    v_.interiorInsulation = n;
    enable(kWallCode, n == 0);
    // The entries fall into four cases: 0 is described by the framing code, 1 has a typed value, 2
    // is worked out and offers no details, and those above 2 are worked out and do offer them.
    // Choosing 4, for example, closes code and value, runs the operation and opens the details
    // button.
    if (n == 0) {
        enable(kInteriorValue, false);
        enableDetails(kInteriorDetails, false);
    }
    enable(kInteriorValue, n == 1);
    if (n == 1) enableDetails(kInteriorDetails, true);
    if (n == 2) enableDetails(kInteriorDetails, false);
    if (n >= 2) interiorOperation();
    if (n > 2) enableDetails(kInteriorDetails, true);
    afterWallChange(kInteriorRow, wallsWereInsulated);
}

void BasementEditor::onExteriorInsulation() {
    const int n = selected(d_, kExteriorInsulation);
    if (n == v_.exteriorInsulation) return;
    const bool wallsWereInsulated = GetInsulationPlacement() != 0;
    read();
    v_.exteriorInsulation = n;
    // The exterior list has no framing entry, so its cases lie one lower than the interior ones: 0
    // is typed, 1 is worked out without details, and from 2 on the value is worked out and details
    // are offered.
    enable(kExteriorValue, n == 0);
    if (n == 0) enableDetails(kExteriorDetails, true);
    if (n == 1) enableDetails(kExteriorDetails, false);
    if (n >= 1) exteriorOperation();
    if (n > 1) enableDetails(kExteriorDetails, true);
    afterWallChange(kExteriorRow, wallsWereInsulated);
}

void BasementEditor::onWallCode() {
    std::string code = buttonText(d_, kWallCode);
    if (!codes::EditWallFramingCode(code)) return;
    setButtonText(d_, kWallCode, code);
    // interiorOperation reads the choices from v_ and the code from the button, so both are
    // brought up to date first. Cancelling the code editor returns before either is touched.
    v_.interiorCoverage = selected(d_, kInteriorCoverage);
    v_.interiorInsulation = selected(d_, kInteriorInsulation);
    interiorOperation();
}

// ---- Pony wall and floor header ----

void BasementEditor::onPonyStructure() {
    const int s = selected(d_, kPonyStructure);
    // Compared with lastPonyStructure_ and not with v_, which a read() for another row may have
    // brought up to date already. The initialisers set it to -1, which matches no selected entry.
    if (s == lastPonyStructure_) return;
    lastPonyStructure_ = s;
    fillPonyInsulation(s);
    select(d_, kPonyInsulation, 0);
    // Structure 0 is described by a code, 1 by a typed value, and from 2 on by an insulation list.
    // Choosing 3 fills the list from QemLst(6, 5), selects its first entry and works out the
    // value; choosing 1 opens the value field and runs nothing.
    if (s != 0) {
        enableDetails(kPonyDetails, true);
        enable(kPonyCode, false);
        if (s == 1) setButtonText(d_, kPonyCode, kNoCode10);
        enable(kPonyInsulation, s >= 2);
    } else {
        enable(kPonyCode, true);
        enable(kPonyInsulation, false);
        enableDetails(kPonyDetails, false);
    }
    enable(kPonyValue, s == 1);
    if (s != 1) UpdatePonyWallValue();
}

void BasementEditor::onPonyCode() {
    std::string code = buttonText(d_, kPonyCode);
    if (codes::EditConstructionCode(codes::kWallKind, code)) setButtonText(d_, kPonyCode, code);
    UpdatePonyWallValue();
}

void BasementEditor::onHeaderInsulation() {
    const int n = selected(d_, kHeaderInsulation);
    // Remembered before read(), which would replace it with the new choice. If reading fails, v_
    // and the combo both go back to it and the row stays consistent.
    const int previous = v_.headerInsulation;
    if (n == previous) return;
    if (!read()) {
        v_.headerInsulation = previous;
        select(d_, kHeaderInsulation, previous);
        return;
    }
    enable(kHeaderValue, n == kHeaderTypedValue);
    enable(kHeaderCode, n == 1);
    // The typed entry has no code, so the button gets zeros. The value stays as the starting point
    // for typing, and no operation runs that would replace it.
    if (n == kHeaderTypedValue) {
        setButtonText(d_, kHeaderCode, v_.headerCode = kNoCode10);
        return;
    }
    headerOperation(n);
    push();
}

void BasementEditor::onHeaderCode() {
    std::string code = buttonText(d_, kHeaderCode);
    if (codes::EditConstructionCode(codes::kWallKind, code)) setButtonText(d_, kHeaderCode, v_.headerCode = code);
    // The push() at the end rewrites the whole form, so typed text has to be read first, and a
    // failed read stops before the operation runs.
    if (!read()) return;
    storeCode(cod(27), buttonText(d_, kHeaderCode));
    opt(50) = v_.headerInsulation + 1;
    if (runQuickEntry(kHeaderOp)) v_.headerValue = rel(94);
    push();
}

// ---- Slab ----

// The slab row by its coverage code, as activation and a new coverage set it.
void BasementEditor::slabRowByCode(int code) {
    // The last entry has a typed value and entry 0 needs no operation; those between are worked
    // out. With six entries, insulation 3 runs the operation, while 5 opens the value field and
    // keeps the stored value.
    const int last = itemCount(d_, kSlabInsulation) - 1;
    enable(kSlabValue, v_.slabInsulation == last);
    if (!checked(d_, kSkirt)) enable(kEdge, true);
    const bool framed = (code == 2 || code == 3) && v_.slabInsulation == 0;
    enable(kSlabCode, framed);
    if (!framed) setButtonText(d_, kSlabCode, v_.slabCode = kNoSlabCode);
    if (v_.slabInsulation != 0 && v_.slabInsulation != last) slabOperation(v_.slabInsulation, code);
}

void BasementEditor::onSlabCoverage() {
    const int index = selected(d_, kSlabCoverage);
    const int previous = v_.slabCoverageIndex;
    // Both indexes are turned into codes against the same list, which has not been refilled yet.
    // On the page, an equal code means the same coverage and leaves the row alone.
    const int oldCode = coverageCode(d_, kSlabCoverage, previous);
    const int newCode = coverageCode(d_, kSlabCoverage, index);
    if (page() && oldCode == newCode) return;
    if (!read()) {
        v_.slabCoverageIndex = previous;
        select(d_, kSlabCoverage, previous);
        return;
    }
    v_.slabCoverageCode = newCode;
    // A slab without insulation has nothing to describe, so its insulation, value and framing code
    // are cleared and the skirt and edge marks go too; otherwise they would be stored with a slab
    // that cannot have them.
    if (newCode == 1) {
        fill(d_, kSlabInsulation, kNoSlabInsulation);
        v_.slabInsulation = 0;
        v_.slabValue = 0;
        push();
        setButtonText(d_, kSlabCode, v_.slabCode = kNoSlabCode);
        setChecked(d_, kSkirt, false);
        setChecked(d_, kEdge, false);
        v_.skirt = v_.edge = 0;
        for (int id : {kSlabDetails, kSlabInsulation, kSlabCode, kSkirt, kEdge}) enable(id, false);
        return;
    }
    enableDetails(kSlabDetails, true);
    enable(kSlabInsulation, true);
    enable(kSkirt, true);
    fillSlabInsulationByCode(newCode);
    // Codes 2 and 3 start with entry 1, whose value is worked out below; higher codes start with
    // entry 0 and a value of 0. Code 2 thus ends with an operation, and code 5 without one.
    if (newCode <= 3) {
        v_.slabInsulation = 1;
    } else {
        v_.slabInsulation = 0;
        v_.slabValue = 0;
        setButtonText(d_, kSlabCode, v_.slabCode = kNoSlabCode);
    }
    const int last = itemCount(d_, kSlabInsulation) - 1;
    enable(kSlabValue, v_.slabInsulation == last);
    if (checked(d_, kSkirt)) {
        setChecked(d_, kEdge, false);
        v_.edge = 0;
    }
    // Skirt and edge exclude each other, and a checked skirt takes precedence here: the edge has
    // just been cleared and stays closed.
    enable(kEdge, !checked(d_, kSkirt));
    const bool framed = newCode <= 3 && v_.slabInsulation == 0;
    enable(kSlabCode, framed);
    // A new coverage starts with the framing code cleared. onSlabInsulation opens the button once
    // entry 0 is chosen under code 2 or 3.
    if (!framed) setButtonText(d_, kSlabCode, v_.slabCode = kNoSlabCode);
    push();
    // The first push() has shown the new choice. slabOperation changes only v_, so the worked-out
    // value needs a second one.
    if (v_.slabInsulation != 0 && v_.slabInsulation != last) {
        slabOperation(v_.slabInsulation, newCode);
        push();
    }
}

void BasementEditor::onSlabInsulation() {
    // read() brings the new choice into v_, so the old one is saved first for putting back when a
    // typed field cannot be read.
    const int previous = v_.slabInsulation;
    if (!read()) {
        v_.slabInsulation = previous;
        select(d_, kSlabInsulation, previous);
        return;
    }
    const int n = v_.slabInsulation;
    const int last = itemCount(d_, kSlabInsulation) - 1;
    enable(kSlabValue, n == last);
    const int code = coverageCode(d_, kSlabCoverage, selected(d_, kSlabCoverage));
    const bool framedCoverage = code == 2 || code == 3;
    // Entry 0 has a framing code under coverages 2 and 3 only. Under the others it carries no
    // resistance: with code 5 and a last index of 7, entry 0 sets the value to 0, entry 3 is
    // worked out, and entry 7 opens the field with the value it had.
    if (n == 0 && !framedCoverage) {
        v_.slabValue = 0;
        setButtonText(d_, kSlabCode, v_.slabCode = kNoSlabCode);
    }
    if (n != 0 && n != last) {
        enable(kEdge, !checked(d_, kSkirt));
        slabOperation(n, code);
    }
    const bool framed = n == 0 && framedCoverage;
    enable(kSlabCode, framed);
    if (!framed) setButtonText(d_, kSlabCode, v_.slabCode = kNoSlabCode);
    push();
}

void BasementEditor::onSlabCode() {
    std::string code = buttonText(d_, kSlabCode);
    if (!codes::EditFloorFramingCode(code)) return;
    setButtonText(d_, kSlabCode, v_.slabCode = code);
    // The code goes into the working slot cod(6), which interiorOperation also uses, so it is
    // written right before the run. Its permanent place, cod(10), is written when the row is
    // stored.
    storeCode(cod(6), code, 5);
    v_.slabInsulation = selected(d_, kSlabInsulation);
    slabOperation(v_.slabInsulation, coverageCode(d_, kSlabCoverage, selected(d_, kSlabCoverage)));
    // Only the slab's value field is refreshed. No read() came before, so a full push() would
    // replace text being typed in other rows.
    showValue(d_, kSlabValue, v_.slabValue);
}

// ---- Composite resistances (page) ----

void BasementEditor::onDetails(int row) {
    if (!read()) return;
    const CompositeRow& r = kRows[std::size_t(row)];
    // Before a composite starts, the row is written to the model and its choice and value are
    // saved in extra slots, to be restored when the composite ends. If one is already in force the
    // saving is skipped: the row now holds the marker's index 0 and would overwrite the saved
    // entry.
    if (!composite(row)) {
        switch (row) {
            case kInteriorRowN:
                opt(21) = v_.interiorCoverage + 1;
                opt(22) = v_.interiorInsulation + 1;
                rel(107) = v_.interiorValue;
                storeCode(cod(4), buttonText(d_, kWallCode));
                opt(121) = opt(22);
                // The saved value goes through defaultOf: an interior row at index 3 with value 0
                // leaves 4 in opt(121) and 0.01 in QemRel(170).
                rel(170) = defaultOf(v_.interiorValue);
                break;
            case kExteriorRowN:
                opt(73) = v_.exteriorCoverage + 1;
                opt(74) = v_.exteriorInsulation + 1;
                rel(89) = v_.exteriorValue;
                opt(141) = opt(74);
                rel(171) = defaultOf(v_.exteriorValue);
                break;
            case kPonyRowN:
                opt(75) = v_.ponyStructure + 1;
                opt(76) = v_.ponyInsulation + 1;
                rel(90) = v_.ponyValue;
                storeCode(cod(11), buttonText(d_, kPonyCode));
                opt(144) = opt(75);
                opt(145) = opt(76);
                rel(172) = defaultOf(v_.ponyValue);
                break;
            case kHeaderRowN:
                opt(54) = v_.headerInsulation + 1;
                if (headerValueTyped()) rel(72) = v_.headerValue;
                storeCode(cod(27), buttonText(d_, kHeaderCode));
                opt(143) = opt(54);
                rel(173) = defaultOf(v_.headerValue);
                break;
            default:
                opt(52) = coverageCode(d_, kSlabCoverage, selected(d_, kSlabCoverage));
                opt(51) = v_.slabInsulation + 1;
                rel(71) = v_.slabValue;
                storeCode(cod(10), buttonText(d_, kSlabCode), 5);
                opt(142) = opt(51);
                rel(174) = defaultOf(v_.slabValue);
                break;
        }
    }
    CCompositeRsiDlg calculator(&d_);
    calculator.SetComponent(r.component);
    if (row == kInteriorRowN || row == kExteriorRowN || row == kSlabRowN) calculator.m_nFilmSet = v_.structure;
    if (calculator.runModal() != ui::kIdOk) return;

    float value = 0;
    // Asked again after the calculator closes, because it may have started or ended the composite.
    // The answer now decides between locking the row and restoring it, whatever the row was on
    // entry.
    if (composite(row)) {
        value = compositeValue(r.component);
        switch (row) {
            case kInteriorRowN:
                for (int id : {kInteriorCoverage, kWallCode, kInteriorInsulation, kInteriorValue}) enable(id, false);
                break;
            case kExteriorRowN:
                for (int id : {kExteriorCoverage, kExteriorInsulation, kExteriorValue}) enable(id, false);
                break;
            case kHeaderRowN:
                for (int id : {kHeaderCode, kHeaderInsulation, kHeaderValue}) enable(id, false);
                break;
            case kSlabRowN:
                for (int id : {kSlabCoverage, kSlabCode, kSlabInsulation, kSlabValue}) enable(id, false);
                break;
            default:
                for (int id : {kPonyStructure, kPonyCode, kPonyInsulation, kPonyValue}) enable(id, false);
                // The pony wall marks its structure list as well as its insulation list. The
                // structure it had remains in opt(144), from where it is restored.
                appendPonyMarker();
                v_.ponyStructure = selected(d_, kPonyStructure);
                break;
        }
        showMarker(r.insulation);
        if (row == kInteriorRowN) v_.interiorInsulation = 0;
        if (row == kExteriorRowN) v_.exteriorInsulation = 0;
        if (row == kPonyRowN) v_.ponyInsulation = 0;
        if (row == kHeaderRowN) v_.headerInsulation = 0;
        if (row == kSlabRowN) v_.slabInsulation = 0;
    } else {
        switch (row) {
            case kInteriorRowN:
                opt(22) = opt(121);
                rel(107) = rel(170);
                v_.interiorInsulation = opt(22) - 1;
                value = v_.interiorValue = rel(107);
                // The combo may hold only the marker, so the real list is filled before the saved
                // insulation is selected. The other rows below follow the same order.
                fillInteriorInsulation();
                select(d_, kInteriorInsulation, v_.interiorInsulation);
                setButtonText(d_, kWallCode, v_.wallCode = codeText(cod(4), 6));
                enable(kInteriorCoverage, true);
                enable(kInteriorInsulation, true);
                enable(kWallCode, v_.interiorInsulation == 0);
                enable(kInteriorDetails, v_.interiorInsulation != 0);
                enable(kInteriorValue, v_.interiorInsulation == 1);
                break;
            case kExteriorRowN:
                opt(74) = opt(141);
                rel(89) = rel(171);
                v_.exteriorInsulation = opt(74) - 1;
                value = v_.exteriorValue = rel(89);
                fill(d_, kExteriorInsulation, unitList(kExteriorInsulationList, metric()));
                select(d_, kExteriorInsulation, v_.exteriorInsulation);
                enable(kExteriorCoverage, true);
                enable(kExteriorInsulation, true);
                enable(kExteriorValue, v_.exteriorInsulation == 0);
                break;
            case kHeaderRowN:
                opt(54) = opt(143);
                rel(72) = rel(173);
                v_.headerInsulation = opt(54) - 1;
                value = v_.headerValue = rel(72);
                fill(d_, kHeaderInsulation, unitList(kHeaderInsulationList, metric()));
                select(d_, kHeaderInsulation, v_.headerInsulation);
                setButtonText(d_, kHeaderCode, v_.headerCode = codeText(cod(27), 10));
                enable(kHeaderInsulation, true);
                enable(kHeaderCode, v_.headerInsulation == 1);
                enable(kHeaderValue, v_.headerInsulation == kHeaderTypedValue);
                break;
            case kSlabRowN: {
                opt(51) = opt(142);
                rel(71) = rel(174);
                v_.slabInsulation = opt(51) - 1;
                value = v_.slabValue = rel(71);
                // The slab's coverage list is not replaced by a marker, so its selection still
                // gives the code that decides which insulation list to put back.
                const int code = coverageCode(d_, kSlabCoverage, selected(d_, kSlabCoverage));
                fillSlabInsulationByCode(code);
                select(d_, kSlabInsulation, v_.slabInsulation);
                setButtonText(d_, kSlabCode, v_.slabCode = codeText(cod(10), 5));
                enable(kSlabCoverage, true);
                enable(kSlabInsulation, true);
                enable(kSlabValue, v_.slabInsulation == itemCount(d_, kSlabInsulation) - 1);
                enable(kSlabCode, (code == 2 || code == 3) && v_.slabInsulation == 0);
                break;
            }
            default:
                opt(75) = opt(144);
                opt(76) = opt(145);
                rel(90) = rel(172);
                // The marker leaves the list before the saved structure is selected, so that index
                // and list agree again. lastPonyStructure_ is set along with it, so choosing the
                // restored structure counts as no change.
                removePonyMarker();
                v_.ponyStructure = opt(75) - 1;
                v_.ponyInsulation = opt(76) - 1;
                value = v_.ponyValue = rel(90);
                select(d_, kPonyStructure, v_.ponyStructure);
                lastPonyStructure_ = v_.ponyStructure;
                fillPonyInsulation(v_.ponyStructure);
                select(d_, kPonyInsulation, v_.ponyInsulation);
                setButtonText(d_, kPonyCode, v_.ponyCode = codeText(cod(11), 10));
                enable(kPonyStructure, true);
                enable(kPonyCode, v_.ponyStructure == 0);
                enable(kPonyInsulation, v_.ponyStructure != 0 && v_.ponyStructure != 1);
                enable(kPonyValue, v_.ponyStructure == 1);
                break;
        }
    }
    switch (row) {
        case kInteriorRowN: v_.interiorValue = value; break;
        case kExteriorRowN: v_.exteriorValue = value; break;
        case kPonyRowN: v_.ponyValue = value; break;
        case kHeaderRowN: v_.headerValue = value; break;
        default: v_.slabValue = value; break;
    }
    showValue(d_, r.value, value);
}

// The pony structure list carries the composite marker as its last item
// while the pony wall's composite is in force, selected.
bool BasementEditor::ponyMarkerShown() const {
    const int last = itemCount(d_, kPonyStructure) - 1;
    return last >= 0 && combo(d_, kPonyStructure)->itemText(last) == QString::fromStdString(marker_);
}

// Adds the marker only if it is not there yet, since activation can come here repeatedly.
// v_.ponyStructure then holds the marker's index, which is not a structure.
void BasementEditor::appendPonyMarker() {
    if (!ponyMarkerShown()) combo(d_, kPonyStructure)->addItem(QString::fromStdString(marker_));
    v_.ponyStructure = itemCount(d_, kPonyStructure) - 1;
    select(d_, kPonyStructure, v_.ponyStructure);
}

void BasementEditor::removePonyMarker() {
    if (ponyMarkerShown()) combo(d_, kPonyStructure)->removeItem(itemCount(d_, kPonyStructure) - 1);
}

// ---- Activation and initialisation ----

void BasementEditor::initialisePage() {
    marker_ = compositeMarker();
    // Remembers the units the pony lists were filled in, so that activatePage refills them only
    // after the units change.
    ponyUnits_ = opt(6);
    lastPonyStructure_ = -1;
    LoadFromModel();
    fill(d_, kInteriorCoverage, kConcreteInteriorCoverages);
    fill(d_, kExteriorCoverage, kWallCoverages);
    fillPonyStructures();
    fill(d_, kHeaderInsulation, unitList(kHeaderInsulationList, metric()));
    // Offers the edge for walkouts only: opt(7) at 3 or more. The dialog has no such model entry
    // to go by and uses its own basement kind.
    enable(kEdge, opt(7) >= kFirstWalkout);
    enable(kHeaderValue, v_.headerInsulation == kHeaderTypedValue);
    enable(kHeaderCode, v_.headerInsulation == 1);
    setButtonText(d_, kHeaderCode, v_.headerCode);
    if (v_.headerInsulation == kHeaderTypedValue) setButtonText(d_, kHeaderCode, v_.headerCode = kNoCode10);
    else showStoredHeader();
    fill(d_, kSlabCoverage, kFirstSlabCoverages);
    fillSlabInsulationByCode(v_.slabCoverageCode);
    d_.showControl(kEdge, false);
    d_.showControl(kSkirt, false);
    connect();
}

void BasementEditor::activateHeader() {
    if (composite(kHeaderRowN)) {
        showMarker(kHeaderInsulation);
        v_.headerInsulation = 0;
        for (int id : {kHeaderInsulation, kHeaderCode, kHeaderValue}) enable(id, false);
        return;
    }
    fill(d_, kHeaderInsulation, unitList(kHeaderInsulationList, metric()));
    select(d_, kHeaderInsulation, v_.headerInsulation);
    enable(kHeaderInsulation, true);
    enable(kHeaderCode, v_.headerInsulation == 1);
    enable(kHeaderValue, v_.headerInsulation == kHeaderTypedValue);
    // LoadFromModel has put QemRel(72) into the header value, which is right only for the typed
    // entry; for the others the code's resistance is worked out again here. The library form has
    // already run headerOperation by this point.
    if (page()) showStoredHeader();
}

void BasementEditor::activatePony() {
    const int s = v_.ponyStructure;
    if (s != 0) {
        enableDetails(kPonyDetails, true);
        if (composite(kPonyRowN)) {
            for (int id : {kPonyStructure, kPonyCode, kPonyInsulation, kPonyValue}) enable(id, false);
            appendPonyMarker();
            showMarker(kPonyInsulation);
            v_.ponyInsulation = 0;
        } else {
            enable(kPonyStructure, true);
            fillPonyInsulation(s);
            // The chosen insulation is shown as soon as its list is in place, because
            // UpdatePonyWallValue reads the combos and would otherwise work with whatever they
            // showed before.
            push();
            enable(kPonyCode, false);
            enable(kPonyInsulation, s != 1);
            if (s == 1) {
                v_.ponyInsulation = 0;
                select(d_, kPonyInsulation, 0);
                enable(kPonyValue, true);
            } else {
                enable(kPonyValue, false);
                UpdatePonyWallValue();
            }
        }
    } else {
        enableDetails(kPonyDetails, false);
        enable(kPonyStructure, true);
        enable(kPonyCode, true);
        fillPonyInsulation(s);
        v_.ponyInsulation = 0;
        select(d_, kPonyInsulation, 0);
        enable(kPonyInsulation, false);
        enable(kPonyValue, false);
    }
    // Taken from v_ after the branches, because a composite has moved it to the marker's index.
    // Choosing the shown entry again then changes nothing.
    lastPonyStructure_ = v_.ponyStructure;
}

void BasementEditor::activateInterior() {
    if (v_.interiorCoverage > 0) {
        if (composite(kInteriorRowN)) {
            for (int id : {kInteriorCoverage, kWallCode, kInteriorInsulation, kInteriorValue}) enable(id, false);
            showMarker(kInteriorInsulation);
            v_.interiorInsulation = 0;
            push();
            return;
        }
        // The same four cases as in onInteriorInsulation, without the slab rule, which has already
        // run. Values of entries 0 and 1 stay as loaded, and only the listed insulations above 2
        // are worked out again.
        enable(kInteriorCoverage, true);
        enable(kInteriorInsulation, true);
        const int n = v_.interiorInsulation;
        enable(kWallCode, n == 0);
        if (n == 0) enableDetails(kInteriorDetails, false);
        enable(kInteriorValue, n == 1);
        if (n == 1) enableDetails(kInteriorDetails, true);
        if (n == 2) enableDetails(kInteriorDetails, false);
        if (n > 2) {
            enableDetails(kInteriorDetails, true);
            interiorOperation();
        }
        return;
    }
    enable(kInteriorCoverage, true);
    // Coverage 0 goes with entry 2 whatever insulation was stored, so the row cannot show an
    // insulation that covers nothing.
    v_.interiorInsulation = 2;
    select(d_, kInteriorInsulation, 2);
    for (int id : {kInteriorInsulation, kWallCode, kInteriorValue, kInteriorDetails}) enable(id, false);
    interiorOperation();
}

void BasementEditor::activateExterior() {
    if (v_.exteriorCoverage > 0) {
        if (composite(kExteriorRowN)) {
            for (int id : {kExteriorCoverage, kExteriorInsulation, kExteriorValue}) enable(id, false);
            showMarker(kExteriorInsulation);
            v_.exteriorInsulation = 0;
            return;
        }
        enable(kExteriorCoverage, true);
        enable(kExteriorInsulation, true);
        const int n = v_.exteriorInsulation;
        enable(kExteriorValue, n == 0);
        if (n == 0) enableDetails(kExteriorDetails, true);
        if (n == 1) enableDetails(kExteriorDetails, false);
        if (n > 1) {
            enableDetails(kExteriorDetails, true);
            exteriorOperation();
        }
        return;
    }
    enable(kExteriorCoverage, true);
    for (int id : {kExteriorInsulation, kExteriorValue, kExteriorDetails}) enable(id, false);
    exteriorOperation();
}

void BasementEditor::activateEdgeAndSkirt() {
    if (v_.slabCoverageCode == 1) {
        v_.edge = v_.skirt = 0;
        setChecked(d_, kEdge, false);
        setChecked(d_, kSkirt, false);
        enable(kEdge, false);
        enable(kSkirt, false);
        return;
    }
    setChecked(d_, kSkirt, v_.skirt != 0);
    setChecked(d_, kEdge, v_.edge != 0);
    excludeEdgeAndSkirt(d_, kSkirt, kEdge);
    excludeEdgeAndSkirt(d_, kEdge, kSkirt);
    // The exclusion works on the controls and may have changed the edge mark, so it is read back
    // into v_ before the next push() shows v_ again.
    v_.edge = checked(d_, kEdge) ? 1 : 0;
}

void BasementEditor::activateSlab() {
    const int code = v_.slabCoverageCode;
    if (composite(kSlabRowN)) {
        for (int id : {kSlabCoverage, kSlabCode, kSlabInsulation, kSlabValue}) enable(id, false);
        // activatePage leaves the index of a composite slab to this line. It is looked up by code
        // because the rule may have put in a list with another order, and the details handler and
        // StoreToModel get the code back from this selection.
        v_.slabCoverageIndex = shell::FindComboCode(combo(d_, kSlabCoverage), code);
        showMarker(kSlabInsulation);
        v_.slabInsulation = 0;
        return;
    }
    enable(kSlabCoverage, true);
    fillSlabInsulationByCode(code);
    if (code == 1) {
        v_.slabInsulation = 0;
        v_.slabValue = 0;
        push();
        setButtonText(d_, kSlabCode, v_.slabCode = kNoSlabCode);
        v_.edge = v_.skirt = 0;
        setChecked(d_, kEdge, false);
        setChecked(d_, kSkirt, false);
        for (int id : {kSlabDetails, kSlabInsulation, kSlabCode, kSkirt, kEdge}) enable(id, false);
        return;
    }
    enableDetails(kSlabDetails, true);
    enable(kSlabInsulation, true);
    select(d_, kSlabInsulation, v_.slabInsulation);
    // Runs after the insulation is selected: it compares that index with the last entry to decide
    // between a typed and a worked-out value. The result is in v_ and appears with the caller's
    // final push().
    slabRowByCode(code);
}

// Brings the form in line with the model each time it is activated. The order matters: codes on
// their buttons, then the structure type, the coverage lists and the rule, then the rows one by
// one, and the slab last because its coverage depends on the walls. The repeated push() calls show
// v_ again after lists were refilled.
void BasementEditor::activatePage() {
    LoadFromModel();
    previousStructure_ = v_.structure;
    setButtonText(d_, kSlabCode, v_.slabCode);
    setButtonText(d_, kWallCode, v_.wallCode);
    setButtonText(d_, kPonyCode, v_.ponyCode);
    setButtonText(d_, kHeaderCode, v_.headerCode);
    // The other lists are filled again on activation anyway, but the pony structures are filled
    // only here. Refilling drops a composite marker from the list; activatePony appends it again.
    if (opt(6) != ponyUnits_) {
        fillPonyStructures();
        if (composite(kPonyRowN)) showMarker(kPonyInsulation);
        else fillPonyInsulation(v_.ponyStructure);
        select(d_, kPonyInsulation, v_.ponyInsulation);
        ponyUnits_ = opt(6);
    }
    lastRow_ = kNoRow;
    // The structure buttons decide the lists; they show the model's type first.
    ui::DataExchange radio(d_, false);
    // Only the radio group is exchanged, since the combos may still hold lists that do not fit the
    // loaded indexes.
    ui::exchangeRadio(radio, kStructureFirst, v_.structure);
    fill(d_, kInteriorCoverage, interiorCoverageList());
    fill(d_, kExteriorCoverage, exteriorCoverageList());
    runRule();
    // Looked up after the rule has settled the list: code 4 standing third gives index 2.
    if (!composite(kSlabRowN)) v_.slabCoverageIndex = shell::FindComboCode(combo(d_, kSlabCoverage), v_.slabCoverageCode);
    push();
    activateHeader();
    activatePony();
    // The pony row stays closed unless opt(81) or opt(83) is 2. This has to follow activatePony,
    // which opens the row by its structure alone.
    if (opt(81) != 2 && opt(83) != 2)
        for (int id : {kPonyStructure, kPonyCode, kPonyInsulation, kPonyValue, kPonyDetails}) enable(id, false);
    fillInteriorInsulation();
    fill(d_, kExteriorInsulation, unitList(kExteriorInsulationList, metric()));
    push();
    activateInterior();
    activateExterior();
    activateEdgeAndSkirt();
    push();
    activateSlab();
    push();
}

// Follows the same order as initialisePage and activatePage together, but the opener has filled
// v_, so nothing is loaded from the model. The codes go onto their buttons first because the
// operations read them there; headerOperation with entry 1, for instance, stores the button's text
// before it runs.
void BasementEditor::initialiseDialog(int basementKind) {
    marker_.clear();
    lastPonyStructure_ = -1;
    setButtonText(d_, kSlabCode, v_.slabCode);
    setButtonText(d_, kWallCode, v_.wallCode);
    setButtonText(d_, kPonyCode, v_.ponyCode);
    setButtonText(d_, kHeaderCode, v_.headerCode);
    fill(d_, kInteriorCoverage, kConcreteInteriorCoverages);
    fill(d_, kExteriorCoverage, kWallCoverages);
    fillPonyStructures();
    fill(d_, kHeaderInsulation, unitList(kHeaderInsulationList, metric()));
    enable(kEdge, basementKind == kWalkoutKind);
    enable(kHeaderValue, v_.headerInsulation == kHeaderTypedValue);
    enable(kHeaderCode, v_.headerInsulation == 1);
    push();
    if (v_.headerInsulation == kHeaderTypedValue) setButtonText(d_, kHeaderCode, v_.headerCode = kNoCode10);
    else headerOperation(v_.headerInsulation);
    push();
    fill(d_, kSlabCoverage, kFirstSlabCoverages);
    fillSlabInsulationByCode(v_.slabCoverageCode);
    d_.showControl(kEdge, false);
    d_.showControl(kSkirt, false);
    fillPonyStructures();
    fillPonyInsulation(v_.ponyStructure);
    select(d_, kPonyInsulation, v_.ponyInsulation);
    lastRow_ = kNoRow;
    ui::DataExchange radio(d_, false);
    ui::exchangeRadio(radio, kStructureFirst, v_.structure);
    fill(d_, kInteriorCoverage, interiorCoverageList());
    fill(d_, kExteriorCoverage, exteriorCoverageList());
    runRule();
    // The opener supplies the coverage as a code, so its index can be found only now that the rule
    // has chosen the list. The push() after it shows the matching entry.
    v_.slabCoverageIndex = shell::FindComboCode(combo(d_, kSlabCoverage), v_.slabCoverageCode);
    push();
    activateHeader();
    activatePony();
    fillInteriorInsulation();
    fill(d_, kExteriorInsulation, unitList(kExteriorInsulationList, metric()));
    push();
    activateInterior();
    activateExterior();
    activateEdgeAndSkirt();
    push();
    activateSlab();
    push();
    connect();
}

// Completes what exchange leaves out, for an owner that takes the values from v_. The slab
// coverage becomes a code, which keeps its meaning without the list. It is worked out from
// v_.slabCoverageIndex, so the controls must have been read first.
void BasementEditor::readCodesBack() {
    v_.slabCode = buttonText(d_, kSlabCode);
    v_.wallCode = buttonText(d_, kWallCode);
    v_.ponyCode = buttonText(d_, kPonyCode);
    v_.headerCode = buttonText(d_, kHeaderCode);
    v_.slabCoverageCode = coverageCode(d_, kSlabCoverage, v_.slabCoverageIndex);
}

}  // namespace ovt::lumiva::basement

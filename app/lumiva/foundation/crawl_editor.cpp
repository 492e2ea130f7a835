/*
 * Keeps the crawl-space controls, the members and the core's model in step, for a house page and
 * for a library dialog. Choices travel from the controls through updateData into the members, and
 * resistances come back from quick-entry operations run on the model. The construction codes are
 * the exception: they live in the button texts and are read from there when needed. The page also
 * swaps a part's choices for a composite marker while that part's flag is set in QEM001. Members
 * must be current before each push, since a push rewrites all exchanged controls.
 */
#include "app/lumiva/foundation/crawl_editor.h"

#include <cmath>

#include "app/codes/code_holders.h"
#include "app/codes/code_selection.h"
#include "app/lumiva/foundation/composite_rsi_dlg.h"
#include "app/lumiva/foundation/foundation_controls.h"
#include "app/lumiva/library_editor/foundation_buttons.h"
#include "app/shell/core_lists.h"
#include "app/shell/dialog_data.h"
#include "core/include/ovtcore.h"
#include "core/quickentry/crawl_space_floor.h"
#include "core/quickentry/forms/foundation_ranges.h"
#include "platform/ui/data_exchange.h"

namespace ovt::lumiva::crawl {
namespace {

using namespace foundation;

constexpr int32_t kWallOp = 19;
constexpr int32_t kFloorInsulationList = 633;
constexpr int kWallTypes = 7;  // the wall type list without the composite marker
constexpr const char* kNoCode10 = "0000000000";
constexpr ranges::Range kValueRange = ranges::CrawlSpaceForm::insulation;
constexpr float kSmallestDefault = 0.01f;

I4& opt(int32_t n) { return QEM001.QemOpt(n); }
R4& rel(int32_t n) { return QEM001.QemRel(n); }
Chars<10>& cod(int32_t n) { return QEM002.QemCod(n); }
// Keeps the default stored for the composite calculator away from zero, as the calculator refuses
// a section with a share but no resistance: 0 becomes 0.01, while 2.5 stays 2.5.
float defaultOf(float value) { return std::fabs(value) < kSmallestDefault ? kSmallestDefault : value; }

}  // namespace

// The dialog form passes a pointer to its own units flag; without one, the house's units in option
// 6 decide, where 1 is metric.
bool CrawlEditor::metric() const { return imperial_ != nullptr ? *imperial_ == 0 : opt(6) == 1; }

void CrawlEditor::exchange(ui::DataExchange& dx) {
    slab_.exchange(dx);
    ui::exchangeComboIndex(dx, kWallType, m_.m_nWallType);
    ui::exchangeComboIndex(dx, kWallInsulation, m_.m_nWallInsul);
    ui::exchangeComboIndex(dx, kFloorInsulation, m_.m_nFloorInsul);
    shell::DDX_FieldValueLang(dx, kWallValue, m_.m_fWallValue, kValueKind);
    shell::DDV_MinMaxFloatLang(dx, m_.m_fWallValue, editedValueRange(kValueRange).low, editedValueRange(kValueRange).high);
    shell::DDX_FieldValueLang(dx, kFloorValue, m_.m_fFloorValue, kValueKind);
    shell::DDV_MinMaxFloatLang(dx, m_.m_fFloorValue, editedValueRange(kValueRange).low, editedValueRange(kValueRange).high);
}

void CrawlEditor::connect() {
    slab_.connect();
    onChoice(d_, kWallType, [this] { onWallType(); });
    onChoice(d_, kWallInsulation, [this] { RefreshWallValue(); });
    onChoice(d_, kFloorInsulation, [this] { onFloorInsulation(); });
    d_.on(ui::ControlEvent::Click, kWallCode, [this] {
        EditCodeButton(kWallCode);
        RefreshWallValue();
    });
    d_.on(ui::ControlEvent::Click, kFloorCode, [this] { onFloorCode(); });
    // The dialog form stops here, so the composite calculator can only be opened from the page.
    if (!page_) return;
    d_.on(ui::ControlEvent::Click, kWallDetails, [this] { onWallDetails(); });
    d_.on(ui::ControlEvent::Click, kFloorDetails, [this] { onFloorDetails(); });
}

// ---- Codes ----

void CrawlEditor::SetButtonCode(int button, const Chars<10>& field, int n) {
    setButtonText(d_, button, codeText(field, n));
}

void CrawlEditor::GetButtonCode(int button, Chars<10>& field, int n) {
    const std::string text = buttonText(d_, button);
    storeCode(field, text.substr(0, std::size_t(n)));
}

void CrawlEditor::EditCodeButton(int button) {
    std::string code = buttonText(d_, button);
    // The button keeps its old text unless the code editor reports success.
    if (codes::EditConstructionCode(codes::kWallKind, code)) setButtonText(d_, button, code);
}

// ---- Lists ----

void CrawlEditor::fillWallTypes() { fill(d_, kWallType, unitList(QEM001.QemLst(5, 1), metric())); }

// The insulation list of a wall type. The composite marker, shown after the
// wall types while the walls carry a composite value, has none: its page
// shows the marker's own list.
void CrawlEditor::fillWallInsulation(int typeIndex) {
    if (typeIndex < 0 || typeIndex >= kWallTypes) {
        combo(d_, kWallInsulation)->clear();
        return;
    }
    // Sublist 1 holds the wall types themselves, so type index 0 takes sublist 2 and index 6 takes
    // sublist 8.
    fill(d_, kWallInsulation, unitList(QEM001.QemLst(5, typeIndex + 2), metric()));
}

void CrawlEditor::fillFloorInsulation() { fill(d_, kFloorInsulation, unitList(kFloorInsulationList, metric())); }

bool CrawlEditor::wallMarkerShown() const { return itemCount(d_, kWallType) > kWallTypes; }

// ---- The model ----

void CrawlEditor::LoadFromModel() {
    // The model counts choices from 1 and the combo boxes from 0, so a stored 3 becomes index 2
    // and a stored 0 becomes -1, nothing selected. Only the two codes reach their controls here;
    // the other members wait for the next push.
    m_.m_nWallType = opt(21) - 1;
    m_.m_nWallInsul = opt(22) - 1;
    m_.m_fWallValue = rel(107);
    m_.m_nFloorInsul = opt(71) - 1;
    m_.m_fFloorValue = rel(88);
    slab_.LoadFromModel();
    SetButtonCode(kWallCode, cod(4), 10);
    SetButtonCode(kFloorCode, cod(8), 10);
}

// Expects members freshly read from the controls. With the composite marker selected at index 7,
// option 21 receives 8; the choice it replaced is still held in options 148 and 121.
void CrawlEditor::StoreToModel() {
    opt(21) = m_.m_nWallType + 1;
    opt(22) = m_.m_nWallInsul + 1;
    opt(71) = m_.m_nFloorInsul + 1;
    rel(107) = m_.m_fWallValue;
    rel(88) = m_.m_fFloorValue;
    GetButtonCode(kWallCode, cod(4), 10);
    GetButtonCode(kFloorCode, cod(8), 10);
    slab_.StoreToModel();
}

// ---- Walls ----

void CrawlEditor::RefreshWallValue() {
    const int type = selected(d_, kWallType);
    if (type == 1) {
        showValue(d_, kWallValue, page_ ? float(rel(107)) : m_.m_fWallValue);
        return;
    }
    opt(21) = type + 1;
    opt(22) = selected(d_, kWallInsulation) + 1;
    GetButtonCode(kWallCode, cod(4), 10);
    if (!runQuickEntry(kWallOp)) return;
    m_.m_fWallValue = rel(107);
    showValue(d_, kWallValue, m_.m_fWallValue);
    SetButtonCode(kWallCode, cod(4), 10);
}

void CrawlEditor::onWallType() {
    const int index = selected(d_, kWallType);
    // Picking the type that is already selected also arrives here; without this test it would
    // reset the insulation to the first entry. Code that changes the type by itself must therefore
    // update m_nLastWallType too.
    if (index == m_nLastWallType) return;
    m_nLastWallType = index;
    fillWallInsulation(index);
    select(d_, kWallInsulation, 0);
    // One control is open at a time: the code for type 0, the value for type 1, the insulation
    // list from type 2 on. Type 3, for instance, locks code and value and lets RefreshWallValue
    // fill both.
    enable(kWallCode, index == 0);
    enable(kWallInsulation, index >= 2);
    if (index == 1) setButtonText(d_, kWallCode, kNoCode10);
    enable(kWallValue, index == 1);
    if (index != 1) RefreshWallValue();
}

// Sets up the wall controls for the type in the members. The type must already be selected in its
// combo box, because RefreshWallValue reads it from there and not from the member.
void CrawlEditor::activateWalls() {
    const int type = m_.m_nWallType;
    if (type != 0) {
        fillWallInsulation(type);
        enable(kWallCode, false);
        if (page_) {
            enable(kWallInsulation, type != 1);
            select(d_, kWallInsulation, m_.m_nWallInsul);
            enable(kWallValue, type == 1);
            // A listed insulation shows the code and value the core gives
            // it, as the generated house takes them, not what the model held
            // before (after a change of foundation, the basement's).
            if (type >= 2) RefreshWallValue();
        } else {
            if (type == 1) {
                enable(kWallValue, true);
                select(d_, kWallInsulation, 0);
            } else {
                enable(kWallValue, false);
                select(d_, kWallInsulation, m_.m_nWallInsul);
                RefreshWallValue();
            }
            select(d_, kWallInsulation, m_.m_nWallInsul);
        }
    } else {
        enable(kWallCode, true);
        m_.m_nWallInsul = 0;
        select(d_, kWallInsulation, 0);
        enable(kWallInsulation, false);
        enable(kWallValue, false);
    }
    // A marker left by an earlier composite sits at index 7, behind types 0 to 6, so removing it
    // leaves their indices unchanged.
    if (page_ && wallMarkerShown()) combo(d_, kWallType)->removeItem(kWallTypes);
}

// ---- Floor ----

// The code and value of the floor's choice, as the library defaults give
// them to a new crawl-space house.
void CrawlEditor::floorOfChoice() {
    // Works on a local copy of the code, so the model's own floor code changes only when
    // StoreToModel or onFloorDetails writes it.
    Chars<10> code{};
    GetButtonCode(kFloorCode, code, 10);
    qem::crawlSpaceFloorOfChoice(m_.m_nFloorInsul + 1, code, m_.m_fFloorValue, runQuickEntry);
    SetButtonCode(kFloorCode, code, 10);
}

void CrawlEditor::floorByIndex() {
    const int index = m_.m_nFloorInsul;
    enable(kFloorValue, index == qem::kEnteredFloorResistance - 1);
    enable(kFloorCode, index == qem::kUserFloorCode - 1);
    floorOfChoice();
    // Shows the new value, but also rewrites the other controls, which is why onFloorInsulation
    // reads them all first.
    push();
}

void CrawlEditor::onFloorInsulation() {
    const int previous = m_.m_nFloorInsul;
    // A read can fail on an unrelated field, such as a wall value out of range. The floor choice
    // then goes back to the previous one in both member and combo box, so that they agree.
    if (!read()) {
        m_.m_nFloorInsul = previous;
        select(d_, kFloorInsulation, previous);
        return;
    }
    floorByIndex();
}

void CrawlEditor::onFloorCode() {
    EditCodeButton(kFloorCode);
    if (!read()) return;
    floorOfChoice();
    push();
}

// ---- Composites (page) ----

void CrawlEditor::onWallDetails() {
    if (!read()) return;
    // The present choice is saved in options 148 and 121 and its value in 170, the calculator's
    // default. This is skipped once a composite is set, because the members then hold the marker
    // and would overwrite the saved choice.
    if (QEM001.QemRelFlg(107) == 0) {
        opt(21) = m_.m_nWallType + 1;
        opt(22) = m_.m_nWallInsul + 1;
        rel(107) = m_.m_fWallValue;
        opt(148) = opt(21);
        opt(121) = opt(22);
        rel(170) = defaultOf(m_.m_fWallValue);
        GetButtonCode(kWallCode, cod(4), 10);
    }
    CCompositeRsiDlg calculator(&d_);
    calculator.SetComponent(kCompositeFoundationWalls);
    calculator.m_bNoFilm = 1;
    if (calculator.runModal() != ui::kIdOk) return;
    if (QEM001.QemRelFlg(107) != 0) {
        for (int id : {kWallType, kWallCode, kWallInsulation, kWallValue}) enable(id, false);
        if (!wallMarkerShown()) combo(d_, kWallType)->addItem(QString::fromStdString(m_strComposite));
        // The marker is the last entry, index 7 behind the seven wall types.
        m_.m_nWallType = itemCount(d_, kWallType) - 1;
        select(d_, kWallType, m_.m_nWallType);
        fill(d_, kWallInsulation, kCompositeMarkerList);
        m_.m_nWallInsul = 0;
        select(d_, kWallInsulation, 0);
        m_.m_fWallValue = compositeValue(kCompositeFoundationWalls);
    } else {
        // The flag is clear, so the saved choice returns: a saved type of 3 gives index 2, whose
        // insulation list is filled before its entry is selected and whose insulation control is
        // opened.
        opt(21) = opt(148);
        opt(22) = opt(121);
        rel(107) = rel(170);
        m_.m_nWallType = opt(21) - 1;
        m_.m_nWallInsul = opt(22) - 1;
        m_.m_fWallValue = rel(107);
        if (wallMarkerShown()) combo(d_, kWallType)->removeItem(kWallTypes);
        fillWallInsulation(m_.m_nWallType);
        select(d_, kWallType, m_.m_nWallType);
        select(d_, kWallInsulation, m_.m_nWallInsul);
        SetButtonCode(kWallCode, cod(4), 10);
        enable(kWallType, true);
        enable(kWallInsulation, m_.m_nWallType >= 2);
        enable(kWallCode, m_.m_nWallType == 0);
        enable(kWallValue, m_.m_nWallType == 1);
        m_nLastWallType = m_.m_nWallType;
    }
    showValue(d_, kWallValue, m_.m_fWallValue);
}

void CrawlEditor::onFloorDetails() {
    if (!read()) return;
    // As for the walls, the choice is saved only while no composite is set, here in option 146 and
    // value 171.
    if (QEM001.QemRelFlg(88) == 0) {
        opt(71) = m_.m_nFloorInsul + 1;
        rel(88) = m_.m_fFloorValue;
        opt(146) = opt(71);
        rel(171) = defaultOf(m_.m_fFloorValue);
        GetButtonCode(kFloorCode, cod(8), 10);
    }
    CCompositeRsiDlg calculator(&d_);
    calculator.SetComponent(kCompositeCrawlFloor);
    if (calculator.runModal() != ui::kIdOk) return;
    if (QEM001.QemRelFlg(88) != 0) {
        for (int id : {kFloorCode, kFloorInsulation, kFloorValue}) enable(id, false);
        // The floor has no type list to append a marker to, so the marker list replaces its
        // choices, and the full list must be refilled before a choice can be restored.
        fill(d_, kFloorInsulation, kCompositeMarkerList);
        m_.m_nFloorInsul = 0;
        select(d_, kFloorInsulation, 0);
        m_.m_fFloorValue = compositeValue(kCompositeCrawlFloor);
    } else {
        opt(71) = opt(146);
        rel(88) = rel(171);
        m_.m_nFloorInsul = opt(71) - 1;
        m_.m_fFloorValue = rel(88);
        fillFloorInsulation();
        select(d_, kFloorInsulation, m_.m_nFloorInsul);
        SetButtonCode(kFloorCode, cod(8), 10);
        enable(kFloorInsulation, true);
        enable(kFloorValue, m_.m_nFloorInsul == 2);
        enable(kFloorCode, m_.m_nFloorInsul == 1);
    }
    showValue(d_, kFloorValue, m_.m_fFloorValue);
}

// ---- Initialisation and activation ----

void CrawlEditor::initialise() {
    m_strComposite = compositeMarker();
    // Loading comes first because the insulation list filled below depends on the wall type.
    if (page_) LoadFromModel();
    slab_.initialise();
    m_nUnits = opt(6);
    fillFloorInsulation();
    fillWallTypes();
    fillWallInsulation(m_.m_nWallType);
}

void CrawlEditor::activatePage() {
    LoadFromModel();
    setButtonText(d_, slab::kCode, m_.m_strSlabCode);
    // The lists differ between metric and imperial, so they are refilled when the house's units
    // have changed since the last fill.
    if (opt(6) != m_nUnits) {
        fillWallTypes();
        fillFloorInsulation();
        m_nUnits = opt(6);
    }
    m_.m_nCoverage = shell::FindComboCode(combo(d_, slab::kCoverage), m_.m_nCoverageCode);
    push();
    if (QEM001.QemRelFlg(107) != 0) {
        for (int id : {kWallType, kWallCode, kWallInsulation, kWallValue}) enable(id, false);
        if (!wallMarkerShown()) combo(d_, kWallType)->addItem(QString::fromStdString(m_strComposite));
        m_.m_nWallType = itemCount(d_, kWallType) - 1;
        select(d_, kWallType, m_.m_nWallType);
        fill(d_, kWallInsulation, kCompositeMarkerList);
        m_.m_nWallInsul = 0;
        select(d_, kWallInsulation, 0);
    } else {
        enable(kWallType, true);
        activateWalls();
    }
    if (QEM001.QemRelFlg(88) != 0) {
        for (int id : {kFloorCode, kFloorInsulation, kFloorValue}) enable(id, false);
        fill(d_, kFloorInsulation, kCompositeMarkerList);
        m_.m_nFloorInsul = 0;
        select(d_, kFloorInsulation, 0);
    } else {
        // One entry or none means the marker list is still in the box from an earlier composite.
        if (itemCount(d_, kFloorInsulation) <= 1) fillFloorInsulation();
        select(d_, kFloorInsulation, m_.m_nFloorInsul);
        enable(kFloorInsulation, true);
        floorByIndex();
    }
    m_nLastWallType = m_.m_nWallType;
    slab_.activate();
    push();
}

// The codes go onto the buttons first because the wall and floor calculations read them there. The
// first push selects the wall type that activateWalls relies on, and the handlers are connected
// last, so none runs during the setup.
void CrawlEditor::initialiseDialog(const std::string& wallCode, const std::string& floorCode) {
    setButtonText(d_, slab::kCode, m_.m_strSlabCode);
    setButtonText(d_, kWallCode, wallCode);
    setButtonText(d_, kFloorCode, floorCode);
    initialise();
    push();
    activateWalls();
    floorByIndex();
    m_nLastWallType = m_.m_nWallType;
    slab_.activate();
    if (m_.m_nCoverageCode == 1) enable(slab::kValue, false);
    // The library offers only the first four coverages.
    if (itemCount(d_, slab::kCoverage) > 4) combo(d_, slab::kCoverage)->removeItem(4);
    push();
    connect();
}

}  // namespace ovt::lumiva::crawl

/*
 * Runs the slab controls that several host dialogs share: coverage, insulation, framing code,
 * value, edge and skirt. The coverage code decides which insulation list is offered, and the
 * chosen insulation decides whether the value is zero, comes from the core operation or is typed.
 * LoadFromModel supplies the coverage code that initialise and activate work from, and
 * StoreToModel writes the result back. A composite resistance, flagged in QemRelFlg(71), locks
 * these choices until the details dialog clears it.
 */
#include "app/lumiva/foundation/slab_group.h"

#include <cmath>

#include "app/codes/code_holders.h"
#include "app/lumiva/foundation/composite_rsi_dlg.h"
#include "app/lumiva/foundation/foundation_controls.h"
#include "app/lumiva/library_editor/foundation_buttons.h"
#include "app/shell/core_lists.h"
#include "app/shell/dialog_data.h"
#include "core/include/ovtcore.h"
#include "core/quickentry/forms/foundation_ranges.h"
#include "platform/ui/data_exchange.h"

namespace ovt::lumiva::slab {
namespace {

using namespace foundation;

constexpr int32_t kSlabOp = 13;
constexpr int32_t kCoverages = 631;
constexpr int32_t kNoSlabInsulation = 1038, kFramedSlabInsulation = 685, kSlabInsulationList = 684;
constexpr const char* kNoSlabCode = "00000";
// Lower limit for the plain value that onDetails keeps as the default.
constexpr float kSmallestDefault = 0.01f;

I4& opt(int32_t n) { return QEM001.QemOpt(n); }
R4& rel(int32_t n) { return QEM001.QemRel(n); }

// The coverages on top of the slab (codes 2 and 3) take a floor framing code
// first; those under it start with none.
bool framedCoverage(int code) { return code == 2 || code == 3; }

}  // namespace

void SlabGroup::connect() {
    onChoice(d_, kCoverage, [this] { onCoverage(); });
    onChoice(d_, kInsulation, [this] { onInsulation(); });
    d_.on(ui::ControlEvent::Click, kCode, [this] { onCode(); });
    d_.on(ui::ControlEvent::Click, kSkirt, [this] { OnSkirt(); });
    d_.on(ui::ControlEvent::Click, kEdge, [this] { OnEdge(); });
    if (page()) d_.on(ui::ControlEvent::Click, kDetails, [this] { onDetails(); });
}

void SlabGroup::exchange(ui::DataExchange& dx) {
    shell::DDX_FieldValueLang(dx, kValue, m_.m_fSlabValue, kValueKind);
    // The slab page and slab dialog take the slab form's limits, other hosts those of the crawl
    // space form.
    const ranges::Range range = editedValueRange(host_ == SlabHost::SlabPage || host_ == SlabHost::SlabDialog
                                                     ? ranges::SlabForm::insulation
                                                     : ranges::CrawlSpaceForm::insulation);
    shell::DDV_MinMaxFloatLang(dx, m_.m_fSlabValue, range.low, range.high);
    ui::exchangeComboIndex(dx, kInsulation, m_.m_nSlabInsul);
    ui::exchangeCheck(dx, kEdge, m_.m_bEdge);
    ui::exchangeCheck(dx, kSkirt, m_.m_bSkirt);
    ui::exchangeComboIndex(dx, kCoverage, m_.m_nCoverage);
}

void SlabGroup::OnSkirt() { excludeEdgeAndSkirt(d_, kSkirt, kEdge); }
void SlabGroup::OnEdge() { excludeEdgeAndSkirt(d_, kEdge, kSkirt); }

// Reads the code from the item selected now, not from m_nCoverageCode, which can still hold the
// earlier one. An item with leading digit 1 has code 2.
int SlabGroup::chosenCode() const { return coverageCode(d_, kCoverage, selected(d_, kCoverage)); }
// The last item is the typed value. Its index changes with the list, so ask for it only after the
// list has been filled.
int SlabGroup::lastItem() const { return itemCount(d_, kInsulation) - 1; }

// The insulations a coverage takes, by its code wherever its item stands in
// the coverage list.
void SlabGroup::fillByCoverageCode(int code) {
    // Code 1 gives list 1038, codes 2 and 3 give 685, and code 4 or above gives 684.
    fill(d_, kInsulation,
         code <= 1 ? kNoSlabInsulation : framedCoverage(code) ? kFramedSlabInsulation : kSlabInsulationList);
}

// Passes the one-based insulation and the coverage code to the operation and takes QemRel(94) as
// the value. On failure the former value stays; showing the new one is left to the caller.
void SlabGroup::runOperation(int code) {
    opt(50) = m_.m_nSlabInsul + 1;
    opt(42) = code;
    if (runQuickEntry(kSlabOp)) m_.m_fSlabValue = rel(94);
}

void SlabGroup::codeButtonFor(bool framed) {
    enable(kCode, framed);
    // The inner assignment keeps the member and the button text the same.
    if (!framed) setButtonText(d_, kCode, m_.m_strSlabCode = kNoSlabCode);
}

// State for a coverage that takes no insulation. The coverage combo is not disabled, so the user
// can still choose another one.
void SlabGroup::clearSlab() {
    m_.m_nSlabInsul = 0;
    m_.m_fSlabValue = 0;
    push();
    setButtonText(d_, kCode, m_.m_strSlabCode = kNoSlabCode);
    m_.m_bEdge = m_.m_bSkirt = 0;
    setChecked(d_, kEdge, false);
    setChecked(d_, kSkirt, false);
    for (int id : {kInsulation, kCode, kSkirt, kEdge}) enable(id, false);
    enableDetails(false);
}

// Sets members only and touches no control. Choices are stored plus one, and the skirt and edge
// flags count as set only when they are 1.
void SlabGroup::LoadFromModel() {
    m_.m_fSlabValue = rel(71);
    m_.m_nCoverageCode = opt(52);
    m_.m_nSlabInsul = opt(51) - 1;
    m_.m_bSkirt = opt(68) == 1 ? 1 : 0;
    m_.m_bEdge = opt(53) == 1 ? 1 : 0;
    m_.m_strSlabCode = codeText(QEM002.QemCod(10), 5);
}

void SlabGroup::readCoverageCode() { m_.m_nCoverageCode = chosenCode(); }

// The coverage code and framing code are read from the controls, the rest from the members, so the
// controls must still exist and the members must be current.
void SlabGroup::StoreToModel() {
    rel(71) = m_.m_fSlabValue;
    readCoverageCode();
    opt(52) = m_.m_nCoverageCode;
    opt(51) = m_.m_nSlabInsul + 1;
    opt(68) = m_.m_bSkirt != 0 ? 1 : 2;
    opt(53) = m_.m_bEdge != 0 ? 1 : 2;
    m_.m_strSlabCode = buttonText(d_, kCode);
    storeCode(QEM002.QemCod(10), m_.m_strSlabCode, 5);
}

void SlabGroup::initialise() {
    fill(d_, kCoverage, kCoverages);
    // The coverage list has to be filled first, since the index is found by looking for the code
    // among its items.
    m_.m_nCoverage = shell::FindComboCode(combo(d_, kCoverage), m_.m_nCoverageCode);
    fillByCoverageCode(m_.m_nCoverageCode);
}

// Ends in one of three states: locked for a composite resistance, cleared for coverage code 1, or
// open with the value worked out.
void SlabGroup::activate() {
    const int code = m_.m_nCoverageCode;
    if (code == 1) {
        m_.m_bEdge = m_.m_bSkirt = 0;
        push();
        enable(kEdge, false);
        enable(kSkirt, false);
    } else {
        push();
        enable(kSkirt, true);
        // If both boxes are set, the skirt wins: OnSkirt clears the edge first, and OnEdge then
        // finds it cleared. The members are read back from the boxes afterwards.
        OnSkirt();
        OnEdge();
        m_.m_bEdge = checked(d_, kEdge) ? 1 : 0;
        m_.m_bSkirt = checked(d_, kSkirt) ? 1 : 0;
    }
    if (page() && QEM001.QemRelFlg(71) != 0) {
        for (int id : {kCoverage, kCode, kInsulation, kValue}) enable(id, false);
        if (host_ == SlabHost::SlabPage) enable(kDetails, true);
        // The list is replaced by the marker list, so the index must be 0 and no longer stands for
        // an insulation.
        fill(d_, kInsulation, kCompositeMarkerList);
        m_.m_nSlabInsul = 0;
        select(d_, kInsulation, 0);
        return;
    }
    enable(kCoverage, true);
    if (code == 1) {
        fill(d_, kInsulation, kNoSlabInsulation);
        clearSlab();
        enable(kValue, false);
        return;
    }
    fillByCoverageCode(code);
    select(d_, kInsulation, m_.m_nSlabInsul);
    enable(kInsulation, true);
    enableDetails(true);
    enable(kValue, m_.m_nSlabInsul == lastItem());
    enable(kEdge, !checked(d_, kSkirt));
    codeButtonFor(framedCoverage(code) && m_.m_nSlabInsul == 0);
    // Neither end of the list runs the operation. In a list of six, indexes 1 to 4 are calculated,
    // 5 is typed, and 0 is either none or a framing code.
    if (m_.m_nSlabInsul != 0 && m_.m_nSlabInsul != lastItem()) runOperation(code);
    push();
}

// Compares with the index held before read() replaces it, and puts that index back if reading
// fails.
void SlabGroup::onCoverage() {
    const int index = selected(d_, kCoverage);
    const int previous = m_.m_nCoverage;
    if (index == previous) return;
    if (!read()) {
        m_.m_nCoverage = previous;
        select(d_, kCoverage, previous);
        return;
    }
    if (index <= 0) {
        fill(d_, kInsulation, kNoSlabInsulation);
        clearSlab();
        return;
    }
    enable(kInsulation, true);
    enable(kSkirt, true);
    enableDetails(true);
    const int code = chosenCode();
    fillByCoverageCode(code);
    // A framed coverage starts on index 1, so the operation below can supply a value at once; the
    // others start with no insulation and a value of 0.
    if (framedCoverage(code)) {
        m_.m_nSlabInsul = 1;
    } else {
        m_.m_nSlabInsul = 0;
        m_.m_fSlabValue = 0;
        setButtonText(d_, kCode, m_.m_strSlabCode = kNoSlabCode);
    }
    enable(kValue, m_.m_nSlabInsul == lastItem());
    if (checked(d_, kSkirt)) {
        setChecked(d_, kEdge, false);
        m_.m_bEdge = 0;
    }
    enable(kEdge, !checked(d_, kSkirt));
    codeButtonFor(framedCoverage(code) && m_.m_nSlabInsul == 0);
    push();
    if (m_.m_nSlabInsul != 0 && m_.m_nSlabInsul != lastItem()) {
        runOperation(code);
        push();
    }
}

// Index 0 means no insulation for an unframed coverage, so its value and code are reset; for a
// framed one it opens the code button. The last item leaves the value to the user.
void SlabGroup::onInsulation() {
    const int previous = m_.m_nSlabInsul;
    if (!read()) {
        m_.m_nSlabInsul = previous;
        select(d_, kInsulation, previous);
        return;
    }
    const int n = m_.m_nSlabInsul;
    const bool last = n == lastItem();
    enable(kValue, last);
    if (last && host_ == SlabHost::SlabPage) enable(kDetails, true);
    const int code = chosenCode();
    m_.m_nCoverageCode = code;
    if (n == 0 && !framedCoverage(code)) {
        m_.m_fSlabValue = 0;
        setButtonText(d_, kCode, m_.m_strSlabCode = kNoSlabCode);
    }
    if (n != 0 && !last) {
        enable(kEdge, !checked(d_, kSkirt));
        if (host_ == SlabHost::SlabPage) enable(kDetails, true);
        runOperation(code);
        push();
    }
    codeButtonFor(n == 0 && framedCoverage(code));
    push();
}

void SlabGroup::onCode() {
    std::string code = buttonText(d_, kCode);
    if (!codes::EditFloorFramingCode(code)) return;
    setButtonText(d_, kCode, m_.m_strSlabCode = code);
    if (!read()) return;
    // The code goes into QemCod(6) before the operation runs; the slab's own element, QemCod(10),
    // is written by StoreToModel and onDetails.
    storeCode(QEM002.QemCod(6), code, 5);
    runOperation(chosenCode());
    push();
}

// Hands the current slab to the composite calculator and takes back either a composite value or
// the plain one. Only OK changes the group's controls.
void SlabGroup::onDetails() {
    if (!read()) return;
    // The plain choice and value are saved in QemOpt(142) and QemRel(174) only while no composite
    // is set; otherwise index 0 of the marker list would replace the real choice.
    if (QEM001.QemRelFlg(71) == 0) {
        opt(52) = chosenCode();
        opt(51) = m_.m_nSlabInsul + 1;
        rel(71) = m_.m_fSlabValue;
        opt(142) = opt(51);
        // A value of 0.004 is kept as 0.01, so the default is never zero.
        rel(174) = std::fabs(m_.m_fSlabValue) < kSmallestDefault ? kSmallestDefault : m_.m_fSlabValue;
        // The slab page keeps what follows the framing code in the field.
        if (host_ == SlabHost::SlabPage) {
            const std::string code = buttonText(d_, kCode);
            for (std::size_t k = 0; k < 5; ++k) QEM002.QemCod(10).c[k] = k < code.size() ? code[k] : ' ';
        } else {
            storeCode(QEM002.QemCod(10), buttonText(d_, kCode), 5);
        }
    }
    CCompositeRsiDlg calculator(&d_);
    calculator.SetComponent(kCompositeSlab);
    if (calculator.runModal() != ui::kIdOk) return;
    if (QEM001.QemRelFlg(71) != 0) {
        for (int id : {kCoverage, kCode, kInsulation, kValue}) enable(id, false);
        fill(d_, kInsulation, kCompositeMarkerList);
        select(d_, kInsulation, 0);
        m_.m_nSlabInsul = 0;
        m_.m_fSlabValue = compositeValue(kCompositeSlab);
    } else {
        // The composite was removed or never made, so the saved choice and value return. The list
        // must be refilled before selecting, as it may still hold the marker.
        opt(51) = opt(142);
        rel(71) = rel(174);
        m_.m_nSlabInsul = opt(51) - 1;
        m_.m_fSlabValue = rel(71);
        const int code = chosenCode();
        fillByCoverageCode(code);
        select(d_, kCoverage, m_.m_nCoverage);
        select(d_, kInsulation, m_.m_nSlabInsul);
        setButtonText(d_, kCode, m_.m_strSlabCode = codeText(QEM002.QemCod(10), 5));
        enable(kCoverage, true);
        enable(kInsulation, true);
        enable(kValue, m_.m_nSlabInsul == lastItem());
        enable(kCode, framedCoverage(code) && m_.m_nSlabInsul == 0);
        enable(kDetails, code != 1);
    }
    showValue(d_, kValue, m_.m_fSlabValue);
}

}  // namespace ovt::lumiva::slab

/*
 * Edits one component's foundation details on top of the shared quick-entry model. Opening copies
 * both model records, loads the members from numbered model elements and then shows them; the data
 * exchange moves values between members and controls in both directions. Each insulation change
 * goes into the model as arguments, a core operation runs, and its result comes back into the
 * members. OK writes the members to the model, while Cancel assigns the copies back, so the copies
 * have to be taken before the first operation runs.
 */
#include "app/lumiva/foundation/foundation_detail_dlg.h"

#include <QString>

#include <algorithm>
#include <cmath>

#include "app/codes/code_holders.h"
#include "app/codes/code_selection.h"
#include "app/lumiva/core_fields.h"
#include "app/lumiva/core_seam.h"
#include "app/lumiva/foundation/foundation_controls.h"
#include "app/shell/core_lists.h"
#include "app/shell/dialog_data.h"
#include "app/shell/field_text.h"
#include "core/quickentry/forms/foundation_ranges.h"
#include "platform/ui/data_exchange.h"

namespace ovt::lumiva {
namespace {

using namespace foundation;

constexpr int kCoverage = 1684, kResult = 1671, kRemainderShare = 1679, kUnit = 1685, kRestore = 1113;
constexpr int kPlacement = 1748, kEdge = 1749;
constexpr std::array<int, 3> kShareEdits{1673, 1675, 1677};
constexpr std::array<int, 4> kResistanceEdits{1674, 1676, 1678, 1680};
// The ids from 1673 to 1680 alternate a share and its resistance, with 1679 as the computed fourth
// share, so one loop over the range reaches the whole section group.
constexpr int kFirstSectionControl = 1673, kLastSectionControl = 1680;

// The three insulation items: their controls, model elements and operation.
struct Item {
    // The first four are control ids. Then choice, value and code are element numbers in QemOpt,
    // QemRel and QemCod, and op is the quick-entry operation that works out this item's
    // resistance.
    int combo, edit, unit, button;
    int32_t choice, value, code, op, codeKind;
};
// The rows must stay in the order of ItemIndex, because its values index this table as well as
// indexes_ and values_.
constexpr std::array<Item, 3> kItems{{
    {1745, 1746, 1759, 1747, 51, 71, 26, 10, codes::kFloorKind},
    {1750, 1751, 1758, 1752, 54, 72, 27, 11, codes::kWallKind},
    // The exposed floor's choice is QemOpt(77); QemOpt(68) is the skirt.
    {1753, 1754, 1760, 1755, 77, 73, 28, 12, codes::kFloorKind},
}};

constexpr int32_t kFoundationTypeNames = 545;
constexpr int32_t kBasementCoverages = 951, kShallowCoverages = 952, kCrawlCoverages = 953;
// Each list here is the one before its metric list, which the units follow.
constexpr int32_t kSlabFloorList = 628, kCrawlFloorList = 632, kHeaderList = 634, kExposedList = 646;
constexpr int32_t kSlabPlacements = 631, kCrawlPlacements = 632;
constexpr int32_t kDiagnosticDefaults = 4;  // QEMDFLT
constexpr int kLastComponent = 9;           // its default, QemRel(174), ends the composite blocks
constexpr std::size_t kResistanceLabel = 5;
constexpr const char* kNoCode10 = "0000000000";
using Sections = ranges::CompositeResistanceForm;
using ranges::FoundationDetailForm;

// Both helpers return references into the shared model, so an assignment through them changes the
// model at once and not at OK.
I4& opt(int32_t n) { return QEM001.QemOpt(n); }
R4& rel(int32_t n) { return QEM001.QemRel(n); }

}  // namespace

bool CFdtnDetailDlg::validComponent() const { return m_nComponent >= 0 && m_nComponent <= kLastComponent; }
// Indexes are zero-based combo positions, while the model stores them plus one: a stored choice of
// 3 is index 2, the typed value.
int& CFdtnDetailDlg::indexOf(int item) { return indexes_[std::size_t(item)]; }
float& CFdtnDetailDlg::valueOf(int item) { return values_[std::size_t(item)]; }

// The fourth share is not exchanged, since showRemainder computes it from the other three. A value
// outside its range makes a saving exchange fail, and the callers of updateData(true) then stop
// before they touch the model.
void CFdtnDetailDlg::doDataExchange(ui::DataExchange& dx) {
    ui::exchangeComboIndex(dx, kCoverage, m_nCoverage);
    for (std::size_t k = 0; k < 3; ++k) {
        shell::DDX_TextLang(dx, kShareEdits[k], sections_.share[k]);
        shell::DDV_MinMaxIntLang(dx, sections_.share[k], 0, Sections::mostShare);
        shell::DDX_TextLang(dx, kResistanceEdits[k], sections_.resistance[k]);
        shell::DDV_MinMaxFloatLang(dx, sections_.resistance[k], Sections::resistance.low, Sections::resistance.high);
    }
    shell::DDX_TextLang(dx, kResistanceEdits[3], sections_.resistance[3]);
    shell::DDV_MinMaxFloatLang(dx, sections_.resistance[3], Sections::resistance.low, Sections::resistance.high);
    ui::exchangeComboIndex(dx, kPlacement, m_nPlacement);
    ui::exchangeCheck(dx, kEdge, m_bEdge);
    for (int item = kSlabItem; item <= kExposedItem; ++item) {
        const Item& it = kItems[std::size_t(item)];
        ui::exchangeComboIndex(dx, it.combo, indexOf(item));
        shell::DDX_TextLang(dx, it.edit, valueOf(item));
        shell::DDV_MinMaxFloatLang(dx, valueOf(item), FoundationDetailForm::insulation.low,
                                    FoundationDetailForm::insulation.high);
    }
    // Result and unit are display texts, so they travel only towards the controls.
    if (!dx.saving()) {
        setControlText(kResult, QString::fromStdString(m_strResult));
        setControlText(kUnit, QString::fromStdString(m_strUnit));
        for (const Item& it : kItems) setControlText(it.unit, QString::fromStdString(m_strUnit));
    }
}

// The order matters here: copy the model, load the members, fill the lists, show the members, and
// only then run the operations, which read the button texts and write results back.
bool CFdtnDetailDlg::onInitDialog() {
    if (!validComponent()) {
        post([this] { endDialog(ui::kIdCancel); });
        return true;
    }
    // RefreshInsulationValues below already writes arguments into the model, so a later copy would
    // no longer hold the state at opening.
    qem001_ = QEM001;
    qem002_ = QEM002;
    const int n = m_nComponent;
    // Nothing in this dialog enables the coverage again, so it stays locked for components 0 to 3
    // and for a slab.
    if (n <= 3) enableControl(kCoverage, false);
    if (slab())
        for (int id = kFirstSectionControl; id <= kLastSectionControl; ++id)
            if (control(id) != nullptr) enableControl(id, false);
    if (slab()) {
        enableControl(kCoverage, false);
        enableControl(kResult, false);
    }
    m_bComposite = QEM001.QemRelFlg(103 + n);
    if (m_bComposite != 0) {
        // Each component owns eight consecutive elements, four shares and then four resistances.
        // Component 2 has its shares in QemRel(142) to QemRel(145) and its resistances in
        // QemRel(146) to QemRel(149).
        for (std::size_t k = 0; k < 4; ++k) {
            sections_.share[k] = int(rel(126 + 8 * n + int32_t(k)));
            sections_.resistance[k] = rel(130 + 8 * n + int32_t(k));
        }
        m_fResult = compositeResistance(sections_, nullptr);
    } else {
        m_fResult = rel(103 + n);
    }
    m_strResult = QString::fromStdString(shell::FormatFieldValue(m_fResult, 12)).trimmed().toStdString();
    setControlText(kResult, QString::fromStdString(m_strResult));
    std::string typeName;
    shell::GetCoreListItem(kFoundationTypeNames, foundationType(), typeName);
    setWindowTitle(windowTitle() + QString::fromStdString(typeName));
    if (!slab()) {
        // Types 7 to 9 take list 953, type 2 takes 952 and the remaining ones 951; a slab, type
        // 10, gets no coverage list.
        const int32_t list = crawlSpace() ? kCrawlCoverages : foundationType() == 2 ? kShallowCoverages : kBasementCoverages;
        fill(*this, kCoverage, list);
    }
    LoadInsulation();
    FillInsulationLists();
    m_strUnit = fieldText(REPTCHC.UNTLBL(metricUnits() ? 1 : 2, kResistanceLabel).view());
    // The model counts coverages from 1; a stored 0 would give -1 and is raised to the first item.
    m_nCoverage = std::max(opt(109 + n) - 1, 0);
    updateData(false);
    showRemainder();
    // A plain resistance was not loaded into sections_, so it is placed in the first section's box
    // before UpdateComposite gathers the sections.
    if (m_bComposite == 0) setControlText(kResistanceEdits[0], controlText(kResult));
    UpdateComposite();
    RefreshInsulationValues();

    // Handlers are connected last, so none of them can run on half-loaded members.
    for (std::size_t row = 0; row < kShareEdits.size(); ++row)
        on(ui::ControlEvent::FocusLoss, kShareEdits[row], [this, row] { onShareLeft(int(row)); });
    for (int id : kResistanceEdits) on(ui::ControlEvent::FocusLoss, id, [this] { UpdateComposite(); });
    on(ui::ControlEvent::Click, kRestore, [this] { OnRestoreDefaults(); });
    onChoice(*this, kPlacement, [this] { onPlacementChange(); });
    for (int item = kSlabItem; item <= kExposedItem; ++item) {
        onChoice(*this, kItems[std::size_t(item)].combo, [this, item] { onInsulationChange(item); });
        on(ui::ControlEvent::Click, kItems[std::size_t(item)].button, [this, item] { onCodeButton(item); });
    }
    return true;
}

// Reads the members and button texts from the model without filling a list. FillInsulationLists
// relies on the indexes and the placement set here, so it has to come second.
void CFdtnDetailDlg::LoadInsulation() {
    for (int item = kSlabItem; item <= kExposedItem; ++item) {
        const Item& it = kItems[std::size_t(item)];
        valueOf(item) = rel(it.value);
        int index = opt(it.choice) - 1;
        // A header choice outside 1 to 11 falls back to the first item: a stored 12 is index 11
        // and becomes 0. The exposed floor gets the same upper limit in FillInsulationLists.
        if (item == kHeaderItem && (index < 0 || index > 10)) index = 0;
        indexOf(item) = std::max(index, 0);
        setButtonText(*this, it.button, codeText(QEM002.QemCod(it.code), 10));
    }
    m_nPlacement = opt(52) - 1;
    m_bEdge = opt(53) == 1 ? 1 : 0;
}

// In a crawl space the placement decides which list the slab item offers: placement 0 gives list
// 633 in metric or 634 otherwise, any other placement 629 or 630.
void CFdtnDetailDlg::fillSlabListByPlacement() {
    fill(*this, kItems[kSlabItem].combo, unitList(m_nPlacement == 0 ? kCrawlFloorList + 1 : kSlabFloorList + 1, metricUnits()));
}

// Fills the lists by foundation type and then sets which controls are open. The disabling steps at
// the end override what was enabled before them, so they must stay last.
void CFdtnDetailDlg::FillInsulationLists() {
    const Item& slabItem = kItems[kSlabItem];
    const Item& header = kItems[kHeaderItem];
    fill(*this, kItems[kExposedItem].combo, unitList(kExposedList + 1, metricUnits()));
    if (indexOf(kExposedItem) < 0 || indexOf(kExposedItem) > 10) indexOf(kExposedItem) = 0;
    if (slab()) {
        fill(*this, slabItem.combo, unitList(kSlabFloorList + 1, metricUnits()));
        fill(*this, kPlacement, kSlabPlacements);
        enableControl(kEdge, true);
    } else if (crawlSpace()) {
        fill(*this, kPlacement, kCrawlPlacements);
        enableControl(kEdge, false);
    } else {
        fill(*this, slabItem.combo, unitList(kSlabFloorList + 1, metricUnits()));
        fill(*this, kPlacement, kSlabPlacements);
        enableControl(kEdge, walkout());
        fill(*this, header.combo, unitList(kHeaderList + 1, metricUnits()));
    }
    // Index 1 is a construction code and opens the button, index 2 is a typed value and opens the
    // edit; the other choices leave both closed.
    for (int item = kSlabItem; item <= kExposedItem; ++item) {
        enableControl(kItems[std::size_t(item)].edit, indexOf(item) == 2);
        enableControl(kItems[std::size_t(item)].button, indexOf(item) == 1);
    }
    if (crawlSpace()) {
        fillSlabListByPlacement();
        fill(*this, header.combo, unitList(kHeaderList + 1, metricUnits()));
    }
    if (slab())
        for (int id : {header.combo, header.edit, header.button}) enableControl(id, false);
    // Without slab insulation there is nothing for the edge insulation to go with, so this takes
    // back the edge box enabled above for a slab or walkout.
    if (indexOf(kSlabItem) <= 0)
        for (int id : {slabItem.edit, slabItem.button, kEdge}) enableControl(id, false);
    if (indexOf(kHeaderItem) <= 0)
        for (int id : {header.edit, header.button}) enableControl(id, false);
}

// Works out one item's resistance through the core. Arguments go in through QemOpt(50), for the
// slab also QemOpt(52), and for index 1 the code element; the result is read from QemRel(94). If
// the operation fails, the members and controls keep their former values.
void CFdtnDetailDlg::refreshItem(int item) {
    const Item& it = kItems[std::size_t(item)];
    const int i = indexOf(item);
    // A typed value needs no operation: the number stays as the user entered it and only the code
    // is reset to zeros.
    if (i == 2) {
        setButtonText(*this, it.button, kNoCode10);
        return;
    }
    opt(50) = i + 1;
    if (item == kSlabItem) opt(52) = m_nPlacement + 1;
    if (i == 1) storeCode(QEM002.QemCod(it.code), buttonText(*this, it.button));
    if (!runQuickEntry(it.op)) return;
    if (i > 0) {
        valueOf(item) = rel(94);
        if (i > 2) setButtonText(*this, it.button, codeText(QEM002.QemCod(it.code), 10));
    } else {
        // For the first choice the value and code come from the item's own elements instead of
        // QemRel(94). The slab also rereads placement and edge, and in a crawl space its list is
        // filled again because it depends on the placement.
        valueOf(item) = rel(it.value);
        setButtonText(*this, it.button, codeText(QEM002.QemCod(it.code), 10));
        if (item == kSlabItem) {
            m_nPlacement = opt(52) - 1;
            m_bEdge = opt(53) == 1 ? 1 : 0;
            if (crawlSpace()) fillSlabListByPlacement();
        }
    }
    updateData(false);
}

void CFdtnDetailDlg::RefreshInsulationValues() {
    for (int item = kSlabItem; item <= kExposedItem; ++item) refreshItem(item);
}

// Shares of 50, 30 and 10 leave 10 for the fourth section; a sum above 100 leaves 0, never a
// negative share. The control is set directly because the exchange does not cover it.
void CFdtnDetailDlg::showRemainder() {
    const int shares = sections_.share[0] + sections_.share[1] + sections_.share[2];
    sections_.share[3] = shares > 100 ? 0 : 100 - shares;
    setControlText(kRemainderShare, QString::number(sections_.share[3]));
}

void CFdtnDetailDlg::UpdateComposite() {
    // When the sections cannot be read, the last good result stays on display.
    if (!readCompositeSections(*this, sections_)) return;
    m_fResult = compositeResistance(sections_, nullptr);
    m_strResult = QString::fromStdString(shell::FormatFieldValue(m_fResult, 12)).trimmed().toStdString();
    setControlText(kResult, QString::fromStdString(m_strResult));
}

void CFdtnDetailDlg::onShareLeft(int row) {
    if (!updateData(true)) return;
    const int shares = sections_.share[0] + sections_.share[1] + sections_.share[2];
    if (shares > 100) {
        // The row just left gives up the whole excess. With 60, 30 and 20, leaving the third row
        // cuts it by 10 to 10, so the sum is exactly 100 and the remainder 0.
        sections_.share[std::size_t(row)] -= shares - 100;
        updateData(false);
    }
    showRemainder();
    UpdateComposite();
}

// Takes over a new choice, opens the matching controls and recalculates. The previous index is
// kept aside because updateData(true) overwrites the member, and a failed exchange has to restore
// both member and combo.
void CFdtnDetailDlg::onInsulationChange(int item) {
    const Item& it = kItems[std::size_t(item)];
    const int index = selected(*this, it.combo);
    const int previous = indexOf(item);
    if (index == previous) {
        // After a placement change the slab list has new contents, so the same index can mean
        // another insulation. m_bRefill lets that one call through and is cleared at once.
        if (item != kSlabItem || m_bRefill == 0) return;
        m_bRefill = 0;
    }
    if (!updateData(true)) {
        indexOf(item) = previous;
        select(*this, it.combo, previous);
        return;
    }
    enableControl(it.edit, index == 2);
    enableControl(it.button, index == 1);
    if (item == kSlabItem) {
        // A crawl space or a type below 3 never gets the edge box opened here, whatever slab
        // insulation is chosen.
        if (index > 0 && (slab() || walkout())) enableControl(kEdge, true);
        if (index == 0)
            for (int id : {it.edit, it.button, kEdge}) enableControl(id, false);
    } else if (index == 0) {
        enableControl(it.edit, false);
        enableControl(it.button, false);
    }
    refreshItem(item);
}

// Outside a crawl space the new placement is only stored in the member. In a crawl space it also
// changes the slab list, so the slab item is recalculated.
void CFdtnDetailDlg::onPlacementChange() {
    const int index = selected(*this, kPlacement);
    const int previous = m_nPlacement;
    if (index == previous) return;
    if (!updateData(true)) {
        m_nPlacement = previous;
        select(*this, kPlacement, previous);
        return;
    }
    if (!crawlSpace()) return;
    fillSlabListByPlacement();
    // Filling the list replaced its items, so the member's index is shown again before
    // onInsulationChange reads the combo.
    updateData(false);
    m_bRefill = 1;
    onInsulationChange(kSlabItem);
}

void CFdtnDetailDlg::onCodeButton(int item) {
    const Item& it = kItems[std::size_t(item)];
    std::string code = buttonText(*this, it.button);
    // If the editor returns false the button keeps its code, and the operation below still runs
    // with that code.
    if (codes::EditConstructionCode(it.codeKind, code)) setButtonText(*this, it.button, code);
    if (!updateData(true)) return;
    opt(50) = indexOf(item) + 1;
    if (item == kSlabItem) opt(52) = m_nPlacement + 1;
    storeCode(QEM002.QemCod(it.code), buttonText(*this, it.button));
    if (!runQuickEntry(it.op)) return;
    valueOf(item) = rel(94);
    updateData(false);
}

// Puts the component back to one section at its default resistance, taken from QemRel(165 + n),
// which is QemRel(167) for component 2, and reloads the insulation. The changes to the model
// remain subject to Cancel.
void CFdtnDetailDlg::OnRestoreDefaults() {
    m_fResult = rel(165 + m_nComponent);
    sections_ = CompositeSections{};
    sections_.share[3] = 0;
    sections_.resistance[0] = m_fResult;
    int32_t status = 0;
    // The seam function can be unset; the reload below then takes the model as it stands. The
    // returned status is not used.
    if (coreSeam().libraryDefaults) coreSeam().libraryDefaults(kDiagnosticDefaults, status);
    LoadInsulation();
    FillInsulationLists();
    updateData(false);
    RefreshInsulationValues();
    // These texts are set after updateData(false), which still showed the former m_strResult.
    setControlText(kRemainderShare, QStringLiteral("0"));
    m_strResult = QString::fromStdString(shell::FormatFieldValue(m_fResult, 12)).trimmed().toStdString();
    setControlText(kResistanceEdits[0], QString::fromStdString(m_strResult));
    setControlText(kResult, QString::fromStdString(m_strResult));
}

// Mirrors LoadInsulation: indexes go back plus one and the edge flag as 1 or 2. The codes are read
// from the buttons, as no member holds them.
void CFdtnDetailDlg::SaveInsulation() {
    for (int item = kSlabItem; item <= kExposedItem; ++item) {
        const Item& it = kItems[std::size_t(item)];
        rel(it.value) = valueOf(item);
        opt(it.choice) = indexOf(item) + 1;
        storeCode(QEM002.QemCod(it.code), buttonText(*this, it.button));
    }
    opt(52) = m_nPlacement + 1;
    opt(53) = m_bEdge != 0 ? 1 : 2;
}

// Every check that can keep the dialog open comes before the first write, so a refused OK leaves
// the model's component elements alone.
void CFdtnDetailDlg::onOK() {
    if (!updateData(true)) return;
    showRemainder();
    m_fResult = compositeResistance(sections_, nullptr);
    if (!sectionsHaveResistances(sections_)) return;
    endDialog(ui::kIdOk);
    const int n = m_nComponent;
    // Only a full first section within 0.01 of the default counts as plain. With a default of 2.0,
    // 100 percent at 2.005 is plain, but 100 percent at 2.5 is marked composite.
    const bool composite = sections_.share[0] != 100 || std::fabs(sections_.resistance[0] - rel(165 + n)) > 0.01f;
    QEM001.QemRelFlg(103 + n) = composite ? 1 : 0;
    opt(109 + n) = std::max(m_nCoverage, 0) + 1;
    for (int k = 0; k < 4; ++k) {
        rel(126 + 8 * n + k) = float(sections_.share[std::size_t(k)]);
        rel(130 + 8 * n + k) = sections_.resistance[std::size_t(k)];
    }
    rel(103 + n) = m_fResult;
    // This reads button texts after endDialog, so it relies on the controls still existing at that
    // point.
    SaveInsulation();
}

void CFdtnDetailDlg::onCancel() {
    // The operations run while the dialog was open wrote the model: Cancel
    // puts it back as it was at opening.
    if (validComponent()) {
        // The copies are assigned only for a valid component; otherwise they were never taken, and
        // their empty records would wipe the model.
        QEM001 = qem001_;
        QEM002 = qem002_;
    }
    endDialog(ui::kIdCancel);
}

}  // namespace ovt::lumiva

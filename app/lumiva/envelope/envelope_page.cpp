/*
 * Keeps the page's combos, code buttons and value fields in step with the quick-entry model for
 * ceilings, walls, exposed floor, windows, doors and air tightness. A new selection runs a handler
 * that sets the page's index, opens or locks the neighbouring controls and, for most components,
 * has the core recalculate the value from choices first written into QEM001 and QEM002. Handlers
 * run inside quietly, so the selections they make themselves start no further handlers. A
 * component with a composite or customised value shows a marker entry instead of its choice and
 * stays locked until its calculator or details dialog releases it.
 */
#include "app/lumiva/envelope/envelope_page.h"

#include <QComboBox>

#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "app/codes/code_holders.h"
#include "app/lumiva/core_seam.h"
#include "app/lumiva/envelope/blower_door_dlg.h"
#include "app/lumiva/envelope/detail_dialogs.h"
#include "app/lumiva/envelope/house_units.h"
#include "app/lumiva/envelope/upgrade_leakage_area.h"
#include "app/lumiva/foundation/composite_rsi_dlg.h"
#include "app/lumiva/lumiva_app.h"
#include "app/shell/core_lists.h"
#include "app/shell/dialog_data.h"
#include "app/shell/field_text.h"
#include "app/shell/running_sheet.h"
#include "core/quickentry/ceiling_types.h"
#include "core/quickentry/forms/envelope_ranges.h"
#include "core/quickentry/model_conventions.h"
#include "core/records/condat.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"

namespace ovt::lumiva {
namespace {

constexpr int kFlatRoof = 1051, kFlatInsulation = 1052, kFlatCode = 1371, kFlatValue = 1565, kFlatDetails = 1683;
constexpr int kSlopedRoof = 1374, kSlopedInsulation = 1372, kSlopedCode = 1364, kSlopedValue = 1564,
              kSlopedDetails = 1682;
constexpr int kMainWalls = 1053, kWallInsulation = 1054, kWallCode = 1365, kWallValue = 1563, kWallDetails = 1681;
constexpr int kFloor = 1753, kFloorCode = 1838, kFloorValue = 1754, kFloorDetails = 1684;
constexpr int kFrames = 1055, kGlazing = 1056, kWindowCode = 1367, kWindowValue = 1566, kWindowDetails = 1369;
constexpr int kDoors = 1022, kDoorValue = 1561, kDoorDetails = 1370;
constexpr int kAirTightness = 1059, kBlowerDoor = 1249;

constexpr int32_t kDoorList = 267, kRoofList = 468, kFrameList = 572, kGlazingList = 573, kCodeGlazingList = 1034,
                  kAirTightnessList = 576, kNoRoofInsulationList = 1038, kCeilingInsulationList = 1039,
                  kFloorList = 647;
constexpr int32_t kGeometryCheck = 1, kEnvelopeWindow = 8, kExposedFloor = 12, kFlatCeiling = 16,
                  kSlopedCeiling = 17, kMainWallsOp = 18;        // QEMFUN
constexpr int32_t kCeilingCodeKind = 13, kWallCodeKind = 12, kFloorCodeKind = 14;
constexpr std::size_t kRsiPerR = 7;  // CNVFAC
constexpr int kValueKind = 1;        // FormatFieldValue

// List positions as the page uses them.
constexpr int kCodeEntry = 0, kTypedValue = 1, kFirstTypical = 2;
// The floor list has one entry ahead of the code entry, so code entry and typed value sit one
// position later than in the ceiling and wall lists.
constexpr int kFloorLibrary = 0, kFloorCodeEntry = 1, kFloorTypedValue = 2, kLastFloorIndex = 11;
constexpr int kFrameMaterials = 6, kGlazings = 13, kDoorTypes = 8, kWallTypes = 11, kTypedDoor = 7;
constexpr int kDefaultGlazing = 5;
constexpr std::size_t kCodeLength = 10, kWindowCodeLength = 6;
const std::string kNoCode(kCodeLength, '0');
const std::string kNoWindowCodeText(kWindowCodeLength, '0');

// The imperial form of a list directly follows the metric one: ceiling insulation is 1039 in
// metric and 1040 otherwise.
int32_t unitsOffset() { return metricHouse() ? 0 : 1; }

// Whether the house has ceilings of the row's kind, flat or sloped. A half
// storey holds the ceiling type "all sloped", yet has a flat ceiling over
// its attic as well.
bool hasCeilings(bool flat) {
    // The sloped test is a negation: a ceiling type other than "all flat" counts as having sloped
    // ceilings.
    return flat ? qem::flatCeilingInUse() : QEM001.QemOpt(27) != qem::kAllFlatCeilings;
}

// Roof types of list 468 by combo position: the flat ceiling offers N/A,
// attic/gable, attic/hip and flat; the sloped one N/A, cathedral, scissor.
int32_t flatRoofType(int position) { return position >= 3 ? position + 2 : position + 1; }
// Inverse of flatRoofType: position 3 is type 5 and comes back as 3, position 2 is type 3 and
// comes back as 2. An unset type 0 gives -1, no selection, and -1 is stored as 0 again.
int flatRoofPosition(int32_t type) { return type > 3 ? type - 2 : type - 1; }
// Positions 0, 1 and 2 stand for types 1, 4 and 6, the items left in the combo after onInitDialog
// has removed the others.
int32_t slopedRoofType(int position) { return position == 1 ? 4 : position == 2 ? 6 : position + 1; }
int slopedRoofPosition(int32_t type) { return type == 4 ? 1 : type == 6 ? 2 : type - 1; }

// What a Details button keeps of its component before the calculator runs,
// and the controls a composite value locks.
struct CompositeRow {
    int component;
    int32_t valueElement;  // QemRel and QemRelFlg
    int roofOrType;        // combo whose choice is kept (0: none)
    int insulation;        // combo
    int code, value, details;
    int32_t keptChoice, keptInsulation;  // QemOpt elements
    std::size_t keptCode;                // QemCod element (0: none)
    std::size_t code_;                   // QemCod element shown on the code button
};
// The order is fixed: onComposite finds a row at component - 1, and onSetActive takes row 0 as
// flat and row 1 as sloped. In the floor row a zero means there is no roof combo and no kept code,
// and users of the row have to skip it.
constexpr std::array<CompositeRow, 4> kCompositeRows{{
    {kCompositeFlatCeiling, 104, kFlatRoof, kFlatInsulation, kFlatCode, kFlatValue, kFlatDetails, 114, 118, 19, 1},
    {kCompositeSlopedCeiling, 105, kSlopedRoof, kSlopedInsulation, kSlopedCode, kSlopedValue, kSlopedDetails, 115,
     119, 20, 2},
    {kCompositeMainWalls, 106, kMainWalls, kWallInsulation, kWallCode, kWallValue, kWallDetails, 116, 120, 21, 3},
    {kCompositeExposedFloor, 73, 0, kFloor, kFloorCode, kFloorValue, kFloorDetails, 0, 147, 0, 28},
}};

}  // namespace

bool CQEMPG3::onInitDialog() {
    // The text of the marker list's first item also serves as the label of the extra entry that
    // appendCustomEntry adds to a combo.
    std::string label;
    shell::GetCoreListItem(kCompositeMarkerList, 1, label);
    customLabel_ = QString::fromStdString(label);
    quietly([this] {
        fill(kDoors, kDoorList);
        fill(kFlatRoof, kRoofList);
        // Removed from the highest index down, so that the lower index still points at the
        // intended item. Index 5 is type 6 and index 3 is type 4, which leaves types 1, 2, 3 and 5
        // as flatRoofType expects.
        controlAs<QComboBox>(kFlatRoof)->removeItem(5);
        controlAs<QComboBox>(kFlatRoof)->removeItem(3);
        fill(kSlopedRoof, kRoofList);
        // Takes out types 5, 3 and 2, again from the top down, and leaves 1, 4 and 6 for
        // slopedRoofType.
        for (int p : {4, 2, 1}) controlAs<QComboBox>(kSlopedRoof)->removeItem(p);
        fill(kFrames, kFrameList);
        fill(kAirTightness, kAirTightnessList);
        LoadFromModel();
        // The model is loaded before the glazing combo is filled, because the frame choice decides
        // which glazing list applies. With a window code there is nothing to choose, so the index
        // goes to 0.
        if (frames_ == kCodeEntry) {
            fill(kGlazing, kCodeGlazingList);
            glazing_ = 0;
        } else {
            fill(kGlazing, kGlazingList);
        }
        // The insulation, wall and floor combos have no items of their own yet. fillUnitLists
        // fills them below and selects from the page's indexes, so their selection does not depend
        // on this exchange.
        updateData(false);
        unitsSeen_ = QEM001.QemOpt(6);
        // No real selection equals -1, so a first pick is not taken for a repeat. onSetActive
        // later replaces the roof and wall values with the current selections.
        lastFlatRoof_ = lastSlopedRoof_ = lastMainWalls_ = lastFrames_ = -1;
        fillUnitLists();
        const bool codeEntry = mainWalls_ == kCodeEntry;
        enableControl(kWallCode, codeEntry);
        if (codeEntry) select(kWallInsulation, 0);
        enableControl(kWallInsulation, !codeEntry);
        // A stored floor choice outside 0 to 11 falls back to the first entry.
        if (floorInsulation_ < 0 || floorInsulation_ > kLastFloorIndex) floorInsulation_ = 0;
        select(kFloor, floorInsulation_);
        enableControl(kFloorCode, floorInsulation_ == kFloorCodeEntry);
        enableControl(kFloorValue, floorInsulation_ == kFloorTypedValue);
        // A typed value has no construction code behind it, so the button shows ten zeros; for the
        // other choices the core supplies the value.
        if (floorInsulation_ == kFloorTypedValue) SetCodeButton(kFloorCode, kNoCode, kCodeLength);
        else updateFloorValue();
    });

    // A selection change that arrives while quiet_ is set comes from the page itself and is
    // dropped. One from the user runs its action quietly, so that the combos the action refills do
    // not call their handlers in turn.
    const auto handler = [this](int id, std::function<void()> act) {
        on(ui::ControlEvent::SelectionChange, id, [this, act] {
            if (!quiet_) quietly(act);
        });
    };
    handler(kFlatRoof, [this] { onRoofType(true); });
    handler(kSlopedRoof, [this] { onRoofType(false); });
    handler(kFlatInsulation, [this] { onCeilingInsulation(true); });
    handler(kSlopedInsulation, [this] { onCeilingInsulation(false); });
    handler(kMainWalls, [this] { onMainWalls(); });
    handler(kWallInsulation, [this] { updateWallValue(); });
    handler(kFrames, [this] { onFrames(); });
    handler(kGlazing, [this] { onGlazing(); });
    handler(kDoors, [this] { onDoors(); });
    handler(kFloor, [this] { onExposedFloor(); });
    handler(kAirTightness, [this] { onAirTightness(); });
    // Clicks are not held back by quiet_, but their actions refill combos too and therefore also
    // run quietly.
    const auto click = [this](int id, std::function<void()> act) {
        on(ui::ControlEvent::Click, id, [this, act] { quietly(act); });
    };
    for (int id : {kFlatCode, kSlopedCode, kWallCode, kFloorCode, kWindowCode}) click(id, [this, id] { onCodeButton(id); });
    for (const CompositeRow& row : kCompositeRows) click(row.details, [this, row] { onComposite(row.component); });
    click(kWindowDetails, [this] { onWindowDetails(); });
    click(kDoorDetails, [this] { onDoorDetails(); });
    click(kBlowerDoor, [this] { onBlowerDoor(); });
    return true;
}

void CQEMPG3::doDataExchange(ui::DataExchange& dx) {
    ui::exchangeComboIndex(dx, kFlatRoof, flatRoof_);
    ui::exchangeComboIndex(dx, kAirTightness, airTightness_);
    ui::exchangeComboIndex(dx, kFlatInsulation, flatInsulation_);
    ui::exchangeComboIndex(dx, kMainWalls, mainWalls_);
    ui::exchangeComboIndex(dx, kWallInsulation, wallInsulation_);
    ui::exchangeComboIndex(dx, kFrames, frames_);
    ui::exchangeComboIndex(dx, kGlazing, glazing_);
    ui::exchangeComboIndex(dx, kSlopedRoof, slopedRoof_);
    ui::exchangeComboIndex(dx, kSlopedInsulation, slopedInsulation_);
    ui::exchangeComboIndex(dx, kDoors, doors_);
    // This is a calculated text, so it passes without the range check that the five numeric values
    // below get.
    shell::DDX_TextLang(dx, kWindowValue, windowValue_);
    for (auto [id, value] : {std::pair{kDoorValue, &doorValue_}, {kFlatValue, &flatValue_}, {kSlopedValue, &slopedValue_},
                             {kWallValue, &wallValue_}, {kFloorValue, &floorValue_}}) {
        shell::DDX_FieldValueLang(dx, id, *value, kValueKind);
        shell::DDV_MinMaxFloatLang(dx, *value, ranges::EnvelopeForm::resistance.low,
                                   ranges::EnvelopeForm::resistance.high);
    }
    ui::exchangeComboIndex(dx, kFloor, floorInsulation_);
}

void CQEMPG3::LoadFromModel() {
    const Qem001Record& m = QEM001;
    const Qem002Record& c = QEM002;
    floorValue_ = m.QemRel(73);
    // Model options count from 1 and combo positions from 0, so an option of 0 becomes -1, no
    // selection. The code buttons are written at once, while the indexes and values reach their
    // controls at the next updateData(false).
    floorInsulation_ = m.QemOpt(77) - 1;
    SetCodeButton(kFloorCode, std::string(c.QemCod(28).view()), kCodeLength);
    SetCodeButton(kFlatCode, std::string(c.QemCod(1).view()), kCodeLength);
    SetCodeButton(kSlopedCode, std::string(c.QemCod(2).view()), kCodeLength);
    SetCodeButton(kWallCode, std::string(c.QemCod(3).view()), kCodeLength);
    SetCodeButton(kWindowCode, std::string(c.QemCod(5).view()), kWindowCodeLength);
    flatRoof_ = flatRoofPosition(m.QemOpt(15));
    flatInsulation_ = m.QemOpt(16) - 1;
    mainWalls_ = m.QemOpt(17) - 1;
    wallInsulation_ = m.QemOpt(18) - 1;
    frames_ = m.QemOpt(19) - 1;
    glazing_ = m.QemOpt(20) - 1;
    airTightness_ = m.QemOpt(23) - 1;
    doors_ = m.QemOpt(41) - 1;
    slopedRoof_ = slopedRoofPosition(m.QemOpt(39));
    slopedInsulation_ = m.QemOpt(40) - 1;
    flatValue_ = m.QemRel(104);
    slopedValue_ = m.QemRel(105);
    wallValue_ = m.QemRel(106);
    doorValue_ = m.QemRel(116);
}

// The custom entries (doors 8, frames 6, glazing 13 and above) are no
// choice of the model: the details dialogs hold those rows.
void CQEMPG3::StoreToModel() {
    Qem001Record& m = QEM001;
    Qem002Record& c = QEM002;
    m.QemRel(73) = floorValue_;
    m.QemOpt(77) = floorInsulation_ + 1;
    ReadCodeButton(kFloorCode, c.QemCod(28).c, kCodeLength);
    m.QemOpt(15) = flatRoofType(flatRoof_);
    m.QemOpt(16) = flatInsulation_ + 1;
    m.QemOpt(17) = mainWalls_ + 1;
    m.QemOpt(18) = wallInsulation_ + 1;
    // The custom frame entry sits at index 6, just past the six materials. Frames and glazing are
    // stored or skipped together, so the model never gets one of the pair from the marker entry.
    if (frames_ < kFrameMaterials) {
        m.QemOpt(19) = frames_ + 1;
        m.QemOpt(20) = glazing_ + 1;
    }
    m.QemOpt(23) = airTightness_ + 1;
    if (doors_ < kDoorTypes) m.QemOpt(41) = doors_ + 1;
    m.QemOpt(39) = slopedRoofType(slopedRoof_);
    m.QemOpt(40) = slopedInsulation_ + 1;
    ReadCodeButton(kFlatCode, c.QemCod(1).c, kCodeLength);
    ReadCodeButton(kSlopedCode, c.QemCod(2).c, kCodeLength);
    ReadCodeButton(kWallCode, c.QemCod(3).c, kCodeLength);
    ReadCodeButton(kWindowCode, c.QemCod(5).c, kWindowCodeLength);
    m.QemRel(104) = flatValue_;
    m.QemRel(105) = slopedValue_;
    m.QemRel(106) = wallValue_;
    m.QemRel(116) = doorValue_;
}

bool CQEMPG3::CommitPage() {
    // The range checks come first, so a refused value keeps StoreToModel from running at all.
    if (!updateData(true)) return false;
    StoreToModel();
    return true;
}

void CQEMPG3::SetCodeButton(int id, const std::string& text, std::size_t n) {
    setControlText(id, QString::fromStdString(text.substr(0, n)));
}

void CQEMPG3::ReadCodeButton(int id, char* field, std::size_t n) const {
    const std::string caption = controlText(id).toStdString();
    // Blanks the full ten characters whatever n is, so no rest of a longer code survives: a window
    // code fills positions 0 to 5 and leaves 6 to 9 blank. No terminator is written, and the field
    // must hold at least ten characters.
    for (std::size_t k = 0; k < kCodeLength; ++k) field[k] = ' ';
    for (std::size_t k = 0; k < n && k < caption.size(); ++k) field[k] = caption[k];
}

int CQEMPG3::selection(int comboId) const { return controlAs<QComboBox>(comboId)->currentIndex(); }

// Selects the item and keeps the page's index of the combo with it.
void CQEMPG3::select(int comboId, int index) {
    static const std::map<int, int CQEMPG3::*> kIndexes{
        {kFlatRoof, &CQEMPG3::flatRoof_},         {kAirTightness, &CQEMPG3::airTightness_},
        {kFlatInsulation, &CQEMPG3::flatInsulation_}, {kMainWalls, &CQEMPG3::mainWalls_},
        {kWallInsulation, &CQEMPG3::wallInsulation_}, {kFrames, &CQEMPG3::frames_},
        {kGlazing, &CQEMPG3::glazing_},           {kSlopedRoof, &CQEMPG3::slopedRoof_},
        {kSlopedInsulation, &CQEMPG3::slopedInsulation_}, {kDoors, &CQEMPG3::doors_},
        {kFloor, &CQEMPG3::floorInsulation_}};
    auto* combo = controlAs<QComboBox>(comboId);
    combo->setCurrentIndex(index);
    // Reads the index back from the combo instead of keeping the one asked for, so the page
    // records what the combo really shows.
    if (auto it = kIndexes.find(comboId); it != kIndexes.end()) this->*(it->second) = combo->currentIndex();
}

void CQEMPG3::fill(int comboId, int32_t list) { shell::FillComboFromCoreList(list, controlAs<QComboBox>(comboId)); }

void CQEMPG3::showValue(int editId, float& member, float value) {
    // The member and the control change together; otherwise the next updateData(false) would bring
    // back the old number.
    member = value;
    setControlText(editId, shell::FieldValueText(value, kValueKind));
}

void CQEMPG3::appendCustomEntry(int comboId, int fewerThan) {
    auto* combo = controlAs<QComboBox>(comboId);
    // The count guards against a second marker: with 11 wall types and a limit of 12 the first
    // call adds index 11 and a later one finds 12 items and adds none. Selecting the last item
    // also moves the page's index past the real choices, which is how StoreToModel recognises
    // custom frames and doors.
    if (combo->count() < fewerThan) combo->addItem(customLabel_);
    select(comboId, combo->count() - 1);
}

void CQEMPG3::dropCustomEntry(int comboId, int itemCount) {
    auto* combo = controlAs<QComboBox>(comboId);
    // The marker, when present, sits right after the real items: with 8 door types it is index 8.
    // A combo without it is left alone.
    if (combo->count() > itemCount) combo->removeItem(itemCount);
}

void CQEMPG3::quietly(const std::function<void()>& show) {
    // Puts the former state back instead of clearing it, so that a nested call does not end the
    // quiet of the outer one.
    const bool was = quiet_;
    quiet_ = true;
    show();
    quiet_ = was;
}

void CQEMPG3::fillCeilingInsulation(int comboId, int roofPosition) {
    // The list for "no roof" has no separate imperial form, so the offset goes only with the
    // ordinary insulation list.
    fill(comboId, roofPosition == 0 ? kNoRoofInsulationList : kCeilingInsulationList + unitsOffset());
}

// The insulation list of wall type t (1-based) as QemLst row 4 names it.
void CQEMPG3::fillWallInsulation(int wallType) {
    if (wallType < 1 || wallType > kWallTypes) return;
    // Column 1 of the row names the list of wall types itself, so type 3 finds its insulation list
    // in column 4. A type outside 1 to 11, such as the marker entry, returned above and keeps the
    // list already shown.
    fill(kWallInsulation, QEM001.QemLst(4, wallType + 1) + unitsOffset());
}

// The lists that have a metric and an imperial form, at the page's indexes.
void CQEMPG3::fillUnitLists() {
    const Qem001Record& m = QEM001;
    fillCeilingInsulation(kFlatInsulation, flatRoof_);
    select(kFlatInsulation, flatInsulation_);
    fillCeilingInsulation(kSlopedInsulation, slopedRoof_);
    select(kSlopedInsulation, slopedInsulation_);
    fill(kMainWalls, m.QemLst(4, 1) + unitsOffset());
    select(kMainWalls, mainWalls_);
    // A composite wall has no insulation choice to offer, so its combo holds just the marker in
    // either unit system.
    if (m.QemRelFlg(106) == 1) {
        fill(kWallInsulation, kCompositeMarkerList);
        select(kWallInsulation, 0);
    } else {
        fillWallInsulation(m.QemOpt(17));
        select(kWallInsulation, wallInsulation_);
    }
    fill(kFloor, kFloorList + unitsOffset());
    select(kFloor, floorInsulation_);
}

bool CQEMPG3::onSetActive() {
    quietly([this] {
        Qem001Record& m = QEM001;
        LoadFromModel();
        // Units can change while another page is shown. The lists are refilled only then, right
        // after the load, so that the selections come from fresh indexes.
        if (m.QemOpt(6) != unitsSeen_) {
            fillUnitLists();
            unitsSeen_ = m.QemOpt(6);
        }
        for (int id : {kSlopedRoof, kSlopedInsulation, kSlopedCode, kSlopedValue, kSlopedDetails})
            enableControl(id, hasCeilings(false));
        for (int id : {kFlatRoof, kFlatInsulation, kFlatCode, kFlatValue, kFlatDetails})
            enableControl(id, hasCeilings(true));
        // With a half storey both roofs and their insulation stay open to choice, whatever the two
        // loops above decided. The code buttons, values and Details buttons keep their result.
        if (qem::halfStoreyChosen())
            for (int id : {kFlatRoof, kSlopedRoof, kFlatInsulation, kSlopedInsulation}) enableControl(id, true);

        SetCodeButton(kFlatCode, std::string(QEM002.QemCod(1).view()), kCodeLength);
        SetCodeButton(kSlopedCode, std::string(QEM002.QemCod(2).view()), kCodeLength);
        SetCodeButton(kWallCode, std::string(QEM002.QemCod(3).view()), kCodeLength);
        SetCodeButton(kWindowCode, std::string(QEM002.QemCod(5).view()), kWindowCodeLength);
        // Has to come before the lines below: selection and enableCeilingCode read the combos, not
        // the page's members.
        updateData(false);
        lastFlatRoof_ = selection(kFlatRoof);
        lastSlopedRoof_ = selection(kSlopedRoof);
        lastMainWalls_ = selection(kMainWalls);

        enableCeilingCode(true);
        enableCeilingCode(false);
        enableControl(kFlatDetails, flatRoof_ != 0 && hasCeilings(true));
        enableControl(kSlopedDetails, slopedRoof_ != 0 && hasCeilings(false));

        // Composite values lock their rows.
        for (bool flat : {true, false}) {
            const CompositeRow& row = kCompositeRows[flat ? 0 : 1];
            if (m.QemRelFlg(row.valueElement) == 1) {
                for (int id : {row.roofOrType, row.code, row.insulation, row.value}) enableControl(id, false);
                fill(row.insulation, kCompositeMarkerList);
                // select also sets the page's insulation index to 0, so the next store writes
                // option 1. The choice made before the composite is held in elements 118 and 119,
                // from which onComposite brings it back.
                select(row.insulation, 0);
            } else {
                fillCeilingInsulation(row.insulation, flat ? flatRoof_ : slopedRoof_);
                select(row.insulation, flat ? flatInsulation_ : slopedInsulation_);
            }
        }
        // Three cases: a wall code opens the code button and fixes the insulation at the first
        // entry; an ordinary or typed wall gets the list of its type; a composite wall is locked
        // and shows markers in both combos.
        if (mainWalls_ == kCodeEntry) {
            enableControl(kWallCode, true);
            select(kWallInsulation, 0);
            enableControl(kWallInsulation, false);
        } else if (m.QemRelFlg(106) != 1) {
            fillWallInsulation(mainWalls_ + 1);
            select(kWallInsulation, wallInsulation_);
            enableControl(kWallCode, false);
            enableControl(kWallInsulation, mainWalls_ != kTypedValue);
        } else {
            for (int id : {kMainWalls, kWallCode, kWallInsulation, kWallValue}) enableControl(id, false);
            appendCustomEntry(kMainWalls, kWallTypes + 1);
            fill(kWallInsulation, kCompositeMarkerList);
            select(kWallInsulation, 0);
        }

        // The same pattern for the floor: without a composite the value or the code button opens
        // according to the choice, with one the row is locked on the marker.
        if (m.QemRelFlg(73) != 1) {
            enableControl(kFloorValue, floorInsulation_ == kFloorTypedValue);
            enableControl(kFloorCode, floorInsulation_ == kFloorCodeEntry);
            if (floorInsulation_ == kFloorTypedValue) SetCodeButton(kFloorCode, kNoCode, kCodeLength);
            else updateFloorValue();
        } else {
            for (int id : {kFloorCode, kFloor, kFloorValue}) enableControl(id, false);
            fill(kFloor, kCompositeMarkerList);
            select(kFloor, 0);
        }

        // A composite wall has index 11 by now, through appendCustomEntry, so it takes the other
        // branch and its value field stays locked.
        if (mainWalls_ == kTypedValue) {
            select(kWallInsulation, 0);
            enableControl(kWallValue, true);
        } else {
            enableControl(kWallValue, false);
        }
        updateData(false);

        // Composite rows are left out, because the update methods would pass the marker's index 0
        // to the core as if it were a real choice.
        if (m.QemRelFlg(104) != 1) onCeilingInsulation(true);
        if (m.QemRelFlg(105) != 1) onCeilingInsulation(false);
        if (m.QemRelFlg(106) != 1) updateWallValue();
        if (m.QemRelFlg(73) != 1) updateFloorValue();
        onDoors();

        if (m.QemOptFlg(1) == 1) {
            appendCustomEntry(kFrames, kFrameMaterials + 1);
            // The combo may still hold the short list that goes with window codes. Refilling it
            // first puts the marker at index 13, behind the real glazings.
            if (controlAs<QComboBox>(kGlazing)->count() < kGlazings + 1) fill(kGlazing, kGlazingList);
            appendCustomEntry(kGlazing, kGlazings + 1);
            enableControl(kFrames, false);
            enableControl(kGlazing, false);
        } else {
            enableControl(kFrames, true);
            dropCustomEntry(kFrames, kFrameMaterials);
            const int glazing = glazing_;
            fill(kGlazing, kGlazingList);
            select(kGlazing, glazing);
            enableControl(kGlazing, true);
            // Frames given by code replace the glazing list filled just above with the one for
            // codes, and lock it.
            if (frames_ == kCodeEntry) {
                enableControl(kWindowCode, true);
                fill(kGlazing, kCodeGlazingList);
                select(kGlazing, 0);
                enableControl(kGlazing, false);
            }
        }
        updateWindowValue();
        // Read after the core's step, which may have put a new code into the record.
        SetCodeButton(kWindowCode, std::string(QEM002.QemCod(5).view()), kWindowCodeLength);
        enableWindowControls();
        updateData(false);

        // Customised doors have no single resistance to show, so the model element and the field
        // both become zero, whatever onDoors has just put there.
        if (m.QemOptFlg(2) == 1) {
            appendCustomEntry(kDoors, kDoorTypes + 1);
            enableControl(kDoors, false);
            m.QemRel(116) = 0;
            showValue(kDoorValue, doorValue_, 0.0f);
        } else {
            dropCustomEntry(kDoors, kDoorTypes);
            enableControl(kDoors, true);
        }
    });
    shell::tellRunningSheet(this, COVTWINApp::instance().values().SheetMode, true, false);
    // The first entry is the measured house, the one case with test data to enter.
    enableControl(kBlowerDoor, selection(kAirTightness) == 0);
    return true;
}

bool CQEMPG3::onKillActive() {
    // The order matters: the page's choices go into the model, then the leakage area, and the
    // geometry check comes last so that it sees both. The result is true only when the commit and
    // the check succeed; status starts at -1, so a check that sets nothing counts as failed.
    if (!CommitPage()) return false;
    unitsSeen_ = QEM001.QemOpt(6);
    takeUpgradeLeakageArea();
    int32_t status = -1;
    coreSeam().quickEntry(kGeometryCheck, status);
    return status == 0;
}

// The geometry check of the upgrade sheet's page takes the leakage area the
// upgrade of a tested house is calculated at, rather than the base case's,
// which would not fit the new air change rate.
void CQEMPG3::takeUpgradeLeakageArea() {
    // Without an area to take over, the one in the model stays as it is.
    if (const std::optional<float> area = upgradeLeakageArea(LeakageEntry::ofModel())) QEM001.QemRel(6) = *area;
}

void CQEMPG3::enableCeilingCode(bool flat) {
    // A ceiling code can be edited only with a roof other than N/A, a ceiling of that kind in the
    // house, insulation set to code entry and no composite value. The combos are read directly, so
    // callers must have made their selections first.
    if (flat)
        enableControl(kFlatCode, selection(kFlatRoof) > 0 && hasCeilings(true) &&
                                     selection(kFlatInsulation) == kCodeEntry && QEM001.QemRelFlg(104) != 1);
    else
        enableControl(kSlopedCode, selection(kSlopedRoof) > 0 && hasCeilings(false) &&
                                       selection(kSlopedInsulation) == kCodeEntry && QEM001.QemRelFlg(105) != 1);
}

void CQEMPG3::updateFlatValue() {
    Qem001Record& m = QEM001;
    const int insulation = selection(kFlatInsulation);
    // A typed value is not calculated, so the number held in the model is simply shown again.
    if (insulation == kTypedValue) {
        showValue(kFlatValue, flatValue_, m.QemRel(104));
        return;
    }
    // The core gets no arguments apart from the operation; it works on the model. The roof, the
    // insulation and the code on the button are therefore stored before the call, and the value
    // and code are read back after it. When it fails, the field and the button keep what they
    // showed.
    m.QemOpt(15) = flatRoofType(selection(kFlatRoof));
    m.QemOpt(16) = insulation + 1;
    ReadCodeButton(kFlatCode, QEM002.QemCod(1).c, kCodeLength);
    int32_t status = -1;
    coreSeam().quickEntry(kFlatCeiling, status);
    if (status != 0) return;
    showValue(kFlatValue, flatValue_, m.QemRel(104));
    SetCodeButton(kFlatCode, std::string(QEM002.QemCod(1).view()), kCodeLength);
}

void CQEMPG3::updateSlopedValue() {
    Qem001Record& m = QEM001;
    const int insulation = selection(kSlopedInsulation);
    if (insulation == kTypedValue) {
        showValue(kSlopedValue, slopedValue_, m.QemRel(105));
        return;
    }
    // Same course as updateFlatValue on the sloped elements. The roof goes through its own
    // mapping, so position 2 is stored as type 6.
    m.QemOpt(39) = slopedRoofType(selection(kSlopedRoof));
    m.QemOpt(40) = insulation + 1;
    ReadCodeButton(kSlopedCode, QEM002.QemCod(2).c, kCodeLength);
    int32_t status = -1;
    coreSeam().quickEntry(kSlopedCeiling, status);
    if (status != 0) return;
    showValue(kSlopedValue, slopedValue_, m.QemRel(105));
    SetCodeButton(kSlopedCode, std::string(QEM002.QemCod(2).view()), kCodeLength);
}

void CQEMPG3::updateWallValue() {
    Qem001Record& m = QEM001;
    const int walls = selection(kMainWalls);
    if (walls == kTypedValue) {
        showValue(kWallValue, wallValue_, m.QemRel(106));
        return;
    }
    // Wall index 3 with insulation index 2 goes to the core as options 4 and 3. The typed wall has
    // returned before this, so the number the user entered is not replaced by a calculated one.
    m.QemOpt(17) = walls + 1;
    m.QemOpt(18) = selection(kWallInsulation) + 1;
    ReadCodeButton(kWallCode, QEM002.QemCod(3).c, kCodeLength);
    int32_t status = -1;
    coreSeam().quickEntry(kMainWallsOp, status);
    if (status != 0) return;
    showValue(kWallValue, wallValue_, m.QemRel(106));
    SetCodeButton(kWallCode, std::string(QEM002.QemCod(3).view()), kCodeLength);
}

void CQEMPG3::updateFloorValue() {
    Qem001Record& m = QEM001;
    const int floor = selection(kFloor);
    if (floor == kFloorTypedValue) return;
    // The calculation takes its choice from element 50, while the page's own choice is stored in
    // 77, so setting one does not change the other.
    m.QemOpt(50) = floor + 1;
    if (floor == kFloorCodeEntry) ReadCodeButton(kFloorCode, QEM002.QemCod(28).c, kCodeLength);
    int32_t status = -1;
    coreSeam().quickEntry(kExposedFloor, status);
    if (status != 0) return;
    // The result stands in element 73 for the first list entry and in 94 for the others. The code
    // is shown again below except for code entry, where the button already holds the user's code.
    showValue(kFloorValue, floorValue_, floor == kFloorLibrary ? m.QemRel(73) : m.QemRel(94));
    if (floor == kFloorLibrary || floor > kFloorTypedValue)
        SetCodeButton(kFloorCode, std::string(QEM002.QemCod(28).view()), kCodeLength);
}

void CQEMPG3::updateWindowValue() {
    Qem001Record& m = QEM001;
    const int frames = selection(kFrames);
    // Neither an empty selection nor the custom entry at index 6 is a frame the core could
    // calculate, so the field shows 0 and the model keeps its frame and glazing.
    if (frames < 0 || frames >= kFrameMaterials) {
        windowValue_ = "0";
        setControlText(kWindowValue, QStringLiteral("0"));
        return;
    }
    m.QemOpt(19) = frames + 1;
    m.QemOpt(20) = selection(kGlazing) + 1;
    // The code is input only when the frames are given by code. For the real materials, callers
    // refresh the button from the record after this method.
    if (frames == kCodeEntry) ReadCodeButton(kWindowCode, QEM002.QemCod(5).c, kWindowCodeLength);
    int32_t status = -1;
    coreSeam().quickEntry(kEnvelopeWindow, status);
    if (status != 0) return;
    windowValue_ = shell::FieldValueText(m.QemRel(101), kValueKind).toStdString();
    setControlText(kWindowValue, QString::fromStdString(windowValue_));
}

void CQEMPG3::enableWindowControls() {
    // Customised windows take precedence over the frame choice; after them the code button and the
    // glazing combo exclude each other.
    if (QEM001.QemOptFlg(1) == 1) {
        for (int id : {kFrames, kGlazing, kWindowCode}) enableControl(id, false);
    } else if (selection(kFrames) == kCodeEntry) {
        enableControl(kFrames, true);
        select(kGlazing, 0);
        enableControl(kGlazing, false);
        enableControl(kWindowCode, true);
    } else {
        enableControl(kFrames, true);
        enableControl(kGlazing, true);
        enableControl(kWindowCode, false);
    }
}

void CQEMPG3::onRoofType(bool flat) {
    const int roofId = flat ? kFlatRoof : kSlopedRoof, insulationId = flat ? kFlatInsulation : kSlopedInsulation;
    int& last = flat ? lastFlatRoof_ : lastSlopedRoof_;
    const int roof = selection(roofId);
    // Picking the same roof again must not go on, since the steps below would reset the insulation
    // the user has chosen.
    if (roof == last) return;
    last = roof;
    (flat ? flatRoof_ : slopedRoof_) = roof;
    fillCeilingInsulation(insulationId, roof);
    // N/A has its own list and takes its first entry. Another roof starts at position 2, past code
    // entry and typed value, so that the core can calculate a value at once.
    select(insulationId, roof == 0 ? 0 : kFirstTypical);
    enableControl(flat ? kFlatDetails : kSlopedDetails, roof != 0);
    onCeilingInsulation(flat);
}

void CQEMPG3::onCeilingInsulation(bool flat) {
    const int insulation = selection(flat ? kFlatInsulation : kSlopedInsulation);
    (flat ? flatInsulation_ : slopedInsulation_) = insulation;
    enableCeilingCode(flat);
    const bool allowed = QEM001.QemRelFlg(flat ? 104 : 105) != 1 && hasCeilings(flat);
    const int valueId = flat ? kFlatValue : kSlopedValue;
    // The field opens only for a typed value on a ceiling that the house has and that is not
    // composite. In the other cases it is locked and the update method fills it, from the model
    // when the insulation is a typed value.
    if (insulation == kTypedValue && allowed) {
        enableControl(valueId, true);
    } else {
        enableControl(valueId, false);
        flat ? updateFlatValue() : updateSlopedValue();
    }
    if (insulation == kTypedValue) SetCodeButton(flat ? kFlatCode : kSlopedCode, kNoCode, kCodeLength);
}

void CQEMPG3::onMainWalls() {
    const int walls = selection(kMainWalls);
    // As with the roofs, a repeated pick keeps the chosen insulation. The page's index and the
    // remembered one are set together below.
    if (walls == lastMainWalls_) return;
    lastMainWalls_ = mainWalls_ = walls;
    fillWallInsulation(walls + 1);
    if (walls == kCodeEntry) {
        enableControl(kWallCode, true);
        select(kWallInsulation, 0);
        enableControl(kWallInsulation, false);
    } else if (walls == kTypedValue) {
        enableControl(kWallCode, false);
        SetCodeButton(kWallCode, kNoCode, kCodeLength);
        enableControl(kWallInsulation, false);
    } else {
        enableControl(kWallCode, false);
        select(kWallInsulation, 0);
        enableControl(kWallInsulation, true);
    }
    // A typed wall value belongs to the user, so the core is asked for the other choices only.
    if (walls == kTypedValue) {
        enableControl(kWallValue, true);
    } else {
        enableControl(kWallValue, false);
        updateWallValue();
    }
}

void CQEMPG3::onFrames() {
    const int frames = selection(kFrames);
    // A repeat would throw away the chosen glazing, because a change of frames rebuilds that list
    // and starts it at a default.
    if (frames == lastFrames_) return;
    lastFrames_ = frames_ = frames;
    controlAs<QComboBox>(kGlazing)->clear();
    if (frames == kCodeEntry) {
        fill(kGlazing, kCodeGlazingList);
        select(kGlazing, 0);
        enableControl(kGlazing, false);
        enableControl(kWindowCode, true);
        updateWindowValue();
    } else {
        fill(kGlazing, kGlazingList);
        select(kGlazing, kDefaultGlazing);
        enableControl(kGlazing, true);
        enableControl(kWindowCode, false);
        updateWindowValue();
        // With a real frame material the button shows the code held in the record after the
        // calculation. In the branch above it is left alone, as there it holds the input.
        SetCodeButton(kWindowCode, std::string(QEM002.QemCod(5).view()), kWindowCodeLength);
    }
}

void CQEMPG3::onGlazing() {
    glazing_ = selection(kGlazing);
    updateWindowValue();
    SetCodeButton(kWindowCode, std::string(QEM002.QemCod(5).view()), kWindowCodeLength);
}

// Door types 1 to 7 have a fixed resistance; the eighth is typed.
void CQEMPG3::onDoors() {
    const int doors = selection(kDoors);
    doors_ = doors;
    Qem001Record& m = QEM001;
    // Indexes 0 to 6 are fixed doors and 7 is the typed one. The custom entry (8) and no selection
    // (-1) match neither branch below and leave the value alone.
    enableControl(kDoorValue, doors == kTypedDoor);
    if (doors == kTypedDoor) {
        showValue(kDoorValue, doorValue_, m.QemRel(116));
    } else if (doors >= 0 && doors < kTypedDoor) {
        float rsi = CONDAT.doorResistance(std::size_t(doors + 1));
        if (!metricHouse()) rsi /= CONDAT.CNVFAC(kRsiPerR);
        // Stored in the house's units, R when it is not metric. Changing from index 2 to the typed
        // door therefore starts the field at the resistance of type 3, which this line left in the
        // model.
        m.QemRel(116) = rsi;
        showValue(kDoorValue, doorValue_, rsi);
    }
}

void CQEMPG3::onExposedFloor() {
    const int floor = selection(kFloor);
    if (floor == floorInsulation_) return;
    // Saved before the exchange, which can set floorInsulation_ to the new choice. If a value on
    // the page is refused, the combo and the index go back to this one.
    const int old = floorInsulation_;
    if (!updateData(true)) {
        select(kFloor, old);
        return;
    }
    enableControl(kFloorValue, floor == kFloorTypedValue);
    enableControl(kFloorCode, floor == kFloorCodeEntry);
    if (floor == kFloorTypedValue) SetCodeButton(kFloorCode, kNoCode, kCodeLength);
    else updateFloorValue();
}

void CQEMPG3::onAirTightness() {
    airTightness_ = selection(kAirTightness);
    const bool measured = airTightness_ == 0;
    if (measured) {
        // Choosing the measured house starts a new test: the pressure goes to its first choice, 10
        // Pa, and the volume, air change rate and leakage area are cleared. Figures entered
        // earlier do not survive this selection.
        QEM001.QemOpt(28) = 1;
        QEM001.QemRel(4) = QEM001.QemRel(5) = QEM001.QemRel(6) = 0;
    }
    enableControl(kBlowerDoor, measured);
}

void CQEMPG3::onCodeButton(int id) {
    const bool window = id == kWindowCode;
    std::string code = controlText(id).toStdString();
    // An empty button hands the editor a code of zeros in the full length, six characters for
    // windows and ten for the rest.
    if (code.empty()) code = window ? kNoWindowCodeText : kNoCode;
    const bool edited = window ? codes::EditWindowCode(code)
                               : codes::EditConstructionCode(id == kWallCode    ? kWallCodeKind
                                                             : id == kFloorCode ? kFloorCodeKind
                                                                                : kCeilingCodeKind,
                                                             code);
    if (edited) setControlText(id, QString::fromStdString(code));
    // The recalculation runs whether or not the code was changed; the caption then still holds the
    // old code.
    switch (id) {
        case kFlatCode: updateFlatValue(); break;
        case kSlopedCode: updateSlopedValue(); break;
        case kWallCode: updateWallValue(); break;
        case kWindowCode: updateWindowValue(); break;
        default: {
            // The exchange brings floorInsulation_ up to date for the line below, and a refused
            // value ends the step before the core runs. The button is open only for code entry,
            // which is why the result is read from element 94.
            if (!updateData(true)) return;
            QEM001.QemOpt(50) = floorInsulation_ + 1;
            ReadCodeButton(kFloorCode, QEM002.QemCod(28).c, kCodeLength);
            int32_t status = -1;
            coreSeam().quickEntry(kExposedFloor, status);
            if (status != 0) return;
            floorValue_ = QEM001.QemRel(94);
            updateData(false);
        }
    }
}

void CQEMPG3::onComposite(int component) {
    const CompositeRow& row = kCompositeRows[std::size_t(component - 1)];
    if (!updateData(true)) return;
    Qem001Record& m = QEM001;
    Qem002Record& c = QEM002;
    const bool floor = component == kCompositeExposedFloor;
    // Held as a reference, because the calculator can change the flag: it is tested once before
    // the dialog and again after it.
    I4& flag = compositeFlag(component);
    // Skipped when the component is composite already. The combos then show markers, and storing
    // them would overwrite the choices kept for the way back.
    if (flag != 1) {
        // The page's choices into the model and their kept copies; the value
        // is the component's default for the calculator's Restore Defaults.
        switch (component) {
            case kCompositeFlatCeiling:
                m.QemOpt(16) = flatInsulation_ + 1;
                m.QemRel(104) = flatValue_;
                m.QemOpt(114) = m.QemOpt(15);
                m.QemOpt(118) = m.QemOpt(16);
                break;
            case kCompositeSlopedCeiling:
                m.QemOpt(40) = slopedInsulation_ + 1;
                m.QemRel(105) = slopedValue_;
                m.QemOpt(115) = m.QemOpt(39);
                m.QemOpt(119) = m.QemOpt(40);
                break;
            case kCompositeMainWalls:
                m.QemOpt(17) = mainWalls_ + 1;
                m.QemOpt(18) = wallInsulation_ + 1;
                m.QemRel(106) = wallValue_;
                m.QemOpt(116) = m.QemOpt(17);
                m.QemOpt(120) = m.QemOpt(18);
                break;
            default:
                m.QemOpt(77) = floorInsulation_ + 1;
                m.QemRel(73) = floorValue_;
                m.QemOpt(147) = m.QemOpt(77);
                break;
        }
        float kept = m.QemRel(row.valueElement);
        // Keeps a floor default at least 0.01 away from zero with its sign: 0.004 becomes 0.01,
        // -0.002 becomes -0.01, and exactly 0 becomes 0.01.
        if (floor && std::abs(kept) < 0.01f) kept = kept < 0 ? -0.01f : 0.01f;
        compositeDefault(component) = kept;
        ReadCodeButton(row.code, c.QemCod(row.code_).c, kCodeLength);
        if (row.keptCode != 0) c.QemCod(row.keptCode) = c.QemCod(row.code_);
    }
    CCompositeRsiDlg dialog(this);
    dialog.SetComponent(component);
    if (dialog.runModal() != ui::kIdOk) return;

    // The calculator ended with a composite: the row is locked, its insulation combo shows the
    // marker and the value comes from the calculator. The page's value member is set too, so the
    // next commit stores the same number.
    if (flag == 1) {
        for (int id : {row.roofOrType, row.code, row.insulation, row.value})
            if (id != 0) enableControl(id, false);
        fill(row.insulation, kCompositeMarkerList);
        select(row.insulation, 0);
        if (component == kCompositeMainWalls) appendCustomEntry(kMainWalls, kWallTypes + 1);
        float& value = component == kCompositeFlatCeiling    ? flatValue_
                       : component == kCompositeSlopedCeiling ? slopedValue_
                       : component == kCompositeMainWalls     ? wallValue_
                                                              : floorValue_;
        showValue(row.value, value, compositeValue(component));
        return;
    }
    // No composite: the choices kept before the calculator come back.
    const float restored = compositeDefault(component);
    // The kept choices are elements of the model, so they can also be restored when the composite
    // was set on an earlier visit to the page.
    m.QemRel(row.valueElement) = restored;
    if (row.keptCode != 0) c.QemCod(row.code_) = c.QemCod(row.keptCode);
    SetCodeButton(row.code, std::string(c.QemCod(row.code_).view()), kCodeLength);
    // Opens the whole row first; the cases below then close what the restored choice does not
    // allow.
    for (int id : {row.roofOrType, row.code, row.insulation, row.value})
        if (id != 0) enableControl(id, true);
    switch (component) {
        case kCompositeFlatCeiling:
        case kCompositeSlopedCeiling: {
            const bool flat = component == kCompositeFlatCeiling;
            const int roof = flat ? flatRoofPosition(m.QemOpt(114)) : slopedRoofPosition(m.QemOpt(115));
            // The roof comes first because it decides which insulation list is filled, and the
            // kept insulation index means something only in that list.
            select(row.roofOrType, roof);
            fillCeilingInsulation(row.insulation, roof);
            select(row.insulation, m.QemOpt(flat ? 118 : 119) - 1);
            enableCeilingCode(flat);
            enableControl(row.value, selection(row.insulation) == kTypedValue);
            showValue(row.value, flat ? flatValue_ : slopedValue_, restored);
            break;
        }
        case kCompositeMainWalls:
            // The marker goes before the kept wall type is selected, which leaves just the 11 real
            // types in the list.
            dropCustomEntry(kMainWalls, kWallTypes);
            select(kMainWalls, m.QemOpt(116) - 1);
            // Without this, onMainWalls would compare the next pick with the wall type from before
            // the calculator.
            lastMainWalls_ = mainWalls_;
            fillWallInsulation(m.QemOpt(116));
            select(kWallInsulation, m.QemOpt(120) - 1);
            enableControl(kWallCode, mainWalls_ == kCodeEntry);
            enableControl(kWallInsulation, mainWalls_ > kTypedValue);
            enableControl(kWallValue, mainWalls_ == kTypedValue);
            showValue(kWallValue, wallValue_, restored);
            break;
        default:
            // The combo held just the marker, so the full list has to be back before the kept
            // position can be selected.
            fill(kFloor, kFloorList + unitsOffset());
            select(kFloor, m.QemOpt(147) - 1);
            enableControl(kFloorCode, floorInsulation_ == kFloorCodeEntry);
            enableControl(kFloorDetails, floorInsulation_ != kFloorCodeEntry);
            enableControl(kFloorValue, floorInsulation_ == kFloorTypedValue);
            showValue(kFloorValue, floorValue_, restored);
            break;
    }
}

void CQEMPG3::onWindowDetails() {
    if (!updateData(true)) return;
    Qem001Record& m = QEM001;
    // Customised windows have the marker index, and the model's frame, glazing and code are then
    // left for the details dialog as they are.
    if (frames_ < kFrameMaterials) {
        m.QemOpt(19) = frames_ + 1;
        m.QemOpt(20) = glazing_ + 1;
        ReadCodeButton(kWindowCode, QEM002.QemCod(5).c, kWindowCodeLength);
    }
    if (!runWindowDetails(this)) return;
    // The windows are customised: both combos are locked on their markers and the code button
    // shows zeros, as no single code describes the rows.
    if (m.QemOptFlg(1) == 1) {
        appendCustomEntry(kFrames, kFrameMaterials + 1);
        if (controlAs<QComboBox>(kGlazing)->count() < kGlazings + 1) fill(kGlazing, kGlazingList);
        appendCustomEntry(kGlazing, kGlazings + 1);
        enableControl(kFrames, false);
        enableControl(kGlazing, false);
        updateWindowValue();
        SetCodeButton(kWindowCode, kNoWindowCodeText, kWindowCodeLength);
        return;
    }
    dropCustomEntry(kFrames, kFrameMaterials);
    // The windows are not customised, so frame and glazing come back from the model's window
    // table. select also sets frames_, which the test below relies on.
    select(kFrames, m.WinOpt(1, 3, 1) - 1);
    enableControl(kFrames, true);
    if (frames_ != kCodeEntry) {
        fill(kGlazing, kGlazingList);
        dropCustomEntry(kGlazing, kGlazings);
        select(kGlazing, m.WinOpt(1, 4, 1) - 1);
        enableControl(kGlazing, true);
    } else {
        fill(kGlazing, kCodeGlazingList);
        select(kGlazing, 0);
        enableControl(kGlazing, false);
    }
    updateWindowValue();
    SetCodeButton(kWindowCode, std::string(QEM002.QemCod(5).view()), kWindowCodeLength);
    enableWindowControls();
}

void CQEMPG3::onDoorDetails() {
    if (!updateData(true)) return;
    Qem001Record& m = QEM001;
    // Only the seven fixed types are passed on, since the rows of the dialog offer no typed door.
    if (doors_ < kTypedDoor) m.QemOpt(41) = doors_ + 1;
    const std::optional<int> firstRowType = runDoorDetails(this);
    // Empty after Cancel and also when the core's defaults failed; either way the page stays as it
    // was.
    if (!firstRowType) return;
    if (m.QemOptFlg(2) == 1) {
        appendCustomEntry(kDoors, kDoorTypes + 1);
        enableControl(kDoors, false);
        enableControl(kDoorValue, false);
        m.QemRel(116) = 0;
        showValue(kDoorValue, doorValue_, 0.0f);
        return;
    }
    dropCustomEntry(kDoors, kDoorTypes);
    // Counts from 0 like the combo, so it needs no conversion. onDoors then stores and shows the
    // resistance of that type.
    select(kDoors, *firstRowType);
    enableControl(kDoors, true);
    onDoors();
}

// The result can be ignored, because the dialog itself writes the model at OK.
void CQEMPG3::onBlowerDoor() { CBlowerDoorDlg(this).runModal(); }

}  // namespace ovt::lumiva

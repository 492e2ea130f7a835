/*
 * Runs the editing screen for the window table: one facade's ten rows in a list and one of those
 * rows in the edit fields. Values go from a table entry through loadRow into fields_ and on to the
 * controls, and validateRow brings them back and stores them in the entry at facade_ and row_.
 * Enter, the list and the facade buttons therefore store the row before they move either index.
 * showFacade uses fields_ as scratch space, so showCurrentRow has to follow it. Once the dialog is
 * open, selections set by code are wrapped in quietly so that their handlers do not run.
 */
#include "app/lumiva/envelope/window_details_dlg.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>


#include "app/codes/code_holders.h"
#include "app/lumiva/core_seam.h"
#include "app/lumiva/envelope/house_units.h"
#include "app/shell/core_lists.h"
#include "app/shell/dialog_data.h"
#include "app/shell/field_text.h"
#include "core/quickentry/forms/envelope_ranges.h"
#include "core/records/condat.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "platform/message_box.h"
#include "platform/ui/qt_message_boxes.h"

namespace ovt::lumiva {
namespace {

constexpr int kList = 1698, kFront = 1700, kRight = 1703, kBack = 1701, kLeft = 1702, kEnter = 1699;
constexpr int kLocationCombo = 1689, kCount = 1690, kWidth = 1691, kHeight = 1692, kFrameCombo = 1693,
              kGlazingCombo = 1694, kCodeButton = 1113, kOverhang = 1696, kHeader = 1697;
constexpr int kWidthUnit = 1705, kHeightUnit = 1706, kOverhangUnit = 1707, kHeaderUnit = 1708;
constexpr int kRotate = 1778, kCopy = 1762, kCut = 1763, kInsert = 1764, kRestoreDefaults = 1710;
constexpr int kRotateCombo = 1779;
// Indexed by facade number: 0 front, 1 right, 2 back, 3 left. The ids are not in ascending order,
// and kFacadeStrings must keep the same sequence.
constexpr std::array<int, kFacades> kFacadeButtons{kFront, kRight, kBack, kLeft};
constexpr int32_t kLocationList = 624, kFrameList = 572, kGlazingList = 573, kCodeGlazingList = 1034;
constexpr std::array<int32_t, kFacades> kFacadeStrings{41461, 41458, 41459, 41460};
constexpr int kDefaultGlazing = 5;  // the sixth glazing, chosen with a frame material
// Location indexes of list 624.
constexpr int kMainFloor = 0, kSecondStorey = 1, kThirdStorey = 2, kBasement = 3, kCrawlSpace = 4,
              kFlatCeiling = 5, kSlopedCeiling = 6, kPonyWall = 7;
constexpr int32_t kWindowDefaultsRow = 12;                                   // DFLTD01
constexpr std::size_t kFeetPerMetre = 2;                                     // CNVFAC
constexpr int32_t kGeometryCheck = 1, kWindowOfDetails = 9;                  // QEMFUN
constexpr int32_t kWindowPackageBack = 7, kWindowTableFromPackage = 5;       // QEMCHK

// A column's share is its part of the list's width in seventieths; the seven shares add up to 70.
// In a list 700 pixels wide, a share of 12 gives 120 pixels.
struct Column {
    const char* english;
    const char* french;
    int share;  // of 70
};
constexpr std::array<Column, 7> kColumns{{
    {"Location", "Emplacement", 12},
    {"# of windows", "No. de fenêtres", 10},
    {"Code", "Code", 8},
    {"Width", "Largeur", 9},
    {"Height", "Hauteur", 9},
    {"Overhang width", "Largeur du porte-à-faux", 12},
    {"Header height", "Hauteur du linteau", 10},
}};
constexpr std::array<const char*, 7> kPlaceholderRow{"No location yet", "0", "000000", "0.0", "0.0", "0.0", "0.0"};

// Sizes show with two decimals, in the list as in their fields, as the
// Building Envelope page shows its values (FormatFieldValue kind).
constexpr int kSizeKind = 1;
QString sizeText(float value) { return shell::FieldValueText(value, kSizeKind); }

// The default header height of storey 1 to 3, as the generator gives the
// windows it places there: it leaves storey i's in QemRel(83 + i), where the
// foundation's default then replaces the third storey's. The third storey,
// the top one when there is one, takes the window row's own header height.
float storeyHeaderHeight(int storey) {
    const Qem001Record& m = QEM001;
    if (storey < 3) return m.QemRel(83 + storey);
    const float metres = m.DFLTD01(3, kWindowDefaultsRow);
    return metricHouse() ? metres : metres * CONDAT.CNVFAC(kFeetPerMetre);
}

}  // namespace

// The choices are the facade names of right, back and left.
bool CRotateWindowsDlg::onInitDialog() {
    // The front is left out, so choice 0 is facade 1; onRotate adds the one back.
    auto* combo = controlAs<QComboBox>(kRotateCombo);
    for (std::size_t f = 1; f < kFacades; ++f) combo->addItem(ui::loadText(kFacadeStrings[f]));
    updateData(false);
    return true;
}

void CRotateWindowsDlg::doDataExchange(ui::DataExchange& dx) { ui::exchangeComboIndex(dx, kRotateCombo, selected); }

CWindowDetailsDlg::CWindowDetailsDlg(QWidget* parent)
    : Dialog(kWindowDetailsTemplate, shell::dialogSlot("CWindowDetailsDlg"), parent) {
    // Core list items count from 1, so item 1 lands at index 0. The full list is kept here,
    // whatever filterLocations later removes from the combo, because table entries hold unfiltered
    // location numbers.
    for (int32_t item = 1; item <= kWindowLocations; ++item) {
        std::string text;
        shell::GetCoreListItem(kLocationList, item, text);
        locationTexts_.push_back(text);
    }
    for (int f = 0; f < kFacades; ++f) facadeNames_[std::size_t(f)] = ui::loadText(kFacadeStrings[std::size_t(f)]);
}

// The order matters: the combo must hold the full location list before filterLocations removes
// positions from it, and the table must be loaded before a facade is shown. The selection handlers
// are connected last, so filling the combos and showing the first row does not set them off.
bool CWindowDetailsDlg::onInitDialog() {
    shell::FillComboFromCoreList(kLocationList, controlAs<QComboBox>(kLocationCombo));
    filterLocations();
    shell::FillComboFromCoreList(kFrameList, controlAs<QComboBox>(kFrameCombo));
    shell::FillComboFromCoreList(kGlazingList, controlAs<QComboBox>(kGlazingCombo));
    setControlText(kWidthUnit, unitLabel(UnitQuantity::SmallLength));
    setControlText(kHeightUnit, unitLabel(UnitQuantity::SmallLength));
    setControlText(kOverhangUnit, unitLabel(UnitQuantity::Length));
    setControlText(kHeaderUnit, unitLabel(UnitQuantity::Length));
    facade_ = row_ = 0;
    setUpList();
    baseCaption_ = windowTitle() + QStringLiteral(" -> ");
    for (int f = 0; f < kFacades; ++f) {
        controlAs<QPushButton>(kFacadeButtons[std::size_t(f)])->setCheckable(true);
        on(ui::ControlEvent::Click, kFacadeButtons[std::size_t(f)], [this, f] { onFacade(f); });
    }
    updateCaption();
    table_.load(locationTexts_);
    showFacade();
    row_ = 0;
    showCurrentRow();

    on(ui::ControlEvent::Click, kEnter, [this] { onEnter(); });
    on(ui::ControlEvent::Click, kRestoreDefaults, [this] { onRestoreDefaults(); });
    on(ui::ControlEvent::Click, kCodeButton, [this] { onCodeButton(); });
    on(ui::ControlEvent::Click, kCopy, [this] { onCopy(); });
    on(ui::ControlEvent::Click, kCut, [this] { onCut(); });
    on(ui::ControlEvent::Click, kInsert, [this] { onInsert(); });
    on(ui::ControlEvent::Click, kRotate, [this] { onRotate(); });
    on(ui::ControlEvent::SelectionChange, kLocationCombo, [this] { if (!quiet_) onLocationChange(); });
    on(ui::ControlEvent::SelectionChange, kFrameCombo, [this] { if (!quiet_) onFrameTypeChange(); });
    on(ui::ControlEvent::SelectionChange, kGlazingCombo, [this] { if (!quiet_) onGlazingTypeChange(); });
    on(ui::ControlEvent::SelectionChange, kList, [this] { if (!quiet_) onListSelection(); });
    return true;
}

// Only the locations the house has are offered; removing a position moves
// the locations of the positions after it one place up.
void CWindowDetailsDlg::filterLocations() {
    auto* combo = controlAs<QComboBox>(kLocationCombo);
    const Qem001Record& m = QEM001;
    // Drops combo position p and closes the gap in locationMap_. With only the sloped ceiling (6)
    // removed, the map reads 0, 1, 2, 3, 4, 5, 7, 7; the last value is stale but lies beyond the
    // combo's seven entries.
    const auto remove = [&](int p) {
        combo->removeItem(p);
        for (int k = p; k < kWindowLocations - 1; ++k) locationMap_[std::size_t(k)] = locationMap_[std::size_t(k + 1)];
    };
    // Removal runs from the highest position to the lowest. Each constant is still its own combo
    // position when its turn comes, since only positions above it have gone; in another order the
    // wrong location would be removed.
    if (m.QemOpt(83) != 2 && m.QemOpt(81) != 2) {
        combo->removeItem(kPonyWall);
        locationMap_[kPonyWall] = -1;
    }
    if (m.QemOpt(27) == 1) remove(kSlopedCeiling);
    if (m.QemOpt(27) == 11) remove(kFlatCeiling);
    if (m.QemOpt(7) < 7 || m.QemOpt(7) > 9) remove(kCrawlSpace);
    if (m.QemOpt(7) < 1 || m.QemOpt(7) > 6) remove(kBasement);
    if (m.QemOpt(3) <= 3) remove(kThirdStorey);
    if (m.QemOpt(3) <= 1) remove(kSecondStorey);
}

void CWindowDetailsDlg::setUpList() {
    list_ = controlAs<QTreeWidget>(kList);
    list_->setColumnCount(int(kColumns.size()));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    QStringList headers;
    const bool french = shell::AppLanguage() == shell::kFrench;
    for (const Column& c : kColumns) headers << QString::fromUtf8(french ? c.french : c.english);
    list_->setHeaderLabels(headers);
    const int width = list_->width();
    for (int c = 0; c < int(kColumns.size()); ++c) list_->setColumnWidth(c, width * kColumns[std::size_t(c)].share / 70);
    quietly([this] {
        // The ten items are made once, and showRowInList only rewrites their texts. The row number
        // stored in each item is what syncSelection reads back.
        for (int r = 0; r < kFacadeRows; ++r) {
            auto* item = new QTreeWidgetItem(list_);
            item->setData(0, Qt::UserRole, r);
            for (int c = 0; c < int(kPlaceholderRow.size()); ++c) item->setText(c, QString::fromUtf8(kPlaceholderRow[std::size_t(c)]));
        }
        list_->setCurrentItem(list_->topLevelItem(0));
    });
    listRow_ = shownRow_ = 0;
}

// Restores the flag it found instead of clearing it, so a nested call does not switch the handlers
// back on for the rest of the outer one.
void CWindowDetailsDlg::quietly(const std::function<void()>& show) {
    const bool was = quiet_;
    quiet_ = true;
    show();
    quiet_ = was;
}

// The location travels as text here; its combo position is handled separately by showCurrentRow
// and validateRow. The window code is not exchanged at all, as it lives in the caption of the code
// button.
void CWindowDetailsDlg::doDataExchange(ui::DataExchange& dx) {
    ui::exchangeComboString(dx, kLocationCombo, fields_.locationText);
    using Ranges = ranges::WindowDetailsForm;
    shell::DDX_TextLang(dx, kCount, fields_.count);
    shell::DDV_MinMaxIntLang(dx, fields_.count, 0, Ranges::mostWindows);
    shell::DDX_FieldValueLang(dx, kWidth, fields_.width, kSizeKind);
    // Width and height share one range, which depends on the house's units. The overhang and
    // header limits below are the same numbers in either unit system.
    const ranges::Range size = Ranges::sizeIn(metricHouse());
    shell::DDV_MinMaxFloatLang(dx, fields_.width, size.low, size.high);
    shell::DDX_FieldValueLang(dx, kHeight, fields_.height, kSizeKind);
    shell::DDV_MinMaxFloatLang(dx, fields_.height, size.low, size.high);
    ui::exchangeComboIndex(dx, kFrameCombo, fields_.frameType);
    ui::exchangeComboIndex(dx, kGlazingCombo, fields_.glazingType);
    shell::DDX_FieldValueLang(dx, kOverhang, fields_.overhangWidth, kSizeKind);
    shell::DDV_MinMaxFloatLang(dx, fields_.overhangWidth, Ranges::overhangWidth.low, Ranges::overhangWidth.high);
    shell::DDX_FieldValueLang(dx, kHeader, fields_.headerHeight, kSizeKind);
    shell::DDV_MinMaxFloatLang(dx, fields_.headerHeight, Ranges::headerHeight.low, Ranges::headerHeight.high);
}

// Fills fields_ from an entry without touching the controls. The location is searched for among
// the positions the combo still has; a location that is absent, or -1, gives position -1, meaning
// no selection.
void CWindowDetailsDlg::loadRow(const CWindowEntry& e) {
    int position = -1;
    auto* combo = controlAs<QComboBox>(kLocationCombo);
    if (e.location >= 0 && e.location < kWindowLocations)
        for (int p = 0; p < combo->count() && position < 0; ++p)
            if (locationMap_[std::size_t(p)] == e.location) position = p;
    loadedPosition_ = handledPosition_ = position;
    // These values follow the member order of Fields, which differs from that of CWindowEntry. The
    // overhang and header come before the frame type here, and swapping two floats would compile
    // unnoticed.
    fields_ = {e.locationText, e.count, e.width, e.height, e.overhangWidth, e.headerHeight, e.frameType,
               e.glazingType, e.code};
}

// Writes fields_ to the entry at facade_ and row_, so it must run before either index moves. The
// location comes from loadedPosition_ by way of locationMap_, not from the text.
void CWindowDetailsDlg::storeRow() {
    CWindowEntry& e = current();
    e.location = loadedPosition_ >= 0 ? locationMap_[std::size_t(loadedPosition_)] : -1;
    e.locationText = fields_.locationText;
    e.count = fields_.count;
    e.width = fields_.width;
    e.height = fields_.height;
    e.frameType = fields_.frameType;
    e.glazingType = fields_.glazingType;
    e.code = fields_.code;
    e.overhangWidth = fields_.overhangWidth;
    e.headerHeight = fields_.headerHeight;
}

// Reads the controls, checks their ranges and stores the row; on failure the table entry stays as
// it was. The combo position and the code are picked up before storeRow because the data exchange
// does not supply them.
bool CWindowDetailsDlg::validateRow() {
    if (!updateData(true)) return false;
    loadedPosition_ = handledPosition_ = controlAs<QComboBox>(kLocationCombo)->currentIndex();
    fields_.code = controlText(kCodeButton).toStdString();
    storeRow();
    return true;
}

void CWindowDetailsDlg::showRowInList(int listRow) {
    QTreeWidgetItem* item = list_->topLevelItem(listRow);
    const Fields& f = fields_;
    item->setText(0, QString::fromStdString(f.locationText));
    item->setText(1, QString::number(f.count));
    item->setText(2, QString::fromStdString(f.code));
    item->setText(3, sizeText(f.width));
    item->setText(4, sizeText(f.height));
    item->setText(5, sizeText(f.overhangWidth));
    item->setText(6, sizeText(f.headerHeight));
}

// Passes all ten rows through fields_, which ends up holding the tenth. Without a showCurrentRow
// afterwards, the next store would put that row's values in the wrong entry.
void CWindowDetailsDlg::showFacade() {
    for (int r = 0; r < kFacadeRows; ++r) {
        loadRow(table_.at(facade_, r));
        showRowInList(r);
    }
}

void CWindowDetailsDlg::fillGlazing(bool fromCode) {
    quietly([this, fromCode] {
        shell::FillComboFromCoreList(fromCode ? kCodeGlazingList : kGlazingList, controlAs<QComboBox>(kGlazingCombo));
    });
}

// Brings the entry at facade_ and row_ into the edit fields. The glazing list must be filled
// before updateData(false), which selects an index in it, and a row that uses a code has glazing
// index 0.
void CWindowDetailsDlg::showCurrentRow() {
    loadRow(current());
    setControlText(kCodeButton, QString::fromStdString(fields_.code));
    fillGlazing(fields_.frameType == 0);
    if (fields_.frameType == 0) fields_.glazingType = 0;
    enableControl(kGlazingCombo, fields_.frameType >= 0);
    // The location is selected by position after the exchange has written its text, so the mapped
    // location decides what is shown.
    quietly([this] {
        updateData(false);
        controlAs<QComboBox>(kLocationCombo)->setCurrentIndex(loadedPosition_);
    });
    updateCodeEnables();
}

// A row has one source for its code. Frame type 0 opens the code button and locks the glazing; a
// frame above 0 does the reverse, as the code then follows from frame and glazing. With no frame
// (-1) both are locked.
void CWindowDetailsDlg::updateCodeEnables() {
    if (fields_.frameType == 0) {
        quietly([this] { controlAs<QComboBox>(kGlazingCombo)->setCurrentIndex(0); });
        enableControl(kGlazingCombo, false);
        enableControl(kCodeButton, true);
    } else {
        enableControl(kCodeButton, false);
        enableControl(kGlazingCombo, fields_.frameType > 0);
    }
}

// A click toggles a checkable button by itself, so the checked states are set again from facade_
// to leave exactly one pressed.
void CWindowDetailsDlg::updateCaption() {
    setWindowTitle(baseCaption_ + facadeNames_[std::size_t(facade_)]);
    for (int f = 0; f < kFacades; ++f)
        controlAs<QPushButton>(kFacadeButtons[std::size_t(f)])->setChecked(f == facade_);
}

// Brings the three row indexes together from the selected list item. Without a selected item they
// keep their values.
void CWindowDetailsDlg::syncSelection() {
    QTreeWidgetItem* item = list_->currentItem();
    if (item == nullptr || !item->isSelected()) return;
    listRow_ = shownRow_ = row_ = item->data(0, Qt::UserRole).toInt();
}

// The first updateCaption undoes the toggle made by the click while facade_ is still the old one.
// The row being left is stored and relisted before facade_ changes; row_ stays, so the new facade
// opens at the same row number.
void CWindowDetailsDlg::onFacade(int facade) {
    updateCaption();
    if (!validateRow()) {
        updateCaption();
        return;
    }
    showRowInList(shownRow_);
    if (facade == facade_) return;
    facade_ = facade;
    updateCaption();
    showFacade();
    showCurrentRow();
}

// Stores the row and steps down one. On the tenth row (index 9) it stores and stays there.
void CWindowDetailsDlg::onEnter() {
    if (!validateRow()) return;
    showRowInList(listRow_);
    if (listRow_ == kFacadeRows - 1) return;
    ++listRow_;
    ++row_;
    showCurrentRow();
    // Done quietly, because onListSelection would otherwise validate and store the fields a second
    // time.
    quietly([this] { list_->setCurrentItem(list_->topLevelItem(listRow_)); });
    list_->setFocus();
    syncSelection();
}

// A click or a key in the list: the row shown is kept (when it is valid)
// before the row chosen is shown; an invalid row keeps its place.
void CWindowDetailsDlg::onListSelection() {
    // The list has already moved to the new item, but row_ still names the old row, so the fields
    // are stored where they belong. Only syncSelection moves row_.
    if (!validateRow()) {
        quietly([this] { list_->setCurrentItem(list_->topLevelItem(shownRow_)); });
        return;
    }
    updateCaption();
    showRowInList(shownRow_);
    syncSelection();
    showCurrentRow();
}

void CWindowDetailsDlg::onLocationChange() {
    // The other fields are read first, since the updateData(false) at the end writes all of them
    // back to the controls.
    updateData(true);
    const int position = controlAs<QComboBox>(kLocationCombo)->currentIndex();
    // Choosing the position already handled must not replace an overhang or header height the user
    // has typed since. loadRow and validateRow also set handledPosition_, so a row just shown
    // counts as handled.
    if (position == handledPosition_) return;
    handledPosition_ = position;
    const int location = position >= 0 ? locationMap_[std::size_t(position)] : -1;
    const Qem001Record& m = QEM001;
    switch (location) {
        // Storey 1 takes QemRel(84) and storey 2 QemRel(85), while the basement, crawl space and
        // pony wall share QemRel(86).
        case kMainFloor: fields_.headerHeight = storeyHeaderHeight(1); break;
        case kSecondStorey:
            if (m.QemOpt(3) > 1) fields_.headerHeight = storeyHeaderHeight(2);
            break;
        case kThirdStorey:
            if (m.QemOpt(3) > 3) fields_.headerHeight = storeyHeaderHeight(3);
            break;
        case kBasement:
        case kCrawlSpace:
        case kPonyWall: fields_.headerHeight = m.QemRel(86); break;
        default: break;
    }
    // Windows in a ceiling get zero for both values. Any other choice, even no location, gets the
    // default overhang.
    if (location == kFlatCeiling || location == kSlopedCeiling) fields_.headerHeight = fields_.overhangWidth = 0;
    else fields_.overhangWidth = m.QemRel(87);
    quietly([this] { updateData(false); });
}

void CWindowDetailsDlg::onFrameTypeChange() {
    const int frame = controlAs<QComboBox>(kFrameCombo)->currentIndex();
    if (frame == 0) {
        fillGlazing(true);
        // The index is set quietly, so onGlazingTypeChange does not run and the code on the button
        // is kept for editing.
        quietly([this] { controlAs<QComboBox>(kGlazingCombo)->setCurrentIndex(0); });
        fields_.glazingType = 0;
        enableControl(kGlazingCombo, false);
        enableControl(kCodeButton, true);
        return;
    }
    fillGlazing(false);
    if (frame > 0) {
        quietly([this] { controlAs<QComboBox>(kGlazingCombo)->setCurrentIndex(kDefaultGlazing); });
        // Called directly because the quiet selection above holds back its handler, and the code
        // must be rebuilt for the new frame.
        onGlazingTypeChange();
        enableControl(kGlazingCombo, true);
    } else {
        enableControl(kGlazingCombo, false);
    }
    enableControl(kCodeButton, false);
}

// The code of the frame and glazing chosen, as the core builds it.
void CWindowDetailsDlg::onGlazingTypeChange() {
    // If a field fails its check, the code shown stays unchanged.
    if (!updateData(true)) return;
    Qem001Record& m = QEM001;
    // The model counts frames and glazings from 1 and the combos from 0: the default glazing,
    // index 5, goes in as 6.
    m.QemOpt(42) = fields_.frameType + 1;
    m.QemOpt(43) = fields_.glazingType + 1;
    m.QemRel(60) = fields_.width;
    m.QemRel(61) = fields_.height;
    auto& code = QEM002.QemCod(6);
    const std::string shown = controlText(kCodeButton).toStdString();
    // The field is exactly six characters: a shorter code is padded with blanks and a longer one
    // cut.
    for (std::size_t k = 0; k < 6; ++k) code.c[k] = k < shown.size() ? shown[k] : ' ';
    // Starting at -1 means the button changes only if the core reports 0.
    int32_t status = -1;
    coreSeam().quickEntry(kWindowOfDetails, status);
    if (status == 0) setControlText(kCodeButton, QString::fromLatin1(code.c, 6));
}

// Changes the button's caption only; the code reaches the table when validateRow next reads that
// caption.
void CWindowDetailsDlg::onCodeButton() {
    std::string code = controlText(kCodeButton).toStdString();
    if (code.empty()) code = kNoWindowCode;
    if (codes::EditWindowCode(code)) setControlText(kCodeButton, QString::fromStdString(code));
}

void CWindowDetailsDlg::onCopy() { table_.clipboard() = current(); }

void CWindowDetailsDlg::onCut() {
    table_.cut(facade_, row_);
    showFacade();
    showCurrentRow();
}

void CWindowDetailsDlg::onInsert() {
    // The tenth row may be pushed out by the insertion, so the user is asked when it shows a
    // location. No and Cancel both leave the table alone.
    if (!table_.at(facade_, kFacadeRows - 1).locationText.empty() &&
        ui::showFrameworkMessage(ui::loadText(kInsertQuestionString), platform::kButtonsYesNoCancel) !=
            platform::kButtonYes)
        return;
    storeRow();
    showRowInList(shownRow_);
    table_.insert(facade_, row_);
    showFacade();
    showCurrentRow();
}

void CWindowDetailsDlg::onRotate() {
    CRotateWindowsDlg rotate(this);
    if (rotate.runModal() != ui::kIdOk || rotate.selected < 0 || rotate.selected > 2) return;
    table_.rotate(rotate.selected + 1);
    showFacade();
    showCurrentRow();
}

void CWindowDetailsDlg::onRestoreDefaults() {
    // One status is passed through the three core calls, which must run in this order, and its
    // value after the last one decides. Unless it is 0, the table on screen is not reloaded.
    int32_t status = 1;
    coreSeam().quickEntryCheck(kWindowPackageBack, status);
    coreSeam().quickEntry(kGeometryCheck, status);
    coreSeam().quickEntryCheck(kWindowTableFromPackage, status);
    if (status != 0) return;
    table_.load(locationTexts_);
    showFacade();
    showCurrentRow();
}

// A row that fails its check keeps the dialog open with the model's window table unwritten.
// Otherwise all forty rows are written back, not just the edited ones.
void CWindowDetailsDlg::onOK() {
    if (!validateRow()) return;
    storeRow();
    table_.store();
    endDialog(ui::kIdOk);
}

}  // namespace ovt::lumiva

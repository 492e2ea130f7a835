/*
 * Edits the garage part of the house model. load and show carry values from the model through the
 * members to the controls, and commit carries them back. A change that affects the sizes runs
 * commit, the core's garage calculation, load and show in that order, so the user sees what the
 * core left in the model. Enabling is a separate step, because it depends on the size, the
 * location and whether there is a garage.
 */
#include "app/lumiva/builder/garage_page.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPushButton>
#include <QScopedValueRollback>


#include "app/lumiva/builder/picture_dialogs.h"
#include "app/lumiva/builder/model_units.h"
#include "app/lumiva/core_seam.h"
#include "app/shell/core_lists.h"
#include "app/shell/dialog_data.h"
#include "app/shell/language_switch.h"
#include "app/shell/running_sheet.h"
#include "core/include/ovtcore.h"
#include "core/quickentry/forms/builder_ranges.h"

namespace ovt::lumiva {

using namespace garage;

namespace {
constexpr int kSizeList = 546;
constexpr int kUserDefinedSize = 2, kCustomLocation = 6, kLocations = 7;
constexpr int kUnitLabelLimit = 15;
constexpr ranges::Range kDimension = ranges::GarageForm::dimension;

// The location pictures have consecutive ids, so location 0 is the first button and location 6 the
// last.
int pictureButton(int location) { return kFirstLocationPicture + location; }
}  // namespace

CPGGragA::CPGGragA() : ui::PropertyPage(kGarageTemplate, shell::dialogSlot("CPGGragA")) {}

// Setting the combo box can raise a selection change, which onSize would take for the user's
// choice and answer with another recalculation. The flag holds that off, and the rollback restores
// its former value, so a nested call does not clear it too early.
void CPGGragA::show() {
    const QScopedValueRollback hush(quiet_, true);
    updateData(false);
}

bool CPGGragA::onInitDialog() {
    // The list is filled first, as an index can be selected only among items that exist.
    shell::FillComboFromCoreList(kSizeList, controlAs<QComboBox>(kSize));
    load();
    for (const int id : {kBasementPicture, kMainFloorPicture}) fitPictureButton(controlAs<QPushButton>(id));
    // Stops one short: the picture of the custom location, index 6, is not fitted, but it does get
    // a click handler below.
    for (int k = 0; k < kLocations - 1; ++k) fitPictureButton(controlAs<QPushButton>(pictureButton(k)));
    for (int k = 0; k < kLocations; ++k) {
        on(ui::ControlEvent::Click, pictureButton(k), [this, k] { onLocationPicture(k); });
        on(ui::ControlEvent::Click, kLocationRadios[k], [this, k] { onLocationRadio(k); });
    }
    on(ui::ControlEvent::Click, kBasementPicture, [this] { onLevelPicture(0); });
    on(ui::ControlEvent::Click, kMainFloorPicture, [this] { onLevelPicture(1); });
    on(ui::ControlEvent::Click, kExplain, [] { CGarageDimensionsDlg().runModal(); });
    on(ui::ControlEvent::SelectionChange, kSize, [this] {
        if (!quiet_) onSize();
    });
    on(ui::ControlEvent::Click, kIncluded, [this] { onIncluded(); });
    // Width and depth are recalculated when the user leaves the field, not at each keystroke, so a
    // half-typed number is not range-checked.
    on(ui::ControlEvent::FocusLoss, kWidth, [this] { recalculate(); });
    on(ui::ControlEvent::FocusLoss, kDepth, [this] { recalculate(); });
    return true;
}

void CPGGragA::doDataExchange(ui::DataExchange& dx) {
    ui::exchangeCheck(dx, kIncluded, included_);
    ui::exchangeCheck(dx, kHeated, heated_);
    ui::exchangeComboIndex(dx, kSize, size_);
    ui::exchangeRadio(dx, kBasementLevel, level_);
    ui::exchangeRadio(dx, kFirstLocationRadio, location_);
    for (const auto& [id, value] : {std::pair{kWidth, &width_}, std::pair{kDepth, &depth_},
                                    std::pair{kAttachedWidth, &attachedWidth_}, std::pair{kAttachedDepth, &attachedDepth_}}) {
        shell::DDX_TextLang(dx, id, *value);
        shell::DDV_MinMaxFloatLang(dx, *value, kDimension.low, kDimension.high);
    }
    for (const int id : kUnitLabels) {
        shell::DDX_TextLang(dx, id, unit_);
        shell::DDV_MaxCharsLang(dx, unit_, kUnitLabelLimit);
    }
}

void CPGGragA::load() {
    const Qem001Record& m = QEM001;
    included_ = m.QemOpt(8) == 1;
    heated_ = m.QemOpt(32) == 1;
    // The model counts choices from 1 and the controls from 0. A stored 3 becomes index 2, the
    // user-defined size, and a stored 0 becomes -1, no selection; commit adds the 1 back.
    size_ = m.QemOpt(33) - 1;
    level_ = m.QemOpt(34) - 1;
    location_ = m.QemOpt(35) - 1;
    width_ = ranges::GarageForm::shown(m.QemRel(13));
    depth_ = ranges::GarageForm::shown(m.QemRel(14));
    attachedWidth_ = ranges::GarageForm::shown(m.QemRel(15));
    attachedDepth_ = ranges::GarageForm::shown(m.QemRel(16));
}

bool CPGGragA::commit() {
    // When an entry is refused the model is left untouched, so it never takes only some of the
    // page's values.
    if (!updateData(true)) return false;
    Qem001Record& m = QEM001;
    // "No" is stored as -1: the model's readers test for "not 1".
    m.QemOpt(8) = included_ == 1 ? 1 : -1;
    m.QemOpt(32) = heated_ == 1 ? 1 : -1;
    m.QemOpt(33) = size_ + 1;
    m.QemOpt(34) = level_ + 1;
    m.QemOpt(35) = location_ + 1;
    m.QemRel(13) = width_;
    m.QemRel(14) = depth_;
    m.QemRel(15) = attachedWidth_;
    m.QemRel(16) = attachedDepth_;
    return true;
}

void CPGGragA::recalculate() {
    // A refused entry stops here, before load could replace what the user typed with the model's
    // values.
    if (!commit()) return;
    int32_t status = 0;
    coreSeam().quickEntry(QEM_GARAGE, status);
    // The core works on the model, not on the page, so the members must be read again before they
    // are shown.
    load();
    show();
}

void CPGGragA::recalculateAndEnable() {
    recalculate();
    applyEnabling();
}

void CPGGragA::applyEnabling() {
    const bool on = included_ == 1;
    for (const int id : {kBasementPicture, kMainFloorPicture, kSize, kWidth, kDepth, kAttachedWidth, kAttachedDepth})
        enableControl(id, on);
    for (int k = 0; k < kLocations; ++k) enableControl(pictureButton(k), on);
    // Without a garage everything listed above stays disabled. With one, the four size fields are
    // narrowed further: at size index 0 and location 6, width and depth are off while the attached
    // width and depth are on.
    if (!on) return;
    const bool userSize = controlAs<QComboBox>(kSize)->currentIndex() == kUserDefinedSize;
    enableControl(kWidth, userSize);
    enableControl(kDepth, userSize);
    enableControl(kAttachedWidth, location_ == kCustomLocation);
    enableControl(kAttachedDepth, location_ == kCustomLocation);
}

bool CPGGragA::onSetActive() {
    load();
    unit_ = modelUnitLabel(kLengthLabel).toStdString();
    show();
    // Has to follow show, because it reads the selected size from the combo box and not from the
    // member.
    applyEnabling();
    if (runningSheetKind() == shell::kBuilderSheetKind)
        shell::tellRunningSheet(this, shell::kBuilderSheetKind, true, false);
    return true;
}

bool CPGGragA::onKillActive() { return commit(); }

void CPGGragA::onLocationPicture(int location) {
    if (included_ != 1) return;
    // The other controls are read first, or show would overwrite unsaved entries with old member
    // values. The new location is set afterwards, since this transfer also reads the radio
    // buttons.
    updateData(true);
    location_ = location;
    enableControl(kAttachedWidth, location == kCustomLocation);
    enableControl(kAttachedDepth, location == kCustomLocation);
    show();
    recalculate();
}

void CPGGragA::onLevelPicture(int level) {
    if (included_ != 1) return;
    updateData(true);
    // The level changes only the member and the controls here; the model receives it at the next
    // commit.
    level_ = level;
    show();
}

void CPGGragA::onLocationRadio(int location) {
    // The location radios are not among the controls applyEnabling switches off, so a click can
    // arrive without a garage. It is then answered with a beep and the choice goes back to the
    // first location.
    if (controlAs<QAbstractButton>(kIncluded)->isChecked()) {
        onLocationPicture(location);
        return;
    }
    beep();
    updateData(true);
    location_ = 0;
    show();
}

void CPGGragA::onSize() {
    const bool userSize = controlAs<QComboBox>(kSize)->currentIndex() == kUserDefinedSize;
    enableControl(kWidth, userSize);
    enableControl(kDepth, userSize);
    // A listed size is worked out at once, while a user-defined one waits for the width or depth
    // to be entered.
    if (!userSize) recalculateAndEnable();
}

void CPGGragA::onIncluded() {
    // The check box itself is asked, because included_ still holds the old state until the commit
    // inside the recalculation. The fields enabled here are narrowed afterwards by applyEnabling.
    const bool on = controlAs<QAbstractButton>(kIncluded)->isChecked();
    for (const int id : {kBasementPicture, kMainFloorPicture, kSize, kWidth, kDepth, kAttachedWidth, kAttachedDepth})
        enableControl(id, on);
    for (int k = 0; k < kLocations; ++k) enableControl(pictureButton(k), on);
    recalculateAndEnable();
}

}  // namespace ovt::lumiva

/*
 * Runs two dialogs that edit the house's footprint, one for a plain plan and one for a walkout,
 * plus free functions that rework the stored footprint without a dialog. Both dialogs copy model
 * slots into members, pass them through the data exchange, have the core work out the missing pair
 * of sizes through convert, and write the sizes to QEM001 only once these are accepted. They share
 * QemRel(92) for area and QemRel(93) for perimeter, so an accepted result in one is what the other
 * loads next. Cancelled sizes never reach the model, because only onOK stores them.
 */
#include "app/lumiva/builder/outside_dimensions_dlg.h"

#include <QAbstractButton>
#include <QPushButton>

#include <utility>

#include "app/lumiva/core_seam.h"
#include "app/lumiva/envelope/house_units.h"
#include "app/shell/dialog_data.h"
#include "app/shell/field_text.h"
#include "app/shell/language_switch.h"
#include "core/include/ovtcore.h"
#include "core/quickentry/forms/builder_ranges.h"
#include "core/quickentry/model_conventions.h"
#include "platform/ui/controls.h"

namespace ovt::lumiva {

using namespace dimensions;

namespace {

// One range serves the typed sides, the sides worked out in onOK and those followPlanShape works
// out, so all three agree on what a side may be.
constexpr ranges::Range kSide = ranges::OutsideDimensionsForm::side;
using ranges::ModelBounds;
// The sizes shown to two decimals; one left alone keeps every digit it had.
constexpr ui::RealForm kTwoDecimals{.decimals = 2};
constexpr int kOutsideLengthLabels[] = {1850, 1851, 1852};
constexpr int kOutsideAreaLabel = 1853;
// Control ids repeat between the two dialogs: 1853 is a length label here but the area label of
// the plain dialog, so the lists cannot be merged or swapped.
constexpr int kWalkoutLengthLabels[] = {1861, 1851, 1852, 1853, 1854, 1855, 1857, 1858, 1859, 1453, 1862};
constexpr int kWalkoutAreaLabel = 1863;
// The model stores this choice as 2 or 1, whereas the check box members hold 1 or 0, so each load
// and store has to translate.
constexpr int32_t kPonyWallsIncluded = 2, kNoPonyWalls = 1;

bool french() { return shell::AppLanguage() == shell::kFrench; }

// The button's caption is cleared only when the bitmap loads, so a missing picture leaves the
// caption readable. The icon is 6 pixels smaller than the button each way.
void showPictureOn(ui::Dialog& dialog, int32_t bitmap) {
    if (auto* button = dialog.controlAs<QAbstractButton>(kPicture)) {
        const QPixmap picture = ui::resourcePixmap(bitmap);
        if (!picture.isNull()) button->setText(QString());
        button->setIcon(picture);
        button->setIconSize(button->size() - QSize(6, 6));
    }
}

// Writes the control only; the member keeps its digits beyond the second decimal.
void writeFixed(ui::Dialog& dialog, int id, float value) { dialog.setControlText(id, ui::realText(value, kTwoDecimals)); }

// A size the dialog takes as typed, held to what any house has (the house
// reader's bound), so a slip of the keyboard never makes a house that no
// longer opens.
void takeWithin(ui::DataExchange& dx, float value, ranges::Range bound) {
    shell::DDV_MinMaxFloatLang(dx, value, bound.low, bound.high);
}

// The function code decides which sizes are input and which are worked out, and results come back
// through the same references, so a caller that may have to back out passes copies. Status starts
// at -1, so a call that sets nothing counts as failed; only 0 is success.
int32_t convert(int32_t function, float& width, float& depth, float& area, float& perimeter) {
    int32_t status = -1;
    coreSeam().dimensions(function, width, depth, area, perimeter, status);
    return status;
}

// Both ends of the range are allowed. A NaN side fails the comparisons and is refused.
bool sidesWithinTheForm(float width, float depth) {
    return width >= kSide.low && width <= kSide.high && depth >= kSide.low && depth <= kSide.high;
}

}  // namespace

// The values are positional: slots 1, 2, 92 and 93 are width, depth, area and perimeter, the same
// pairing footprintFollowsPlanShape writes back.
FootprintSizes modelFootprint() {
    const Qem001Record& m = QEM001;
    return {m.QemRel(1), m.QemRel(2), m.QemRel(92), m.QemRel(93)};
}

// QemOpt(80) equal to 1 means perimeter and area are the given pair and the sides are derived; any
// other value means the reverse. The work is done on a copy, so on false the caller's sizes are
// unchanged.
bool followPlanShape(FootprintSizes& sizes) {
    const bool byPerimeter = QEM001.QemOpt(80) == 1;
    FootprintSizes worked = sizes;
    const int32_t function = byPerimeter ? kPerimeterAreaQuietly : kWidthDepthQuietly;
    if (convert(function, worked.width, worked.depth, worked.area, worked.perimeter) != 0) return false;
    // Only in this mode are the sides a result and not an input, so only here can the conversion
    // bring in a side outside the range.
    if (byPerimeter && !sidesWithinTheForm(worked.width, worked.depth)) return false;
    sizes = worked;
    return true;
}

// All four sizes are replaced together or none is, so the model never mixes old sides with a new
// area.
void footprintFollowsPlanShape() {
    FootprintSizes sizes = modelFootprint();
    if (!followPlanShape(sizes)) return;
    Qem001Record& m = QEM001;
    m.QemRel(1) = sizes.width;
    m.QemRel(2) = sizes.depth;
    m.QemRel(92) = sizes.area;
    m.QemRel(93) = sizes.perimeter;
}

// Gives 1 to 4: pony walls add 2, and the slab picks the second of each pair. Pony walls without a
// slab make 2 + 1 = 3; with a slab, 2 + 2 = 4. The cases in walkoutPicture and UpdateDepthFields
// depend on this numbering.
int32_t walkoutType(bool ponyWalls, bool withSlab) { return (ponyWalls ? 2 : 0) + (withSlab ? 2 : 1); }

int32_t walkoutPicture(int32_t type, bool inFrench) {
    switch (type) {
        case 1: return inFrench ? 432 : 437;
        case 2: return inFrench ? 431 : 427;
        case 3: return inFrench ? 434 : 430;
        // Type 4, and any number outside 1 to 3, ends here.
        default: return inFrench ? 433 : 429;
    }
}

COutsideDimensionsDlg::COutsideDimensionsDlg(QWidget* parent)
    : ui::Dialog(kOutsideDimensionsTemplate, shell::dialogSlot("COutsideDimensionsDlg"), parent) {}

void COutsideDimensionsDlg::doDataExchange(ui::DataExchange& dx) {
    ui::exchangeRadio(dx, kWidthDepth, mode_);
    ui::exchangeCheck(dx, kPonyWalls, ponyWalls_);
    shell::DDX_TextLang(dx, kWidth, width_, kTwoDecimals);
    shell::DDV_MinMaxFloatLang(dx, width_, kSide.low, kSide.high);
    shell::DDX_TextLang(dx, kDepth, depth_, kTwoDecimals);
    shell::DDV_MinMaxFloatLang(dx, depth_, kSide.low, kSide.high);
    // Built on each exchange, so the perimeter and area limits are those of the model's present
    // units.
    const ModelBounds bounds(qem::metricModel());
    shell::DDX_TextLang(dx, kPerimeter, perimeter_, kTwoDecimals);
    takeWithin(dx, perimeter_, bounds.perimeter());
    shell::DDX_TextLang(dx, kArea, area_, kTwoDecimals);
    takeWithin(dx, area_, bounds.area());
}

bool COutsideDimensionsDlg::onInitDialog() {
    for (const int id : kOutsideLengthLabels) setControlText(id, unitLabel(UnitQuantity::Length));
    setControlText(kOutsideAreaLabel, unitLabel(UnitQuantity::Area));
    // Either handler sets mode_, which updateData(false) below needs to select the right radio
    // button.
    if (QEM001.QemOpt(80) == 1) OnPerimeterArea();
    else OnWidthDepth();
    FootprintSizes sizes = modelFootprint();
    // The result may be ignored: on failure the sizes remain those stored in the model, and these
    // are shown instead.
    followPlanShape(sizes);
    area_ = sizes.area;
    perimeter_ = sizes.perimeter;
    width_ = sizes.width;
    depth_ = sizes.depth;
    ponyWalls_ = basement && QEM001.QemOpt(83) == kPonyWallsIncluded ? 1 : 0;
    enableControl(kPonyWalls, basement);
    updateData(false);
    showSizes();
    // Handlers are attached after the controls are filled, so the filling cannot set them off.
    on(ui::ControlEvent::Click, kPicture, [this] { OnTogglePicture(); });
    on(ui::ControlEvent::Click, kPerimeterArea, [this] { OnPerimeterArea(); });
    on(ui::ControlEvent::Click, kWidthDepth, [this] { OnWidthDepth(); });
    return true;
}

void COutsideDimensionsDlg::showSizes() {
    writeFixed(*this, kArea, area_);
    writeFixed(*this, kPerimeter, perimeter_);
    writeFixed(*this, kWidth, width_);
    writeFixed(*this, kDepth, depth_);
}

// The disabled pair is always the one the core derives, so the user can type only into the pair
// that mode_ will hand to the conversion.
void COutsideDimensionsDlg::OnWidthDepth() {
    mode_ = 0;
    showPictureOn(*this, french() ? 440 : 425);
    for (const int id : {kWidth, kDepth}) enableControl(id, true);
    for (const int id : {kPerimeter, kArea}) enableControl(id, false);
}

void COutsideDimensionsDlg::OnPerimeterArea() {
    mode_ = 1;
    showPictureOn(*this, french() ? 441 : 426);
    for (const int id : {kWidth, kDepth}) enableControl(id, false);
    for (const int id : {kPerimeter, kArea}) enableControl(id, true);
}

void COutsideDimensionsDlg::OnTogglePicture() {
    // The picture acts as a switch between the two modes. The handler changes mode_ but not the
    // radio button, which the updateData(false) after it moves.
    if (controlAs<QAbstractButton>(kWidthDepth)->isChecked()) OnPerimeterArea();
    else OnWidthDepth();
    updateData(false);
}

// The sides worked out from a perimeter and area are held to the range of
// typed ones, refused in the range check's own words: the house never holds
// a side the dialog would not take.
bool COutsideDimensionsDlg::sidesTaken() {
    // The worked-out sides are shown first, so a refusal concerns a number the user can see.
    showSizes();
    ui::DataExchange dx(*this, true);
    for (const auto& [id, side] : {std::pair{kWidth, width_}, std::pair{kDepth, depth_}}) {
        // No value is transferred here, so the exchange has to be told which control the check is
        // about.
        dx.use(id);
        shell::DDV_MinMaxFloatLang(dx, side, kSide.low, kSide.high);
    }
    return !dx.failed();
}

void COutsideDimensionsDlg::onOK() {
    if (!updateData(true)) return;
    QEM001.QemOpt(83) = ponyWalls_ == 1 ? kPonyWallsIncluded : kNoPonyWalls;
    QEM001.QemOpt(80) = mode_ == 1 ? 1 : 0;
    if (convert(mode_ == 1 ? kFromPerimeterArea : kFromWidthDepth, width_, depth_, area_, perimeter_) != 0) return;
    // Typed sides were already checked by updateData; only derived ones need this second check. A
    // refusal returns before any size is stored and leaves the dialog open.
    if (mode_ == 1 && !sidesTaken()) return;
    QEM001.QemRel(92) = area_;
    QEM001.QemRel(93) = perimeter_;
    QEM001.QemRel(1) = width_;
    QEM001.QemRel(2) = depth_;
    endDialog(ui::kIdOk);
}

CShapeDimensionsDlg::CShapeDimensionsDlg(QWidget* parent)
    : ui::Dialog(kShapeDimensionsTemplate, shell::dialogSlot("CShapeDimensionsDlg"), parent) {}

void CShapeDimensionsDlg::doDataExchange(ui::DataExchange& dx) {
    ui::exchangeCheck(dx, kWalkoutPonyWalls, ponyWalls_);
    ui::exchangeRadio(dx, kWithSlab, slab_);
    const ModelBounds bounds(qem::metricModel());
    // The L sizes are held to the length bound, while the d sizes and H are held to that of a
    // storey's wall.
    for (std::size_t k = 0; k < L_.size(); ++k) {
        ui::exchangeText(dx, kLengths[k], L_[k], kTwoDecimals);
        takeWithin(dx, L_[k], bounds.length());
    }
    for (std::size_t k = 0; k < d_.size(); ++k) {
        ui::exchangeText(dx, kDepths[k], d_[k], kTwoDecimals);
        takeWithin(dx, d_[k], bounds.storeyWall());
    }
    ui::exchangeText(dx, kHeight, H_, kTwoDecimals);
    takeWithin(dx, H_, bounds.storeyWall());
    ui::exchangeCheck(dx, kMeasured, measured_);
    ui::exchangeText(dx, kPerimeter, perimeter_);
    takeWithin(dx, perimeter_, bounds.perimeter());
    ui::exchangeText(dx, kArea, area_);
    takeWithin(dx, area_, bounds.area());
}

// The walkout sizes lie in one run of slots: L1 to L4 in 230 to 233, H in 234, d1 to d5 in 235 to
// 239. StoreToModel must keep the same layout.
void CShapeDimensionsDlg::LoadFromModel() {
    const Qem001Record& m = QEM001;
    ponyWalls_ = m.QemOpt(81) == kPonyWallsIncluded ? 1 : 0;
    // slab_ is the radio index, not a yes or no: 0 is with slab. A stored 2 loads as 0 and is
    // stored as 2 again; any other value loads as 1 and is stored as 1.
    slab_ = m.QemOpt(82) == 2 ? 0 : 1;
    measured_ = m.QemOpt(84) == 1 ? 1 : 0;
    for (std::size_t k = 0; k < L_.size(); ++k) L_[k] = m.QemRel(230 + k);
    H_ = m.QemRel(234);
    for (std::size_t k = 0; k < d_.size(); ++k) d_[k] = m.QemRel(235 + k);
    area_ = m.QemRel(92);
    perimeter_ = m.QemRel(93);
}

void CShapeDimensionsDlg::StoreToModel() const {
    Qem001Record& m = QEM001;
    m.QemOpt(81) = ponyWalls_ == 1 ? kPonyWallsIncluded : kNoPonyWalls;
    m.QemOpt(82) = slab_ == 0 ? 2 : 1;
    m.QemOpt(84) = measured_ == 1 ? 1 : 2;
    for (std::size_t k = 0; k < L_.size(); ++k) m.QemRel(230 + k) = L_[k];
    m.QemRel(234) = H_;
    for (std::size_t k = 0; k < d_.size(); ++k) m.QemRel(235 + k) = d_[k];
    m.QemRel(92) = area_;
    m.QemRel(93) = perimeter_;
}

bool CShapeDimensionsDlg::onInitDialog() {
    // A first picture only; the slab handler called below replaces it once the model's choices are
    // on the controls.
    showPictureOn(*this, walkoutPicture(2, french()));
    LoadFromModel();
    for (const int id : kWalkoutLengthLabels) setControlText(id, unitLabel(UnitQuantity::Length));
    setControlText(kWalkoutAreaLabel, unitLabel(UnitQuantity::Area));
    updateData(false);
    // This must follow updateData(false): the handlers read the check box and radio buttons, and
    // UpdateDepthFields reads the whole dialog back into the members.
    if (controlAs<QAbstractButton>(kWithSlab)->isChecked()) OnWithSlab();
    else OnWithoutSlab();
    ShowSizes();
    OnMeasured();
    on(ui::ControlEvent::Click, kWithSlab, [this] { OnWithSlab(); });
    on(ui::ControlEvent::Click, kWithoutSlab, [this] { OnWithoutSlab(); });
    on(ui::ControlEvent::Click, kPicture, [this] { OnTypePicture(); });
    on(ui::ControlEvent::Click, kWalkoutPonyWalls, [this] { OnPonyWalls(); });
    on(ui::ControlEvent::Click, kMeasured, [this] { OnMeasured(); });
    on(ui::ControlEvent::FocusLoss, kArea, [this] { OnKillFocusMeasured(); });
    on(ui::ControlEvent::FocusLoss, kPerimeter, [this] { OnKillFocusMeasured(); });
    return true;
}

void CShapeDimensionsDlg::ShowSizes() {
    for (std::size_t k = 0; k < d_.size(); ++k) writeFixed(*this, kDepths[k], d_[k]);
    for (std::size_t k = 0; k < L_.size(); ++k) writeFixed(*this, kLengths[k], L_[k]);
    writeFixed(*this, kHeight, H_);
}

// The check box is read directly, since ponyWalls_ may lag behind a click until the next
// updateData(true). The slab is a parameter because OnTypePicture asks for the picture of the
// choice it is about to make.
void CShapeDimensionsDlg::showPicture(bool withSlab) {
    const bool pony = controlAs<QAbstractButton>(kWalkoutPonyWalls)->isChecked();
    showPictureOn(*this, walkoutPicture(walkoutType(pony, withSlab), french()));
}

void CShapeDimensionsDlg::OnWithSlab() {
    showPicture(true);
    UpdateDepthFields();
}

void CShapeDimensionsDlg::OnWithoutSlab() {
    showPicture(false);
    UpdateDepthFields();
}

void CShapeDimensionsDlg::OnPonyWalls() {
    showPicture(controlAs<QAbstractButton>(kWithSlab)->isChecked());
    UpdateDepthFields();
}

void CShapeDimensionsDlg::OnTypePicture() {
    const bool withSlab = controlAs<QAbstractButton>(kWithSlab)->isChecked();
    showPicture(!withSlab);
    // With the slab chosen, a click gives slab_ = 1 and checks kWithoutSlab. slab_ has to change
    // before updateData(false), which would otherwise put the old choice back.
    slab_ = withSlab ? 1 : 0;
    controlAs<QAbstractButton>(withSlab ? kWithoutSlab : kWithSlab)->setChecked(true);
    updateData(false);
    UpdateDepthFields();
}

void CShapeDimensionsDlg::UpdateDepthFields() {
    // Brings the clicked choices into the members before type() is asked.
    updateData(true);
    // All five fields that depend on the type are disabled first, then each case enables its own:
    // type 1 takes d2, d3 and d4; type 2 takes L4 and d4; type 3 takes d2 and d5; type 4 takes L4
    // and d5.
    for (const int id : {kLengths[3], kDepths[1], kDepths[2], kDepths[3], kDepths[4]}) enableControl(id, false);
    switch (type()) {
        case 1:
            for (const int id : {kDepths[1], kDepths[2], kDepths[3]}) enableControl(id, true);
            break;
        case 2:
            for (const int id : {kLengths[3], kDepths[3]}) enableControl(id, true);
            break;
        case 3:
            for (const int id : {kDepths[1], kDepths[4]}) enableControl(id, true);
            break;
        default:
            for (const int id : {kLengths[3], kDepths[4]}) enableControl(id, true);
            break;
    }
}

// Measured means perimeter and area are typed and L1 and L2 derived from them; unmeasured is the
// reverse. onOK picks its conversion by the same choice.
void CShapeDimensionsDlg::OnMeasured() {
    const bool measured = controlAs<QAbstractButton>(kMeasured)->isChecked();
    for (const int id : {kLengths[0], kLengths[1]}) enableControl(id, !measured);
    for (const int id : {kPerimeter, kArea}) enableControl(id, measured);
}

void CShapeDimensionsDlg::OnKillFocusMeasured() {
    if (!updateData(true)) return;
    // L1 and L2 are refreshed as soon as the user leaves either measured field. If the conversion
    // fails, the controls stay as typed.
    if (convert(kMeasuredQuietly, L_[0], L_[1], area_, perimeter_) == 0) updateData(false);
}

void CShapeDimensionsDlg::onOK() {
    if (!updateData(true)) return;
    if (convert(measured_ == 1 ? kFromMeasured : kFromWalkoutSides, L_[0], L_[1], area_, perimeter_) != 0) return;
    updateData(false);
    updateData(true);
    // Starts as a failure, so only a test that reports 0 lets the dialog go on to store.
    int32_t status = -1;
    // Unpacking needs exactly four L and five d sizes; changing either array's length stops this
    // from compiling.
    const auto [L1, L2, L3, L4] = L_;
    const auto [d1, d2, d3, d4, d5] = d_;
    coreSeam().testWalkout(type(), L1, L2, L3, L4, d1, d2, d3, d4, d5, H_, status);
    if (status != 0) {
        shell::MessageWithNumber(status, QStringLiteral("iNEnd = "));
        return;
    }
    // Reached only after the exchange, the conversion and the walkout test have all passed; each
    // earlier return leaves the dialog open with nothing stored by StoreToModel.
    StoreToModel();
    endDialog(ui::kIdOk);
}

}  // namespace ovt::lumiva

/*
 * Shows the envelope figures of the house model and opens the detail dialogs on it. Each
 * activation has the core check the geometry, copies the figures and unit labels into the page's
 * strings, names the four sides and sends everything to the controls. The geometry and window
 * dialogs lead back through the same path when they report a change, so the figures come from a
 * new check and are not patched one by one.
 */
#include "app/lumiva/builder/envelope_check_page.h"

#include <QComboBox>

#include "app/lumiva/builder/geometry_details_dlg.h"
#include "app/lumiva/builder/model_units.h"
#include "app/lumiva/core_seam.h"
#include "app/lumiva/envelope/detail_dialogs.h"
#include "app/lumiva/envelope/house_units.h"
#include "app/lumiva/envelope/model_copy.h"
#include "app/shell/core_lists.h"
#include "app/shell/dialog_data.h"
#include "app/shell/field_text.h"
#include "app/shell/language_switch.h"
#include "app/shell/running_sheet.h"
#include "core/records/qem001.h"

namespace ovt::lumiva {

using namespace envelope_check;

namespace {
constexpr int32_t kUnusedList = 939, kDirectionList = 34;
constexpr int kDirections = 8;
constexpr int kFigureKind = 11;  // FormatFieldValue: "%8.1f"
constexpr int kTextLimit = 64;
constexpr int32_t kGeometryCheck = 1;  // QEMFUN
}  // namespace

// Eight directions lie 45 degrees apart, so a quarter turn is two items. Taking 1 off before the
// remainder and adding it after keeps the result in 1 to 8: with front 7, quarter 1 gives (6 + 2)
// % 8 + 1 = 1 and quarter 3 gives (6 + 6) % 8 + 1 = 5.
int sideDirectionItem(int frontOrientation, int quarter) {
    return (frontOrientation - 1 + 2 * quarter) % kDirections + 1;
}

CQEMPG2::CQEMPG2() : ui::PropertyPage(kEnvelopeCheckTemplate, shell::dialogSlot("CQEMPG2")) {}

bool CQEMPG2::onInitDialog() {
    auto* unused = controlAs<QComboBox>(kUnused);
    unused->hide();
    shell::FillComboFromCoreList(kUnusedList, unused);
    on(ui::ControlEvent::Click, kGeometryDetails, [this] { onGeometryDetails(); });
    on(ui::ControlEvent::Click, kWindowDetails, [this] { onWindowDetails(); });
    on(ui::ControlEvent::Click, kDoorDetails, [this] { onDoorDetails(); });
    return true;
}

void CQEMPG2::doDataExchange(ui::DataExchange& dx) {
    // Row k of the table, figures_[k] and units_[k] belong together, so the order of kFigures
    // alone decides which control shows which element.
    for (std::size_t k = 0; k < kFigures.size(); ++k) {
        shell::DDX_TextLang(dx, kFigures[k].figure, figures_[k]);
        shell::DDV_MaxCharsLang(dx, figures_[k], kTextLimit);
        shell::DDX_TextLang(dx, kFigures[k].unit, units_[k]);
        shell::DDV_MaxCharsLang(dx, units_[k], kTextLimit);
    }
    for (std::size_t k = 0; k < kSideNames.size(); ++k) {
        shell::DDX_TextLang(dx, kSideNames[k], sides_[k]);
        shell::DDV_MaxCharsLang(dx, sides_[k], kTextLimit);
    }
}

// The figures are those of the house as entered, or none: a check the core
// refused (it said why) leaves the figures of the last house it built in the
// model, another width or none at all, which are not this house's.
bool CQEMPG2::onSetActive() {
    // Starts as a failure, so figures are shown only if the core reports 0.
    int32_t status = -1;
    coreSeam().quickEntry(kGeometryCheck, status);
    const bool built = status == 0;
    const Qem001Record& m = QEM001;
    const std::string area = unitLabel(UnitQuantity::Area).toStdString();
    const std::string volume = unitLabel(UnitQuantity::Volume).toStdString();
    for (std::size_t k = 0; k < kFigures.size(); ++k) {
        // A house that was not built gets empty figures, but its unit labels are still filled in.
        figures_[k] = built ? shell::FormatFieldValue(m.QemRel(kFigures[k].element), kFigureKind) : std::string();
        units_[k] = kFigures[k].volume ? volume : area;
    }
    std::array<std::string, kDirections> directions;
    // List items count from 1 and the array from 0, hence the 1 taken off here and again when a
    // side looks up its name.
    for (int item = 1; item <= kDirections; ++item)
        shell::GetCoreListItem(kDirectionList, item, directions[std::size_t(item - 1)]);
    for (std::size_t quarter = 0; quarter < sides_.size(); ++quarter)
        sides_[quarter] = directions[std::size_t(sideDirectionItem(m.QemOpt(9), int(quarter)) - 1)];
    updateData(false);
    // Only the builder's sheet is told; in a sheet of another kind nothing is sent.
    if (runningSheetKind() == shell::kBuilderSheetKind)
        shell::tellRunningSheet(this, shell::kBuilderSheetKind, true, false);
    return true;
}

void CQEMPG2::onGeometryDetails() {
    // The copy must be taken before the dialog runs, as the dialog works on the model itself.
    // After OK the figures are worked out anew; after any other ending the old model is back and
    // the figures on the page still fit it.
    const ModelCopy before;
    CGeometryDetailsDlg dialog(this);
    if (dialog.runModal() == ui::kIdOk) onSetActive();
    else before.restore();
}

void CQEMPG2::onWindowDetails() {
    if (runWindowDetails(this)) onSetActive();
}

void CQEMPG2::onDoorDetails() { runDoorDetails(this); }

}  // namespace ovt::lumiva

#include "app/lumiva/builder/geometry_details_dlg.h"

#include <QLabel>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "app/lumiva/builder/builder_sheet.h"
#include "app/lumiva/core_seam.h"
#include "app/lumiva/envelope/house_units.h"
#include "app/lumiva/envelope/model_copy.h"
#include "app/lumiva/house_document.h"
#include "app/shell/dialog_data.h"
#include "app/shell/field_text.h"
#include "app/shell/language_switch.h"
#include "core/quickentry/ceiling_types.h"
#include "core/quickentry/forms/builder_ranges.h"
#include "core/quickentry/model_conventions.h"
#include "core/records/qem001.h"
#include "platform/message_box.h"
#include "platform/ui/language.h"
#include "platform/ui/qt_message_boxes.h"

namespace ovt::lumiva {

using namespace geometry;

namespace {

constexpr int kOneDecimal = 11;  // FormatFieldValue: "%8.1f"
constexpr int kValueLimit = 31, kUnitLimit = 15;
constexpr int32_t kLowCeilingString = 38000, kAboveGradeString = 38001, kPonyWallString = 38002;
constexpr int32_t kGeometryCheck = 1, kGeometryDefaults = 32;  // QEMFUN
constexpr int32_t kCeilingDefaults = 3;                         // QEMDFLT
constexpr int32_t kAspectCheck = 9;                             // DIMENSIONSF
constexpr float kCeilingChange = 0.1f;
constexpr int32_t kPonyWallsIncluded = 2, kDetached = 1, kSlab = 10;
// The flat and sloped ceiling and exposed floor areas among the fields.
constexpr std::size_t kFirstCeiling = 12, kAfterCeilings = 15;
static_assert(kFields[kFirstCeiling].element == 57 && kFields[kAfterCeilings].element == 176);
// Every field has its range in the core's table, which the house reader holds it to.
constexpr bool everyFieldHasARange() {
    for (const Field& f : kFields)
        if (!ranges::geometryDetailsRange(f.element, true)) return false;
    return true;
}
static_assert(everyFieldHasARange());

int32_t opt(int n) { return QEM001.QemOpt(n); }
bool walkout() { return opt(7) >= 3 && opt(7) <= 6; }
bool crawlSpace() { return opt(7) >= 7 && opt(7) <= 9; }
bool ponyWalls() { return opt(83) == kPonyWallsIncluded || opt(81) == kPonyWallsIncluded; }
// The attachment length belongs to an attached house on anything but a walkout.
bool attachmentApplies() { return !walkout() && opt(4) != kDetached; }

// The fields a house of this kind has no use for; every rule that holds
// disables its fields.
struct DisableRule {
    bool (*applies)();
    std::vector<int> edits;
};
const std::vector<DisableRule>& disableRules() {
    static const std::vector<DisableRule> rules{
        {[] { return opt(3) <= 3; }, {1309, 1315, 1327}},
        {[] { return opt(3) <= 1; }, {1308, 1314, 1326}},
        {[] { return opt(7) < 1 || opt(7) > 6; }, {1304, 1310, 1322}},
        {[] { return !crawlSpace(); }, {1305, 1311, 1323}},
        {[] { return crawlSpace(); }, {kAboveGrade}},
        {[] { return opt(7) != kSlab; }, {1306, 1312, 1324}},
        {[] { return opt(7) == kSlab; }, {kAboveGrade}},
        {[] { return walkout(); }, {1304, 1310, 1322, kAboveGrade, kPonyWall}},
        {[] { return !ponyWalls(); }, {kPonyWall}},
        {[] { return opt(136) == 0; }, {1718, 1719, 1720}},
        {[] { return opt(3) == 2; }, {1309, 1315, 1327, 1308, 1314, 1326, kFlatCeiling, kSlopedCeiling}},
        {[] { return opt(3) == 4; }, {1309, 1315, 1327, kFlatCeiling, kSlopedCeiling}},
        {[] { return opt(136) == 1; }, {1718}},
    };
    return rules;
}

std::string oneDecimal(float v) {
    std::string text = shell::FormatFieldValue(v, kOneDecimal);
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

void tell(const QString& text) { ui::showFrameworkMessage(text, platform::kButtonsOk); }

}  // namespace

CGeometryDetailsDlg::CGeometryDetailsDlg(QWidget* parent)
    : Dialog(kGeometryDetailsTemplate, shell::dialogSlot("CGeometryDetailsDlg"), parent), entered_(*this) {}

float& CGeometryDetailsDlg::value(int edit) {
    for (std::size_t k = 0; k < kFields.size(); ++k)
        if (kFields[k].edit == edit) return values[k];
    throw std::logic_error("no such geometry field");
}

bool CGeometryDetailsDlg::onInitDialog() {
    for (const Field& c : kComputed) controlAs<QLabel>(c.edit)->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    controlAs<QLabel>(kSeparator)->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    for (std::size_t k = 0; k < kFields.size(); ++k) entered_.add(kFields[k].edit, marks[k]);
    on(ui::ControlEvent::Click, kRestoreDefaults, [this] { OnRestoreDefaults(); });
    on(ui::ControlEvent::FocusLoss, kHighestCeiling, [this] { OnKillFocusHighestCeiling(); });
    EnableFields();
    LoadFromModel();
    return true;
}

void CGeometryDetailsDlg::EnableFields() {
    for (const DisableRule& rule : disableRules())
        if (rule.applies())
            for (const int id : rule.edits) enableControl(id, false);
    enableControl(kAttachment, attachmentApplies());
}

void CGeometryDetailsDlg::doDataExchange(ui::DataExchange& dx) {
    const bool metric = qem::metricModel();
    for (std::size_t k = 0; k < kFields.size(); ++k) {
        shell::DDX_TextLang(dx, kFields[k].edit, values[k], shownForm(marks[k] == 1));
        const ranges::Range range = *ranges::geometryDetailsRange(kFields[k].element, metric);
        shell::DDV_MinMaxFloatLang(dx, values[k], range.low, range.high);
    }
    for (std::size_t k = 0; k < kComputed.size(); ++k) {
        shell::DDX_TextLang(dx, kComputed[k].edit, computed_[k]);
        shell::DDV_MaxCharsLang(dx, computed_[k], kValueLimit);
    }
    for (const int id : kLengthLabels) shell::DDX_TextLang(dx, id, length_);
    for (const int id : kAreaLabels) shell::DDX_TextLang(dx, id, area_);
    shell::DDX_TextLang(dx, kVolumeLabel, volume_);
    for (const std::string* label : {&length_, &area_, &volume_}) shell::DDV_MaxCharsLang(dx, *label, kUnitLimit);
}

void CGeometryDetailsDlg::LoadFromModel() {
    const Qem001Record& m = QEM001;
    for (std::size_t k = 0; k < kComputed.size(); ++k)
        computed_[k] = shell::FormatFieldValue(m.QemRel(kComputed[k].element), kOneDecimal);
    length_ = unitLabel(UnitQuantity::Length).trimmed().toStdString();
    area_ = unitLabel(UnitQuantity::Area).trimmed().toStdString();
    volume_ = unitLabel(UnitQuantity::Volume).trimmed().toStdString();
    for (std::size_t k = 0; k < kFields.size(); ++k) {
        marks[k] = m.QemRelFlg(kFields[k].element) == 1 ? 1 : 0;
        values[k] = m.QemRel(kFields[k].element);
    }
    entered_.whileFilling([this] { updateData(false); });
}

// A full or shallow basement's heights: the part above grade within the
// wall, and pony walls below the top of the part above grade, as the
// builder holds them.
bool CGeometryDetailsDlg::heightsFit() {
    if (opt(7) != 1 && opt(7) != 2) return true;
    const float aboveGrade = value(kAboveGrade), wall = value(kBasementWall), pony = value(kPonyWall);
    if (wall < aboveGrade) {
        tell(ui::loadText(kAboveGradeString)
                 .arg(QString::fromStdString(oneDecimal(aboveGrade)), QString::fromStdString(oneDecimal(wall))));
        return false;
    }
    if (ponyWalls() && !qem::ponyWallFits(pony, aboveGrade)) {
        tell(ui::loadText(kPonyWallString)
                 .arg(QString::fromStdString(oneDecimal(pony)), QString::fromStdString(oneDecimal(aboveGrade))));
        return false;
    }
    return true;
}

// The foundation's own floor area must fit inside its perimeter; the core
// explains a refusal. It gets copies of the house width, which it may
// replace, never the model's element.
bool CGeometryDetailsDlg::footprintFits() {
    if (walkout()) return true;
    const bool slab = opt(7) == kSlab;
    float area = value(slab ? kSlabArea : crawlSpace() ? kCrawlArea : kBasementArea);
    float perimeter = value(slab ? kSlabPerimeter : crawlSpace() ? kCrawlPerimeter : kBasementPerimeter);
    float width = QEM001.QemRel(1), depth = QEM001.QemRel(1);
    int32_t status = 0;
    coreSeam().dimensions(kAspectCheck, width, depth, area, perimeter, status);
    return status == 0;
}

// A half storey's heights must make a roof the builder can build: its flat
// ceiling below the ridge its slope and the house's width give, its
// kneewall below its flat ceiling. The builder's geometry check tries the
// model as OK wrote it, and the core names the height at fault; the model
// is left as OK wrote it, for the page to check and show.
bool CGeometryDetailsDlg::halfStoreyBuilds() {
    if (opt(136) == 0) return true;
    const ModelCopy written;
    int32_t status = -1;
    coreSeam().quickEntry(kGeometryCheck, status);
    written.restore();
    return status == 0;
}

// A refused half storey keeps the dialog open and the model as it was, so
// that the user mends the height here rather than lose the session later.
void CGeometryDetailsDlg::onOK() {
    if (!updateData(true) || !heightsFit() || !footprintFits()) return;
    const ModelCopy before;
    SaveToModel();
    if (!halfStoreyBuilds()) {
        before.restore();
        return;
    }
    float required = 0;
    int32_t ok = 1;
    coreSeam().ceilingCheck(1, value(kHighestCeiling), required, ok);
    Dialog::onOK();
}

void CGeometryDetailsDlg::SaveToModel() {
    Qem001Record& m = QEM001;
    const auto store = [this](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to; ++k) {
            if (kFields[k].element == 240 && !attachmentApplies()) continue;
            QEM001.QemRel(kFields[k].element) = values[k];
        }
    };
    store(0, kFirstCeiling);
    // Ceiling areas of its own make the ceilings the dialog's (type 12),
    // and a ceiling that gets an area this way gets its defaults.
    const float flat = value(kFlatCeiling), sloped = value(kSlopedCeiling);
    if (std::fabs(flat - m.QemRel(57)) >= kCeilingChange || std::fabs(sloped - m.QemRel(58)) >= kCeilingChange) {
        m.QemOpt(27) = qem::kCeilingsFromDetails;
        store(kFirstCeiling, kAfterCeilings);
        int32_t status = 0;
        coreSeam().libraryDefaults(kCeilingDefaults, status);
    }
    store(kFirstCeiling, kAfterCeilings);
    store(kAfterCeilings, kFields.size());
    for (std::size_t k = 0; k < kFields.size(); ++k) m.QemRelFlg(kFields[k].element) = marks[k];
}

// The defaults are shown even when the check refuses the house they make:
// the refused check leaves the model as it found it, and the user mends the
// field the core named. The half storey's heights are the default
// library's for the house's place and year, which the core takes from the
// record transferred first.
void CGeometryDetailsDlg::OnRestoreDefaults() {
    const std::vector<COVTWINDoc*> houses = houseDocuments();
    if (!houses.empty()) transferLibraryRecord(houses.front(), modelPlace());
    CoreSeam& core = coreSeam();
    int32_t status = -1;
    core.quickEntry(kGeometryDefaults, status);
    if (status != 0) return;
    status = -1;
    core.quickEntry(kGeometryCheck, status);
    LoadFromModel();
}

// Leaving the highest ceiling: a height lower than the storeys need is
// told at once; the model stays as it is until OK.
void CGeometryDetailsDlg::OnKillFocusHighestCeiling() {
    bool number = false;
    const float height = controlText(kHighestCeiling).trimmed().toFloat(&number);
    if (!number) return;  // OK's exchange refuses the text
    float required = 0;
    int32_t ok = 1;
    coreSeam().ceilingCheck(0, height, required, ok);
    if (ok != 0) return;
    tell(ui::loadText(kLowCeilingString)
             .replace(QLatin1String("%0.2f"), QString::number(double(required), 'f', 2))
             .replace(QLatin1String("%s"), metricHouse() ? QStringLiteral("m") : QStringLiteral("ft")));
}

}  // namespace ovt::lumiva

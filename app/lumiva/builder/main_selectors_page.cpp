#include "app/lumiva/builder/main_selectors_page.h"

#include <QComboBox>
#include <QLabel>
#include <QScopedValueRollback>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

#include "app/lumiva/builder/builder_sheet.h"
#include "app/lumiva/builder/model_units.h"
#include "app/lumiva/builder/outside_dimensions_dlg.h"
#include "app/lumiva/core_fields.h"
#include "app/lumiva/core_seam.h"
#include "app/lumiva/lumiva_app.h"
#include "app/shell/core_lists.h"
#include "app/shell/core_message_box.h"
#include "app/shell/dialog_data.h"
#include "app/shell/find_files.h"
#include "app/shell/language_switch.h"
#include "app/shell/running_sheet.h"
#include "app/shell/selector_alert.h"
#include "core/include/ovtcore.h"
#include "core/quickentry/ceiling_types.h"
#include "core/quickentry/forms/page_ranges.h"
#include "core/quickentry/storey_choices.h"
#include "core/services/weather/weather_places.h"
#include "platform/same_file.h"
#include "platform/ui/controls.h"
#include "platform/ui/language.h"
#include "platform/ui/qt_message_boxes.h"

namespace ovt::lumiva {

using namespace selectors;

namespace {

constexpr int kPictureWidth = 80, kPictureHeight = 69;
// QEMCHK: the whole model converted to metric, and from metric.
constexpr int32_t kToMetric = 9, kFromMetric = 8;
// QEMFUN: the main-selector change check; the outside dimensions defaulted.
constexpr int32_t kSelectorChangeCheck = 37, kDefaultOutsideDimensions = 98;
// The answers of the change check: the change undone, kept (or none), and
// everything defaulted.
constexpr int32_t kChangeCancelled = 1, kChangeKept = 2, kChangeAll = 3;
constexpr int32_t kAlertOk = 10007;
constexpr int kFirstWalkout = 2, kLastWalkout = 5;
// QemOpt(27), the ceiling type; its mark QemOptFlg(27) is 1 when the user
// picked it. The list shows the eleven types of core list 541, and after
// them, while the house holds them, the ceilings of Geometry Details.
constexpr int32_t kCeilingTypeElement = 27;
constexpr int kListedCeilingTypes = 11;
constexpr int kAllSlopedIndex = qem::kAllSlopedCeilings - 1, kFromDetailsIndex = qem::kCeilingsFromDetails - 1;

bool isWalkout(int foundation) { return foundation >= kFirstWalkout && foundation <= kLastWalkout; }

bool isHalfStorey(int floorsIndex) { return qem::isHalfStoreyChoice(floorsIndex + 1); }

// The walkout's outside dimensions (QemRel(230) to QemRel(239)) are still unset.
bool walkoutDimensionsUnset() {
    float sum = 0;
    for (std::size_t k = 230; k <= 239; ++k) sum += QEM001.QemRel(k);
    return sum < 1.0f;
}

// The glass allocation (list index) that customised windows replace, as
// the core kept it with the window package (QemOpt(59)) when they were
// customised: a house saved while they were held "See window details" in
// QemOpt(37) instead, which the data fix made the first allocation.
std::optional<int> customisedWindowsAllocation() {
    constexpr int kListedAllocations = 7;
    const int32_t kept = QEM001.QemOpt(59);
    if (QEM001.QemOptFlg(1) == 0 || kept < 1 || kept > kListedAllocations) return std::nullopt;
    return kept - 1;
}

int32_t bitmapAt(std::span<const int32_t> table, int index) {
    return index >= 0 && index < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(index)] : 0;
}

void showStringMessage(int32_t id) { ui::showFrameworkMessage(ui::loadText(id), platform::kButtonsOk); }

CQEMSHT* builderSheetOf(const QWidget* page) { return dynamic_cast<CQEMSHT*>(shell::runningSheetOf(page)); }

// The main selections and the footprint (in metres) the core's change
// check took last: QemOpt(122) to QemOpt(131), QemRel(132) and QemRel(133).
struct TakenSelections {
    std::array<int32_t, 10> selections{};
    float width = 0, depth = 0;
    bool operator==(const TakenSelections&) const = default;
};

TakenSelections takenSelections() {
    TakenSelections taken{.width = QEM001.QemRel(132), .depth = QEM001.QemRel(133)};
    for (std::size_t k = 0; k < taken.selections.size(); ++k) taken.selections[k] = QEM001.QemOpt(122 + k);
    return taken;
}

// A new plan shape, taken after the foundation type and the units: the
// footprint's pair its entry mode does not take follows it, so the
// Dimensions dialog, the change check and the house are those of the new
// shape.
void takePlanShape(int32_t shape) {
    if (QEM001.QemOpt(5) == shape) return;
    QEM001.QemOpt(5) = shape;
    footprintFollowsPlanShape();
}

}  // namespace

void applyStoreyTable(Qem001Record& m) {
    if (const std::optional<qem::StoreyModel> model = qem::storeyModelOf(m.QemOpt(135))) {
        m.QemOpt(3) = model->storeys;
        m.QemOpt(136) = model->halfStorey;
    }
}

int32_t floorsBitmap(int index) {
    static constexpr int32_t kTable[] = {215, 385, 221, 218, 386, 222, 223};
    return bitmapAt(kTable, index);
}

int32_t planBitmap(int index) {
    static constexpr int32_t kTable[] = {240, 241, 242};
    return index >= 0 && index < 3 ? bitmapAt(kTable, index) : 243;
}

int32_t foundationBitmap(int index) {
    static constexpr int32_t kTable[] = {387, 388, 369, 370, 371, 372, 275, 277, 294, 390};
    const int32_t bitmap = bitmapAt(kTable, index);
    return bitmap != 0 ? bitmap : 250;
}

int32_t glassBitmap(int index, bool french) {
    if (index >= 0 && index <= 6) return 282 + index;
    return french ? 399 : 312;
}

int32_t ceilingBitmap(int index, bool french) {
    static constexpr int32_t kTable[] = {368, 367, 365, 364, 363, 362, 361, 360, 359, 358, 357};
    if (index == 11) return french ? 412 : 411;
    const int32_t bitmap = bitmapAt(kTable, index);
    return bitmap != 0 ? bitmap : 281;
}

int32_t orientationBitmap(int index, bool french) {
    static constexpr int32_t kEnglish[] = {304, 305, 306, 307, 308, 309, 310, 311};
    static constexpr int32_t kFrench[] = {304, 305, 306, 307, 308, 396, 398, 397};
    return french ? bitmapAt(kFrench, index) : bitmapAt(kEnglish, index);
}

int32_t walkoutSideMessage(int foundation, int attachment) {
    constexpr int kLeftWalkout = 4, kRightWalkout = 5, kLeftEnd = 1, kRightEnd = 2, kMiddle = 3;
    if (foundation == kRightWalkout && attachment == kLeftEnd) return kRightWalkoutLeftEnd;
    if ((foundation == kLeftWalkout || foundation == kRightWalkout) && attachment == kMiddle) return kSideWalkoutMiddle;
    if (foundation == kLeftWalkout && attachment == kRightEnd) return kLeftWalkoutRightEnd;
    return 0;
}

CQEMPG1::CQEMPG1() : PropertyPage(kMainSelectorsTemplate, shell::dialogSlot("CQEMPG1")) {}

void CQEMPG1::doDataExchange(ui::DataExchange& dx) {
    ui::exchangeComboIndex(dx, kCity, city_);
    ui::exchangeComboIndex(dx, kRegion, region_);
    ui::exchangeComboIndex(dx, kUnits, units_);
    ui::exchangeComboIndex(dx, kOrientation, orientation_);
    ui::exchangeComboIndex(dx, kAttachment, attachment_);
    ui::exchangeComboIndex(dx, kFoundation, foundation_);
    ui::exchangeComboIndex(dx, kPlanShape, plan_);
    ui::exchangeComboIndex(dx, kFloors, floors_);
    shell::DDX_TextLang(dx, kYearBuilt, year_);
    shell::DDV_MinMaxIntLang(dx, year_, 0, ranges::MainSelectorsForm::latestYear());
    ui::exchangeComboIndex(dx, kGlass, glass_);
    ui::exchangeComboIndex(dx, kCeiling, ceiling_);
}

void CQEMPG1::LoadFromModel() {
    Qem001Record& m = QEM001;
    region_ = m.QemOpt(1) - 1;
    regionAtLoad_ = m.QemOpt(1);
    year_ = m.QemOpt(2);
    floors_ = m.QemOpt(135) - 1;
    applyStoreyTable(m);
    attachment_ = m.QemOpt(4) - 1;
    if (m.QemOpt(5) < 2) m.QemOpt(5) = 2;
    plan_ = m.QemOpt(5) - 2;
    units_ = m.QemOpt(6) - 1;
    foundation_ = m.QemOpt(7) - 1;
    orientation_ = m.QemOpt(9) - 1;
    city_ = m.QemOpt(26) - 1;
    // Areas of Geometry Details that a geometry reset cleared show as the
    // all-flat house they build.
    ceiling_ = qem::builtCeilingType() - 1;
    station_ = m.QemOpt(36);
    glass_ = m.QemOpt(37) - 1;
}

void CQEMPG1::StoreToModel() {
    Qem001Record& m = QEM001;
    regionAtLoad_ = region_ + 1;
    if (const int32_t station = locationAt({regionAtLoad_, city_ + 1}); station != 0) station_ = station;
    m.QemOpt(1) = regionAtLoad_;
    m.QemOpt(2) = year_;
    m.QemOpt(135) = floors_ + 1;
    applyStoreyTable(m);
    m.QemOpt(4) = attachment_ + 1;
    m.QemOpt(6) = units_ + 1;
    m.QemOpt(7) = foundation_ + 1;
    m.QemOpt(9) = orientation_ + 1;
    m.QemOpt(26) = city_ + 1;
    m.QemOpt(27) = ceiling_ + 1;
    m.QemOpt(36) = station_;
    m.QemOpt(37) = glassAllocation();
    if (!isWalkout(foundation_)) {
        m.QemOpt(81) = 0;
        m.QemOpt(82) = 0;
    }
    takePlanShape(plan_ + 2);
}

bool CQEMPG1::CommitPage() {
    if (!updateData(true)) return false;
    StoreToModel();
    return true;
}

void CQEMPG1::rememberGlass(int index) {
    if (index != kSeeWindowDetails) rememberedGlass_ = index;
}

// "See window details" is no allocation of the house's: the generator
// builds customised windows from their table, and the data fix would make
// a stored 9 the first allocation, which the house would then be built
// with once its windows are no longer customised.
int32_t CQEMPG1::glassAllocation() const { return (glass_ == kSeeWindowDetails ? rememberedGlass_ : glass_) + 1; }

bool CQEMPG1::onInitDialog() {
    const QScopedValueRollback hush(quiet_, true);
    const bool french = shell::AppLanguage() == shell::kFrench;
    auto* regions = controlAs<QComboBox>(kRegion);
    regions->clear();
    const int count = std::clamp<int>(DIRWTH.NUMREG, 0, int(regionSlots));
    for (int r = 1; r <= count; ++r)
        regions->addItem(QString::fromStdString(fieldText((french ? DIRWTHC.REGNMF(r) : DIRWTHC.REGNAM(r)).view())));
    libraryPath_ = COVTWINApp::instance().values().StructureLibraryPath.string();
    FillLibraryList();
    for (const auto& [id, list] : {std::pair{kUnits, kUnitsList}, std::pair{kFloors, kFloorsList},
                                   std::pair{kPlanShape, kPlanList}, std::pair{kFoundation, kFoundationList},
                                   std::pair{kAttachment, kAttachmentList}, std::pair{kOrientation, kOrientationList},
                                   std::pair{kGlass, kGlassList}, std::pair{kCeiling, kCeilingList}}) {
        controlAs<QComboBox>(id)->clear();
        shell::FillComboFromCoreList(list, controlAs<QComboBox>(id));
    }
    LoadFromModel();
    listedRegion_ = -1;
    updateData(false);
    onRegion();
    onFloors();
    onFoundation();
    onPlan();
    onGlass();
    onCeiling();
    onOrientation();
    rememberGlass(customisedWindowsAllocation().value_or(glass_));
    on(ui::ControlEvent::SelectionChange, kRegion, [this] { if (!quiet_) onRegion(); });
    on(ui::ControlEvent::SelectionChange, kUnits, [this] { if (!quiet_) onUnits(); });
    on(ui::ControlEvent::SelectionChange, kFoundation, [this] { if (!quiet_) onFoundation(); });
    on(ui::ControlEvent::SelectionChange, kFloors, [this] { if (!quiet_) onFloorsChosen(); });
    on(ui::ControlEvent::SelectionChange, kPlanShape, [this] { if (!quiet_) onPlan(); });
    on(ui::ControlEvent::SelectionChange, kGlass, [this] { if (!quiet_) onGlass(); });
    on(ui::ControlEvent::SelectionChange, kCeiling, [this] { if (!quiet_) onCeilingChosen(); });
    on(ui::ControlEvent::SelectionChange, kOrientation, [this] { if (!quiet_) onOrientation(); });
    on(ui::ControlEvent::SelectionChange, kLibrary, [this] { if (!quiet_) onLibrary(); });
    on(ui::ControlEvent::Click, kDimensions, [this] { onDimensions(); });
    return true;
}

void CQEMPG1::FillLibraryList() {
    int count = 0;
    std::array<shell::FoundFile, 256> found;
    shell::FindFiles(COVTWINApp::instance().values().DataFolder / "*.slb", count, found);
    if (count == 0) return;
    auto* libraries = controlAs<QComboBox>(kLibrary);
    libraries->clear();
    for (int k = 0; k < count; ++k) libraries->addItem(QString::fromStdString(found[std::size_t(k)].name));
}

void CQEMPG1::fillCities() {
    const bool french = shell::AppLanguage() == shell::kFrench;
    auto* cities = controlAs<QComboBox>(kCity);
    cities->clear();
    for (int32_t k = 1; k <= DIRWTH.NUMCTY && k <= int32_t(maxLocations); ++k) {
        if (DIRWTH.LOCREG(std::size_t(k)) != listedRegion_) continue;
        const auto& names = french ? DIRWTHC.CTYNMF : DIRWTHC.CTYNAM;
        cities->addItem(QString::fromStdString(fieldText(names(std::size_t(k)).view())));
    }
    cities->setCurrentIndex(cities->count() > 0 ? 0 : -1);
}

void CQEMPG1::onRegion() {
    const int32_t region = controlAs<QComboBox>(kRegion)->currentIndex() + 1;
    if (region == listedRegion_) return;
    listedRegion_ = region;
    fillCities();
}

bool CQEMPG1::onSetActive() {
    const QScopedValueRollback hush(quiet_, true);
    LoadFromModel();
    updateData(false);
    foundationAtActivation_ = QEM001.QemOpt(7);
    onRegion();
    showGlassList();
    showCeilingList();
    updateData(false);
    onGlass();
    onOrientation();
    onPlan();
    onFloors();
    onCeiling();
    onFoundation();
    selectLibrary();
    ++activations_;
    if (activations_ > 1 && runningSheetKind() == shell::kBuilderSheetKind)
        shell::tellRunningSheet(this, shell::kBuilderSheetKind, false, false);
    return true;
}

void CQEMPG1::showGlassList() {
    auto* glass = controlAs<QComboBox>(kGlass);
    if (QEM001.QemOptFlg(1) != 0) {
        if (glass->count() == 7) glass->addItem(ui::loadText(kCustomPackageString));
        if (glass->count() == 8) glass->addItem(ui::loadText(kSeeWindowDetailsString));
        glass_ = kSeeWindowDetails;
        glass->setEnabled(false);
    } else {
        if (glass->count() > 8) glass->removeItem(8);
        if (glass->count() > 7) glass->removeItem(7);
        glass_ = rememberedGlass_;
        glass->setEnabled(true);
    }
}

// Ceiling areas typed in Geometry Details keep an entry of their own while
// the house holds them, so that leaving the page keeps them; it stays as
// long as the page is shown, for the user to pick them again after another
// type.
void CQEMPG1::showCeilingList() {
    auto* ceiling = controlAs<QComboBox>(kCeiling);
    if (ceiling_ == kFromDetailsIndex) {
        if (ceiling->count() == kListedCeilingTypes) ceiling->addItem(ui::loadText(kCeilingsFromDetailsString));
    } else if (ceiling->count() > kListedCeilingTypes) {
        ceiling->removeItem(kFromDetailsIndex);
    }
}

void CQEMPG1::selectLibrary() {
    auto* libraries = controlAs<QComboBox>(kLibrary);
    const ProgramValues& v = COVTWINApp::instance().values();
    // Lumiva.INI may name the library through another spelling of the data
    // folder (a link to it, the original of a copied program folder): the
    // entry is the library whose file it is.
    int match = -1;
    for (int k = 0; k < libraries->count() && match < 0; ++k)
        if (platform::sameFileOrCopy(v.DataFolder / libraries->itemText(k).toStdString(), v.StructureLibraryPath))
            match = k;
    libraries->setCurrentIndex(match);
}

bool CQEMPG1::CheckYearBuilt() const {
    if (year_ >= ranges::MainSelectorsForm::earliestYear) return true;
    showStringMessage(kYearNotDefinedString);
    return false;
}

bool CQEMPG1::CheckWalkoutSide() const {
    const int32_t message = walkoutSideMessage(foundation_, attachment_);
    if (message == 0) return true;
    shell::showCoreMessage(message);
    return false;
}

bool CQEMPG1::CheckRowHousePlan() const {
    if (plan_ <= 0 || attachment_ <= 0) return true;
    std::array<char, 640> text{};
    int32_t answer = 0;
    ALERTC(kRowHouseRectangular, kAlertOk, text.data(), answer);
    return false;
}

bool CQEMPG1::onKillActive() {
    if (!CommitPage() || !CheckYearBuilt() || !CheckWalkoutSide() || !CheckRowHousePlan()) return false;
    rememberGlass(glass_);
    CQEMSHT* sheet = builderSheetOf(this);
    if (sheet != nullptr) {
        if (QEM001.QemOpt(63) <= 0) {
            if (sheet->ApplyLibraryDefaults(kDefaultsAutomatic) <= 0) return false;
        } else {
            // The change check gives a changed house what the change calls
            // for from the house's record, as the defaults just applied
            // left it.
            sheet->TakeLibraryRecordQuietly();
        }
    }
    const TakenSelections taken = takenSelections();
    const int asked = shell::MainSelectorQuestionsAsked();
    int32_t status = -1;
    coreSeam().quickEntry(kSelectorChangeCheck, status);
    if (status == kChangeCancelled) {
        onSetActive();
        return false;
    }
    if (status == kChangeAll && sheet != nullptr && sheet->ApplyLibraryDefaults(kDefaultsAutomatic) <= 0) return false;
    // The user was asked, yet the core took no change: it has named the half
    // storey's height that no longer fits the changed house and left its
    // geometry as it was. Envelope Check's Geometry Details lowers that
    // height, while Building Envelope refuses to be left until then, so the
    // sheet goes there, whatever tab was clicked.
    const bool heightToLower =
        status == kChangeKept && shell::MainSelectorQuestionsAsked() != asked && takenSelections() == taken;
    if (QEM001.QemOpt(7) != foundationAtActivation_ && sheet != nullptr) sheet->SwapFoundationPage();
    if (heightToLower && sheet != nullptr) sheet->showInstead(CQEMSHT::kEnvelopeCheckTab);
    return true;
}

void CQEMPG1::DrawPicture(int control, int32_t bitmap) {
    auto* picture = controlAs<QLabel>(control);
    if (picture == nullptr) return;
    const QPixmap image = bitmap != 0 ? ui::resourcePixmap(bitmap) : QPixmap();
    picture->setPixmap(image.isNull() ? QPixmap() : image.copy(0, 0, kPictureWidth, kPictureHeight));
}

void CQEMPG1::onUnits() {
    const int selected = controlAs<QComboBox>(kUnits)->currentIndex();
    int32_t status = -1;
    if (selected == 0 && units_ != 0) {
        units_ = 0;
        QEM001.QemOpt(6) = 1;
        coreSeam().quickEntryCheck(kToMetric, status);
    } else if (selected > 0 && units_ == 0) {
        units_ = selected;
        QEM001.QemOpt(6) = selected + 1;
        coreSeam().quickEntryCheck(kFromMetric, status);
    } else if (selected > 0) {
        units_ = selected;
    }
}

void CQEMPG1::onFoundation() {
    const int index = controlAs<QComboBox>(kFoundation)->currentIndex();
    DrawPicture(kFoundationPicture, foundationBitmap(index));
    if (isWalkout(index) && walkoutDimensionsUnset()) {
        int32_t status = -1;
        coreSeam().quickEntry(kDefaultOutsideDimensions, status);
    }
}

// A half storey forces the ceiling type "All sloped" and locks it: the type
// is then no pick of the user's.
void CQEMPG1::onFloors() {
    const int index = controlAs<QComboBox>(kFloors)->currentIndex();
    DrawPicture(kFloorsPicture, floorsBitmap(index));
    auto* ceiling = controlAs<QComboBox>(kCeiling);
    if (isHalfStorey(index)) {
        const QScopedValueRollback hush(quiet_, true);
        ceiling->setCurrentIndex(kAllSlopedIndex);
        ceiling->setEnabled(false);
        QEM001.QemOptFlg(kCeilingTypeElement) = 0;
        onCeiling();
    } else {
        ceiling->setEnabled(true);
    }
    floorsShown_ = index;
}

// The user's floors: a half storey left for full storeys shows the ceiling
// type the house will have, as the change check gives it when the page is
// left.
void CQEMPG1::onFloorsChosen() {
    auto* ceiling = controlAs<QComboBox>(kCeiling);
    const int32_t shown = ceiling->currentIndex() + 1;
    const int32_t floors = controlAs<QComboBox>(kFloors)->currentIndex() + 1;
    const int32_t type =
        qem::ceilingTypeAfterFloors(floorsShown_ + 1, floors, shown, QEM001.QemOptFlg(kCeilingTypeElement) == 1);
    if (type != shown) {
        const QScopedValueRollback hush(quiet_, true);
        ceiling->setCurrentIndex(type - 1);
        onCeiling();
    }
    onFloors();
}

void CQEMPG1::onPlan() { DrawPicture(kPlanPicture, planBitmap(controlAs<QComboBox>(kPlanShape)->currentIndex())); }

void CQEMPG1::onGlass() {
    DrawPicture(kGlassPicture,
                glassBitmap(controlAs<QComboBox>(kGlass)->currentIndex(), shell::AppLanguage() == shell::kFrench));
}

void CQEMPG1::onCeiling() {
    DrawPicture(kCeilingPicture,
                ceilingBitmap(controlAs<QComboBox>(kCeiling)->currentIndex(), shell::AppLanguage() == shell::kFrench));
}

// The ceiling type the user picks is the user's: a change of storeys keeps it.
void CQEMPG1::onCeilingChosen() {
    QEM001.QemOptFlg(kCeilingTypeElement) = 1;
    onCeiling();
}

void CQEMPG1::onOrientation() {
    DrawPicture(kOrientationPicture, orientationBitmap(controlAs<QComboBox>(kOrientation)->currentIndex(),
                                                       shell::AppLanguage() == shell::kFrench));
}

void CQEMPG1::onLibrary() {
    const auto* libraries = controlAs<QComboBox>(kLibrary);
    if (libraries->currentIndex() < 0) return;
    ProgramValues& v = COVTWINApp::instance().values();
    v.StructureLibraryPath = v.DataFolder / libraries->currentText().toStdString();
    libraryPath_ = v.StructureLibraryPath.string();
}

void CQEMPG1::onDimensions() {
    updateData(true);
    QEM001.QemOpt(6) = units_ + 1;
    takePlanShape(plan_ + 2);
    if (isWalkout(foundation_)) {
        if (walkoutDimensionsUnset()) {
            int32_t status = -1;
            coreSeam().quickEntry(kDefaultOutsideDimensions, status);
        }
        CShapeDimensionsDlg(this).runModal();
        return;
    }
    COutsideDimensionsDlg outside(this);
    outside.basement = foundation_ == 0 || foundation_ == 1;
    outside.runModal();
}

}  // namespace ovt::lumiva

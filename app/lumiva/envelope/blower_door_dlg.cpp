#include "app/lumiva/envelope/blower_door_dlg.h"

#include <QComboBox>

#include <array>
#include <optional>

#include "app/lumiva/envelope/house_units.h"
#include "app/lumiva/envelope/upgrade_leakage_area.h"
#include "app/shell/core_lists.h"
#include "app/shell/dialog_data.h"
#include "core/include/ovtcore.h"
#include "core/quickentry/form_ranges.h"
#include "core/quickentry/model_conventions.h"
#include "core/records/qem001.h"

namespace ovt::lumiva {
namespace {

constexpr int kTestKind = 1780, kVolume = 1252, kVolumeUnit = 1255, kAirChanges = 1250, kPressure10 = 1000, kPressure4 = 1001,
              kLeakageArea = 1251, kAreaUnit = 1254, kFireplace = 1782, kFlueDiameter = 1784, kFlueUnit = 1256,
              kDamper = 1879, kTestStatus = 1887, kDepressurization = 1785;
constexpr int32_t kTestKindList = 1047, kTestStatusList = 47;
constexpr int kMeasuredTestKind = 1;  // the entry under which the core uses the entered values
constexpr int32_t kMissingLeakageAlert = 1075, kAlertOk = 10007;
// The first two test statuses stand for results the test did not measure.
constexpr std::array<float, 2> kStatusResults{999.0f, 888.0f};
constexpr int kMeasuredStatus = 2;
using Ranges = ranges::BlowerDoorForm;

int yesNo(int checked) { return checked == 1 ? 1 : 2; }

}  // namespace

bool CBlowerDoorDlg::onInitDialog() {
    shell::FillComboFromCoreList(kTestKindList, controlAs<QComboBox>(kTestKind));
    setControlText(kVolumeUnit, unitLabel(UnitQuantity::Volume));
    setControlText(kAreaUnit, unitLabel(UnitQuantity::LeakageArea));
    flueUnit = unitLabel(UnitQuantity::SmallLength).toStdString();
    loadFromModel();
    shell::FillComboFromCoreList(kTestStatusList, controlAs<QComboBox>(kTestStatus));
    testStatus = qem::depressurizationStatus() - 1;
    on(ui::ControlEvent::SelectionChange, kTestStatus, [this] { onStatusChange(); });
    // A value out of its range is refused as the field is left.
    for (int id : {kLeakageArea, kFlueDiameter, kDepressurization})
        on(ui::ControlEvent::FocusLoss, id, [this] { updateData(true); });
    for (int id : {kVolume, kAirChanges}) on(ui::ControlEvent::FocusLoss, id, [this] { onLeakageEntry(); });
    for (int id : {kPressure10, kPressure4}) on(ui::ControlEvent::Click, id, [this] { onLeakageEntry(); });
    on(ui::ControlEvent::SelectionChange, kTestKind, [this] { onLeakageEntry(); });
    followAirChangeRate();
    updateData(false);
    onStatusChange();
    initialised_ = true;
    return true;
}

void CBlowerDoorDlg::loadFromModel() {
    const Qem001Record& m = QEM001;
    testKind = m.QemOpt(65) - 1;
    if (testKind < 0 || testKind > 1) testKind = 0;
    volume = m.QemRel(4);
    airChanges = m.QemRel(5);
    pressure = m.QemOpt(28) - 1;
    leakageArea = m.QemRel(6);
    fireplace = m.QemOpt(56) == 1 ? 1 : 0;
    flueDiameter = m.QemRel(80);
    damperClosed = m.QemOpt(138) == 1 ? 1 : 0;
    depressurization = m.QemRel(244);
}

void CBlowerDoorDlg::doDataExchange(ui::DataExchange& dx) {
    ui::exchangeComboIndex(dx, kTestKind, testKind);
    shell::DDX_TextLang(dx, kVolume, volume);
    const ranges::Range volumes = Ranges::volumeIn(metricHouse());
    shell::DDV_MinMaxFloatLang(dx, volume, volumes.low, volumes.high);
    shell::DDX_TextLang(dx, kAirChanges, airChanges);
    shell::DDV_MinMaxFloatLang(dx, airChanges, Ranges::airChanges.low, Ranges::airChanges.high);
    ui::exchangeRadio(dx, kPressure10, pressure);
    // An area worked out shows to a tenth, as the report prints it.
    if (areaFollowsRate_)
        shell::DDX_TextLang(dx, kLeakageArea, leakageArea, ui::RealForm{.decimals = 1, .trailingZeros = false});
    else
        shell::DDX_TextLang(dx, kLeakageArea, leakageArea);
    shell::DDV_MinMaxFloatLang(dx, leakageArea, Ranges::leakageArea.low, Ranges::leakageArea.high);
    ui::exchangeCheck(dx, kFireplace, fireplace);
    shell::DDX_TextLang(dx, kFlueDiameter, flueDiameter);
    shell::DDV_MinMaxFloatLang(dx, flueDiameter, Ranges::flueDiameter.low, Ranges::flueDiameter.high);
    shell::DDX_TextLang(dx, kFlueUnit, flueUnit);
    ui::exchangeCheck(dx, kDamper, damperClosed);
    ui::exchangeComboIndex(dx, kTestStatus, testStatus);
    shell::DDX_TextLang(dx, kDepressurization, depressurization);
    shell::DDV_MinMaxFloatLang(dx, depressurization, Ranges::depressurization.low,
                               Ranges::depressurization.high);
}

// The first two statuses put their stand-in result and lock it; the third
// lets the user type the measured one. Before the dialog is shown only the
// locking follows the stored status.
void CBlowerDoorDlg::onStatusChange() {
    if (!initialised_) {
        if (testStatus == 0 || testStatus == 1) enableControl(kDepressurization, false);
        else if (testStatus == kMeasuredStatus) enableControl(kDepressurization, true);
        return;
    }
    updateData(true);
    testStatus = controlAs<QComboBox>(kTestStatus)->currentIndex();
    if (testStatus == 0 || testStatus == 1) {
        depressurization = kStatusResults[static_cast<std::size_t>(testStatus)];
        enableControl(kDepressurization, false);
    } else if (testStatus == kMeasuredStatus) {
        enableControl(kDepressurization, true);
    }
    updateData(false);
}

// In the upgrade of a tested house the leakage area is the one the upgrade
// is calculated at, which its air change rate gives: shown, not typed.
void CBlowerDoorDlg::followAirChangeRate() {
    const std::optional<float> area = upgradeLeakageArea({testKind + 1, volume, airChanges, pressure + 1});
    areaFollowsRate_ = area.has_value();
    enableControl(kLeakageArea, !areaFollowsRate_);
    if (area) leakageArea = *area;
}

// The controls are read only once they show the model.
void CBlowerDoorDlg::onLeakageEntry() {
    if (!initialised_ || !updateData(true)) return;
    followAirChangeRate();
    updateData(false);
}

void CBlowerDoorDlg::onOK() {
    if (!updateData(true)) return;
    followAirChangeRate();
    if (testKind == kMeasuredTestKind && leakageArea <= 0.0f) {
        std::array<char, 1024> text{};
        int32_t answer = 0;
        ALERTC(kMissingLeakageAlert, kAlertOk, text.data(), answer);
        return;
    }
    endDialog(ui::kIdOk);
    storeToModel();
}

void CBlowerDoorDlg::storeToModel() const {
    Qem001Record& m = QEM001;
    m.QemOpt(28) = pressure + 1;
    m.QemRel(4) = volume;
    m.QemRel(5) = airChanges;
    m.QemRel(6) = leakageArea;
    m.QemOpt(65) = testKind + 1;
    m.QemOpt(56) = yesNo(fireplace);
    m.QemRel(80) = flueDiameter;
    m.QemOpt(138) = yesNo(damperClosed);
    m.QemRel(244) = depressurization;
    m.QemOpt(154) = testStatus + 1;
}

}  // namespace ovt::lumiva

/*
 * Runs two modal dialogs over the shared QEM001 record. Each copies its fields into members on
 * opening, passes them to and from the controls through doDataExchange, and writes them back in
 * onOK only after the exchange has passed its range checks, so a refused value leaves the record
 * as it was. Choices are zero-based in the targets dialog but one-based in the record. In that
 * dialog Recalculate is the hub: radio clicks, fields losing focus and OK all end there, and it
 * hands the values read from the controls to ventilationTarget.
 */
#include "app/lumiva/mechanicals/ventilation_dialogs.h"

#include <QAbstractButton>

#include <array>
#include <utility>

#include "app/lumiva/builder/model_units.h"
#include "app/shell/dialog_data.h"
#include "app/shell/field_text.h"
#include "app/shell/language_switch.h"
#include "core/include/ovtcore.h"
#include "core/quickentry/forms/builder_ranges.h"
#include "core/quickentry/model_conventions.h"

namespace ovt::lumiva {
namespace {

// Ventilation Details.
constexpr int kEfficiencyAt0 = 1522, kEfficiencyAtMinus25 = 1523, kCentral = 1543, kCentralLower = 1524,
              kCentralUpper = 1525, kCentralUnit = 1547, kExhaustOnly = 1544, kExhaustLower = 1545,
              kExhaustUpper = 1546, kExhaustUnit = 1548;
constexpr float kLeastEfficiency = 10.0f, kEfficiencyDrop = 10.0f;

// Ventilation Targets.
constexpr int kNoTarget = 1521, kF326 = 1000, kAchTarget = 1532, kCapacityTarget = 1533;
// The radio exchange is given only the first button of each group (1521 and 1518); the other
// button ids serve for click handlers and for enabling.
constexpr int kRooms = 1534, kFirstBasementChoice = 1518, kSecondBasementChoice = 1519, kThirdBasementChoice = 1520;
constexpr int kAch = 1536, kCapacity = 1537, kVolume = 1535, kVolumeUnit = 1539, kCapacityUnit = 1540,
              kResult = 1538, kResultUnit = 1541;
constexpr int kRoomsLabel = 1549, kFootnote1 = 1550, kFootnote2 = 1551, kVolumeCaption = 1552, kAchLabel = 1553,
              kAchUnit = 1554, kCapacityLabel = 1555;
// These are also the radio indices held in kind_, and the record keeps each one plus 1, so
// renumbering them would change the meaning of saved houses.
constexpr int kKindNone = 0, kKindF326 = 1, kKindAch = 2, kKindCapacity = 3;
// Index of the third basement button, which adds no allowance to the F-326 sum.
constexpr int kNoBasementChoice = 2;
constexpr float kLitresPerRoom = 5.0f, kLargeBasement = 10.0f, kSmallBasement = 5.0f;
// Air changes times volume gives a flow per hour: dividing m³/h by 3.6 gives L/s, and dividing
// ft³/h by 60 gives cfm.
constexpr float kMetricAchDivisor = 3.6f, kImperialAchDivisor = 60.0f;
// An index into the CNVFAC table, not the factor itself.
constexpr std::size_t kLitresPerSecondToCfm = 24;
using TargetRanges = ranges::VentilationTargetsForm;
using Bounds = ranges::ModelBounds;

// A missing control, or one that is not a button, counts as unchecked.
bool isChecked(const ui::Dialog& d, int id) {
    const auto* box = d.controlAs<QAbstractButton>(id);
    return box != nullptr && box->isChecked();
}

}  // namespace

CVentDetailsDlg::CVentDetailsDlg(QWidget* parent)
    : ui::Dialog(kVentDetailsTemplate, shell::dialogSlot("CVentDetailsDlg"), parent) {}

bool CVentDetailsDlg::onInitDialog() {
    const Qem001Record& m = QEM001;
    efficiencyAt0_ = m.QemRel(17);
    efficiencyAtMinus25_ = m.QemRel(18);
    centralLower_ = m.QemRel(108);
    centralUpper_ = m.QemRel(110);
    exhaustLower_ = m.QemRel(109);
    exhaustUpper_ = m.QemRel(115);
    central_ = m.QemOpt(101) == 1;
    exhaustOnly_ = m.QemOpt(102) == 1;
    // A cold-weather efficiency below 10 is taken as not given and derived from the one at 0 °C:
    // 65 gives 55. An efficiency of 15 would give 5, which the next step raises to the floor of
    // 10.
    if (efficiencyAtMinus25_ < kLeastEfficiency && efficiencyAt0_ > kLeastEfficiency)
        efficiencyAtMinus25_ = efficiencyAt0_ - kEfficiencyDrop;
    if (efficiencyAtMinus25_ < kLeastEfficiency) efficiencyAtMinus25_ = kLeastEfficiency;
    centralUnit_ = exhaustUnit_ = temperatureUnitText().toStdString();
    updateData(false);
    // Both handlers read the check boxes rather than the members, so they must run after
    // updateData(false) has set the boxes.
    onCentral();
    onExhaustOnly();
    on(ui::ControlEvent::Click, kCentral, [this] { onCentral(); });
    on(ui::ControlEvent::Click, kExhaustOnly, [this] { onExhaustOnly(); });
    return true;
}

// Serves both directions: updateData(false) fills the controls and updateData(true) reads them.
// Each range check directly follows the exchange of its own field, so that it tests the value just
// read.
void CVentDetailsDlg::doDataExchange(ui::DataExchange& dx) {
    shell::DDX_TextLang(dx, kEfficiencyAt0, efficiencyAt0_);
    shell::DDV_MinMaxFloatLang(dx, efficiencyAt0_, ranges::MechanicalsForm::recoveryEfficiency.low,
                               ranges::MechanicalsForm::recoveryEfficiency.high);
    // The fields without a range of their own are held to what any house
    // has, as the house reader holds them.
    shell::DDX_TextLang(dx, kEfficiencyAtMinus25, efficiencyAtMinus25_);
    shell::DDV_MinMaxFloatLang(dx, efficiencyAtMinus25_, Bounds::efficiency.low, Bounds::efficiency.high);
    // The limits depend on the unit system of the house, so they are worked out at each exchange
    // instead of being held as constants.
    const ranges::Range temperatures = Bounds(qem::metricModel()).temperature();
    for (const auto& [id, temperature] :
         {std::pair{kCentralLower, &centralLower_}, std::pair{kCentralUpper, &centralUpper_},
          std::pair{kExhaustLower, &exhaustLower_}, std::pair{kExhaustUpper, &exhaustUpper_}}) {
        shell::DDX_TextLang(dx, id, *temperature);
        shell::DDV_MinMaxFloatLang(dx, *temperature, temperatures.low, temperatures.high);
    }
    ui::exchangeCheck(dx, kCentral, central_);
    ui::exchangeCheck(dx, kExhaustOnly, exhaustOnly_);
    shell::DDX_TextLang(dx, kCentralUnit, centralUnit_);
    shell::DDX_TextLang(dx, kExhaustUnit, exhaustUnit_);
}

// Greying the limits out does not drop them: doDataExchange still reads and checks them, and onOK
// still stores them, so they are there when the box is ticked again.
void CVentDetailsDlg::onCentral() {
    const bool on = isChecked(*this, kCentral);
    enableControl(kCentralLower, on);
    enableControl(kCentralUpper, on);
}

void CVentDetailsDlg::onExhaustOnly() {
    const bool on = isChecked(*this, kExhaustOnly);
    enableControl(kExhaustLower, on);
    enableControl(kExhaustUpper, on);
}

void CVentDetailsDlg::onOK() {
    // A failed check keeps the dialog open with nothing written to QEM001.
    if (!updateData(true)) return;
    endDialog(ui::kIdOk);
    // The threshold is 1 here, not the 10 used on opening, so a typed 5 that passed the range
    // check is kept, while a value under 1 is again derived from the efficiency at 0 °C.
    if (efficiencyAtMinus25_ < 1.0f && efficiencyAt0_ > kLeastEfficiency)
        efficiencyAtMinus25_ = efficiencyAt0_ - kEfficiencyDrop;
    Qem001Record& m = QEM001;
    m.QemRel(17) = efficiencyAt0_;
    m.QemRel(18) = efficiencyAtMinus25_;
    m.QemRel(108) = centralLower_;
    m.QemRel(110) = centralUpper_;
    m.QemRel(109) = exhaustLower_;
    m.QemRel(115) = exhaustUpper_;
    // The record keeps 1 for on and 2 for off; onInitDialog reads anything other than 1 as off.
    m.QemOpt(101) = central_ == 1 ? 1 : 2;
    m.QemOpt(102) = exhaustOnly_ == 1 ? 1 : 2;
}

float ventilationTarget(int kind, int rooms, int basementChoice, float ach, float volume, float capacity,
                        bool metric) {
    switch (kind) {
        case kKindF326: {
            const float allowance = basementChoice == 0 ? kLargeBasement : basementChoice == 1 ? kSmallBasement : 0;
            // Six rooms with basement choice 0 give 5 × 5 + 10 = 35 L/s. No rooms and no allowance
            // give -5, which the next line turns into 0 so that a target is never negative.
            const float litres = kLitresPerRoom * float(rooms - 1) + allowance;
            if (litres <= 0) return 0;
            return metric ? litres : litres * CONDAT.CNVFAC(kLitresPerSecondToCfm);
        }
        case kKindAch: return ach * volume / (metric ? kMetricAchDivisor : kImperialAchDivisor);
        case kKindCapacity: return capacity;
        default: return 0;
    }
}

CVentTargetsDlg::CVentTargetsDlg(QWidget* parent)
    : ui::Dialog(kVentTargetsTemplate, shell::dialogSlot("CVentTargetsDlg"), parent) {}

// Gives the default when no valid choice is stored: foundation codes 1 to 6 select the first
// button with its allowance of 10, any other code the button without an allowance. The middle
// button is never chosen for the user.
int CVentTargetsDlg::basementByFoundation() const {
    const int foundation = QEM001.QemOpt(7);
    return foundation >= 1 && foundation <= 6 ? 0 : kNoBasementChoice;
}

bool CVentTargetsDlg::onInitDialog() {
    const Qem001Record& m = QEM001;
    rooms_ = m.QemOpt(99);
    ach_ = m.QemRel(111);
    capacity_ = m.QemRel(112);
    // A stored 0 becomes -1 here, which the range test below catches and repairs.
    kind_ = m.QemOpt(98) - 1;
    basementChoice_ = m.QemOpt(100) - 1;
    // The volume is only shown. Recalculate takes it from QEM001 again, so the rounding of this
    // text does not reach the result.
    volumeText_ = shell::FormatFieldValue(m.QemRel(114), 10);
    resultText_ = shell::FormatFieldValue(m.QemRel(113), 10);
    volumeUnit_ = modelUnitLabel(kVolumeLabel).toStdString();
    flowUnit_ = resultUnit_ = modelUnitLabel(kFlowLabel).toStdString();
    // A kind outside its four values is repaired with the basement choice;
    // both reach the model with the rest on OK.
    if (kind_ < kKindNone || kind_ > kKindCapacity) {
        kind_ = kKindF326;
        basementChoice_ = basementByFoundation();
    }
    updateData(false);
    // Recalculate refuses to work until this is set, so it must come after the controls are filled
    // and before the closing onKind call, which works out the first result.
    ready_ = true;
    const std::array<int, 4> kinds{kNoTarget, kF326, kAchTarget, kCapacityTarget};
    // The order of the ids in the array has to match the kind values 0 to 3, since the position is
    // what reaches onKind.
    for (int k = 0; k < 4; ++k) on(ui::ControlEvent::Click, kinds[std::size_t(k)], [this, k] { onKind(k); });
    for (const int id : {kFirstBasementChoice, kSecondBasementChoice, kThirdBasementChoice})
        on(ui::ControlEvent::Click, id, [this] { Recalculate(); });
    // Typed fields recalculate on leaving them, not on each keystroke, so a half-typed number is
    // not range-checked.
    for (const int id : {kAch, kCapacity, kRooms}) on(ui::ControlEvent::FocusLoss, id, [this] { Recalculate(); });
    onKind(kind_);
    return true;
}

void CVentTargetsDlg::doDataExchange(ui::DataExchange& dx) {
    shell::DDX_TextLang(dx, kRooms, rooms_);
    shell::DDV_MinMaxIntLang(dx, rooms_, 0, TargetRanges::mostRooms);
    shell::DDX_TextLang(dx, kAch, ach_);
    shell::DDV_MinMaxFloatLang(dx, ach_, TargetRanges::airChanges.low, TargetRanges::airChanges.high);
    shell::DDX_TextLang(dx, kCapacity, capacity_);
    // A flow in the house's units, bounded as the Mechanicals page's flows are.
    const ranges::Range flow = ranges::PhysicalBounds::fanFlowIn(metricModel());
    // The capacity is checked whatever kind is selected, as are the rooms and the air changes.
    shell::DDV_MinMaxFloatLang(dx, capacity_, flow.low, flow.high);
    shell::DDX_TextLang(dx, kVolume, volumeText_);
    ui::exchangeRadio(dx, kNoTarget, kind_);
    ui::exchangeRadio(dx, kFirstBasementChoice, basementChoice_);
    shell::DDX_TextLang(dx, kResult, resultText_);
    shell::DDX_TextLang(dx, kVolumeUnit, volumeUnit_);
    shell::DDX_TextLang(dx, kCapacityUnit, flowUnit_);
    shell::DDX_TextLang(dx, kResultUnit, resultUnit_);
}

void CVentTargetsDlg::onKind(int kind) {
    const bool f326 = kind == kKindF326, achKind = kind == kKindAch, capacityKind = kind == kKindCapacity;
    for (const int id : {kRoomsLabel, kFootnote1, kFootnote2, kFirstBasementChoice, kSecondBasementChoice,
                         kThirdBasementChoice, kRooms})
        enableControl(id, f326);
    for (const int id : {kVolumeCaption, kAchLabel, kAchUnit, kVolume, kVolumeUnit, kAch}) enableControl(id, achKind);
    for (const int id : {kCapacityLabel, kCapacityUnit, kCapacity}) enableControl(id, capacityKind);
    if (f326) {
        // The clicked button and the typed values must be read into the members first; otherwise
        // the updateData(false) below would put the earlier kind back on the screen.
        updateData(true);
        if (basementChoice_ < 0 || basementChoice_ > kNoBasementChoice) basementChoice_ = basementByFoundation();
        updateData(false);
    }
    Recalculate();
}

bool CVentTargetsDlg::Recalculate() {
    // The exchange also refreshes kind_ from the radio buttons, which is why onKind need not store
    // its argument.
    if (!ready_ || !updateData(true)) return false;
    result_ = ventilationTarget(kind_, rooms_, basementChoice_, ach_, QEM001.QemRel(114), capacity_, metricModel());
    resultText_ = shell::FormatFieldValue(result_, 10);
    updateData(false);
    return true;
}

void CVentTargetsDlg::onOK() {
    // Recalculating here both checks the controls and brings result_ up to date, so the stored
    // target matches the inputs stored with it.
    if (!Recalculate()) return;
    endDialog(ui::kIdOk);
    Qem001Record& m = QEM001;
    m.QemOpt(99) = rooms_;
    m.QemRel(111) = ach_;
    m.QemRel(112) = capacity_;
    // Back to the one-based values of the record: kinds 0 to 3 are stored as 1 to 4. The volume is
    // not written, as it cannot be changed here.
    m.QemOpt(98) = kind_ + 1;
    m.QemOpt(100) = basementChoice_ + 1;
    m.QemRel(113) = result_;
}

}  // namespace ovt::lumiva

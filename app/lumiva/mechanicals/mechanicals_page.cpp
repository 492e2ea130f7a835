/*
 * Moves the mechanical systems between QEM001, the page's members and its controls, and adjusts
 * dependent fields as the user chooses. LoadFromModel fills the members, show() puts them into the
 * controls, and CommitPage reads and checks the controls before StoreToModel writes them back.
 * Handlers usually read the controls first, change members and then call show(), so that text
 * typed elsewhere on the page is not overwritten by old members. quiet_ mutes the reactions while
 * code fills or sets controls, and the last...Type_ and last...Fuel_ members let a handler ignore
 * a choice it has already handled.
 */
#include "app/lumiva/mechanicals/mechanicals_page.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QScopedValueRollback>

#include <optional>
#include <string>

#include "app/lumiva/builder/model_units.h"
#include "app/lumiva/core_fields.h"
#include "app/lumiva/core_seam.h"
#include "app/lumiva/mechanicals/upgrade_base_loads.h"
#include "app/lumiva/mechanicals/ventilation_dialogs.h"
#include "app/shell/core_lists.h"
#include "app/shell/dialog_data.h"
#include "app/shell/energy_star_labels.h"
#include "app/shell/field_text.h"
#include "app/shell/language_switch.h"
#include "app/shell/running_sheet.h"
#include "core/include/ovtcore.h"
#include "core/quickentry/equipment_reactions.h"
#include "core/quickentry/form_ranges.h"
#include "core/quickentry/fuel_choices.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/language.h"

namespace ovt::lumiva {

using namespace mech;

namespace {

using Ranges = ranges::MechanicalsForm;

constexpr int kBaseLoadModeList = 396, kApplianceFuelList = 1044, kHeatingFuelList = 51, kHotWaterFuelList = 578,
              kCoolingTypeList = 77, kVentilationTypeList = 566, kCoolingKindList = 21, kTargetKindList = 567;
constexpr int32_t kBaseLoadUnitString = 62488, kCombinationCoilString = 62494;
constexpr int kOccupantChoices = 9;
constexpr int kBrandModelWidth = 30;
// A combo index; the model holds the same choice as 4 in QemOpt(38).
constexpr int kNoAirConditioner = 3;

// The model has two ways to write an unchecked box, 2 here and -1 in yesMinus. LoadFromModel
// compares with 1, so both read back as unchecked, but each field must keep its own form when
// stored.
int yesNo(int checked) { return checked == 1 ? 1 : 2; }
int yesMinus(int checked) { return checked == 1 ? 1 : -1; }

// The fuel code and wood kind of a shown fuel index.
void storeFuel(int shown, I4& code, I4& woodKind) {
    // code and woodKind refer to the model's own fields. Their present values go into the call
    // before either is replaced by the result.
    const qem::FuelChoice fuel = qem::fuelOfPosition(shown, {code, woodKind});
    code = fuel.fuel;
    woodKind = fuel.woodKind;
}

}  // namespace

// The picked type counts from 1 and the combo from 0, so a picked value of 1 becomes defaultIndex
// 0.
TypeList heatingTypeList(int fuel) {
    const qem::EquipmentList types = qem::heatingEquipmentOf(fuel);
    return {types.list, types.picked - 1};
}

TypeList hotWaterTypeList(int fuel) {
    const qem::EquipmentList types = qem::hotWaterEquipmentOf(fuel);
    return {types.list, types.picked - 1};
}

CQEMPG4::CQEMPG4() : ui::PropertyPage(kMechanicalsTemplate, shell::dialogSlot("CQEMPG4")) {}

void CQEMPG4::show() {
    // The rollback restores the earlier value instead of clearing the flag, so a call made inside
    // an already quiet block leaves that block quiet.
    const QScopedValueRollback hush(quiet_, true);
    updateData(false);
}

void CQEMPG4::fill(int id, int list) {
    const QScopedValueRollback hush(quiet_, true);
    shell::FillComboFromCoreList(list, controlAs<QComboBox>(id));
}

void CQEMPG4::fillHeatingTypes(int fuel) { fill(kHeatingType, heatingTypeList(fuel).list); }
void CQEMPG4::fillHotWaterTypes(int fuel) { fill(kHotWaterType, hotWaterTypeList(fuel).list); }

float CQEMPG4::defaultBaseLoad() const {
    // The occupants come from the model but the gas stove and dryer from the members. A caller
    // must therefore have read the controls, and stored a changed number of occupants in
    // QemOpt(24), before calling this.
    return coreSeam().baseLoad(QEM001.QemOpt(24), yesNo(gasStove_), yesNo(gasDryer_));
}

bool CQEMPG4::onInitDialog() {
    fill(kBaseLoadMode, kBaseLoadModeList);
    fill(kApplianceFuel, kApplianceFuelList);
    fill(kHeatingFuel, kHeatingFuelList);
    fill(kCapacityDefinedBy, kCapacityDefinedByList);
    fill(kCapacityUnit, kCapacityUnitList);
    // Done before LoadFromModel, so that the stored 1 or 2 gives combo index 0 or 1.
    settleCapacityDefinedBy();
    fill(kHotWaterFuel, kHotWaterFuelList);
    {
        const QScopedValueRollback hush(quiet_, true);
        // Without the cooling or ventilation list the page refuses to initialise; the result of
        // filling the other lists is not looked at.
        if (!shell::FillComboFromCoreList(kCoolingTypeList, controlAs<QComboBox>(kCoolingType))) return false;
        if (!shell::FillComboFromCoreList(kVentilationTypeList, controlAs<QComboBox>(kVentilationType))) return false;
        shell::FillComboFromCoreList(kCoolingKindList, controlAs<QComboBox>(kCoolingKind));
        if (auto* occupants = controlAs<QComboBox>(kOccupants)) {
            occupants->clear();
            for (int n = 1; n <= kOccupantChoices; ++n) occupants->addItem(QString::number(n));
        }
    }
    baseLoadUnit_ = ui::loadText(kBaseLoadUnitString).toStdString();
    LoadFromModel();
    // No combo index that stands for a choice equals -1, so the first comparison with these finds
    // a difference and the dependent lists and fields are set up.
    lastHeatingFuel_ = lastHotWaterFuel_ = lastVentilationType_ = lastHeatingType_ = -1;
    // The loaded cooling type counts as already handled. Otherwise the first pass through
    // onCoolingType would replace the saved efficiency and kind with defaults.
    lastCoolingType_ = coolingType_;
    // In default mode the base load is worked out again from the stored occupants and appliances,
    // so a stale QemRel(3) is not shown. A base load specified by the user is left as it is.
    if (QEM001.QemOpt(25) == 1)
        QEM001.QemRel(3) = coreSeam().baseLoad(QEM001.QemOpt(24), QEM001.QemOpt(46), QEM001.QemOpt(47));
    baseLoad_ = QEM001.QemRel(3);
    // Sets the fuel combos, from which the type lists follow. The type combos have no items yet,
    // so show() is called again after they are filled to select the saved types.
    show();
    fillHeatingTypes(heatingFuel_);
    // The house's own water heater stays chosen while its fuel's list is
    // filled, so that its energy factor is checked against that heater's
    // range (a heat pump's rated factor is above a tank's).
    lastHotWaterFuel_ = controlAs<QComboBox>(kHotWaterFuel)->currentIndex();
    fillHotWaterTypes(lastHotWaterFuel_);
    show();
    onHotWaterType();
    onVentilationType();
    onBasementHeated();
    // In the upgrade sheet these controls only display values, so they are disabled whatever the
    // rest of the setup did with them.
    if (runningSheetKind() == shell::kUpgradeSheetKind) {
        for (const int id : {kEnergyStar, kBaseLoadMode, kBaseLoad, kOccupants, kApplianceFuel, kGasStove, kGasDryer})
            enableControl(id, false);
    }

    // Wraps a handler so that quiet_ is tested when the event arrives, not when it is attached.
    // The handlers are attached after the setup above, which calls the reactions it needs
    // directly.
    const auto react = [this](void (CQEMPG4::*reaction)()) {
        return [this, reaction] {
            if (!quiet_) (this->*reaction)();
        };
    };
    on(ui::ControlEvent::SelectionChange, kHeatingFuel, react(&CQEMPG4::onHeatingFuel));
    on(ui::ControlEvent::SelectionChange, kHotWaterFuel, react(&CQEMPG4::onHotWaterFuel));
    on(ui::ControlEvent::SelectionChange, kHotWaterType, react(&CQEMPG4::onHotWaterType));
    on(ui::ControlEvent::SelectionChange, kHeatingType, react(&CQEMPG4::onHeatingType));
    on(ui::ControlEvent::SelectionChange, kOccupants, react(&CQEMPG4::onApplianceChange));
    on(ui::ControlEvent::SelectionChange, kBaseLoadMode, react(&CQEMPG4::onBaseLoadMode));
    on(ui::ControlEvent::SelectionChange, kVentilationType, react(&CQEMPG4::onVentilationType));
    on(ui::ControlEvent::SelectionChange, kCoolingType, react(&CQEMPG4::onCoolingType));
    on(ui::ControlEvent::SelectionChange, kCapacityDefinedBy, react(&CQEMPG4::onCapacityDefinedBy));
    on(ui::ControlEvent::SelectionChange, kCapacityUnit, react(&CQEMPG4::onCapacityUnit));
    on(ui::ControlEvent::Click, kBasementHeated, react(&CQEMPG4::onBasementHeated));
    on(ui::ControlEvent::Click, kTargetButton, react(&CQEMPG4::onTarget));
    on(ui::ControlEvent::Click, kDetailsButton, react(&CQEMPG4::onDetails));
    on(ui::ControlEvent::Click, kGasStove, react(&CQEMPG4::onApplianceChange));
    on(ui::ControlEvent::Click, kGasDryer, react(&CQEMPG4::onApplianceChange));
    on(ui::ControlEvent::FocusLoss, kCapacity, react(&CQEMPG4::onCapacityLeft));
    // textEdited is emitted for the user's typing but not when code sets the text, so show()
    // cannot switch the mode to user specified and no quiet_ test is needed.
    connect(controlAs<QLineEdit>(kBaseLoad), &QLineEdit::textEdited, this, [this] { onBaseLoadTyped(); });
    return true;
}

void CQEMPG4::doDataExchange(ui::DataExchange& dx) {
    // The order matters further down: the hot-water fuel and type must be exchanged before the
    // energy factor's range is chosen from them, and the capacity's definition and unit before the
    // capacity is checked.
    ui::exchangeComboIndex(dx, kApplianceFuel, applianceFuel_);
    ui::exchangeComboIndex(dx, kHeatingFuel, heatingFuel_);
    ui::exchangeComboIndex(dx, kHotWaterFuel, hotWaterFuel_);
    ui::exchangeComboIndex(dx, kHeatingType, heatingType_);
    ui::exchangeComboIndex(dx, kHotWaterType, hotWaterType_);
    ui::exchangeComboIndex(dx, kVentilationType, ventilationType_);
    ui::exchangeComboIndex(dx, kEfficiencyKind, efficiencyKind_);
    ui::exchangeComboIndex(dx, kCoolingKind, coolingKind_);
    ui::exchangeComboIndex(dx, kCapacityDefinedBy, capacityDefinedBy_);
    ui::exchangeComboIndex(dx, kCapacityUnit, capacityUnit_);
    shell::DDX_TextLang(dx, kBaseLoadUnit, baseLoadUnit_);
    shell::DDX_TextLang(dx, kBaseLoad, baseLoad_);
    shell::DDV_MinMaxFloatLang(dx, baseLoad_, ranges::PhysicalBounds::baseLoad.low,
                               ranges::PhysicalBounds::baseLoad.high);
    ui::exchangeComboIndex(dx, kBaseLoadMode, baseLoadMode_);
    shell::DDX_TextLang(dx, kMainHeating, mainHeating_);
    shell::DDV_MinMaxFloatLang(dx, mainHeating_, Ranges::mainHeating.low, Ranges::mainHeating.high);
    shell::DDX_TextLang(dx, kBasementHeating, basementHeating_);
    shell::DDV_MinMaxFloatLang(dx, basementHeating_, Ranges::basementHeating.low, Ranges::basementHeating.high);
    shell::DDX_TextLang(dx, kMainCooling, mainCooling_);
    shell::DDV_MinMaxFloatLang(dx, mainCooling_, Ranges::mainCooling.low, Ranges::mainCooling.high);
    ui::exchangeComboIndex(dx, kOccupants, occupants_);
    ui::exchangeCheck(dx, kBasementCooled, basementCooled_);
    ui::exchangeCheck(dx, kBasementHeated, basementHeated_);
    ui::exchangeCheck(dx, kSeparateThermostat, separateThermostat_);
    ui::exchangeCheck(dx, kGasStove, gasStove_);
    ui::exchangeCheck(dx, kGasDryer, gasDryer_);
    shell::DDX_TextLang(dx, kEnergyFactor, energyFactor_);
    // The permitted range depends on the water heater. The type is passed counting from 1, so
    // combo index 0 goes in as 1.
    const ranges::Range energyFactors = qem::energyFactorRange(hotWaterFuel_, hotWaterType_ + 1);
    shell::DDV_MinMaxFloatLang(dx, energyFactor_, energyFactors.low, energyFactors.high);
    shell::DDX_TextLang(dx, kEfficiency, efficiency_);
    shell::DDV_MinMaxFloatLang(dx, efficiency_, Ranges::efficiency.low, Ranges::efficiency.high);
    ui::exchangeComboIndex(dx, kCoolingType, coolingType_);
    shell::DDX_TextLang(dx, kFlowUnit, flowUnit_);
    shell::DDX_TextLang(dx, kSupply, supply_);
    // The same bounds serve supply and exhaust, in the flow unit of the model, so the typed number
    // is compared without conversion.
    const ranges::Range flow = ranges::PhysicalBounds::fanFlowIn(metricModel());
    shell::DDV_MinMaxFloatLang(dx, supply_, flow.low, flow.high);
    shell::DDX_TextLang(dx, kExhaust, exhaust_);
    shell::DDV_MinMaxFloatLang(dx, exhaust_, flow.low, flow.high);
    shell::DDX_TextLang(dx, kMainHeatingUnit, mainHeatingUnit_);
    shell::DDX_TextLang(dx, kMainCoolingUnit, mainCoolingUnit_);
    shell::DDX_TextLang(dx, kBasementUnit, basementUnit_);
    shell::DDX_TextLang(dx, kCoolingEfficiency, coolingEfficiency_);
    shell::DDV_MinMaxFloatLang(dx, coolingEfficiency_, Ranges::coolingEfficiency.low,
                               Ranges::coolingEfficiency.high);
    shell::DDX_TextLang(dx, kRecoveryEfficiency, recoveryEfficiency_);
    shell::DDV_MinMaxFloatLang(dx, recoveryEfficiency_, Ranges::recoveryEfficiency.low,
                               Ranges::recoveryEfficiency.high);
    shell::DDX_TextLang(dx, kTargetKind, targetKind_);
    shell::DDX_TextLang(dx, kTargetUnit, targetUnit_);
    shell::DDX_TextLang(dx, kTargetValue, targetValue_);
    shell::DDX_TextLang(dx, kCapacity, capacity_);
    // A calculated capacity is the core's, shown in a disabled field: only
    // a capacity the user enters is checked.
    if (capacityDefinedBy_ == kCapacityEnteredByUser) {
        const ranges::Range capacity = Ranges::capacityIn(capacityUnit_ == kCapacityInKw);
        shell::DDV_MinMaxFloatLang(dx, capacity_, capacity.low, capacity.high);
    }
    ui::exchangeCheck(dx, kCoVented, coVented_);
    shell::DDX_TextLang(dx, kBrandModel, brandModel_);
    ui::exchangeCheck(dx, kEnergyStar, energyStar_);
}

void CQEMPG4::LoadFromModel() {
    // Choices count from 1 in the model and from 0 in the combos, hence the many subtractions: a
    // stored 1 selects the first entry, and a stored 0 gives -1, no selection.
    const Qem001Record& m = QEM001;
    applianceFuel_ = m.QemOpt(55) - 1;
    // An appliance fuel outside the two choices falls back to the first one, so StoreToModel later
    // writes 1 for it.
    if (applianceFuel_ < 0 || applianceFuel_ > 1) applianceFuel_ = 0;
    heatingFuelCode_ = m.QemOpt(10) - 1;
    hotWaterFuelCode_ = m.QemOpt(12) - 1;
    // QemOpt(158) and QemOpt(159) hold the shown list position without an offset. Position 0
    // cannot be told from an unset field, so it is taken from the fuel code instead: with
    // QemOpt(158) at 0 and QemOpt(10) at 1, the index is 0.
    heatingFuel_ = m.QemOpt(158) > 0 ? m.QemOpt(158).get() : heatingFuelCode_;
    hotWaterFuel_ = m.QemOpt(159) > 0 ? m.QemOpt(159).get() : hotWaterFuelCode_;
    heatingType_ = m.QemOpt(11) - 1;
    hotWaterType_ = m.QemOpt(13) - 1;
    ventilationType_ = m.QemOpt(14) - 1;
    efficiencyKind_ = m.QemOpt(44) - 1;
    coolingKind_ = m.QemOpt(45) - 1;
    baseLoad_ = m.QemRel(3);
    baseLoadMode_ = m.QemOpt(25) - 1;
    mainHeating_ = m.QemRel(7);
    basementHeating_ = m.QemRel(8);
    mainCooling_ = m.QemRel(10);
    occupants_ = m.QemOpt(24) - 1;
    basementCooled_ = m.QemOpt(30) == 1;
    basementHeated_ = m.QemOpt(29) == 1;
    separateThermostat_ = m.QemOpt(31) == 1;
    gasStove_ = m.QemOpt(46) == 1;
    gasDryer_ = m.QemOpt(47) == 1;
    energyFactor_ = m.QemRel(12);
    efficiency_ = m.QemRel(11);
    coolingType_ = m.QemOpt(38) - 1;
    supply_ = m.QemRel(102);
    exhaust_ = m.QemRel(103);
    coolingEfficiency_ = m.QemRel(19);
    recoveryEfficiency_ = m.QemRel(17);
    capacityDefinedBy_ = m.QemOpt(49) - 1;
    // The chosen unit is not stored, so each load returns to the model's own unit. Nothing is lost
    // by this, since the pair carries the capacity in both units.
    capacityUnit_ = modelCapacityUnit();
    pair_ = {m.QemRel(69), m.QemRel(70)};
    capacity_ = capacityIn(pair_, capacityUnit_);
    coVented_ = m.QemOpt(78) == 1;
    energyStar_ = m.QemOpt(166) == 1;
    showTarget();
    mainHeatingUnit_ = mainCoolingUnit_ = basementUnit_ = temperatureUnitText().toStdString();
    flowUnit_ = targetUnit_ = modelUnitLabel(kFlowLabel).toStdString();
    brandModel_ = fieldText(QEM005.HtgModel.view().substr(0, kBrandModelWidth));
}

void CQEMPG4::showTarget() {
    // The target is held as text for display. StoreToModel does not write it back, so this must be
    // called again whenever the model's target may have changed.
    targetValue_ = shell::FormatFieldValue(QEM001.QemRel(113), 10);
    shell::GetCoreListItem(kTargetKindList, QEM001.QemOpt(98), targetKind_);
}

void CQEMPG4::StoreToModel() {
    Qem001Record& m = QEM001;
    // Rebuilt here from the number just read, so that the pair agrees with the field even if
    // onCapacityLeft did not run. A calculated capacity leaves the pair alone.
    if (capacityDefinedBy_ == kCapacityEnteredByUser) pair_ = capacityPair(capacity_, capacityUnit_);
    m.QemOpt(55) = applianceFuel_ + 1;
    m.QemOpt(49) = capacityDefinedBy_ + 1;
    m.QemRel(69) = pair_.kw;
    m.QemRel(70) = pair_.btuh;
    // Stored without the usual + 1, matching the way LoadFromModel reads it. The position is kept
    // beside the fuel code and wood kind that storeFuel derives from it.
    m.QemOpt(158) = heatingFuel_;
    storeFuel(heatingFuel_, m.QemOpt(10), m.QemOpt(156));
    m.QemOpt(11) = heatingType_ + 1;
    m.QemOpt(159) = hotWaterFuel_;
    storeFuel(hotWaterFuel_, m.QemOpt(12), m.QemOpt(157));
    m.QemOpt(13) = hotWaterType_ + 1;
    m.QemOpt(14) = ventilationType_ + 1;
    m.QemOpt(24) = occupants_ + 1;
    m.QemOpt(25) = baseLoadMode_ + 1;
    m.QemOpt(38) = coolingType_ + 1;
    m.QemOpt(44) = efficiencyKind_ + 1;
    m.QemOpt(45) = coolingKind_ + 1;
    m.QemOpt(29) = yesMinus(basementHeated_);
    m.QemOpt(30) = yesMinus(basementCooled_);
    m.QemOpt(31) = yesMinus(separateThermostat_);
    m.QemOpt(46) = yesNo(gasStove_);
    m.QemOpt(47) = yesNo(gasDryer_);
    m.QemRel(3) = baseLoad_;
    m.QemRel(7) = mainHeating_;
    m.QemRel(8) = basementHeating_;
    m.QemRel(10) = mainCooling_;
    m.QemRel(11) = efficiency_;
    m.QemRel(12) = energyFactor_;
    m.QemRel(102) = supply_;
    m.QemRel(103) = exhaust_;
    m.QemRel(17) = recoveryEfficiency_;
    m.QemRel(19) = coolingEfficiency_;
    m.QemOpt(78) = yesNo(coVented_);
    // The same answer is kept in two records, QemOpt(78) and GenDes(113); both must be written
    // together to stay in agreement.
    RAWDAT.GenDes(113) = static_cast<int16_t>(yesNo(coVented_));
    storeText(QEM005.HtgModel.data(), kBrandModelWidth, brandModel_);
    m.QemOpt(166) = yesNo(energyStar_);
    shell::BuildEnergyStarLabels();
}

bool CQEMPG4::CommitPage() {
    // When a control fails its check, nothing is stored and the model keeps its previous values.
    // StoreToModel trusts the members, so it must follow a successful read.
    if (!updateData(true)) return false;
    StoreToModel();
    return true;
}

bool CQEMPG4::onKillActive() { return CommitPage(); }

bool CQEMPG4::onSetActive() {
    // Everything is taken afresh from the model, so a change made there while the page was
    // inactive appears, and members altered by the setup reactions are replaced by the stored
    // values.
    LoadFromModel();
    show();
    if (heatingFuel_ != lastHeatingFuel_) {
        // The type list belongs to the fuel, so it is refilled only when the fuel differs. The
        // show() that follows selects the saved type among the new items.
        fillHeatingTypes(heatingFuel_);
        show();
    }
    // Only the list of efficiency kinds is used from the reaction. Its suggested efficiency is
    // ignored here, because the loaded one must survive opening the page.
    fill(kEfficiencyKind, qem::heatingTypeReaction(heatingFuel_, heatingType_ + 1).efficiencyKinds);
    enableControl(kCapacity, capacityDefinedBy_ == kCapacityEnteredByUser);
    mainHeatingUnit_ = mainCoolingUnit_ = basementUnit_ = temperatureUnitText().toStdString();
    show();
    // Records the loaded fuel and type as handled, so that only a different choice by the user
    // brings in defaults.
    lastHeatingFuel_ = heatingFuel_;
    lastHeatingType_ = heatingType_;
    // onInitDialog has already recorded its fuel, so a first activation with that same fuel skips
    // this block and the loaded energy factor stands.
    if (hotWaterFuel_ != lastHotWaterFuel_) {
        fillHotWaterTypes(hotWaterFuel_);
        show();
        onHotWaterType();
        lastHotWaterFuel_ = hotWaterFuel_;
    }
    showCombinationCoil();
    // Only the enabling is repeated. Calling onVentilationType could replace the loaded exhaust
    // flow and recovery efficiency with the type's defaults.
    enableVentilation(ventilationType_);
    // An upgrade saved with base loads of its own takes the base case's at OK.
    showControl(kBaseLoadsNote, runningSheetKind() == shell::kUpgradeSheetKind && QEM001.QemOpt(66) > 0 &&
                                    upgradeHoldsOwnBaseLoads());
    shell::tellRunningSheet(this, runningSheetKind(), true, true);
    return true;
}

void CQEMPG4::onHeatingFuel() {
    const int fuel = controlAs<QComboBox>(kHeatingFuel)->currentIndex();
    if (fuel == lastHeatingFuel_) return;
    lastHeatingFuel_ = fuel;
    const TypeList types = heatingTypeList(fuel);
    fillHeatingTypes(fuel);
    {
        // Selecting the default type must not fire onHeatingType yet; it is called once at the
        // end, when the members are up to date.
        const QScopedValueRollback hush(quiet_, true);
        controlAs<QComboBox>(kHeatingType)->setCurrentIndex(types.defaultIndex);
    }
    heatingType_ = types.defaultIndex;
    updateData(true);
    // Forces the reaction even if the index is unchanged. If the old type was 0 and the new fuel's
    // default is also 0, onHeatingType would otherwise return early and leave the old fuel's
    // efficiency kinds in the combo.
    lastHeatingType_ = -1;
    onHeatingType();
}

void CQEMPG4::onHeatingType() {
    const int type = controlAs<QComboBox>(kHeatingType)->currentIndex();
    if (type == lastHeatingType_) return;
    lastHeatingType_ = type;
    // Brings heatingFuel_ up to date for the reaction below and saves what was typed in other
    // fields before show() rewrites them.
    updateData(true);
    const qem::HeatingTypeReaction reaction = qem::heatingTypeReaction(heatingFuel_, type + 1);
    fill(kEfficiencyKind, reaction.efficiencyKinds);
    // The efficiency changes only if the reaction supplies one; otherwise the user's number stays.
    if (reaction.efficiency) efficiency_ = *reaction.efficiency;
    efficiencyKind_ = qem::kFirstEfficiencyKind - 1;
    show();
    showCombinationCoil();
}

void CQEMPG4::onHotWaterFuel() {
    const int fuel = controlAs<QComboBox>(kHotWaterFuel)->currentIndex();
    if (fuel == lastHotWaterFuel_) return;
    lastHotWaterFuel_ = fuel;
    // The list must be filled before its default can be selected. onHotWaterType then handles the
    // new fuel and type together, instead of once for each.
    fillHotWaterTypes(fuel);
    {
        const QScopedValueRollback hush(quiet_, true);
        controlAs<QComboBox>(kHotWaterType)->setCurrentIndex(hotWaterTypeList(fuel).defaultIndex);
    }
    onHotWaterType();
}

void CQEMPG4::onHotWaterType() {
    // From kNoHotWaterPosition on there is no heater to take an energy factor from, so the
    // controls are neither read nor rewritten. The coil is still checked, as it depends on this
    // choice.
    if (controlAs<QComboBox>(kHotWaterFuel)->currentIndex() < qem::kNoHotWaterPosition) {
        updateData(true);
        if (const std::optional<float> factor = qem::energyFactorOnChoice(hotWaterFuel_, hotWaterType_ + 1))
            energyFactor_ = *factor;
        show();
    }
    showCombinationCoil();
}

// No water heater beside a combination heating entry is the combination
// system's tankless coil, which the house is built with: the hot-water
// type names it in place of "Not applicable", and the energy factor shown,
// which the user cannot change, is the coil's.
void CQEMPG4::showCombinationCoil() {
    // Works from the combos' current choices instead of the members, because callers may arrive
    // before the members have been read again.
    const int heatingFuel = controlAs<QComboBox>(kHeatingFuel)->currentIndex();
    auto* waterHeaters = controlAs<QComboBox>(kHotWaterType);
    const std::optional<qem::CombinationCoil> coil =
        qem::combinationCoil(qem::fuelOfPosition(heatingFuel, {}).fuel,
                             controlAs<QComboBox>(kHeatingType)->currentIndex() + 1, waterHeaters->currentIndex() + 1);
    // Item 0 exists only once the list is filled. Its text is written on each call, so the list's
    // own wording returns as soon as the coil no longer applies.
    if (waterHeaters->count() > 0) {
        std::string none;
        shell::GetCoreListItem(hotWaterTypeList(controlAs<QComboBox>(kHotWaterFuel)->currentIndex()).list, 1, none);
        waterHeaters->setItemText(0, coil ? ui::loadText(kCombinationCoilString) : QString::fromStdString(none));
    }
    enableControl(kEnergyFactor, !coil);
    if (!coil) return;
    energyFactor_ = coil->energyFactor;
    // Sends just this one field to its control. A full show() would also write every other member
    // over controls that may not have been read.
    ui::DataExchange dx(*this, false);
    shell::DDX_TextLang(dx, kEnergyFactor, energyFactor_);
}

void CQEMPG4::enableVentilation(int type) {
    const int32_t kind = type + 1;
    // Later calls override this loop. Type index 0 disables all three fields; exhaust-only
    // ventilation then loses its supply field, and the recovery efficiency ends up enabled only
    // for a kind that recovers heat.
    for (const int id : {kSupply, kExhaust, kRecoveryEfficiency}) enableControl(id, type != 0);
    if (kind == qem::kExhaustOnlyVentilation) enableControl(kSupply, false);
    enableControl(kRecoveryEfficiency, qem::recoversHeat(kind));
}

void CQEMPG4::onVentilationType() {
    // Read before the new defaults are set, so that show() at the end keeps what was typed in the
    // other fields.
    updateData(true);
    const int type = controlAs<QComboBox>(kVentilationType)->currentIndex();
    if (type == lastVentilationType_) return;
    lastVentilationType_ = type;
    enableVentilation(type);
    const int32_t kind = type + 1;
    const qem::VentilationReaction reaction = qem::ventilationReaction(kind, metricModel());
    // An exhaust flow is replaced only when the type brings one, whereas the recovery efficiency
    // is always replaced, with the flow asked for in the model's unit.
    if (reaction.exhaustFlow) exhaust_ = *reaction.exhaustFlow;
    recoveryEfficiency_ = reaction.recoveryEfficiency;
    // QemRel(18) has no member on this page, so it is cleared straight in the model instead of in
    // StoreToModel.
    if (!qem::recoversHeat(kind)) QEM001.QemRel(18) = 0.0f;
    show();
}

void CQEMPG4::onCoolingType() {
    updateData(true);
    const int type = controlAs<QComboBox>(kCoolingType)->currentIndex();
    if (type == lastCoolingType_) return;
    lastCoolingType_ = type;
    // Index 3 gives an efficiency of 0 and any other type starts at 3.0. Both this and the first
    // cooling kind replace what the user had, which is why an unchanged type returns above.
    coolingEfficiency_ = type == kNoAirConditioner ? 0.0f : 3.0f;
    coolingKind_ = 0;
    show();
}

void CQEMPG4::onApplianceChange() {
    updateData(true);
    // defaultBaseLoad reads the occupants from the model, so they must be stored first. Index 3,
    // the entry showing 4, is stored as 4.
    QEM001.QemOpt(24) = controlAs<QComboBox>(kOccupants)->currentIndex() + 1;
    // A base load the user specified stays as typed (the model takes it
    // when the page is left).
    if (QEM001.QemOpt(25) != 1) return;
    QEM001.QemRel(3) = defaultBaseLoad();
    baseLoad_ = QEM001.QemRel(3);
    show();
}

void CQEMPG4::onBaseLoadMode() {
    updateData(true);
    // Index 0 is the calculated default, stored as mode 1: the base load is worked out and shown
    // at once. The other choice, mode 2, takes over the number now in the field as the user's
    // starting value.
    if (controlAs<QComboBox>(kBaseLoadMode)->currentIndex() == 0) {
        QEM001.QemOpt(25) = 1;
        QEM001.QemRel(3) = defaultBaseLoad();
        baseLoad_ = QEM001.QemRel(3);
        baseLoadMode_ = 0;
        show();
    } else {
        QEM001.QemOpt(25) = 2;
        QEM001.QemRel(3) = baseLoad_;
    }
}

// A base load the user types is the user's: the mode becomes "User
// specified" at once (the value itself is read when the page is left), so
// the default never replaces it unseen.
void CQEMPG4::onBaseLoadTyped() {
    auto* mode = controlAs<QComboBox>(kBaseLoadMode);
    if (mode->currentIndex() != 0) return;
    // Keeps the combo's change from reaching onBaseLoadMode, which would read and check the whole
    // page while the number is still half typed.
    const QSignalBlocker quiet(mode);
    mode->setCurrentIndex(1);
    baseLoadMode_ = 1;
    QEM001.QemOpt(25) = 2;
}

void CQEMPG4::onBasementHeated() {
    // Only enables or disables the related controls. Their values are kept, so checking the box
    // again brings them back as they were.
    const bool heated = controlAs<QAbstractButton>(kBasementHeated)->isChecked();
    for (const int id : {kSeparateThermostat, kBasementHeating, kBasementHeatingLabel, kBasementUnit, kThermostatLabel})
        enableControl(id, heated);
}

void CQEMPG4::onCapacityDefinedBy() {
    const int definedBy = controlAs<QComboBox>(kCapacityDefinedBy)->currentIndex();
    if (definedBy == capacityDefinedBy_) return;
    // Changes who may edit the number, not the number itself: the pair stays as it is until a
    // user-entered capacity is read.
    enableControl(kCapacity, definedBy == kCapacityEnteredByUser);
    capacityDefinedBy_ = definedBy;
}

void CQEMPG4::onCapacityUnit() {
    const int unit = controlAs<QComboBox>(kCapacityUnit)->currentIndex();
    if ((unit != kCapacityInKw && unit != kCapacityInBtuh) || unit == capacityUnit_) return;
    // Picks the other half of the pair, so repeated switching does not gather rounding errors.
    // capacityUnit_ must change before show(), which would otherwise put the old unit back into
    // the combo.
    capacity_ = capacityIn(pair_, unit);
    capacityUnit_ = unit;
    show();
}

void CQEMPG4::onCapacityLeft() {
    // Reads these three controls alone, without the page-wide check; the range is tested when the
    // page is next read in full.
    capacityDefinedBy_ = controlAs<QComboBox>(kCapacityDefinedBy)->currentIndex();
    capacityUnit_ = controlAs<QComboBox>(kCapacityUnit)->currentIndex();
    const QString text = controlText(kCapacity);
    if (text.isEmpty()) {
        beep();
        const QScopedValueRollback hush(quiet_, true);
        setControlText(kCapacity, QStringLiteral("0"));
        capacity_ = 0;
    } else {
        // Text after the number is ignored, so "20 kW" gives 20, and text with no leading number
        // gives 0.
        capacity_ = leadingNumber(text);
    }
    if (capacityDefinedBy_ == kCapacityEnteredByUser) pair_ = capacityPair(capacity_, capacityUnit_);
}

void CQEMPG4::onTarget() {
    // Saves what has been typed before the dialog opens, since show() rewrites the whole page
    // after OK. A cancelled dialog leaves the page untouched.
    updateData(true);
    CVentTargetsDlg targets;
    if (targets.runModal() != ui::kIdOk) return;
    showTarget();
    show();
}

void CQEMPG4::onDetails() {
    updateData(true);
    // The recovery efficiency is handed over through QemRel(17): the page's current value is
    // stored before the dialog runs and, on OK, read back from the same field.
    QEM001.QemRel(17) = recoveryEfficiency_;
    CVentDetailsDlg details;
    if (details.runModal() != ui::kIdOk) return;
    recoveryEfficiency_ = QEM001.QemRel(17);
    show();
}

}  // namespace ovt::lumiva

// Function 1: hot-water equipment defaults and energy factors for a host's
// hot-water page. IntVal(1) is the sub-operation (what the user just did),
// IntVal(2) the fuel, (3) the equipment, (4) the tank choice (an item of the
// tank-volume list: 1 a volume of the user's, 7 no tank), (5) 1 when the
// energy factor is calculated, (6) to (8) the fuel, equipment and tank choice
// of the previous call, passed back by the caller, (9) the volume unit.
// RealVal(1) is the tank volume in that unit, (2) the energy factor, and
// sub-operation 9 answers the pilot in (3) and the flue diameter in (4).
#include "core/calc/equipment/equipment_functions.h"
#include "core/calc/equipment/hot_water_table.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"

namespace ovt::equipment {
namespace {

enum SubOperation : int32_t {
    kFuelChosen = 2,
    kEquipmentChosen = 3,
    kTankChosen = 4,
    kVolumeEntered = 5,
    kCheck = 7,
    kRecalculate = 8,
    kPilotAndFlue = 9,
};

constexpr int32_t kAlertNoFuel = 177;         // equipment chosen before a fuel
constexpr int32_t kAlertInvalidHeater = 500;  // fuel and equipment do not go together
constexpr int32_t kAlertNoTankHere = 516;     // a tank size for tankless equipment
constexpr int32_t kAlertTankNeeded = 517;     // "no tank" for equipment with a tank
constexpr int32_t kAlertStandardTank = 518;   // volume and factor follow the tank size

constexpr int32_t kGas = 2;
constexpr int32_t kPropane = 4;
constexpr int32_t kNoFuel = 7;
constexpr int32_t kGasDefaultEquipment = 7;

// Coarser than kInchesPerMillimetre: the flue diameters shown and kept in
// imperial units were always converted with this value.
constexpr float kInchesPerMillimetreOfFlue = 0.0393701f;

// Alerts are silenced by the second diagnostics switch.
void alert(int32_t number) {
    if (DEVICE.IODFLT(44) != 0) return;
    int32_t answer = 0;
    ALERT(number, kAlertOk, answer);
}

// The last tank volume (litres) and energy factor worked out, for the trace.
struct Work {
    float litres = 0.0f;
    float factor = 0.0f;
};

class HotWaterPage {
public:
    explicit HotWaterPage(const Values& v) : v_(v), perUnit_(litresPerUnit(v.I(9))) {}

    void fuelChosen();
    void equipmentChosen();
    void tankChosen(bool interactive);
    void volumeEntered();
    void check();
    void pilotAndFlue();
    void resetWhenOutOfRange();
    void trace(const char* label) const;

private:
    int32_t fuel() const { return v_.I(2); }
    int32_t equipment() const { return v_.I(3); }
    int32_t tankChoice() const { return v_.I(4); }
    bool calculated() const { return v_.I(5) == 1; }
    bool valid() const { return validHotWater(fuel(), equipment()); }

    // The tank code of a valid heater: the table's for fuels 1..4, none for
    // the others.
    int32_t heaterTank() const {
        TableEntry entry{};
        return tableEntry(fuel(), equipment(), entry) ? entry.tankCode : kNoTank;
    }
    // Energy factor of a valid heater with a tank of `litres`.
    float heaterFactor(float litres) const {
        TableEntry entry{};
        if (tableEntry(fuel(), equipment(), entry)) return pairEnergyFactor(entry.pair, litres);
        return defaultEnergyFactor(fuel());
    }
    void setVolume(float litres) {
        work_.litres = litres;
        v_.R(1) = litres / perUnit_;
    }
    // The factor of a tank of `litres`, stored when it is calculated.
    void takeFactorFor(float litres) {
        work_.litres = litres;
        work_.factor = heaterFactor(litres);
        if (calculated()) v_.R(2) = work_.factor;
    }
    void restorePreviousTank();

    const Values& v_;
    const float perUnit_;
    Work work_;
};

void HotWaterPage::fuelChosen() {
    if (fuel() == v_.I(6)) return;
    v_.I(6) = fuel();
    v_.I(7) = 0;
    int32_t heater = kNoEquipment;
    int32_t tank = kNoTank;
    work_ = {};
    if (fuel() >= 1 && fuel() <= kLastHotWaterFuel) {
        heater = fuel() == kGas || fuel() == kPropane ? kGasDefaultEquipment : 2;
        work_.factor = defaultEnergyFactor(fuel());
        TableEntry entry{};
        if (tableEntry(fuel(), heater, entry)) tank = entry.tankCode;
    }
    v_.I(3) = heater;
    v_.I(4) = v_.I(8) = tank;
    setVolume(listTankLitres(tank));
    v_.I(5) = 1;
    v_.R(2) = work_.factor;
}

void HotWaterPage::equipmentChosen() {
    if (fuel() < 1 || fuel() > kLastHotWaterFuel) {
        alert(kAlertNoFuel);
        return;
    }
    if (equipment() == v_.I(7)) return;
    v_.I(7) = equipment();
    int32_t tank = kNoTank;
    work_.factor = 0.0f;
    TableEntry entry{};
    const bool inTable = tableEntry(fuel(), equipment(), entry);
    if (inTable) {
        tank = entry.tankCode;
    } else if (valid()) {
        work_.factor = defaultEnergyFactor(fuel());
    }
    setVolume(listTankLitres(tank));
    if (inTable) work_.factor = pairEnergyFactor(entry.pair, work_.litres);
    v_.I(4) = v_.I(8) = tank;
    if (calculated() || fuel() == kLastHotWaterFuel || equipment() == kNoEquipment) {
        v_.I(5) = 1;
        v_.R(2) = work_.factor;
    }
}

// The previous choice comes back with its volume; a volume of the user's
// stays as it is.
void HotWaterPage::restorePreviousTank() {
    v_.I(4) = v_.I(8);
    if (v_.I(8) != kUserVolume) setVolume(listTankLitres(v_.I(8)));
}

// Interactive (sub-operation 4): refused choices raise an alert and bring
// back the previous one, and a volume of the user's is left alone. Not
// interactive (8, recalculate): nothing is shown or restored, and a volume
// of the user's gives the factor.
void HotWaterPage::tankChosen(bool interactive) {
    if (!valid()) {
        if (interactive) alert(kAlertInvalidHeater);
        return;
    }
    if (tankChoice() == kUserVolume) {
        if (!interactive) takeFactorFor(v_.R(1) * perUnit_);
        return;
    }
    const bool hasTank = heaterTank() != kNoTank;
    const bool tankRefused = tankChoice() < kNoTank && !hasTank;
    const bool tankMissing = tankChoice() == kNoTank && hasTank;
    if (tankRefused || tankMissing) {
        if (interactive) {
            alert(tankRefused ? kAlertNoTankHere : kAlertTankNeeded);
            restorePreviousTank();
        }
        return;
    }
    if (tankChoice() == kNoTank) return;
    setVolume(listTankLitres(tankChoice()));
    takeFactorFor(work_.litres);
}

void HotWaterPage::volumeEntered() {
    if (!valid()) {
        alert(kAlertInvalidHeater);
    } else if (tankChoice() < kNoTank && heaterTank() == kNoTank) {
        alert(kAlertNoTankHere);
    } else if (tankChoice() != kUserVolume) {
        alert(kAlertStandardTank);
    } else {
        takeFactorFor(v_.R(1) * perUnit_);
    }
}

void HotWaterPage::check() {
    if (!valid()) {
        alert(kAlertInvalidHeater);
    } else if (calculated()) {
        alert(kAlertStandardTank);
    }
}

// Pilot (MJ a day, or BTU/h) and flue diameter (mm, or inches): unit 1 is
// metric, any other imperial. Only gas and propane equipment 1..10 of the
// table have a pilot or their own flue; oil and wood heaters have one flue
// size each.
void HotWaterPage::pilotAndFlue() {
    const bool metric = v_.I(9) == 1;
    const float lengthFactor = metric ? 1.0f : kInchesPerMillimetreOfFlue;
    float pilot = 0.0f;
    float flue = 0.0f;
    const int32_t heater = equipment();
    if (fuel() == kGas || fuel() == kPropane) {
        if (heater >= 1 && heater <= 10) {
            if (CONDAT.hotWaterPilotFlue(1, heater) != 0) {
                // MJ a day to BTU/h: 17.7 becomes 699.015.
                pilot = metric ? CONDAT.hotWaterPilot.get() : CONDAT.hotWaterPilot * CONDAT.CNVFAC(kMegajoulesPerDayToBtuPerHour);
            }
            if (CONDAT.hotWaterPilotFlue(2, heater) != 0) flue = CONDAT.hotWaterFlue(heater) * lengthFactor;
        }
    } else if (fuel() == kOil) {
        flue = CONDAT.oilHotWaterFlue * lengthFactor;
    } else if (fuel() == kWood) {
        flue = CONDAT.woodHotWaterFlue * lengthFactor;
    }
    v_.R(3) = pilot;
    v_.R(4) = flue;
}

void HotWaterPage::trace(const char* label) const {
    if (!diagnosticsOn()) return;
    ROUTSTR(composeLine("(a,9i3,f8.1,3f8.3)", {label, v_.I(1), v_.I(2), v_.I(3), v_.I(4), v_.I(5), v_.I(6),
                                                v_.I(7), v_.I(8), v_.I(9), v_.R(1), v_.R(2), work_.litres,
                                                work_.factor}));
}

// Data that no sub-operation can work with become "no hot water".
void HotWaterPage::resetWhenOutOfRange() {
    if (valid()) return;
    DBGMB(composeLine("(' SpCe03 - on Leaving DHW data OUT OF RANGE',"
                      "' iFuel .lt. 1 .or. iFuel .gt. 6 ) .or.',"
                      "' ( iEq .lt. 1 .or. iEq .gt. numDHW(iFuel)',3I5)",
                      {fuel(), equipment(), numDHW(fuel())}));
    v_.I(2) = kNoFuel;
    v_.I(3) = kNoEquipment;
    v_.I(4) = kUserVolume;
    v_.I(5) = 1;
    v_.R(1) = 0.0f;
    v_.R(2) = 0.0f;
}

}  // namespace

void hotWaterEquipment(const Values& v) {
    if (diagnosticsOn()) {
        ROUTSTR(composeLine("(a,9i3,f8.1,f8.3)", {"inSpCe03 - DHW", v.I(1), v.I(2), v.I(3), v.I(4), v.I(5),
                                                   v.I(6), v.I(7), v.I(8), v.I(9), v.R(1), v.R(2)}));
    }
    HotWaterPage page(v);
    switch (v.I(1)) {
        case kFuelChosen: page.fuelChosen(); break;
        case kEquipmentChosen: page.equipmentChosen(); break;
        case kTankChosen: page.tankChosen(true); break;
        case kVolumeEntered: page.volumeEntered(); break;
        case kCheck: page.check(); break;
        case kRecalculate: page.tankChosen(false); break;
        case kPilotAndFlue: page.pilotAndFlue(); break;
        default: break;
    }
    page.trace("SpCe03 - Leaving DHW");
    page.resetWhenOutOfRange();
}

}  // namespace ovt::equipment

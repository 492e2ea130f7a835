// The heating of the rating's and the energy code's reference houses: the
// reference values of the energy-code tables (ecEff) by region, the kind of
// the design's equipment, its type and fuel. A gas or propane fuel-fired
// heat pump stays one, at the tables' COP and gas-assisted unit's ratio. A
// gas, oil or propane furnace or boiler becomes the code's minimum
// equipment of its fuel and kind whatever the design's burner: the type
// whose pilot and flue that equipment has (a pilot furnace at the minimum's
// efficiency would keep the pilot and the chimney flue, which the
// efficiency does not account for), at the tables' efficiency.
#include <algorithm>
#include <cstdint>

#include "core/quickentry/heating_venting.h"
#include "core/records/as_operated_flues.h"
#include "core/records/energy_code.h"
#include "core/records/heating_entries.h"
#include "core/records/heatpm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/runs/energy_code/rating_reference_house.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"

namespace ovt::energy_code {

namespace {

constexpr float kElectricEfficiency = 100.0f;
constexpr int32_t kElectricity = 1;
constexpr int32_t kHeatPumpSlot = 5;       // of ecEff
constexpr int32_t kGasAssistedRatio = 4;   // the heat-pump slot's row of the gas-assisted unit
constexpr int32_t kEfficiencyColumns = 8;
constexpr int16_t kSizedCapacity = 2;      // GenDes(71): the calculation sizes the capacity

// The equipment type of the code's minimum furnace or boiler of a fuel:
// the condensing one of gas and propane (95 % furnaces, 90 % boilers), the
// sealed mid-efficiency one of oil (the type of the 85 % oil furnace);
// none for electricity and wood, whose equipment stays the design's.
int32_t minimumEquipmentType(int32_t fuel) {
    switch (fuel) {
        case kNaturalGasFuel:
        case kPropaneFuel: return 5;
        case kOilFuel: return 4;
        default: return 0;
    }
}

// ecEff(column, system type, fuel slot), or nothing outside the table.
bool referenceEfficiency(int32_t column, int32_t type, int32_t slot, float& value) {
    if (type < 1 || type > 6 || slot < 1 || slot > 5) {
        ROUTSTR(composeLine("(a,3i4)", {" SETHERS: no reference efficiency for column, type, fuel", column, type, slot}));
        return false;
    }
    value = ECODEA.ecEff(column, type, slot);
    return true;
}

// Whether the reference takes a boiler's values. Oil's combination system
// never does: its space heater, listed as the boiler of the pair, is built
// as the combination system, so the two have one reference.
bool referencedAsBoiler(int32_t fuel, int32_t type) {
    return RAWDAT.GenDes(111) == kBoilerForm && !(fuel == kOilFuel && type == kOilCombinationType);
}

// The column of ecEff by the region of the weather location (a region
// outside the table takes column 1); the tables keep a boiler's values in
// the column after its region's.
int32_t efficiencyColumn(bool boiler) {
    const int32_t region = RAWDAT.WTHREG;
    int32_t column = 1;
    if (region < 1 || region > 12) {
        ROUTSTR(composeLine("(a,i5)", {" SETHERS: region outside 1..12, efficiency column 1 taken:", region}));
    } else {
        column = ECODEA.ecRegion(std::size_t(region)) + 1;
    }
    return std::clamp<int32_t>(column + (boiler ? 1 : 0), 1, kEfficiencyColumns);
}

// The design's furnace or boiler becomes the code's minimum equipment of
// its fuel: that type, with its pilot and flue.
void buildMinimumEquipment(int32_t fuel) {
    const int32_t type = minimumEquipmentType(fuel);
    if (type == 0) return;
    const qem::HeatingVenting venting = qem::heatingVentingOf(fuel, type);
    RAWDAT.GenDes(323) = int16_t(type);
    HEATPM.auxHeatingPower = venting.pilot;
    RAWDAT.FF() = venting.flue;
    // Its own flue: the design's, as the check narrowed it, is no more.
    AS_OPERATED_FLUES[FlueOpening::Heating] = {};
}

}  // namespace

void setReferenceHeating() {
    // The reference's capacity is sized for the reference, not the one the
    // design was entered with: at that, a reference that needs more heat
    // would fall short of it, or be refused for a capacity the calculation
    // had to replace.
    RAWDAT.GenDes(71) = kSizedCapacity;
    const int32_t fuel = RAWDAT.SpcFuel();
    const int32_t type = RAWDAT.GenDes(323);
    const int32_t column = efficiencyColumn(referencedAsBoiler(fuel, type));
    float value = 0.0f;
    if (isFuelFiredHeatPump(fuel, type)) {
        if (referenceEfficiency(column, kFuelFiredHeatPumpType, fuel - 1, value)) HEATPM.Cop = value;
        if (referenceEfficiency(column, kGasAssistedRatio, kHeatPumpSlot, value)) HEATPM.GACOP = value;
        return;
    }
    if (fuel <= kElectricity) {
        RAWDAT.FUREFF() = kElectricEfficiency;
    } else if (referenceEfficiency(column, type, fuel - 1, value)) {
        RAWDAT.FUREFF() = value;
    }
    buildMinimumEquipment(fuel);
    if (RAWCHR.HTPUMP(1) == 'Y' && referenceEfficiency(column, HEATPM.HPSRC + 1, kHeatPumpSlot, value)) {
        HEATPM.Cop = value;
    }
}

}  // namespace ovt::energy_code

// Hot water of a generated house: one system of fuel QemOpt(12) and
// equipment QemOpt(13) (1: none), its tank, energy factor (the entered one,
// or the one of the equipment table of CONDAT), pilot and flue. A house
// with a combination heating system and no water heater of its own heats
// its water with that system's tankless coil.
#include <optional>

#include "core/calc/equipment/hot_water_table.h"
#include "core/quickentry/equipment_reactions.h"
#include "core/quickentry/generator/systems/systems_steps.h"
#include "core/records/condat.h"
#include "core/records/rawdat.h"

namespace ovt::generator::systems {
namespace {

constexpr int16_t kNoHotWaterFuel = 7;
constexpr int16_t kNoEquipment = 1;
constexpr int16_t kElectricTank = 4;  // tank codes (items of the tank-volume list)
constexpr int16_t kFuelTank = 3;
constexpr int16_t kNoTank = 7;
constexpr float kElectricTankLitres = 189.3f;
constexpr float kFuelTankLitres = 151.4f;
constexpr int32_t kLastFuel = 6;
constexpr int32_t kLastTableFuel = 4;
constexpr int32_t kLastPilotEquipment = 10;

struct Tank {
    int16_t code;
    float litres;
    float energyFactor;
};

// Fuels 1..4 have a tank and a factor by equipment in the table; an
// equipment number beyond the table keeps the fuel's default factor.
Tank tankOf(int32_t q, int32_t s) {
    if (q > kLastTableFuel) return {kNoTank, 0.0f, equipment::defaultEnergyFactor(q)};
    Tank tank = q == kElectricity ? Tank{kElectricTank, kElectricTankLitres, 0.0f}
                                  : Tank{kFuelTank, kFuelTankLitres, 0.0f};
    equipment::TableEntry entry{};
    if (!equipment::tableEntry(q, s, entry)) {
        tank.energyFactor = equipment::defaultEnergyFactor(q);
        return tank;
    }
    if (entry.tankCode == equipment::kNoTank) tank.litres = 0.0f;
    tank.energyFactor = equipment::pairEnergyFactor(entry.pair, tank.litres);
    return tank;
}

// Gas and propane equipment has a pilot and flue as the equipment table
// marks them; oil and wood heaters have one flue size each.
void writePilotAndFlue(int32_t q, int32_t s) {
    RawdatRecord& r = RAWDAT;
    float pilot = 0.0f;
    float flue = 0.0f;
    if (q == kNaturalGas || q == kPropane) {
        if (s >= 1 && s <= kLastPilotEquipment) {
            if (CONDAT.hotWaterPilotFlue(1, s) > 0) pilot = CONDAT.hotWaterPilot;
            if (CONDAT.hotWaterPilotFlue(2, s) > 0) flue = CONDAT.hotWaterFlue(s);
        }
    } else if (q == kOil) {
        flue = CONDAT.oilHotWaterFlue;
    } else if (q == kWood) {
        flue = CONDAT.woodHotWaterFlue;
    }
    r.DHWPIL(1) = pilot;
    r.DHWFLU(1) = flue;
}

}  // namespace

void writeHotWater() {
    RawdatRecord& r = RAWDAT;
    int32_t q = opt(12);
    int32_t s = opt(13);
    // The coil's energy factor is the one the page shows; the model's own
    // stays as it is.
    std::optional<float> coilFactor;
    if (const std::optional<qem::CombinationCoil> coil = qem::combinationCoil(opt(10), opt(11), s)) {
        q = coil->fuel;
        s = coil->waterHeater;
        coilFactor = coil->energyFactor;
    }
    int16_t count = 0;
    if (s < 2 || q < kElectricity || q > kLastFuel) {
        r.DHWFUL(1) = kNoHotWaterFuel;
        r.DHWEQP(1) = kNoEquipment;
    } else {
        count = 1;
        r.DHWFUL(1) = int16_t(q);
        r.DHWEQP(1) = int16_t(s);
        const Tank tank = tankOf(q, s);
        r.nDHWtyp(5) = tank.code;
        if (coilFactor) {
            r.GenDes(56) = 2;
        } else if (rel(12) <= 0.1f) {
            rel(12) = tank.energyFactor;
            r.GenDes(56) = 1;
        } else {
            r.GenDes(56) = 2;
        }
        r.DHWEF(1) = coilFactor.value_or(rel(12));
        r.DHWVOL(1) = tank.litres;
        r.GenDat(8) = 0.0f;
        writePilotAndFlue(q, s);
        r.nDHWtyp(7) = opt(7) < 7 ? int16_t{2} : int16_t{1};  // basement or walkout
    }
    r.NDHW() = count;
    r.DHWIDX(1) = 0;
    r.DHWIDX(2) = 0;
    r.DHWFUL(2) = kNoHotWaterFuel;
    r.DHWEQP(2) = kNoEquipment;
}

}  // namespace ovt::generator::systems

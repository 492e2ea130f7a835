// Space heating of a generated house from the model's fuel QemOpt(10),
// system choice QemOpt(11) and efficiency QemRel(11) (its kind QemOpt(44):
// 1 steady-state or COP, 2 annual or seasonal): heat pumps and their
// backups, radiant panels, the fuel-fired heat pump, and furnaces, boilers
// and stoves with their efficiency, pilot and flue.
#include <algorithm>
#include <cmath>

#include "core/calc/equipment/equipment_functions.h"
#include "core/quickentry/equipment_reactions.h"
#include "core/quickentry/generator/systems/systems_steps.h"
#include "core/quickentry/heating_venting.h"
#include "core/records/condat.h"
#include "core/records/ctlchr.h"
#include "core/records/heating_entries.h"
#include "core/records/heatpm.h"
#include "core/records/qem005.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/weather/weather.h"

namespace ovt::generator::systems {
namespace {

constexpr int32_t kSteadyState = 1;  // efficiency kinds of QemOpt(44)
constexpr int32_t kSeasonal = 2;

// Electric system choices.
constexpr int32_t kAirSourceHeatPump = 5;
constexpr int32_t kAirSourceHeatPumpGasBackup = 6;
constexpr int32_t kWaterSourceHeatPump = 7;
constexpr int32_t kRadiantFloor = 3;
constexpr int32_t kRadiantCeiling = 4;

constexpr float kHeatPumpCapacity = 7.5f;      // kW
constexpr float kFanWattsPerKw = 46.7f;
constexpr float kHeatPumpStandby = 60.0f;      // W
constexpr float kFuelFiredDefaultCop = 1.95f;

// SPCE03 function numbers and the direction of the conversions.
constexpr int32_t kFurnaceEfficiency = 3;
constexpr int32_t kHeatPumpRating = 4;
constexpr int32_t kFromAnnual = 1;

struct Heating {
    int32_t f;        // fuel
    int32_t t;        // system choice, then the equipment type of the fuel
    int32_t u;        // efficiency kind
    bool hp = false;  // a heat pump with this equipment as its backup
};

float convertedRating(int32_t function, std::initializer_list<int32_t> integers, float value) {
    int32_t intVal[9] = {};
    std::copy(integers.begin(), integers.end(), intVal);
    float realVal[4] = {value, 0.0f, 0.0f, 0.0f};
    SPCE03(function, intVal, realVal);
    return realVal[0];
}

void setHeatPumpCop(Heating& h, float defaultCop) {
    HeatpmRecord& p = HEATPM;
    if (p.Cop < 0.1f) {
        p.Cop = defaultCop;
        rel(11) = defaultCop;
        opt(44) = kSteadyState;
        h.u = kSteadyState;
    }
}

void writeHeatPumpUnit(int16_t kind, int16_t source, int16_t cutOff, const char* maker, const char* model) {
    HeatpmRecord& p = HEATPM;
    RAWCHR.HTPUMP.assign("Y");
    p.HPKIND = kind;
    p.HPSRC = source;
    p.Cuttyp = cutOff;
    RAWCHR.HseId0(11).assign(maker);
    RAWCHR.HseId0(12).assign(model);
}

// The electric heat pumps: the unit, then the backup as the equipment the
// later steps describe.
void writeElectricHeatPump(Heating& h) {
    HeatpmRecord& p = HEATPM;
    RawdatRecord& r = RAWDAT;
    const bool airSource = h.t != kWaterSourceHeatPump;
    if (airSource) {
        writeHeatPumpUnit(1, 0, 1, "HPMan", "HPMod");
    } else {
        writeHeatPumpUnit(1, 1, 3, "WHPMan", "WHPMod");
    }
    p.HPcap = kHeatPumpCapacity;
    // A heat pump entered without a COP has the one the Mechanicals page sets with it.
    setHeatPumpCop(h, airSource ? qem::kAirSourceCop : qem::kWaterSourceCop);
    p.TCUTOF = 0.0f;
    p.FURFANY = 1;
    p.QHPFAN = std::round(p.HPcap * kFanWattsPerKw);
    p.HPSTBY = airSource ? kHeatPumpStandby : 0.0f;
    if (airSource) {
        const bool gasBackup = h.t == kAirSourceHeatPumpGasBackup;
        h.f = gasBackup ? kNaturalGas : kElectricity;
        h.t = gasBackup ? 3 : 1;
    } else {
        r.GenDat(15) = 10.0f;
        r.GenDes(59) = 1;
        h.f = kElectricity;
        h.t = 1;
    }
    r.GenDes(92) = int16_t(h.u);
    r.GenDat(80) = p.Cop;
    if (h.u == kSeasonal) {
        int32_t zone = 1;
        HPZONE(zone);
        p.Cop = convertedRating(kHeatPumpRating, {kFromAnnual, zone}, p.Cop);
    }
    h.hp = true;
    h.u = kSteadyState;
    if (!airSource) {
        r.GenDes(167) = 1;
        r.GenDat(67) = 100.0f;
    }
}

// Six radiant panel records: their temperatures, and 90 percent of the
// heat from the panel the system choice places.
void writeRadiantPanels(int32_t t) {
    RawdatRecord& r = RAWDAT;
    r.GenDes(62) = 2;
    constexpr float temperatures[6] = {31, 31, 33, 33, 33, 33};
    for (int j = 1; j <= 6; ++j) r.radiantPanelTemperature(j) = temperatures[j - 1];
    constexpr float share = 90.0f;
    if (t == kRadiantFloor) {
        const int32_t foundation = opt(7);
        const int panel = foundation < 7 ? 5 : foundation == 10 ? 4 : 3;
        r.radiantPanelShare(panel) = share;
    } else {
        if (rel(57) > 0.01f) r.radiantPanelShare(1) = share;
        if (rel(58) > 0.01f) r.radiantPanelShare(2) = share;
    }
}

void writeElectricSystem(Heating& h) {
    if (h.t == kAirSourceHeatPump || h.t == kAirSourceHeatPumpGasBackup || h.t == kWaterSourceHeatPump) {
        writeElectricHeatPump(h);
    } else if (h.t == kRadiantFloor || h.t == kRadiantCeiling) {
        writeRadiantPanels(h.t);
    }
}

void writeFuelFiredHeatPump() {
    HeatpmRecord& p = HEATPM;
    if (p.Cop < 1.0f || p.Cop > 3.5f) {
        p.Cop = kFuelFiredDefaultCop;
        rel(11) = kFuelFiredDefaultCop;
        opt(44) = kSteadyState;
    }
    p.GACOP = 0.931f;
    p.GAELEC = 4.6f;
    p.FURFANY = 1;
    p.QFFAN = 345.0f;
    p.QHPFAN = 345.0f;
    p.HPcap = 7.4f;
    p.TCUTOF = 3.0f;
    p.GACAP = 14.6f;
    p.HPSTBY = kHeatPumpStandby;
    p.auxHeatingPower = 0.0f;
    RAWDAT.FF() = CONDAT.fuelFlue(2);
    writeHeatPumpUnit(2, 0, 2, "GHPman", "GHPmod");
}

void writeEfficiency(const GeneratorState& state, Heating& h) {
    RawdatRecord& r = RAWDAT;
    const int32_t type = r.GenDes(323);
    const float d = float(CONDAT.heatingEfficiency(type, h.f));
    float e = h.hp ? 0.0f : rel(11).get();
    int32_t integers[4] = {h.f, type, r.GenDes(111), kFromAnnual};
    if (state.notNH == 0) {
        integers[1] = CONDAT.highestHeatingType(h.f);
        integers[2] = heatingFormOfEntry(opt(11));
    }
    if (e < 1.0f || e > 100.0f) {
        if (!h.hp) rel(11) = d;
        h.u = kSteadyState;
        e = d;
    } else if (h.u == kSeasonal && h.f >= kNaturalGas && h.f <= kPropane) {
        e = convertedRating(kFurnaceEfficiency, {integers[0], integers[1], integers[2], integers[3]}, e);
    }
    r.GenDes(85) = int16_t(h.u);
    if (state.notNH == 0) {
        r.GenDat(67) = e;
    } else {
        r.GenDat(67) = RAWCHR.HTPUMP(1) == 'Y' ? e : rel(11).get();
    }
    if (diagnosticsOn()) {
        ROUTSTR(composeLine("(a,4i3,2f8.1,L4)", {" LVbuild EFF/AFUE", integers[0], integers[1], integers[2],
                                                 integers[3], rel(11), e, format::Value::logical(state.notNH != 0)}));
    }
}

void writeOtherEquipment(const GeneratorState& state, Heating& h) {
    HeatpmRecord& p = HEATPM;
    RawdatRecord& r = RAWDAT;
    writeEfficiency(state, h);
    const int32_t type = r.GenDes(323);
    const qem::HeatingVenting venting = qem::heatingVentingOf(h.f, type);
    p.auxHeatingPower = venting.pilot;
    r.FF() = venting.flue;
    if (diagnosticsOn()) {
        ROUTSTR(composeLine("(a,3i4,f8.1)", {" LVbuild FdDflt Debug", h.f, venting.flueEntry, type, r.FF()}));
    }
    p.QFFAN = 0.0f;
    const bool noFan = (h.f == kElectricity && !h.hp && type != 2) || (h.f == kWood && type != 3);
    p.FURFANY = noFan ? 0 : 1;
}

}  // namespace

void writeSpaceHeating(const GeneratorState& state) {
    HeatpmRecord& p = HEATPM;
    RawdatRecord& r = RAWDAT;
    r.GenDes(104) = 2;
    r.GenDes(111) = 1;
    p.Cop = rel(11);
    RAWCHR.HTPUMP.assign("N");
    if (opt(44) != kSeasonal) opt(44) = kSteadyState;
    r.GenDes(157) = int16_t(opt(156).get());
    r.GenDes(158) = int16_t(opt(157).get());
    Heating h{opt(10), opt(11), opt(44)};
    if (h.f < kElectricity || h.f > kWood) {
        h = Heating{kElectricity, 1, kSteadyState};
        opt(11) = 1;
    }
    if (h.f == kElectricity) writeElectricSystem(h);
    // Gas, oil and propane choices come in pairs of one equipment type, its
    // furnace and its boiler.
    if (hasPairedHeatingEntries(h.f)) r.GenDes(111) = heatingFormOfEntry(h.t);

    RAWCHR.letter54591(1) = CTLCHR.fuelLetters(h.f);
    r.HTGTYP() = int16_t(h.f);  // the fuel of the main heating
    r.GenDes(323) = int16_t(heatingTypeOfEntry(h.f, h.t));
    p.BKTYPE = int16_t(h.f);
    RAWCHR.HseId0(7).assign("SPHMan");
    RAWCHR.HseId0(8).assign(QEM005.HtgModel.view());

    if (isFuelFiredHeatPump(h.f, r.GenDes(323))) {
        writeFuelFiredHeatPump();
    } else {
        writeOtherEquipment(state, h);
    }
}

}  // namespace ovt::generator::systems

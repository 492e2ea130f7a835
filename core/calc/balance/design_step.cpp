// The design step of the balance: heating fan, internal gains, effective
// mass, the ventilator's duct temperatures, the room-by-room design loads and
// the heating capacity sized from them.
#include <algorithm>
#include <cmath>

#include "core/calc/balance/balance_run.h"
#include "core/calc/heating/hot_water.h"
#include "core/calc/rooms/room_by_room.h"
#include "core/records/caldat.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/message_boxes.h"

namespace ovt::balance {

namespace {

// At or below this air change rate heatingFan ignores the ventilator's fan.
constexpr float kLeastVentilation = 0.0001f;  // ACH
constexpr float kCapacityStep = 500.0f;       // W
constexpr float kFanPerKW = 19.4f;            // W of furnace fan per kW of capacity
constexpr float kEfficientFanPerKW = 11.968f; // with an efficient fan motor (GenDes(122) 2)
constexpr float kHeatPumpFanPerKW = 46.7f;
// Equals 11.968 / 19.4, so an efficient motor scales the heat pump's fan by the same ratio as the
// furnace fan.
constexpr float kEfficientHeatPumpFan = 0.61690724f;

}  // namespace

// Kind 2 hands QFFAN to both the furnace and the foundation term. Kind 1 leaves both as they were,
// and the other kinds give only the foundation term, from HRVSUP, when there is ventilation. It
// runs before the plant is sized, so sizeFans sets furnaceFan again once QFFAN changes.
void heatingFan(BalanceRun& run) {
    const int kind = HEATPM.FURFANY;
    if (kind == 2) {
        run.furnaceFan = HEATPM.QFFAN;
        run.foundationFan = HEATPM.QFFAN;
    } else if (kind != 1 && RAWDAT.VNTACH > kLeastVentilation) {
        run.foundationFan = HRVDAT.HRVSUP;
    }
}

void internalGains(BalanceRun& run) {
    float kWhDay = RAWDAT.BLDAY + RAWDAT.BLFAC - RAWDAT.BLXTRA;
    float pilots = 0.0f;
    for (int i = 1; i <= 2; ++i) {
        if (RAWDAT.GenDes(23 + i) != 1) continue;
        // A quarter of the pilot's energy counts as gain, and 3.6 turns MJ into kWh: an entry of
        // 14.4 adds 1 kWh a day.
        const float pilot = 0.25f * RAWDAT.GenDat(362 + i) / 3.6f;
        kWhDay += pilot;
        pilots += pilot;
        if (run.building) {
            trace("(a,i4,3f9.2)", {"Supp Heat Pilot Gains", i, RAWDAT.GenDat(362 + i), pilot, pilots});
        } else {
            trace("(a,i3,f10.3)", {"Supp Heat Pilot Gains", i, pilot});
        }
    }
    // kWh a day over 0.024 gives W, so 24 kWh a day become 1000 W. A BLXTRA larger than the other
    // terms would turn the sum negative, hence the floor at 0.
    run.internalGains = std::max(kWhDay / 0.024f, 0.0f);
    const float supplementary = RAWDAT.GenDat(63) + HRVDAT.HRVSUP2;
    // Adds GenDat(63)'s part of HRVSUPP, split by its share of the supplementary sum: with
    // GenDat(63) 30, HRVSUP2 10 and HRVSUPP 20 it adds 15 W. The 0.01 limit also keeps the
    // division away from zero.
    if (RAWDAT.GenDes(91) == 2 && supplementary > 0.01f) {
        run.internalGains += RAWDAT.GenDat(63) * HRVDAT.HRVSUPP / supplementary;
    }
}

// Splits the effective mass by volume, so both parts add up to VolHse times the factor: 500 m3
// with 200 m3 of basement and a factor of 2 give 600 and 400.
void effectiveMass(BalanceRun& run) {
    const float basementVolume = RAWDAT.GenDat(2) + RAWDAT.GenDat(3);
    const float factor = CALDAT.EffMF * CALDAT.MASSTB / 2.5f;
    run.mainMass = (CALDAT.VolHse - basementVolume) * factor;
    run.basementMass = basementVolume * factor;
    if (run.building) {
        trace("(a,1p3e14.5,0pf8.3,f8.1)",
              {" EffMf", CALDAT.MASSTB, run.mainMass, run.basementMass, CALDAT.EffMF, CALDAT.VolHse});
        trace("(a,9f8.1)", {" Gains", CALDAT.VolHse, basementVolume, run.internalGains, run.mainAppliances,
                            run.basementAppliances, run.furnaceFan, RAWDAT.BLDAY, RAWDAT.BLFAC, RAWDAT.BLXTRA});
        return;
    }
    trace("(a,4f12.3)", {" EffMf", CALDAT.EffMF, CALDAT.MASSTB, run.mainMass, run.basementMass});
    trace("(a,3f12.3)", {" Gains", run.internalGains, run.mainAppliances, run.basementAppliances});
}

// Reads run.ductZone, which must be filled first. Zone 3 takes row 1 of MONTAB, so the attic
// temperatures have to be there before this runs; any code other than 2, 3 or 4 falls back to the
// basement temperature.
void ventilatorSupplyTemperatures(const BalanceRun& run) {
    if (RAWDAT.VNTTYP != 2) return;
    for (int d = 1; d <= 2; ++d) {
        for (int m = 1; m <= 12; ++m) {
            float t = RAWDAT.TBSMNT;
            switch (run.ductZone[d - 1]) {
                case 2: t = CALDAT.TCRAWLM(m); break;
                case 3: t = SUMMR1.MONTAB(1, m); break;
                case 4: t = RAWDAT.TMAIN; break;
                default: break;
            }
            ROOMDAT.TDUCTM(m, d) = t;
        }
    }
}

bool roomLoads(BalanceRun& run) {
    // The hot water set-up comes before the room loads; its -1 stands in place of a month number.
    hotWaterSystems(run.hotWater, -1);
    int32_t status = 0;
    Room_By_Room(run.aim, run.basementZone, status);
    if (status == 0) return true;
    COREMB(composeLine("(a,a,i6)", {" Room_by_Room calculations ", "failed, Nend =", status}));
    return false;
}

float sizeDesignCapacity() {
    CALDAT.DSGNHL() = ROOMDAT.TOTHL;
    const float load = CALDAT.DSGNHL() * RAWDAT.GenDat(117) + kCapacityStep;
    // Adding one step before truncating always moves up, even from an exact multiple: a sized loss
    // of 10200 W gives 10500 W, and so does 10000 W.
    const float sized = std::trunc(load / kCapacityStep) * kCapacityStep;
    RAWDAT.GenDat(56) = sized * 0.001f;
    return sized;
}

void sizeFans(BalanceRun& run, float capacityKW, bool heatPumpFan) {
    const bool efficient = RAWDAT.GenDes(122) == 2;
    const float P = capacityKW * (efficient ? kEfficientFanPerKW : kFanPerKW);
    // Only kind 3 has a low speed; the other kinds clear GenDat(97) so that no earlier value
    // survives. At 10 kW the standard fan is 194 W with 155.2 W at low speed.
    RAWDAT.GenDat(97) = HEATPM.FURFANY == 3 ? P * (efficient ? 0.510625f : 0.8f) : 0.0f;
    // The heat pump's fan is only ever raised here, never lowered. When it already matches P or
    // may not be changed, QFFAN is set only if there is a furnace fan kind above 0.
    if (!heatPumpFan || P <= HEATPM.QHPFAN) {
        if (HEATPM.FURFANY > 0) HEATPM.QFFAN = P;
    } else {
        HEATPM.QHPFAN = P;
        HEATPM.QFFAN = P;
    }
    // heatingFan copied QFFAN before sizing, so the copy is renewed here.
    if (HEATPM.FURFANY == 2) run.furnaceFan = HEATPM.QFFAN;
}

// The design capacity is the next multiple of 500 W above the sized design
// loss; an entered capacity below 90 % of it is replaced, with the fan
// powers that go with the new capacity.
void designCapacity(BalanceRun& run) {
    sizeDesignCapacity();
    // A zero capacity falls under the 90 % limit below, which forces the sized plant.
    if (RAWDAT.GenDes(71) == 2) RAWDAT.HTGCAP = 0.0f;
    float capacity = RAWDAT.HTGCAP;
    // With a sized capacity of 10.5 kW the limit is 9.45 kW: an entered 9 kW is replaced, 10 kW
    // stays and leaves the fans untouched.
    if (RAWDAT.HTGCAP <= 0.9f * RAWDAT.GenDat(56)) {
        capacity = RAWDAT.GenDat(56);
        sizeFans(run, capacity, run.heatPump && RAWDAT.GenDes(163) == 0);
    }
    HEATPM.FURCAP = capacity;
    RAWDAT.HTGCAP = capacity;
    trace("(a,4f10.2)", {"xGenDat(56),SHCAP,FURNP,HSFan", RAWDAT.GenDat(56), RAWDAT.HTGCAP, HEATPM.QFFAN,
                         HEATPM.QHPFAN});
    // Comes last because it overrides any QHPFAN that sizeFans set. It uses the final capacity: 10
    // kW gives 467 W, or about 288 W with the efficient motor.
    if (RAWDAT.GenDes(167) == 1 && run.heatPump) {
        HEATPM.HPcap = RAWDAT.HTGCAP;
        HEATPM.QHPFAN = RAWDAT.HTGCAP * kHeatPumpFanPerKW * (RAWDAT.GenDes(122) == 2 ? kEfficientHeatPumpFan : 1.0f);
    }
}

}  // namespace ovt::balance

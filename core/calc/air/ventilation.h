// The central ventilation's heat load and electricity by temperature bin of
// a month: HRVMOD for a heat-recovery ventilator with its pre-heater, fans
// and ducts through unheated space (DUCTHG), VNTBIN for ventilation without
// recovery. Both read the month's bins and indoor temperatures and write the
// bin loads, efficiencies and fan factors of ROOMDAT.
#pragma once

#include <array>
#include <cstdint>

namespace ovt {

// A duct of the heat-recovery ventilator through unheated space.
struct VentilatorDuct {
    bool present = false;
    float leakage = 0.0f;   // L/s
    float exponent = 1.0f;
    float ua = 0.0f;        // W/K
};
using VentilatorDucts = std::array<VentilatorDuct, 2>;  // supply, exhaust

// One run of the ventilation models: the set-up a month with set-up makes,
// kept for the months after it.
struct VentilationRun {
    // The operating schedule: a share of the time and the outdoor
    // temperatures between which the ventilation runs.
    struct Schedule {
        float fraction = 1.0f;
        float low = -999.0f;
        float high = 999.0f;
    };
    // The heat-recovery ventilator.
    struct Recovery {
        bool preheater = false;
        float halfFan = 0.0f;       // W, half the fan power at the high test point
        float fanSlope = 0.0f;      // W/K below -10 C
        float setPoint = 0.0f;      // C, of the pre-heater
        float efficiencySlope = 0.0f;
        bool capped = false;
        float cap = 100.0f;         // percent
    };
    // Ventilation without recovery.
    struct Plain {
        float power = 0.0f;         // W
        float exhaustShare = 0.0f;  // W, the exhaust fan's share of the power
    };

    Schedule schedule;
    Recovery recovery;
    Plain plain;
    VentilatorDucts ducts;
};

// Month m and the month's spread s (SIGMON(m)) on the caller's run; m
// negative or 1 first sets up the model (then m is taken positive).
// fanHeat: the fan heat of the heating bins.
void HRVMOD(VentilationRun& run, int32_t m, float s, float& fanHeat);
void VNTBIN(VentilationRun& run, int32_t m, float s, float& fanHeat);

// A month without central ventilation air: every bin carries no
// ventilation load and no fan share, as a month outside the schedule.
void idleVentilationBins();

// DUCTHG: mode 1 (supply) or 2 (exhaust) gives the duct's heat gain in month
// m, W, and the air temperature leaving it; any other mode sets up both ducts.
float DUCTHG(VentilatorDucts& ducts, int32_t mode, int32_t m, float inlet, float& outlet, bool traceOn);

}  // namespace ovt

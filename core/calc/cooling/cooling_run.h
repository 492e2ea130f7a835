// One run of the monthly cooling model (COOLSET and COOLMON): what month 1
// settles and the year's sums, kept for the months after it, which come in
// order.
#pragma once

#include <cstdint>
#include <optional>

#include "core/calc/cooling/house_switches.h"
#include "core/calc/cooling/unit_curves.h"

namespace ovt {

// Fixed in month 1 of a run.
struct CoolingConstants : cooling::HouseSwitches {
    float QL = 0.0f;         // latent internal gains, W
    float HFG = 0.0f;        // latent heat at the set point, J/kg
    float A1 = 0.0f;         // utilisation correction terms
    float A2 = 0.0f;
    float QFC = 0.0f;        // fan heat against capacity, W
    float QFG = 0.0f;        // fan heat as a gain, W
    float QV = 0.0f;         // central ventilation loss, W/K
    int32_t SRC = cooling::kAirCooled;
    float TANN = 0.0f;       // annual mean outdoor temperature
};

// Sums over the bins of a month, or over the year.
struct CoolingSums {
    float sensible = 0.0f;    // W h
    float latent = 0.0f;      // W h
    float electricity = 0.0f; // W h
    float fan = 0.0f;         // W h
    float runFraction = 0.0f; // sum of FBIN x run-time fraction
    float hoursOn = 0.0f;     // h
    float humidity = 0.0f;    // percent x h
};

struct CoolingRun {
    int32_t seasonStatus = 0;  // month 1's status; later months repeat a failure
    CoolingConstants constants;
    CoolingSums year;
    // Whether the marker file that turns off the utilisation correction lies
    // in the current folder: looked up once per run, when first needed.
    std::optional<bool> noCorrectionMarker;
};

// COOLSET and COOLMON on the caller's run.
void coolingMonth(CoolingRun& run, int32_t flag0, int32_t m, int32_t& status);
void coolingLoads(CoolingRun& run, int32_t flag0, int32_t m, int32_t& status);

}  // namespace ovt

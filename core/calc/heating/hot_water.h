// The domestic hot-water model: from the month's hot-water load (set up by
// the calculation set-up in DHWMON) the energy that the house's one or two
// water heaters use, their standby and tank losses, the heat they give off
// into the house, the share of a rated solar hot-water system, the seasonal
// efficiencies and the reference hot-water energy of the house standard.
// Energies MJ, temperatures °C.
#pragma once

#include <array>
#include <cstdint>

#include "core/export.h"

namespace ovt {

// One run of the hot-water model: what the set-up decides for the year and
// the coefficients fixed in month 1, kept for the months and the wrap-up.
struct HotWaterRun {
    enum class Arrangement { none, solarAssisted, oneSystem, twoSystems };
    // The loss coefficients of one system.
    struct SystemConstants {
        float factor = 0.0f;  // energy factor E
        float a = 0.0f;       // flue loss per unit of net load
        float b = 0.0f;       // standby loss per unit of net load
        float UA = 0.0f;      // tank loss coefficient, W/K
    };

    Arrangement arrangement = Arrangement::none;
    int s1 = 1;
    int s2 = 2;
    std::array<bool, 3> tank{};       // tank(s) for s = 1, 2
    float solarShare = 0.0f;
    std::array<SystemConstants, 3> system{};
    std::array<float, 13> standby{};  // tank loss of the month, MJ (diagnostics)
};

// The energy factor the model counts for a water heater entered at
// `entered`: at most 0.9999, so a heat-pump water heater rated above 1 is
// counted as a resistance heater without tank loss.
float countedEnergyFactor(float entered);

// DHWSYS, DHWONE and DHWTWO on the caller's run.
void hotWaterSystems(HotWaterRun& run, int32_t m);
void hotWaterOneSystem(HotWaterRun& run, int32_t m, int32_t s, bool tank, float share, float height);
void hotWaterTwoSystems(HotWaterRun& run, int32_t m, int32_t s1, int32_t s2, bool tank1, bool tank2, float height);

}  // namespace ovt

// DHWSYS(m): m below 1 sets the year up, 1..12 computes month m, above 12
// closes the year. Months and the wrap-up do nothing for a house without a
// hot-water system. The three entries share one run between a host's calls.
OVT_API void DHWSYS(const int32_t& m);
// One system s for month m; kind has no effect; share is the solar share of
// the year and height the tank height (1.28 m).
OVT_API void DHWONE(const int32_t& m, const int32_t& s, const int32_t& kind, const int32_t& tank,
                    const float& share, const float& height);
// Two systems s1 (75 % of the load) and s2 (25 %) for month m.
OVT_API void DHWTWO(const int32_t& m, const int32_t& s1, const int32_t& s2, const int32_t& tank1,
                    const int32_t& tank2, const float& height);

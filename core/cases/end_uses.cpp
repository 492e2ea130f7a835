/*
 * Adds up the devices of the annual summary under different conditions. The four public sums over
 * devices share one loop, deviceEnergy, and differ in the condition they hand it. They read SUMMR1
 * as it stands, so the annual summary must be filled first; nothing is cached between calls. The
 * base loads take another path: daily figures scaled to a year.
 */
#include "core/cases/end_uses.h"

#include <algorithm>
#include <array>

#include "core/calc/summary/counted_base_loads.h"
#include "core/records/summr1.h"

namespace ovt {
namespace {

constexpr int32_t kDevices = 22;
constexpr int32_t kFuels = 5;
constexpr float kDays = 365.0f;
// Devices of the annual summary: the fans of the three fan groups in the
// hours without heating or cooling, and the appliances burning fuels 2..5.
constexpr std::array<int32_t, 3> kFansOutsideHeatingAndCooling = {6, 12, 15};
constexpr int32_t kFirstFuelAppliance = 17, kLastFuelAppliance = 20;

template <typename Counts>
float deviceEnergy(Counts counts) {
    float sum = 0.0f;
    for (int32_t d = 1; d <= kDevices; ++d) {
        const float energy = SUMMR1.ENDUSE(d);
        // A device at or below 0.00001, negative ones included, adds nothing, whatever its
        // category or fuel.
        if (energy > 0.00001f && counts(d)) sum += energy;
    }
    return sum;
}

// Fuel codes outside 1..5 keep a device out of the category sums, so these stay within what
// fuelEnergy(1..5) adds up.
bool burnsAFuel(int32_t d) { return SUMMR1.ENDFUL(d) >= 1 && SUMMR1.ENDFUL(d) <= kFuels; }

}  // namespace

float fuelEnergy(int32_t fuel) {
    return deviceEnergy([fuel](int32_t d) { return SUMMR1.ENDFUL(d) == fuel; });
}

float endUseEnergy(EndUseCategory category) {
    return deviceEnergy([category](int32_t d) { return SUMMR1.ENDCAT(d) == category && burnsAFuel(d); });
}

float fuelApplianceEnergy() {
    return deviceEnergy([](int32_t d) { return d >= kFirstFuelAppliance && d <= kLastFuelAppliance && burnsAFuel(d); });
}

float fansOutsideHeatingAndCooling() {
    return deviceEnergy([](int32_t d) {
        const auto& fans = kFansOutsideHeatingAndCooling;
        return std::find(fans.begin(), fans.end(), d) != fans.end() && burnsAFuel(d);
    });
}

BaseLoadEnergies countedBaseLoadEnergies() {
    const BaseLoads& daily = countedBaseLoads();
    return {daily.lighting * kDays, daily.appliances * kDays, daily.other * kDays, daily.exterior * kDays};
}

}  // namespace ovt

// The leakage area of the upgrade of a house whose air tightness was
// tested: the upgrade states a new air change rate only and is calculated
// with the area that rate gives, the base case's test taken as operated.
// The Building Envelope page and Blower Door Input show and take that area.
#pragma once

#include <cstdint>
#include <optional>

namespace ovt::lumiva {

// An air-tightness entry as the model keeps it, in the house's units.
struct LeakageEntry {
    int32_t testKind = 0;  // QemOpt(65): 2 a blower-door test
    float volume = 0;      // QemRel(4)
    float airChanges = 0;  // QemRel(5), at 50 Pa
    int32_t pressure = 0;  // QemOpt(28): 2 the leakage area at 4 Pa, else 10 Pa

    // The working case's entry.
    static LeakageEntry ofModel();
};

// The leakage area the upgrade case is calculated at with `entry`, in the
// upgrade sheet, when both the base case and the entry are a blower-door
// test; nothing elsewhere (the area is the one typed).
std::optional<float> upgradeLeakageArea(const LeakageEntry& entry);

}  // namespace ovt::lumiva

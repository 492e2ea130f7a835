// The fuel lists of the Mechanicals page and what the generator reads of
// them. The heating list (positions 0 to 7) and the hot-water list (0 to 8)
// show electricity, natural gas, oil and propane, then wood of four kinds,
// and the hot-water list "not applicable" last; the model keeps the position
// shown (QemOpt(158), QemOpt(159)) beside the fuel (QemOpt(10), QemOpt(12))
// and the wood kind (QemOpt(156), QemOpt(157)) it gives.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace ovt::qem {

inline constexpr int32_t kWoodFuel = 5;
// The wood kinds of positions 4 to 7.
inline constexpr std::array<int32_t, 4> kWoodKindsShown = {3, 1, 2, 4};
inline constexpr int32_t kFirstWoodPosition = 4;
// The hot-water list's "not applicable": wood, its kind kept, and no water
// heater, the only type (QemOpt(13)) the page lists for it.
inline constexpr int32_t kNoHotWaterPosition = 8;
inline constexpr int32_t kNoWaterHeater = 1;

struct FuelChoice {
    int32_t fuel = 0;      // 1 electricity to 5 wood
    int32_t woodKind = 0;  // 0 for a fuel other than wood, else 1 to 4
    bool operator==(const FuelChoice&) const = default;
};

// The fuel of shown position `position`; `kept` is the model's, which a
// position that keeps the wood kind leaves as it was.
constexpr FuelChoice fuelOfPosition(int32_t position, FuelChoice kept) {
    if (position >= kFirstWoodPosition && position < kFirstWoodPosition + int32_t(kWoodKindsShown.size()))
        return {kWoodFuel, kWoodKindsShown[std::size_t(position - kFirstWoodPosition)]};
    if (position == kNoHotWaterPosition) return {kWoodFuel, kept.woodKind};
    return {position + 1, 0};
}

// The position the page shows for `choice` when the model keeps none: the
// fuel's own, wood at its kind (the first wood item for a kind outside the
// list); -1 for a fuel outside the list.
constexpr int32_t positionOfFuel(FuelChoice choice) {
    if (choice.fuel >= 1 && choice.fuel < kWoodFuel) return choice.fuel - 1;
    if (choice.fuel != kWoodFuel) return -1;
    for (std::size_t k = 0; k < kWoodKindsShown.size(); ++k)
        if (kWoodKindsShown[k] == choice.woodKind) return kFirstWoodPosition + int32_t(k);
    return kFirstWoodPosition;
}

}  // namespace ovt::qem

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

// The list of equipment the page shows beside a fuel: the core list naming
// the types, its length (the model keeps the type, QemOpt(11) or
// QemOpt(13), as its entry counted from 1), and the entry the page picks
// when the user chooses that fuel.
struct EquipmentList {
    int32_t list = 0, entries = 0, picked = 0;
    constexpr bool holds(int32_t type) const { return type >= 1 && type <= entries; }
};

// The heating types beside the heating fuel shown at `position`. Natural
// gas, oil and propane list their equipment types (GenDes(323)) in pairs,
// entry 2 x type - 1 the type's furnace and 2 x type its boiler
// (GenDes(111) 1 and 2), each built as its name says:
//   natural gas and propane (list 397): 1-2 continuous pilot (a pilot of
//     25.3 MJ/d, 152.4 mm flue), 3-4 spark ignition (127.0 mm flue), 5-6
//     induced-draft fan (101.6 mm flue), 7-8 direct vent (sealed, not
//     condensing, no flue), 9-10 condensing, 11-12 the fuel-fired heat pump,
//     the fuel's combination system; 13-16, fireplaces and space
//     heaters, are built as the direct-vent furnace or boiler (7-8);
//   oil (list 395): 1-4 conventional (152.4 mm flue, then 127.0 mm), 5-6
//     flame-retention head (mid-efficiency, 127.0 mm flue), 7-8 sealed
//     mid-efficiency, 9-10 condensing, 11 the combination system, and 12, a
//     space heater, built as that combination.
constexpr EquipmentList heatingEquipmentOf(int32_t position) {
    switch (position) {
        case 0: return {393, 7, 1};  // electricity: baseboards
        case 1:
        case 3: return {397, 16, 7};  // natural gas and propane: the direct-vent furnace
        case 2: return {395, 12, 5};  // oil: the flame-retention (mid-efficiency) furnace
        default: return {84, 6, 1};   // wood: a stove
    }
}

// The water heaters beside the hot-water fuel shown at `position`.
constexpr EquipmentList hotWaterEquipmentOf(int32_t position) {
    switch (position) {
        case 0: return {507, 6, 2};  // electricity: a conventional tank
        case 1:
        case 3: return {508, 11, 7};  // natural gas and propane: induced draft fan
        case 2: return {509, 3, 2};   // oil: a conventional tank
        case kNoHotWaterPosition: return {939, 1, kNoWaterHeater};
        default: return {510, 6, 2};  // wood: a fireplace
    }
}

// A system of the page, heating or hot water: the model's elements of its
// fuel, the fuel's wood kind, the position shown and the equipment; the
// core list of its fuels, their number, and the equipment beside each.
struct MechanicalSystem {
    int32_t fuel, woodKind, fuelShown, equipment;
    int32_t fuelList, fuelsShown;
    EquipmentList (*equipmentOf)(int32_t position);

    // The longest list of equipment beside any of its fuels.
    constexpr int32_t longestEquipmentList() const {
        int32_t longest = 0;
        for (int32_t p = 0; p < fuelsShown; ++p)
            if (equipmentOf(p).entries > longest) longest = equipmentOf(p).entries;
        return longest;
    }
};
inline constexpr MechanicalSystem kHeatingSystem{10, 156, 158, 11, 51, 8, heatingEquipmentOf};
inline constexpr MechanicalSystem kHotWaterSystem{12, 157, 159, 13, 578, kNoHotWaterPosition + 1, hotWaterEquipmentOf};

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

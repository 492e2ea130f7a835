// Runs of statements that the writer and the current reader move alike,
// under the same conditions; only the error locations they name differ.
#pragma once

#include <cstdint>

#include "core/house/house_statement.h"

namespace ovt::house {

// Statements 3 to 15, the fuel-rate ids to the hot-water settings.
struct ComponentLocations {
    int32_t fuelRates;    // 3
    int32_t doors;        // 4
    int32_t values;       // 5
    int32_t codes;        // 6, 7
    int32_t ceilings;     // 8, 9, 10
    int32_t windows;      // 11, 12
    int32_t ventilation;  // 13
    int32_t site;         // 14
    int32_t hotWater;     // 15
};
bool moveComponents(HouseStream& stream, const ComponentLocations& at);

// Statements 18 to 25, the ventilator to the fuel-cost tables.
struct EquipmentLocations {
    int32_t ventilator;  // 18, 19
    int32_t heating;     // 20, 21
    int32_t cooling;     // 22, 23
    int32_t results;     // 24, 25
};
bool moveEquipment(HouseStream& stream, const EquipmentLocations& at);

// Statements 33 and 34, the component and monthly results (the caller has
// placed the error location of 33).
bool moveResults(HouseStream& stream, int32_t monthlyLocation);

}  // namespace ovt::house

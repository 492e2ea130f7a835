/*
 * Looks up water-heater data in CONDAT by fuel and equipment number. A table entry yields a tank
 * code, which listTankLitres turns into litres, and a pair number, which pairEnergyFactor combines
 * with those litres. Fuels without a row use the default factor.
 */
#include "core/calc/equipment/hot_water_table.h"

#include <algorithm>

#include "core/records/condat.h"
#include "core/services/format/format.h"
#include "core/services/texts/text_store.h"

namespace ovt::equipment {
namespace {

constexpr int32_t kLastTableFuel = 4;
constexpr float kLargestRatedTank = 500.0f;

// Index k of the row of a fuel 1..4 in the table X(k).
int32_t rowIndex(int32_t fuel) {
    if (fuel == kElectricity) return 2;
    if (fuel == kOil) return 4;
    return 3;  // natural gas and propane share their equipment
}

}  // namespace

int32_t numDHW(int32_t fuel) {
    return fuel >= 1 && fuel <= kLastHotWaterFuel ? CONDAT.DHWNTY(fuel).get() : 0;
}

bool validHotWater(int32_t fuel, int32_t equipment) {
    return fuel >= 1 && fuel <= kLastHotWaterFuel && equipment >= 2 && equipment <= numDHW(fuel);
}

float litresPerUnit(int32_t volumeUnit) {
    if (volumeUnit == 2) return 4.54609f;
    if (volumeUnit == 3) return 3.78541f;
    return 1.0f;
}

bool tableEntry(int32_t fuel, int32_t equipment, TableEntry& entry) {
    if (fuel < 1 || fuel > kLastTableFuel || !validHotWater(fuel, equipment)) return false;
    // The table holds its own row offsets: elements 2 to 4 say where each fuel's entries start,
    // and the equipment number is added to that.
    const int32_t row = CONDAT.hotWaterTable(rowIndex(fuel));
    entry.tankCode = CONDAT.hotWaterTable(row + equipment);
    entry.pair = row + equipment - 4;
    return true;
}

float pairEnergyFactor(int32_t pair, float litres) {
    // Pairs count from 0 but the array from 1, hence the shift.
    const float k = CONDAT.hotWaterFactorPairs(1, pair + 1);
    const float c = CONDAT.hotWaterFactorPairs(2, pair + 1);
    return k * (1.0f - std::min(litres, kLargestRatedTank) * c);
}

// Does no range check, so callers must first establish that the fuel is 1 to 6.
float defaultEnergyFactor(int32_t fuel) { return CONDAT.hotWaterDefaultFactor(fuel); }

float listTankLitres(int32_t tankCode) {
    if (tankCode == kNoTank) return 0.0f;
    int32_t count = 0;
    Chars<64> label{};
    // The negated list number fetches the item count, which bounds the code before the label is
    // read.
    GETTGL(-kTankVolumeList, count, label);
    if (tankCode < 1 || tankCode > count) return 0.0f;
    int32_t item = tankCode;
    GETTGL(kTankVolumeList, item, label);
    float litres = 0.0f;
    if (format::read(label.view(), "(f5.1)", {litres}) != format::kOk) return 0.0f;
    return litres;
}

}  // namespace ovt::equipment

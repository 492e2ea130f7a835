// The hot-water equipment table of CONDAT as the equipment functions read
// it: equipment numbers by fuel, tank codes, energy-factor pairs, default
// factors and the default tank volumes of the tank-volume list.
//
// Fuels: 1 electricity, 2 natural gas, 3 oil, 4 propane, 5 wood, 6 the sixth
// hot-water fuel (7: none). Equipment 1 is no equipment; 2..numDHW(fuel) are
// water heaters.
#pragma once

#include <cstdint>

namespace ovt::equipment {

inline constexpr int32_t kElectricity = 1;
inline constexpr int32_t kOil = 3;
inline constexpr int32_t kWood = 5;
inline constexpr int32_t kLastHotWaterFuel = 6;
inline constexpr int32_t kNoEquipment = 1;

// Tank choices: item 1 of the tank-volume list is a volume of the user's,
// item 7 no tank; the others are default volumes.
inline constexpr int32_t kUserVolume = 1;
inline constexpr int32_t kNoTank = 7;

// The selection list whose items begin with the default volumes in litres.
inline constexpr int32_t kTankVolumeList = 512;

// Function 6's reference tank, the default fuel-fired tank.
inline constexpr float kReferenceTankLitres = 151.4f;

// Highest equipment number of a fuel 1..6; 0 for any other fuel.
int32_t numDHW(int32_t fuel);

// Fuel 1..6 and equipment 2..numDHW(fuel).
bool validHotWater(int32_t fuel, int32_t equipment);

// Litres per volume unit: 2 imperial gallons, 3 US gallons, else litres.
float litresPerUnit(int32_t volumeUnit);

// The table's entry of a water heater of fuel 1..4.
struct TableEntry {
    int32_t tankCode;  // item of the tank-volume list; kNoTank for none
    int32_t pair;      // energy-factor pair 0..17
};
// False for fuels outside 1..4 and equipment outside 2..numDHW(fuel).
bool tableEntry(int32_t fuel, int32_t equipment, TableEntry& entry);

// EF(V) = k (1 - min(V, 500) c) of energy-factor pair `pair`, V in litres.
float pairEnergyFactor(int32_t pair, float litres);

// The default energy factor of fuel 1..6.
float defaultEnergyFactor(int32_t fuel);

// The default volume, litres, that item `tankCode` of the tank-volume list
// begins with ("(f5.1)"); 0 for no tank, a label without a volume, or an
// item outside the list.
float listTankLitres(int32_t tankCode);

}  // namespace ovt::equipment

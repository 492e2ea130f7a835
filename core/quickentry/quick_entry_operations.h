// The operations on the quick-entry model by number, as QEMFUN runs them
// (runs/quick_entry): new, cleared and default house, the data fix, the
// garage defaults, the component codes and their resistances, the fuel-cost
// lists, the loaded-house check, the geometry defaults and the main-selector
// change check. On return the status is 0 on success; a status equal to the
// operation number means failure or "no result".
#pragma once

#include <cstdint>

namespace ovt {

inline constexpr int32_t QEM_GEOCHK = 1;    // generate in check mode
inline constexpr int32_t QEM_DATFIX = 2;    // out-of-range selections to defaults
inline constexpr int32_t QEM_BUILD = 3;     // generate the detailed house
inline constexpr int32_t QEM_NEWHSE = 4;    // new untitled house
inline constexpr int32_t QEM_CLEAR = 6;     // clears the quick-entry model
inline constexpr int32_t QEM_GARAGE = 7;    // attached-garage defaults
inline constexpr int32_t QEM_FDNCOD = 10;   // interior foundation wall insulation
inline constexpr int32_t QEM_HDRCOD = 11;   // basement floor header
inline constexpr int32_t QEM_FLRCOD = 12;   // exposed floor
inline constexpr int32_t QEM_EXTRSI = 15;   // exterior foundation wall insulation
inline constexpr int32_t QEM_CALC = 27;     // the calculation run of the working house
inline constexpr int32_t QEM_GEODEF = 32;   // geometry details to defaults
inline constexpr int32_t QEM_LODCHK = 33;   // loaded house generated from a model?
inline constexpr int32_t QEM_STOREY = 37;   // main-selector change check
inline constexpr int32_t QEM_OUTDIM = 98;   // walkout dimensions to defaults
inline constexpr int32_t QEM_DEFHSE = 99;   // fills the model with the default house

namespace qem {

// Operation `op` of the model. For QEM_CALC it loads the fuel costs and sets
// the monthly rates the calculation needs; QEMFUN then runs the calculation.
// The caller may pass its status as op.
void operation(const int32_t& op, int32_t& status);

// The groups of operations, each in its own file; `op` is the operation,
// status already holds it.
void dataFix(int32_t& status);
void newHouse(int32_t& status);
void clearModel();
void garageDefaults(int32_t& status);
void geometryDefaults(int32_t& status);
void loadedHouseCheck(int32_t& status);
void walkoutDefaults();
void defaultHouse(int32_t& status);
// `units`: the status the caller passed, 2 or 3 for R-values in the
// library record's operations.
void componentResistance(int32_t op, int32_t units, int32_t& status);
bool componentOperation(int32_t op);
void pickWallCodes(int32_t op);
void pickPonyWallCode();
void selectorChangeCheck(bool metric, int32_t& status);
bool fuelOperation(int32_t op);
void fuelCosts(int32_t op, int32_t& status);
void weatherDirectory(int32_t& status);

}  // namespace qem
}  // namespace ovt

// Rate blocks as the fuel-cost routines handle them, wherever they are kept:
// the core's table (FUELC01/FUELC02) and a host's buffer (FCSTREC) lay the
// same columns out the same way, so one view serves both.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/records/fcstrec.h"
#include "core/records/fuelc.h"

namespace ovt {

inline constexpr int32_t kFuelTypes = 5;          // 1 electricity, 2 natural gas, 3 oil, 4 propane, 5 wood
inline constexpr int32_t kBlockCapacity = int32_t(fuelBlockCapacity);
inline constexpr int32_t kRateSteps = 4;          // (V3, V4) .. (V9, V10)
inline constexpr float kOpenStepLimit = 99999.0f;  // the limit of a last step, units
inline constexpr float kEmptyStepLimit = 0.001f;   // a limit below this is empty

// The columns of a set of rate blocks; block g = 1..80.
struct FuelBlocks {
    FuelValues& values;
    FuelBlockInts& units;
    FuelBlockInts& types;
    FuelIds& ids;
    FuelNames& names;
};

FuelBlocks tableBlocks();
FuelBlocks bufferBlocks(FcstrecRecord& buffer);

// Every value of a block is below this: the text form's fields (F8.1 for
// limits, F10.3 for prices) write none larger, and no tariff comes near it.
inline constexpr float kValueBound = 1.0e6f;

// Whether block g prices every quantity at a cost no fuel can have below
// zero: every value a finite number below kValueBound, the included
// quantity, the minimum charge and every price not below 0, and each limit
// the tiers reach not below the level before it (a limit below the included
// quantity would take units back off the minimum charge). An empty limit
// (below 0.001) ends the tiers, as the cost calculation reads them.
bool blockPricesPossible(const FuelBlocks& blocks, int32_t g);
// The value (1..10) that makes block g impossible, 0 when its prices are
// possible: a host names the field it refuses by it.
int32_t impossibleBlockValue(const FuelBlocks& blocks, int32_t g);

// The units indexes of fuel type k (1..5): electricity has two (kWh, GJ),
// every other fuel four; 0 for a fuel type outside 1..5.
int32_t unitsOfFuel(int32_t k);

// The fields of a block the readers' check refuses, after its values 1..10.
inline constexpr int32_t kFuelTypeField = 11;
inline constexpr int32_t kUnitsField = 12;

// The check every reader of rate blocks makes: the field that makes block g
// one no tariff can have, 0 when there is none. A fuel type outside 1..5
// (kFuelTypeField), a units index outside the fuel's (kUnitsField), or else
// the value impossibleBlockValue gives.
int32_t impossibleBlockField(const FuelBlocks& blocks, int32_t g);

// Blank id and name, fuel type 0, units index 1, every value 0.
void emptyBlock(const FuelBlocks& blocks, int32_t g);
void copyBlock(const FuelBlocks& from, int32_t g, const FuelBlocks& to, int32_t h);

// A default block of fuel type k (every other field as in an empty block):
// the id, units index 1 and one step to 99999 units at `price`.
void setDefaultBlock(const FuelBlocks& blocks, int32_t g, int32_t k, std::string_view id,
                     float price);

// The table's capacity NMAXFUEL and its block count NUMFUEL, both kept within
// the 80 blocks the records hold, whatever a host stored in them.
int32_t tableCapacity();
int32_t tableCount();

// Empties every block the table can hold; NUMFUEL = 0.
void emptyTable();

// Blocks of fuel type k in table order, at most 16: the blocks a house picks
// from by ordinal.
inline constexpr std::size_t kMaxBlocksPerFuel = 16;
struct BlocksOfFuel {
    int32_t count = 0;
    int32_t block[kMaxBlocksPerFuel] = {};
};
BlocksOfFuel blocksOfFuel(int32_t k);

// Whether any of blocks 1..count has fuel type k.
bool hasFuel(const FuelBlocks& blocks, int32_t count, int32_t k);

}  // namespace ovt

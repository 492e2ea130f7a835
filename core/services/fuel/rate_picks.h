// The house's choice of rate blocks, kept two ways: FRSel of the house
// record counts a fuel's blocks in table order (the pick the calculation and
// the host use), FRSelID names the block by its id (what the house file
// keeps, so that a pick survives a library whose order differs). FRLOAD
// turns one into the other.
#pragma once

#include <cstdint>

#include "core/records/fields.h"
#include "core/services/fuel/fuel_blocks.h"

namespace ovt {

inline constexpr int32_t kRatePeriods = 12;  // months; a house uses 1 period or 12

enum RatePickConversion : int32_t {
    kPicksToIds = 1,
    kIdsToPicks = 2,  // as every mode but 1
};

// FRSelID(k, m): the id of the block of fuel type k picked for period m.
using RatePickIds = Array<Chars<8>, kFuelTypes, kRatePeriods>;
extern RatePickIds FRSelID;

// Mode 1: ids from the picks; n = the periods in use, 1 when every fuel has
// one pick for the year (months without a pick follow month 1), else 12.
// Other modes: picks from the ids of periods 1..n (one period fills all
// twelve months). An id names the block at the pick's place when that block
// has it (blocks of a fuel may share an id), else the first block with it;
// when the block at the pick's place no longer has the id, or blocks share
// it and a pick without a place (0) names it, the user is told which block
// prices the fuel, once: the pick then holds that block's place. An id the
// table lacks prices that fuel at its first block, whose id it takes, the
// user told so; the other fuels keep their blocks. In either mode a fuel
// without blocks clears FCFLdd and FRSet and gives n = 0.
void FRLOAD(int32_t mode, int32_t& n);

// The block of the table that month m of fuel type k uses: the FRSel(k, m)-th
// block of that fuel in table order, a pick below 1 counting as 1. 0 when the
// fuel has no such block. The cost calculation prices with it and the house
// report names it, so the two always agree.
int32_t blockInUse(int32_t k, int32_t m);

}  // namespace ovt

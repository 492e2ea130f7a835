// FCSTREC, the buffer of rate blocks that a host allocates and hands to
// FCSTFUN: the block columns laid out as in FUELC01, then the block count,
// the ids and the names. The core exports no object of it.
#pragma once

#include <cstddef>

#include "core/records/fuelc.h"

namespace ovt {

struct FcstrecRecord {
    FuelValues FUELRT;
    FuelBlockInts FUELUNT;
    FuelBlockInts FUELTYP;
    I4 blockCount;
    FuelIds FuelID;
    FuelNames FUELNM;
};

static_assert(sizeof(FcstrecRecord) == 6884);
static_assert(offsetof(FcstrecRecord, FUELUNT) == offsetof(Fuelc01Record, FUELUNT));
static_assert(offsetof(FcstrecRecord, FUELTYP) == offsetof(Fuelc01Record, FUELTYP));
static_assert(offsetof(FcstrecRecord, blockCount) == 3840);
static_assert(offsetof(FcstrecRecord, FuelID) == 3844);
static_assert(offsetof(FcstrecRecord, FUELNM) == 4484);

}  // namespace ovt

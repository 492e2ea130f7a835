// FUELC01 and FUELC02, the fuel-cost table of up to 80 rate blocks with the
// calculation's fuel results. A rate block: id, name, fuel type, units index
// and ten values (a first pair, then four steps of limit and price).
#pragma once

#include <cstddef>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

inline constexpr std::size_t fuelBlockCapacity = 80;
inline constexpr std::size_t fuelBlockValues = 10;

using FuelValues = Array<R4, fuelBlockCapacity, fuelBlockValues>;  // value c of block g at (g, c)
using FuelBlockInts = Array<I4, fuelBlockCapacity>;
using FuelIds = Array<Chars<8>, fuelBlockCapacity>;
using FuelNames = Array<Chars<30>, fuelBlockCapacity>;

struct Fuelc01Record {
    FuelValues FUELRT;                  // values of the blocks
    FuelBlockInts FUELUNT;              // units index 1..5 of block g within its fuel type
    FuelBlockInts FUELTYP;              // fuel type 1..5 of block g; 0 in an empty block
    Array<I2, 16> DEVFUL;               // fuel of device d
    Array<R4, 16, 12> DEVMON;           // consumption of device d in month m
    Array<R4, 6, 12> FCMON;             // cost of fuel f in month m; (6) the total
    Array<R4, 6> FCTOT;                 // annual cost per fuel; (6) the total
    Array<R4, 16> DEVANN;               // annual consumption of device d
    I2 NDEV;                            // number of devices
    L2 FCFLdd;                          // a fuel-cost file is loaded
    L2 FRSet;                           // the house's fuel rates are set
    L2 FCCalc;                          // fuel costs calculated
    I2 FCVALID;                         // fuel-cost switch: the house file carries the fuel tables
    I4 NUMFUEL;                         // blocks in the table
    I4 NMAXFUEL;                        // capacity of the table
    Chars<6> unused5034;

    // Names other units use for the same storage.
    FuelValues& FCOST() noexcept { return FUELRT; }
    FuelValues& FCVAL() noexcept { return FUELRT; }
    FuelBlockInts& FCKIND() noexcept { return FUELUNT; }
    FuelBlockInts& FCUNIT() noexcept { return FUELUNT; }
    FuelBlockInts& FCFUEL() noexcept { return FUELTYP; }
    L2& FCLBOK() noexcept { return FCCalc; }
    // Set by the cost step when the annual costs were worked out.
    I2& FCDone() noexcept { return FCVALID; }
    // The fuel of the first seven devices, exported with their costs.
    I2& FCLV01(std::size_t d) noexcept { return DEVFUL(d); }
};

static_assert(sizeof(Fuelc01Record) == 5040);
static_assert(offsetof(Fuelc01Record, FUELRT) == 0);
static_assert(offsetof(Fuelc01Record, FUELUNT) == 3200);
static_assert(offsetof(Fuelc01Record, FUELTYP) == 3520);
static_assert(offsetof(Fuelc01Record, DEVFUL) == 3840);
static_assert(offsetof(Fuelc01Record, DEVMON) == 3872);
static_assert(offsetof(Fuelc01Record, FCMON) == 4640);
static_assert(offsetof(Fuelc01Record, FCTOT) == 4928);
static_assert(offsetof(Fuelc01Record, DEVANN) == 4952);
static_assert(offsetof(Fuelc01Record, NDEV) == 5016);
static_assert(offsetof(Fuelc01Record, FCFLdd) == 5018);
static_assert(offsetof(Fuelc01Record, FRSet) == 5020);
static_assert(offsetof(Fuelc01Record, FCCalc) == 5022);
static_assert(offsetof(Fuelc01Record, FCVALID) == 5024);
static_assert(offsetof(Fuelc01Record, NUMFUEL) == 5026);
static_assert(offsetof(Fuelc01Record, NMAXFUEL) == 5030);

struct Fuelc02Record {
    FuelIds FuelID;                     // block identifiers, unique within the table
    FuelNames FUELNM;                   // block names
    Chars<256> FCFiln;                  // the house's fuel-cost file

    FuelIds& FCID() noexcept { return FuelID; }     // another unit's name
    FuelNames& FCNAME() noexcept { return FUELNM; }  // another unit's name
};

static_assert(sizeof(Fuelc02Record) == 3296);
static_assert(offsetof(Fuelc02Record, FuelID) == 0);
static_assert(offsetof(Fuelc02Record, FUELNM) == 640);
static_assert(offsetof(Fuelc02Record, FCFiln) == 3040);

}  // namespace ovt

OVT_API ovt::Fuelc01Record FUELC01;
OVT_API ovt::Fuelc02Record FUELC02;

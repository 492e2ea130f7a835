// The column of the energy-code tables for the house (LocECode): the fuel
// column LocCol of its code city and space-heating fuel, and the case
// indexes of its first six foundations in the foundation requirement
// tables; with the house facts these lookups share (radiant heating by
// place, the switches of a foundation's configuration set) and the rule for
// a code city that the tables hold.
#pragma once

#include <array>
#include <cstdint>

#include "core/export.h"

namespace ovt::energy_code {

inline constexpr int32_t kCheckedFoundations = 6;
inline constexpr int32_t kHeatPumpFuelCase = 6;

// Places of radiant heating, as the energy-code tables number them.
enum RadiantPlace : int32_t {
    kRadiantTypedCeilings = 1,  // ceilings of types 2, 3 and 6
    kRadiantOtherCeilings = 2,
    kRadiantCrawlFloors = 3,
    kRadiantSlabs = 4,
    kRadiantBasementFloors = 5,
};

// Radiant heating counts in a place when the house's radiant switch
// GenDes(62) is 2 and the place's radiant value is above 0.001.
bool radiantIn(RadiantPlace place);

// Switch k (1..16) of foundation f's configuration set; a set below 2
// counts as set 1.
int32_t foundationSwitch(int32_t foundation, int32_t k);

// The tables were loaded at start-up (IODFLT(15) = 1).
bool tablesLoaded();

// The number of code cities the tables hold for the library in use: 0
// unless the energy-code library WTHECOD.DIR is in use, else
// min(NUMCTY, 34). A city outside 1..that number has no code column.
int32_t codeCitiesInUse();

// The space-heating fuel 1..5; outside that range 1, written back.
int32_t correctedFuel();

// The fuel case of the column lookup: 6 for a fuel-fired heat pump (system
// type GenDes(323) 6 with an even fuel) and for a heat pump ("Y"), else the
// fuel.
int32_t fuelCase(int32_t fuel);

struct FoundationCase {
    int32_t iFuel = 0;
    int32_t inPlace = 0;
    int32_t iFloor = 0;
    int32_t nameCase = 0;  // 1 basement of switch 4 = 0, 2 other basement, 3 slab or crawl space
};

struct HouseColumn {
    int32_t LocCol = 0;  // 0 when the city has no code column
    std::array<FoundationCase, kCheckedFoundations> foundations{};
};

// LocECode for code city iWth, with its diagnostics line.
HouseColumn houseColumn(int32_t iWth);

}  // namespace ovt::energy_code

// LocECode: the column of code city iWth into LocCol and, per foundation
// f = 1..6, its iFuel, inPlace and iFloor into columns 1..3 of the caller's
// 6 x 4 table `cases` (first index fastest); column 4 is cleared.
OVT_API void LocECode(const int32_t& iWth, int32_t& LocCol, int32_t* cases);

// PCTDIF: 100 (value - reference) / reference, unrounded, with the verdict
// 3 (passes), 2 (fails: with sense 0 smaller is better, above +0.01; with
// another sense larger is better, below -0.01) or 1 with the result 0 when
// |reference| is below 0.0001.
OVT_API float PCTDIF(const float& value, const float& reference, int32_t& verdict, const int32_t& sense);

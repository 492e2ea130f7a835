// The rates a new house starts with: those its region has in the default
// fuel-cost file, so that its first calculation is priced.
#pragma once

#include <cstdint>

namespace ovt::lumiva {

class COVTWINDoc;

inline constexpr int32_t kNoRegionRatesString = 62620;

// Gives the just generated `house` its region's rates when it is a new
// house (no file of its own) that holds no rate picks, or still holds those
// it was given for another region; a house whose user picked other rates
// keeps them. The shipped default fuel-cost file gives the region's set of
// blocks; another default library the blocks bearing that set's ids, and a
// box names the library and the fuels of the region it has no block for.
void PriceNewHouse(COVTWINDoc& house);

}  // namespace ovt::lumiva

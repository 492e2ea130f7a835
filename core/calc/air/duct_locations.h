// Where the ducts of a balanced ventilator run (HRVDAT.DCTLOC, the labels of
// list 190), and the space a house's foundation gives them.
#pragma once

#include <cstdint>

namespace ovt::ducts {

constexpr int16_t kBasement = 1;
constexpr int16_t kCrawlSpace = 2;
constexpr int16_t kAttic = 3;
constexpr int16_t kOtherSpace = 4;

// The basement when the house has one, else other space: where a generated
// house's ducts run, and where a duct placed in a space the house lacks is
// taken to run.
constexpr int16_t locationOfFoundation(bool basement) { return basement ? kBasement : kOtherSpace; }

}  // namespace ovt::ducts

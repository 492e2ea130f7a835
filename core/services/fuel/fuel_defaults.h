// Default rate blocks: a fuel for which a fuel-cost table has no block gets
// one, so that every fuel can be priced. FUELDF completes the core's table;
// the host's reader of fuel-cost files completes the host's buffer with the
// same rule and its own default.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/services/fuel/fuel_blocks.h"

namespace ovt {

// The id the core gives fuel k's default block: the fuel's letter, then
// the digit k (E1, G2, O3, P4, W5 with the core's letters).
std::string defaultBlockId(char letter, int32_t k);

// found(k) = k for each fuel type k that received a default block, else 0;
// ok = 0 when the table had no room for every default block.
void FUELDF(std::array<int32_t, kFuelTypes>& found, int32_t& ok);

// What a default block of fuel k holds besides its type, units index 1 and
// its one step to 99999 units: the id (letter k of `letters`, then the digit
// k), the name and the price per unit.
struct DefaultBlockKind {
    std::string_view letters;
    std::string_view name;
    float price;
};

// FUELDF's default blocks, ids of the core's fuel letters at 50 a unit
// named "Default rate $50/GJ !!!!!!!!!!", and those the reader of text
// fuel-cost files adds to a host's buffer: ids E1, G2, O3, P4, W5 at 20 a
// unit, unnamed.
DefaultBlockKind tableDefaults();
inline constexpr DefaultBlockKind kBufferDefaults{.letters = "EGOPW", .name = "", .price = 20.0f};

// Whether block g is the default block of fuel type k of `kind` as
// addDefaultBlocks makes it, whole: still so once saved into a library
// and loaded again.
bool madeAsDefault(const FuelBlocks& blocks, int32_t g, int32_t k, const DefaultBlockKind& kind);

struct DefaultsAdded {
    std::array<int32_t, kFuelTypes> found{};
    bool full = false;  // a fuel was left without a block: no room

    bool any() const;
};

// Appends a default block after blocks 1..count for each fuel type without
// one, in fuel order, while there is room below `capacity`; count follows.
// A full table stops the additions: no block is ever replaced.
DefaultsAdded addDefaultBlocks(const FuelBlocks& blocks, int32_t& count, int32_t capacity,
                               const DefaultBlockKind& kind);

// Routes the diagnostic lines of a table with no room for a default block,
// and answers them as one text for a box (lines separated by carriage
// returns).
std::string routeFullTable(int32_t capacity);

}  // namespace ovt

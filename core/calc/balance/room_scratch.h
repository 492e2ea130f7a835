// The ROOMDAT scratch words that the room, bin and basement models share
// without a layout of their own.
#pragma once

#include <cstddef>

namespace ovt::balance {

// Clears `words` words of ROOMDAT from byte `from` on.
void clearRoomWords(std::size_t from, std::size_t words);

// The bin, opening and zone scratch words, the furnace's part-load ratios by
// bin, and the air conditioner's month results, that a balance leaves
// behind: cleared at the start of each balance so that it does not depend on
// what was calculated before it in the same process.
void clearRoomScratch();

}  // namespace ovt::balance

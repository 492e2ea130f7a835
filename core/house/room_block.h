// The room block of the house file (after statement 59): the rooms of the
// room model, NROOM of them, with each room's component counts, areas and
// resistances, entry codes and values, ceiling slopes, wall codes and
// windows. The counts of the first statement size the rest.
#pragma once

#include <cstdint>

namespace ovt::house {

// Error locations the block names while it reads or writes.
inline constexpr int32_t kRoomListLocation = 9001;
inline constexpr int32_t kRoomLocation = 9102;
inline constexpr int32_t kRoomEntriesLocation = 9002;
inline constexpr int32_t kRoomWindowsLocation = 3;

// Reads the block (op 1) or writes it (op 2) on the unit; any other op does
// nothing. status is the I/O status, or kCountOutOfRange when the number of
// rooms or a room's count exceeds its table.
void RoomBufs(int32_t op, int32_t unit, int32_t& errloc, int32_t& status);

}  // namespace ovt::house

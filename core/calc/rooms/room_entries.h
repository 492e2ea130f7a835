// The per-entry data of a room's opaque sections (1 ceilings, 2 main walls,
// 3 doors, 4 exposed floors), moved or cleared as one: area, RSI, net area,
// code, texts, integer and real attributes, and the section's own extras
// (a ceiling's slope, a main wall's 3-character code, a door's address).
#pragma once

namespace ovt {

void moveRoomEntry(int r, int t, int from, int to);
void clearRoomEntry(int r, int t, int c);

}  // namespace ovt

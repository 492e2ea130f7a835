// The per-entry data of a room's opaque sections (1 ceilings, 2 main walls,
// 3 doors, 4 exposed floors), moved or cleared as one: area, RSI, net area,
// code, texts, integer and real attributes, and the section's own extras
// (a ceiling's slope, a main wall's 3-character code, a door's address).
#pragma once

namespace ovt {

void moveRoomEntry(int r, int t, int from, int to);
void clearRoomEntry(int r, int t, int c);

// Window c of group g (1..8) of room r: no area, RSI, count or values, a
// blank address and the code "000000".
void clearRoomWindow(int r, int g, int c);

}  // namespace ovt

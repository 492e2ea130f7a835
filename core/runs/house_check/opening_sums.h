// The window and door table of the annual summary (WSUM of SUMMR1): each
// opening's gain group by where it sits, and per group and window row the
// area and the effective RSI. The house check forms it; the rating's
// standard conditions form it again after they change the resistances.
#pragma once

#include <cstdint>

namespace ovt::house_check {

// Empties the table and the special-opening conductances GenDat(17..20).
void clearOpeningSums();

// The door row: each door's area by its gain group, the doors' effective
// RSI, and the RSI of the doors in foundation or pony walls from their
// conductance GenDat(20); GenDat(41) their area.
void sumDoors();

// Gain group of window j of group i by its host: 3 in a crawl-space wall, 2
// in a foundation or pony wall (also through a door in one), 1 above grade.
int32_t windowGainGroup(int32_t i, int32_t j);

// The window rows: each window's gain group, and per group the area and
// the effective RSI of the windows of each row.
void sumWindows();

}  // namespace ovt::house_check

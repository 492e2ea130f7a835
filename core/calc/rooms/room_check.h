// The preparation and check of one room before its design loads: its opaque
// entries packed, every window and door placed on an existing host of the
// room (or on a foundation), the room's windows given their values, the
// openings taken off their hosts, and the effective RSI of each ceiling,
// main wall and exposed floor worked out from its construction code with
// the openings of each wall. The house tables the check borrows (the window
// and door placement table, the main walls' opening lists and the opening
// size buffers) are as they were when it returns, whatever the outcome.
#pragma once

#include <cstdint>

namespace ovt {

// ROOMCHK: room r 1..32. status (out): 0; the number of the last host alert
// answered OK (142, 75, 638; Cancel stops at once with it); 492 (more than
// 180 openings on one main wall); 2 (openings larger than their host, or a
// section whose net area comes out negative or too small); or the negative
// entry number of a window whose values failed (from ROOMWIN).
void ROOMCHK(int32_t r, int32_t& status);

// ROOMWIN: the windows of group g (1..8) of room r, packed and given their
// RSI (ROOMRS, tilted windows between the vertical and horizontal values)
// and solar value (ROOMWS). units 1: sizes in metres; 0: in feet (the RSI
// then an R-value). check nonzero: a window whose RSI is below 0.01 or whose
// solar value is below 0.0001 is reported (alert 145) and `group` returns
// minus its entry number; Cancel returns at once. Otherwise `group` is
// unchanged.
void ROOMWIN(int32_t r, int32_t& group, int32_t units, int32_t check);

}  // namespace ovt

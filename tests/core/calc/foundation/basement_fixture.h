// A basement foundation 1 with its components, for the envelope, design and
// bin tests: wall 2.4 m high, gross above-grade 21.6 m2, below-grade 64.8 m2,
// floor 80 m2, Sag 20 and SbgAvg 60 W/K, fully exposed; a window in the wall
// (2 m2, RSI 0.5), a window in a pony wall (1 m2, 0.5), an ignored window of
// level 1, a window (0.5 m2, 0.5) in a door (net 1.5 m2 of 2 m2, RSI 1) of
// the wall, and a floor header (3 m2, RSI 2). Openings in the wall: 4 m2.
#pragma once

namespace ovt::testing {

void fillBasement();

// Pony wall p of foundation i: gross and net area, RSI.
void addPonyWall(int p, int i, float gross, float net, float rsi);

}  // namespace ovt::testing

// Solar radiation on the house's windows: the monthly mean daily radiation
// on a tilted window (SOLTLT) and, for every window and month, the factor
// that carries the incident radiation through the glass and past the
// window's overhang (WINSHD, into WSHADE of ROOMDAT). Orientations k = 1..8
// are S, SE, E, NE, N, NW, W, SW; radiation is MJ/m2 a day.
#pragma once

namespace ovt {

// SOLTLT: radiation on a surface of orientation k tilted by `tilt` degrees
// from the horizontal in month m; 0 in a month without radiation.
float SOLTLT(int m, int k, float tilt);

// WINSHD: fills WSHADE(k, i, m) for the windows i = 1..NTRIES(k + 17) of
// every orientation from their areas (ARENT), tilts (WTILTF, WTILT) and the
// height and overhang of the house's window table.
void WINSHD();

}  // namespace ovt

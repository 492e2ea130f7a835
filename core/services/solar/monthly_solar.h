// Monthly solar values of the station held in PARM: latitude functions,
// sunset hour angles and ground albedo (SOLMON), radiation on the eight
// vertical orientations and, when the station has none, the diffuse series
// (SUNGEO), and the station coefficient estimate (WTHCOEF). They work in
// place on the weather fields of PARM with the constants start-up derives in
// CONDAT.
#pragma once

#include <cstdint>

#include "core/records/fields.h"

namespace ovt {

// Fills SINLAT, COSLAT, TANLAT, SUNSET and ALBEDO from WLAT and TMPMON;
// `metric` is 1 when TMPMON is in degrees C, 0 when in F. The albedo rule
// depends on the marker file "Ecode.Alb" of the current folder, looked for on
// the first call of the process.
void SOLMON(int32_t metric);

// Fills SOLVRT(1..8, 1..12), and SOLDIF when its twelve values sum to less
// than 0.5 (diffuseDerived = 1 then, else 0). Needs metric values and SOLMON.
void SUNGEO(int32_t& diffuseDerived);

// SOLVRT of the orientations NW, W and SW = that of NE, E and SE, every month.
void mirrorOrientations();

// The station coefficient estimated from the metric monthly radiation and
// temperatures.
void WTHCOEF(const Array<R4, 12>& radiation, const Array<R4, 12>& temperature, R4& coefficient);

// Forgets the answer about the albedo marker file, as at the start of a
// process (for tests).
void forgetAlbedoMarker();

}  // namespace ovt

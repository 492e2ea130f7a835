// Beam radiation ratio of a vertical surface over part of a day.
#pragma once

namespace ovt {

// VRTBEAM: the ratio of the beam radiation a vertical surface receives over
// the hour-angle interval [lo, hi] to the beam radiation on the horizontal
// over the day, for a day with sunset hour angle ws whose irradiance is
// shaped as cos(k w), k = (pi/2) / ws. The surface has azimuth cosine cosg
// and hour-angle shift A; the station latitude cosine cosphi and tangent
// tanphi; the month declination tangent tand. 0 for an empty interval.
float VRTBEAM(float lo, float hi, float ws, float tand, float cosg, float cosphi, float tanphi,
              float A);

}  // namespace ovt

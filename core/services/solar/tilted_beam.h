// Beam radiation on a tilted surface over the month's mean day, relative to
// the beam radiation on the horizontal: the surface is replaced by its
// equivalent horizontal surface (latitude lat', hour angles shifted by s),
// and the irradiance of the day is shaped as cos(f w), f = (pi/2) / ws.
// The station's latitude functions and the month's declination come from
// PARM and CONDAT. Used for the vertical surfaces of a station and for the
// tilted windows of a house.
#pragma once

namespace ovt::solar {

struct EquivalentSurface {
    float sinLatitude;  // sin lat'
    float cosLatitude;  // cos lat'
    float shift;        // hour-angle shift s, radians
};

// The equivalent horizontal surface of a surface of azimuth `azimuth` (from
// south, radians) and tilt b given by its sine and cosine. With `checkSide`
// (the tilted-window rule for azimuths beyond 90 degrees) the side of the
// shift is decided by the derivative of the equivalent hour angle.
EquivalentSurface equivalentSurface(float azimuth, float sinTilt, float cosTilt, bool checkSide);

// RBTILT: the beam integral over the hour-angle interval lo..hi of a day
// with sunset hour angle ws in month m; 0 for an empty interval. Written
// with cos lat' / tan(dec) in place of sin lat' / q, so a surface whose
// equivalent latitude is 0 (q = 0) takes the finite limit; a station
// latitude nearer the equator than 1 degree is taken at 1 degree.
float RBTILT(float lo, float hi, float ws, int m, const EquivalentSurface& surface);

// The beam ratio RB of the surface in month m: RBTILT over the part of the
// day from -ws to ws in which the surface faces the sun. With
// `snapFullDay` an interval within 1e-5 of pi counts as the whole day.
float beamRatio(const EquivalentSurface& surface, int m, float ws, bool snapFullDay);

}  // namespace ovt::solar

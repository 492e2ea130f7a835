// Latitude and day-length geometry of a station, shared by the monthly solar
// values and by the tools that prepare weather libraries. Single precision,
// with the constants start-up derives in CONDAT (declinations, RADDEG, PI).
#pragma once

namespace ovt::solar {

struct Latitude {
    float sine;
    float cosine;
    float tangent;
};

// Functions of the latitude in degrees, clamped to 1..89 degrees.
Latitude clampedLatitude(float degrees);

// Sunset hour angle of month m (1..12) at the latitude, radians: pi when the
// sun does not set, 0.00001 when it does not rise.
float sunsetHourAngle(float tanLatitude, int month);

// Mean daily extraterrestrial radiation on the horizontal in month m,
// MJ/m2: ETRMON(m) times the day's sun-path integral at the latitude.
float extraterrestrialRadiation(const Latitude& latitude, float sunset, int month);

}  // namespace ovt::solar

/*
 * Computes the sun-path quantities of a station: the latitude functions feed the sunset hour
 * angle, and both feed the extraterrestrial radiation.
 */
#include "core/services/solar/solar_geometry.h"

#include <algorithm>
#include <cmath>

#include "core/records/condat.h"

namespace ovt::solar {

namespace {
constexpr float kLowestLatitude = 1.0f;
constexpr float kHighestLatitude = 89.0f;
// RBTILT divides by the sunset angle, so a day without sun gets a small positive value instead of
// 0.
constexpr float kPolarNightSunset = 0.00001f;
}  // namespace

Latitude clampedLatitude(float degrees) {
    // The clamp keeps the cosine above 0 and the tangent finite; a latitude of -45 is taken as 1.
    const float phi = std::clamp(degrees, kLowestLatitude, kHighestLatitude) / CONDAT.RADDEG;
    const float sine = std::sin(phi);
    const float cosine = std::cos(phi);
    return {sine, cosine, sine / cosine};
}

float sunsetHourAngle(float tanLatitude, int month) {
    const float t = -CONDAT.TANDEC(month) * tanLatitude;
    if (t < -1.0f) return CONDAT.PI;
    if (t > 1.0f) return kPolarNightSunset;
    return std::acos(t);
}

float extraterrestrialRadiation(const Latitude& latitude, float sunset, int month) {
    return (std::sin(sunset) * CONDAT.COSDEC(month) * latitude.cosine +
            sunset * CONDAT.SINDEC(month) * latitude.sine) *
           CONDAT.ETRMON(month);
}

}  // namespace ovt::solar

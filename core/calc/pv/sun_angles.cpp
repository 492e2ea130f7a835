// The sun's position over the mean day of a month and its incidence on the
// array plane, from the latitude of the station (PARM) and the month's
// declination (CONDAT).
#include <algorithm>
#include <cmath>

#include "core/calc/pv/photovoltaic.h"
#include "core/records/condat.h"
#include "core/records/parm.h"


OVT_API void PVSUNPOS(const int32_t& month, const float& omega, float& zenith, float& direction) {
    const float sinDec = CONDAT.SINDEC(month);
    const float cosDec = CONDAT.COSDEC(month);
    const float sinLat = PARM.SINLAT;
    const float cosLat = PARM.COSLAT;
    const float cosZenith = std::clamp(std::cos(omega) * cosDec * cosLat + sinDec * sinLat, -1.0f, 1.0f);
    zenith = PVACOS(cosZenith);
    direction = std::atan2(std::cos(omega) * cosDec * sinLat - sinDec * cosLat, std::sin(omega) * cosDec);
}

OVT_API float PVCOSINC(const float& zenith, const float& direction, const float& slope, const float& psiP) {
    const float c = std::cos(zenith) * std::cos(slope) +
                    std::sin(zenith) * std::sin(slope) * std::cos(direction - psiP);
    return std::clamp(c, -1.0f, 1.0f);
}

OVT_API float PVACOS(const float& x) {
    if (x > 0.9999995f) return 0.0f;
    if (x < -0.9999995f) return CONDAT.PI;
    return 1.570796f - std::atan(x / std::sqrt(1.0f - x * x));
}

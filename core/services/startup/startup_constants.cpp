/*
 * Derives the mathematical and monthly constants of CONDAT in single precision; RADDEG needs PI,
 * the monthly angles need RADDEG, and DAYMON must already hold its values.
 */
#include "core/services/startup/startup_constants.h"

#include <cmath>

#include "core/records/condat.h"

namespace ovt {

void setStartupConstants() {
    CONDAT.PI = 4.0f * std::atan(1.0f);
    CONDAT.PIHALF = CONDAT.PI / 2.0f;
    CONDAT.PIQUAR = CONDAT.PI / 4.0f;
    CONDAT.PISIXT = CONDAT.PI / 6.0f;
    CONDAT.RADDEG = 180.0f / CONDAT.PI;
    for (int m = 1; m <= 12; ++m) {
        CONDAT.HRSMON(m) = CONDAT.DAYMON(m) * 24.0f;
        // RADDEG is degrees per radian, about 57.3, hence the division.
        const float declination = kShippedDeclinationDegrees[m - 1] / CONDAT.RADDEG;
        CONDAT.DECMON(m) = declination;
        CONDAT.SINDEC(m) = std::sin(declination);
        CONDAT.COSDEC(m) = std::cos(declination);
        CONDAT.TANDEC(m) = CONDAT.SINDEC(m) / CONDAT.COSDEC(m);
    }
    for (int k = 5; k <= 20; ++k) CONDAT.SINHR(k) = std::sin(float(k) * CONDAT.PISIXT);
}

}  // namespace ovt

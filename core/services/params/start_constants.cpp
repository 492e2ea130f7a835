/*
 * Fills CONDAT with angle, month and declination constants, then runs the start-up reads, stopping
 * at the first status other than 0. DAYMON must already hold its values, since HRSMON is computed
 * from it.
 */
#include "core/services/params/start_constants.h"

#include <cmath>

#include "core/records/condat.h"
#include "core/records/filnam.h"
#include "core/services/weather/weather.h"

namespace ovt {

void setStartConstants() {
    CondatRecord& c = CONDAT;
    c.PI = 4.0f * std::atan(1.0f);
    c.PIHALF = c.PI / 2.0f;
    c.PIQUAR = c.PI / 4.0f;
    c.PISIXT = c.PI / 6.0f;
    c.RADDEG = 180.0f / c.PI;
    for (int m = 1; m <= 12; ++m) {
        c.HRSMON(m) = c.DAYMON(m) * 24.0f;
        // RADDEG is degrees per radian, about 57.296, so dividing converts to radians: 10 degrees
        // give about 0.1745. It must be set before this loop.
        c.DECMON(m) = kShippedDeclinationDegrees[m - 1] / c.RADDEG;
        c.SINDEC(m) = std::sin(float(c.DECMON(m)));
        c.COSDEC(m) = std::cos(float(c.DECMON(m)));
        c.TANDEC(m) = c.SINDEC(m) / c.COSDEC(m);
    }
    for (int k = 5; k <= 20; ++k) c.SINHR(k) = std::sin(float(k) * c.PISIXT);
}

void INICON(int32_t ch1, int32_t ch2, int32_t /*ch3*/, Chars<256>& dir, Chars<256>& path, int32_t& status) {
    status = 0;
    setStartConstants();
    GetPrm(ch1, dir, path, status);
    if (status == 0) WFDIR(ch1, ch2, dir.c, path.c, status);
    if (status == 0) FILNAM.FCPTH.blank();
}

}  // namespace ovt

/*
 * Estimates the station coefficient as a linear function of two yearly sums, so the twelve monthly
 * values enter as totals, not means.
 */
#include "core/services/solar/monthly_solar.h"

namespace ovt {

void WTHCOEF(const Array<R4, 12>& radiation, const Array<R4, 12>& temperature, R4& coefficient) {
    float radiationSum = 0.0f;
    float temperatureSum = 0.0f;
    for (int m = 1; m <= 12; ++m) {
        radiationSum += radiation(m);
        temperatureSum += temperature(m);
    }
    coefficient = 0.080968f + 0.0062362f * radiationSum + 0.00020309f * temperatureSum;
}

}  // namespace ovt

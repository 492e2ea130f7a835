// ANNAVG: the annual mean of a monthly series, each month weighted by its days.
#include "core/records/condat.h"
#include "core/services/weather_functions/weather_functions.h"

namespace ovt {

namespace {
constexpr float kDaysOfYear = 365.0f;
}  // namespace

void ANNAVG(const Array<R4, 12>& monthly, R4& mean) {
    float sum = 0.0f;
    for (int m = 1; m <= 12; ++m) sum += CONDAT.DAYMON(m) * monthly(m);
    mean = sum / kDaysOfYear;
}

}  // namespace ovt

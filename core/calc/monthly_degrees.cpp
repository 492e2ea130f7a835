/*
 * Turns a base temperature, a monthly mean and a spread into the share of cold days and their
 * degrees in closed form, then sums twelve months.
 */
#include "core/calc/monthly_degrees.h"

#include <cmath>

#include "core/records/condat.h"

namespace ovt {

namespace {

constexpr float kLogistic = 3.396f;  // normal distribution as a logistic

}  // namespace

// ln(e^h + e^-h) is taken as |h| + ln(1 + e^-2|h|), which cannot overflow.
MonthDegrees monthDegreesBelow(float base, float monthMean, float dailySpread) {
    const float c = kLogistic / dailySpread;
    const float h = (base - monthMean) * c * 0.5f;
    const float magnitude = std::fabs(h);
    // The second value equals ln(1 + e^2h) / c. With the base at the mean and a spread of 5 K, h
    // is 0 and c 0.679, giving a fraction of 0.5 and 0.693 / 0.679 = 1.02 degrees a day.
    return {1.0f / (1.0f + std::exp(-2.0f * h)),
            (magnitude + std::log1p(std::exp(-2.0f * magnitude)) + h) / c};
}

float annualDegreeDaysBelow(float base, const std::array<float, 12>& monthMeans,
                            const std::array<float, 12>& tsig) {
    float total = 0.0f;
    for (int m = 1; m <= 12; ++m) {
        const float days = CONDAT.DAYMON(m);
        const std::size_t i = std::size_t(m - 1);
        const float dailySpread = tsig[i] * std::sqrt(days);
        total += days * monthDegreesBelow(base, monthMeans[i], dailySpread).degreesPerDay;
    }
    return total;
}

}  // namespace ovt

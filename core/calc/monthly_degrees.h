// The calculation's degree-day method: the daily mean temperatures of a
// month are taken as normally distributed about the month's mean, with the
// spread SIGMON = TSIG x sqrt(days of the month), and the normal
// distribution is approximated by a logistic with the factor 3.396. The
// calculation set-up uses it at the main-floor temperature; the weather
// library generator at 18 C for a station without published degree-days.
#pragma once

#include <array>

namespace ovt {

// The least TSIG, K, for which the method gives usable degrees.
inline constexpr float kLeastMonthSpread = 0.2f;

struct MonthDegrees {
    float coldFraction = 0.0f;   // of the days whose mean lies below the base
    float degreesPerDay = 0.0f;  // mean heating degrees per day below the base
};

// `dailySpread` is SIGMON, the spread of the month's daily means, K (> 0).
MonthDegrees monthDegreesBelow(float base, float monthMean, float dailySpread);

// Heating degree-days of a year below `base`, from the monthly mean
// temperatures and TSIG (January first) and the days of the months of
// CONDAT (set at start-up). Every TSIG must be at least kLeastMonthSpread.
float annualDegreeDaysBelow(float base, const std::array<float, 12>& monthMeans,
                            const std::array<float, 12>& tsig);

}  // namespace ovt

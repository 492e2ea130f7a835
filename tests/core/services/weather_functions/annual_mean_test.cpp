/*
 * Checks that ANNAVG weighs each month by its days in a year of 365: months valued 1 to 12 give
 * 2382 / 365 = 6.526, not the plain mean of 6.5.
 */
#include <gtest/gtest.h>

#include "core/services/weather_functions/weather_functions.h"

namespace ovt::testing {
namespace {

// Months not given stay zero, so series({0, 1}) has only February set. At most twelve values fit.
Array<R4, 12> series(std::initializer_list<float> values) {
    Array<R4, 12> out{};
    int m = 1;
    for (const float value : values) out(m++) = value;
    return out;
}

TEST(AnnualMean, MonthsWeighByTheirDays) {
    const struct {
        Array<R4, 12> monthly;
        float mean;
    } cases[] = {
        {series({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), 2382.0f / 365.0f},
        {series({7.5f, 7.5f, 7.5f, 7.5f, 7.5f, 7.5f, 7.5f, 7.5f, 7.5f, 7.5f, 7.5f, 7.5f}), 7.5f},
        {series({0, 1}), 28.0f / 365.0f},
        {series({1}), 31.0f / 365.0f},
    };
    for (const auto& c : cases) {
        R4 mean = -1.0f;
        ANNAVG(c.monthly, mean);
        EXPECT_NEAR(mean, c.mean, 1e-5f);
    }
}

}  // namespace
}  // namespace ovt::testing

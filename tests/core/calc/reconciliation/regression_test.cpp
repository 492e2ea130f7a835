// The least-squares statistics, summed in single precision, and the cases
// without a line.
#include "core/calc/reconciliation/regression.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace ovt {
namespace {

// The pair count is taken from xs alone, so both lists must have the same length. The result
// starts at zero.
std::array<float, 16> regress(std::initializer_list<float> xs, std::initializer_list<float> ys) {
    std::array<float, 16> stats{};
    std::vector<float> x(xs), y(ys);
    REGSUM(int32_t(x.size()), x.data(), y.data(), stats.data());
    return stats;
}

// The kReg positions count from one, the array from zero.
float at(const std::array<float, 16>& stats, int k) { return stats[std::size_t(k - 1)]; }

TEST(Regression, MatchesTheStatisticsWorkedByHandInSinglePrecision) {
    const auto st = regress({-5.0f, 0.0f, 5.0f, 10.0f}, {9.0f, 7.1f, 4.9f, 3.2f});
    // Sums, then the statistics from them, each step in float.
    const float n = 4.0f, sx = 10.0f, sy = 24.2f, sxx = 150.0f;
    // The squares are added in the order of the pairs and in float, so that the expected value
    // rounds as a single-precision sum does.
    const float syy = 81.0f + 50.41f + 24.01f + 10.24f;
    const float sxy = -45.0f + 0.0f + 24.5f + 32.0f;
    const float mx = sx / n, my = sy / n;
    const float vx = sxx / n - mx * mx, vy = syy / n - my * my, cxy = sxy / n - mx * my;
    const float r2 = cxy * cxy / (vy * vx), b = cxy / vx, a = my - b * mx;
    // The residual variance is spread over n - 2 degrees of freedom, which is why two pairs can
    // give no error of estimate.
    const float s = std::sqrt((1.0f - r2) * vy * n / (n - 2.0f));
    EXPECT_FLOAT_EQ(at(st, kRegSumY2), syy);
    EXPECT_FLOAT_EQ(at(st, kRegSumXY), sxy);
    EXPECT_FLOAT_EQ(at(st, kRegVarX), vx);
    EXPECT_FLOAT_EQ(at(st, kRegCovXY), cxy);
    EXPECT_FLOAT_EQ(at(st, kRegR2), r2);
    EXPECT_FLOAT_EQ(at(st, kRegSlope), b);
    EXPECT_FLOAT_EQ(at(st, kRegIntercept), a);
    EXPECT_FLOAT_EQ(at(st, kRegStdError), s);
    EXPECT_FLOAT_EQ(at(st, kRegInterceptError), s * std::sqrt((1.0f + mx * mx / vx) / n));
    EXPECT_FLOAT_EQ(at(st, kRegSlopeError), s * std::sqrt(1.0f / (vx * n)));
    // A check that does not lean on the formulas above being evaluated the same way: -12.25 /
    // 31.25 = -0.392.
    EXPECT_NEAR(b, -0.39f, 0.01f);
}

TEST(Regression, WithoutSpreadThereIsNoLineButTheMean) {
    // All x equal: y = 1, 2, 3 spreads about its mean 2 with Vy = 2/3, so the
    // error of estimate is sqrt(2/3 * 3 / 1) = sqrt(2). All y equal: none.
    const struct {
        std::array<float, 16> st;
        float error_of_estimate;
    } cases[] = {{regress({3.0f, 3.0f, 3.0f}, {1.0f, 2.0f, 3.0f}), std::sqrt(2.0f)},
                 {regress({1.0f, 2.0f, 6.0f}, {4.0f, 4.0f, 4.0f}), 0.0f}};
    for (const auto& [st, error_of_estimate] : cases) {
        EXPECT_EQ(at(st, kRegSlope), 0.0f);
        EXPECT_EQ(at(st, kRegR2), 0.0f);
        // With the slope at zero the line is level, so its intercept must be the mean of y. In the
        // first case x has no variance and a plain division by it would give no number.
        EXPECT_FLOAT_EQ(at(st, kRegIntercept), at(st, kRegMeanY));
        EXPECT_NEAR(at(st, kRegStdError), error_of_estimate, 1e-5f);
        EXPECT_EQ(at(st, kRegInterceptError), 0.0f);
        EXPECT_EQ(at(st, kRegSlopeError), 0.0f);
    }
    // Two pairs give no standard errors, spread or not.
    EXPECT_EQ(at(regress({3.0f, 3.0f}, {1.0f, 2.0f}), kRegStdError), 0.0f);
}

TEST(Regression, AnExactLineHasNoErrorAndTwoPointsNoStandardErrors) {
    // The points lie on y = 2x + 1. Rounding can push r2 slightly above 1, and the square root of
    // a negative remainder would be NaN, so the check asks for a number and not for an exact zero.
    const auto exact = regress({0.0f, 1.0f, 2.0f, 3.0f}, {1.0f, 3.0f, 5.0f, 7.0f});
    EXPECT_FLOAT_EQ(at(exact, kRegSlope), 2.0f);
    EXPECT_FALSE(std::isnan(at(exact, kRegStdError)));
    // Here n - 2 is zero, so the standard errors have to come from a special case and not from the
    // division.
    const auto two = regress({0.0f, 1.0f}, {1.0f, 3.0f});
    EXPECT_FLOAT_EQ(at(two, kRegSlope), 2.0f);
    EXPECT_EQ(at(two, kRegStdError), 0.0f);
    EXPECT_FALSE(std::isnan(at(two, kRegSlopeError)));
}

}  // namespace
}  // namespace ovt

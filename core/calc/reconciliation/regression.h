// The least-squares line of y on x and its statistics, summed in single
// precision one pair at a time in index order. stats(1..16): sums of x, y,
// x^2, y^2, xy; means of x and y; Vx, Vy, Cxy; r squared; the standard
// error of estimate; slope b; intercept a; standard errors of a and b.
//
// Without spread in x or y (Vx or Vy not above 0) there is no line: slope 0,
// intercept the mean of y, r squared 0 and the standard errors of a and b 0;
// the error of estimate is then the spread of y about its mean,
// sqrt(Vy * n / (n - 2)). With fewer than 3 pairs the standard errors are 0;
// 1 - r squared below 0 counts as 0.
#pragma once

#include <cstdint>

#include "core/export.h"

namespace ovt {

enum RegressionStat : int32_t {
    kRegSumX = 1, kRegSumY, kRegSumX2, kRegSumY2, kRegSumXY,
    kRegMeanX, kRegMeanY, kRegVarX, kRegVarY, kRegCovXY,
    kRegR2, kRegStdError, kRegSlope, kRegIntercept, kRegInterceptError, kRegSlopeError,
};

}  // namespace ovt

OVT_API void REGSUM(const int32_t& n, const float* x, const float* y, float* stats);

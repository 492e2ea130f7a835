#include "core/calc/reconciliation/regression.h"

#include <algorithm>
#include <cmath>

using namespace ovt;

void REGSUM(const int32_t& n, const float* x, const float* y, float* stats) {
    float* st = stats - 1;  // st[k] is stats(k)
    std::fill(stats, stats + 16, 0.0f);
    if (n < 1) return;
    for (int32_t i = 0; i < n; ++i) {
        st[kRegSumX] += x[i];
        st[kRegSumY] += y[i];
        st[kRegSumX2] += x[i] * x[i];
        st[kRegSumY2] += y[i] * y[i];
        st[kRegSumXY] += x[i] * y[i];
    }
    const float count = float(n);
    const float mx = st[kRegSumX] / count, my = st[kRegSumY] / count;
    const float vx = st[kRegSumX2] / count - mx * mx;
    const float vy = st[kRegSumY2] / count - my * my;
    const float cxy = st[kRegSumXY] / count - mx * my;
    st[kRegMeanX] = mx;
    st[kRegMeanY] = my;
    st[kRegVarX] = vx;
    st[kRegVarY] = vy;
    st[kRegCovXY] = cxy;
    st[kRegIntercept] = my;
    if (vy <= 0.0f) return;
    // Without spread in x the line is flat at the mean of y (r squared 0),
    // and the error of estimate is the spread of y about that mean.
    const float r2 = vx > 0.0f ? cxy * cxy / (vy * vx) : 0.0f;
    if (n >= 3) st[kRegStdError] = std::sqrt(std::max(1.0f - r2, 0.0f) * vy * count / (count - 2.0f));
    if (vx <= 0.0f) return;
    const float slope = cxy / vx;
    st[kRegR2] = r2;
    st[kRegSlope] = slope;
    st[kRegIntercept] = my - slope * mx;
    if (n < 3) return;
    const float s = st[kRegStdError];
    st[kRegInterceptError] = s * std::sqrt((1.0f + mx * mx / vx) / count);
    st[kRegSlopeError] = s * std::sqrt(1.0f / (vx * count));
}

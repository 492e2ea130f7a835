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
    if (vx <= 0.0f || vy <= 0.0f) return;
    const float r2 = cxy * cxy / (vy * vx);
    const float slope = cxy / vx;
    st[kRegR2] = r2;
    st[kRegSlope] = slope;
    st[kRegIntercept] = my - slope * mx;
    if (n < 3) return;
    const float s = std::sqrt(std::max(1.0f - r2, 0.0f) * vy * count / (count - 2.0f));
    st[kRegStdError] = s;
    st[kRegInterceptError] = s * std::sqrt((1.0f + mx * mx / vx) / count);
    st[kRegSlopeError] = s * std::sqrt(1.0f / (vx * count));
}

#include "core/calc/gain_utilisation.h"

#include <algorithm>
#include <cmath>

#include "core/records/rawdat.h"

namespace ovt {

namespace {

constexpr float kWattsPerMegajouleDay = 11.5741f;

// Kind 1: every gain up to half the loss is used at 0.95; from five times
// the loss on, gains as large as the loss are used.
constexpr float kFullUseRatio = 0.5f;
constexpr float kFullUseShare = 0.95f;
constexpr float kSaturatedRatio = 5.0f;

// Below this gain-to-loss ratio every gain is used (second kind).
constexpr float kAllGainsUsed = 0.1f;

// One row of the second kind: e(x) = (a + b (c + x)^d) / (1 + b (c + x)^(d + 1)).
struct UseCurve {
    float a, b, c, d;
    float share(float x) const {
        const float base = c + x;
        return (a + b * std::pow(base, d)) / (1.0f + b * std::pow(base, d + 1.0f));
    }
};

// Rows k = 0..4 of each mass level belong to the mass ratios 0, 1.0, 2.6,
// 7.2 and 10.6.
constexpr float kMassRatio[5] = {0.0f, 1.0f, 2.6f, 7.2f, 10.6f};
constexpr UseCurve kUseCurves[3][5] = {
    {{-8.75f, 15.0f, 0.25f, 0.0001f},
     {-4.0f, 10.0f, 0.4f, 0.0001f},
     {-1.135f, 4.9f, 0.4f, 0.1985f},
     {0.173f, 2.7f, 0.4f, 0.707f},
     {0.75f, 1.1f, 0.4f, 1.135f}},
    {{-11.935f, 20.0f, 0.25f, 0.01f},
     {-0.633f, 3.5f, 0.4f, 0.1f},
     {0.469f, 1.4f, 0.4f, 0.4f},
     {0.825f, 0.7f, 0.4f, 1.0f},
     {0.888f, 0.45f, 0.4f, 1.0f}},
    {{-8.75f, 15.0f, 0.25f, 0.0001f},
     {-10.546f, 35.0f, 0.4f, 0.6f},
     {0.692f, 0.92f, 0.4f, 0.58f},
     {0.877f, 0.53f, 0.4f, 1.11f},
     {0.927f, 0.41f, 0.4f, 1.49f}},
};

// Lower row of the pair of rows that brackets the mass ratio y: above 7.2
// the pair 7.2..10.6 (extrapolated beyond 10.6); 0 < y <= 1.0 and a ratio
// of 0 or below (taken as 0) the lowest pair.
int lowerRow(float y) {
    for (int k = 3; k >= 1; --k) {
        if (y > kMassRatio[k]) return k;
    }
    return 0;
}

float firstKind(float gains, float loss) {
    const float r = gains / loss;
    float e = 0.0f;
    if (r <= kFullUseRatio) {
        e = kFullUseShare;
    } else if (r >= kSaturatedRatio) {
        e = 1.0f / r;
    } else {
        e = (0.1999966f + 2.674634f * std::pow(r, 0.9047617f)) /
            (1.0f + 2.674634f * std::pow(r, 1.9047617f));
    }
    return std::min(gains * e, loss);
}

int32_t massLevel() {
    const int32_t level = RAWDAT.GenDes(15);
    if (level < 2) return 1;
    if (level > 2) return 3;
    return 2;
}

}  // namespace

float UTILM(float x, float y, int32_t level) {
    if (x < kAllGainsUsed) return x;
    const UseCurve* curves = kUseCurves[std::clamp(level, 1, 3) - 1];
    y = std::max(y, 0.0f);
    const int k = lowerRow(y);
    const float y1 = kMassRatio[k];
    const float y2 = kMassRatio[k + 1];
    const float e1 = curves[k].share(x);
    const float e2 = curves[k + 1].share(x);
    float e = e1 + (e2 - e1) * (y - y1) / (y2 - y1);
    e = std::min({e, 1.0f / x, 1.0f});
    return e * x;
}

float UTILF(int32_t kind, float gains, float loss, float mass) {
    if (loss <= 0.0f) return 0.0f;
    if (kind == 1) return firstKind(gains, loss);
    if (gains <= 0.0f) return 0.0f;
    const float x = gains * kWattsPerMegajouleDay / loss;
    const float y = mass * 24.0f / gains;
    return loss * UTILM(x, y, massLevel());
}

}  // namespace ovt

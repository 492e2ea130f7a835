// The bound on the flues' share of a tested house's leakage. The flues are
// split from the measured coefficient and the envelope's exponent worked
// out so that the envelope keeps the measured flow at 10 Pa: the larger
// the flues' share, the larger that exponent. With the same flues a tighter
// test gives them a larger share, and past a certain share the flue terms
// of the stack and shelter factors grow faster than the leakage shrinks,
// though a flue cannot draw more air than the envelope lets in. So the
// share is held at the first one where the house's flow at a reference
// condition (stack at 4 Pa, a 4 m/s wind at the station), per unit of flue
// coefficient, stops falling. It depends on the house's exponent, heights,
// leakage distribution and site, not on the flues or the coefficient.
#include <cmath>

#include "core/calc/air/aim2_factors.h"

namespace ovt::air {

namespace {

constexpr float kFirstShare = 0.05f;
constexpr float kShareStep = 0.01f;
constexpr float kShareTolerance = 0.0001f;
constexpr float kReferenceStack = 4.0f;     // Pa
constexpr float kReferenceWind = 4.0f;      // m/s at the weather station
constexpr float kReferenceDensity = 1.2f;   // kg/m3
constexpr float kReferenceInteraction = 0.3333f;

// The house's flow at the reference condition per unit of flue coefficient
// when the flues take the share y of its leakage.
float referenceFlowPerFlue(const Aim2Site& site, float e1, float y) {
    const float n = envelopeExponent(1.0f, e1, y);
    const CaseFactors f = caseFactors(site, y, 1.0f - y, true, n, n + 1.0f);
    const float wind = kReferenceWind * windAtHouse(site, f.shielding);
    const float qs = f.stack * std::pow(kReferenceStack, n);
    const float qw = f.wind * std::pow(0.5f * kReferenceDensity * wind * wind, n);
    const float combined = std::pow(qs, 1.0f / n) + std::pow(qw, 1.0f / n) -
                           kReferenceInteraction * std::pow(qs * qw, 0.5f / n);
    return std::pow(combined, n) / y;
}

// Whether the flow per unit of flue coefficient rises just past the share y.
bool risesPast(const Aim2Site& site, float e1, float y) {
    return referenceFlowPerFlue(site, e1, y + kShareTolerance) > referenceFlowPerFlue(site, e1, y);
}

}  // namespace

std::optional<float> flueShareBound(const Aim2Site& site, float e1) {
    // The share at which the envelope's exponent reaches 1, or at which the
    // envelope would keep too little of the leakage for the split to hold.
    const float exponentOfOne = (10.0f - std::pow(10.0f, e1)) / (10.0f - kTenPascalsFactor);
    const float last = std::fmin(exponentOfOne, 1.0f - kLeastEnvelopeShare);
    float q = referenceFlowPerFlue(site, e1, kFirstShare);
    for (int step = 1;; ++step) {
        const float y = kFirstShare + float(step) * kShareStep;
        if (y > last) break;
        const float flow = referenceFlowPerFlue(site, e1, y);
        if (flow > q) {
            // The turn lies past the share before the last fall, short of
            // this one.
            float falling = std::fmax(kFirstShare, y - 2.0f * kShareStep);
            float rising = y;
            while (rising - falling > kShareTolerance) {
                const float middle = (falling + rising) / 2.0f;
                (risesPast(site, e1, middle) ? rising : falling) = middle;
            }
            return falling;
        }
        q = flow;
    }
    return std::nullopt;
}

}  // namespace ovt::air

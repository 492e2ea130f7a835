#include "core/services/solar/diffuse_fraction.h"

#include <array>

namespace ovt {

namespace {
// DIFCOF: the polynomial in y of the diffuse fraction, highest power first
// (evaluated by Horner's rule).
constexpr std::array<float, 6> kDiffuseCoefficients = {17.551f, -50.081f, 51.288f,
                                                       -21.303f, 1.6688f, 0.9702f};
}  // namespace

float DIFFRC(float KT, float albedo) {
    const float x = ((1.0f - 0.6f * albedo) * KT - 0.1572f) / (0.5566f - 0.35f * albedo * KT);
    const float y = 0.5566f * x + 0.1572f;
    float p = 0.0f;
    for (const float coefficient : kDiffuseCoefficients) p = p * y + coefficient;
    return albedo * (0.6f * (1.0f - x) + 0.25f * x) + p * y / KT;
}

}  // namespace ovt

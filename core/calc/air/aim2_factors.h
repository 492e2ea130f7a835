// The stack and wind factors of the AIM-2 model for one split of the leakage
// between flues and envelope, and the wind at the house: what the set-up of
// the flue cases and the bound on the flues' share of a tested house's
// leakage work out alike.
#pragma once

#include <optional>

namespace ovt::air {

// The flues may take at most this share of a measured leakage before the
// split between flues and envelope no longer holds.
inline constexpr float kLeastEnvelopeShare = 0.1f;

// 10^0.54: the flues' flow at 10 Pa per unit of their coefficient.
inline constexpr float kTenPascalsFactor = 3.4673686f;

// The site as the model reads it: the shielding coefficients of the walls
// and of the flue, the roughness lengths at the weather station and at the
// house (m), and the heights (m).
struct Aim2Site {
    float wallShielding;
    float flueShielding;
    float stationRoughness;
    float houseRoughness;
    float building;
    float flue;
    float anemometer;
};

// The house's site, its classes kept inside their tables (a class outside
// one is a fault of the input, traced and clamped).
Aim2Site houseSite();

struct CaseFactors {
    float flueShare;   // Y, the flues' share of the leakage
    float sum;         // R, the ceiling and floor shares
    float difference;  // X, the ceiling share less the floor share
    float stack;
    float wind;
    float shielding;   // of the walls, with the flue's share of the flues
};

CaseFactors caseFactors(const Aim2Site& site, float Cflue, float Cenv, bool hasFlue, float n, float np1);

// The factor from the wind at the weather station to the wind at the house
// with the shielding `shielding`.
float windAtHouse(const Aim2Site& site, float shielding);

// The envelope's exponent when flues of coefficient `flues` are split from a
// measured coefficient `c` of exponent `e1`, the envelope keeping the
// measured flow at 10 Pa.
float envelopeExponent(float c, float e1, float flues);

// The largest share of a tested house's measured leakage its flues are
// taken at; none when the house's flow falls with every share up to the
// one at which the envelope's exponent reaches 1.
std::optional<float> flueShareBound(const Aim2Site& site, float e1);

}  // namespace ovt::air

// The saturation pressure of water vapour over -60..100 °C and its inverse,
// as polynomial fits by range. Coefficients run from the highest power down
// to the constant and are evaluated in nested form, in single precision.
#include <initializer_list>

#include "core/calc/psychro/psychrometrics.h"

namespace {

// The sum starts at 0, so the first pass leaves the leading coefficient and each later pass
// multiplies by x and adds the next one. {2, 3, 4} at x = 10 runs 2, 23, 234. The number of
// coefficients sets the degree, so a dropped or swapped one changes the powers of those before it;
// an empty list gives 0.
float nested(std::initializer_list<float> coefficients, float x) {
    float sum = 0.0f;
    for (float c : coefficients) sum = sum * x + c;
    return sum;
}

// Colder air gets the pressure at this temperature, because the polynomial is not followed below
// its range.
constexpr float kLowestFitTemperature = -60.0f;

}  // namespace

// The first matching range wins, so the tests must stay in ascending order. A limit belongs to the
// colder fit up to 20 °C and to the warmer one from 30 °C on. Above 100 °C the last polynomial
// simply runs on.
OVT_API float PSYPSAT(const float& T) {
    if (T <= -40.0f) {
        const float t = T < kLowestFitTemperature ? kLowestFitTemperature : T;
        return nested({4.0683e-07f, 0.00012578f, 0.015962f, 1.04398f, 35.3452f, 497.52f}, t);
    }
    if (T <= -20.0f) return nested({0.00010961f, 0.0188391f, 1.29301f, 42.5035f, 569.275f}, T);
    if (T <= 0.0f) return nested({0.000341421f, 0.0367769f, 1.83622f, 50.1255f, 610.86f}, T);
    if (T <= 10.0f) return nested({0.033106f, 1.38578f, 44.4502f, 610.775f}, T);
    if (T <= 20.0f) return nested({0.0497621f, 0.874643f, 49.8847f, 590.88f}, T);
    if (T < 30.0f) return nested({0.0715905f, -0.447857f, 76.8637f, 405.663f}, T);
    if (T < 40.0f) return nested({0.0990514f, -2.93294f, 152.167f, -358.332f}, T);
    if (T < 80.0f) {
        return nested({2.59343e-06f, 0.000333617f, 0.0195497f, 1.84658f, 32.987f, 730.208f}, T);
    }
    return nested({2.00552e-06f, 0.000519714f, -0.00257247f, 3.01092f, 10.703f, 691.607f}, T);
}

// The limits are pressures in Pa that follow the temperature ranges of PSYPSAT: it gives about
// 1227 Pa at 10 °C, a limit here too. The round trip is near but not exact: 0 °C gives 610.86 Pa,
// just past the 610.8 limit, and comes back as about 0.007 °C.
OVT_API float PSYTSAT(const float& P) {
    if (P <= 12.842f) {
        return nested({0.000364517f, -0.0148075f, 0.235588f, -1.90385f, 9.21677f, -67.8912f}, P);
    }
    if (P <= 103.25f) {
        return nested({2.62131e-12f, -1.17867e-09f, 2.22628e-07f, -2.30578e-05f, 0.00144012f,
                       -0.0570202f, 1.59311f, -53.5428f},
                      P);
    }
    if (P <= 610.8f) {
        return nested({-2.10354e-15f, 5.22567e-12f, -5.38184e-09f, 2.99919e-06f, -0.00100453f,
                       0.231311f, -35.9131f},
                      P);
    }
    if (P <= 1227.0f) return nested({5.67281e-09f, -2.36037e-05f, 0.0446963f, -19.7816f}, P);
    if (P <= 2336.6f) return nested({8.24255e-10f, -6.66598e-06f, 0.024662f, -11.7426f}, P);
    if (P < 4241.5f) return nested({1.38642e-10f, -2.07467e-06f, 0.0142713f, -3.78423f}, P);
    if (P < 7375.0f) return nested({2.65621e-11f, -7.04051e-07f, 0.00861614f, 4.09671f}, P);
    if (P < 19920.0f) {
        return nested({8.62156e-21f, -7.28305e-16f, 2.57958e-11f, -5.07998e-07f, 0.00686019f,
                       8.65676f},
                      P);
    }
    if (P < 101330.0f) {
        return nested({-1.38705e-28f, 5.88844e-23f, -1.04474e-17f, 1.01356e-12f, -6.00185e-08f,
                       0.00254217f, 26.6453f},
                      P);
    }
    // No upper limit is tested, so higher pressures extrapolate this fit.
    return nested({1.04699e-26f, -1.48739e-20f, 8.77453e-15f, -2.85187e-09f, 0.000637817f, 56.9919f},
                  P);
}

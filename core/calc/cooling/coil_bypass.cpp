// The coil's bypass-factor model: the rated bypass factor from the rating
// point (the line from the entering to the leaving state, carried on to the
// saturation curve at the apparatus dew point), and the sensible heat ratio
// of a coil at any entering state.
#include <cmath>
#include <string>

#include "core/calc/cooling/cooling.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"

namespace {

using ovt::composeLine;

// Rating conditions of the entering air.
constexpr float kRatingTemperature = 26.7f;  // °C
constexpr float kRatingRatio = 0.0112f;      // kg/kg
constexpr float kRatingDensity = 1.1565f;    // kg/m3
constexpr float kRatingSpecificHeat = 1015.0f;  // J/(kg K)
constexpr float kRatingFanHeat = 773.0f;     // W per m3/s of air flow

constexpr int32_t kRatingFailure = 214;

void reportFailure(const std::string& text) {
    ovt::COREMB(text);
    ovt::ROUTSTR(text);
}

}  // namespace

OVT_API void BYPASS_FACTOR_R(const float& vr, const float& capr, const float& shrr, float& bf, int32_t& ierr) {
    ierr = 0;
    // Without air flow, capacity or sensible share the rating point has no
    // line to the saturation curve.
    if (vr <= 0.0f || capr <= 0.0f || shrr <= 0.0f) {
        ovt::ROUTSTR(composeLine("(a,3f12.4)", {" BYPASS_FACTOR_R no rating point: vr, capr, shrr", vr, capr, shrr}));
        ierr = kRatingFailure;
        return;
    }
    const float massFlow = vr * kRatingDensity;
    const float te = kRatingFanHeat * vr / (vr * kRatingSpecificHeat * kRatingDensity) + kRatingTemperature;
    const float he = HAIR(te, kRatingRatio);
    const float hl = he - capr / massFlow;
    const float tl = te - shrr * capr / (massFlow * kRatingSpecificHeat);
    const float wl = (hl - 1006.0f * tl) / (1805.0f * tl + 2.501e6f);

    const float s = (kRatingRatio - wl) / (te - tl);
    const float b0 = kRatingRatio - s * te;
    const float a = 2.1539e-5f;
    const float b = 0.00010776f - s;
    const float c = 0.0042065f - b0;
    const float d = b * b - 4.0f * a * c;
    if (d < 0.0f) {
        reportFailure("BYPASS_FACTOR_R : Sensible Heat Factor too high or too low");
        ierr = kRatingFailure;
        return;
    }
    const float tadp = (-b + std::sqrt(d)) / (2.0f * a);
    bf = (tl - tadp) / (te - tadp);
    if (bf < 0.0f) {
        reportFailure(composeLine("(a,a,f10.3,a,a,a)",
                                  {"The Air Conditioner BYPASS ", "FACTOR at rating conditions is too low (", bf,
                                   " ).", "  Try reducing the Sensible heat ratio, or the indoor fan ",
                                   "flow rate."}));
        ovt::ROUTSTR(composeLine("(a,3f12.4)", {" BYPASS_FACTOR_R vr, capr, shrr", vr, capr, shrr}));
        ierr = kRatingFailure;
    }
}

// A coil that all the air bypasses (bf 1), or one with no capacity, takes no
// moisture out: its ratio is 1 and the air leaves as it came.
OVT_API float SENS_HEAT_RATIO(const float& cap, const float& v, const float& te, const float& we,
                              const float& rho, const float& bf, float& wl) {
    const float he = HAIR(te, we);
    const float hl = he - cap / (rho * v);
    if (bf >= 1.0f || hl >= he) {
        wl = we;
        return 1.0f;
    }
    const float hadp = he - (he - hl) / (1.0f - bf);
    const float x = hadp / 1000.0f;
    const float tadp = -5.80119f + x * (0.664782f + x * (-0.00501455f + x * (2.49725e-5f - 5.50151e-8f * x)));
    const float wadp = (hadp - 1006.0f * tadp) / (1805.0f * tadp + 2.501e6f);
    wl = (we - wadp) * bf + wadp;
    const float hx = HAIR(te, wl);
    return (hx - hl) / (he - hl);
}

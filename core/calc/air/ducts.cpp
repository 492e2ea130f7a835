// DUCTHG: heat gained by the supply and exhaust ducts of a heat-recovery
// ventilator that run through unheated space, by conduction along the duct
// and by the air leaking through its joints.
#include <algorithm>

#include "core/calc/air/air_common.h"
#include "core/calc/air/ventilation.h"
#include "core/records/hrvdat.h"
#include "core/records/roomdat.h"
#include "core/services/alerts/diagnostics.h"

namespace ovt {

namespace {

// Duct tables by row 1..3: leak factor by sealing class; film terms A, B, C
// by duct kind.
constexpr float kLeakFactor[3] = {3.0f, 8.0f, 30.0f};
constexpr float kFilmA[3] = {0.95f, 1.222f, 1.148f};
constexpr float kFilmB[3] = {1.0f, 0.237f, 1.0f};
constexpr float kFilmC[3] = {0.095f, 0.09f, 0.0075f};
constexpr float kLeakPerArea = 5.54815e-5f;
constexpr float kVelocityPerFlow = 1273.24f;    // L/s over mm2 to m/s
constexpr float kAirHeatPerLitre = 1.21002f;    // W per L/s and K

int32_t row(int32_t code) { return std::clamp<int32_t>(code, 1, 3) - 1; }

void setUpDuct(VentilatorDuct& duct, std::size_t d) {
    const HrvdatRecord& h = HRVDAT;
    const float diameter = h.DCTDIA(d);
    const float length = h.DCTLEN(d);
    duct = VentilatorDuct{};
    if (diameter <= 0.0f || length <= 0.0f) return;
    duct.present = true;
    duct.leakage = kLeakFactor[row(h.DCTSEAL(d))] * diameter * length * kLeakPerArea;
    const float velocity = (h.HRVSUP - duct.leakage) * kVelocityPerFlow / (diameter * diameter);
    const int32_t k = row(h.DCTKND(d));
    const float film = 1.0f / (h.DCTRSI(d) * kFilmA[k] + kFilmB[k]) + kFilmC[k] * velocity;
    // Below 1 (the leakage taking the whole flow) the outlet would pass the
    // ambient temperature; 1 gives the ambient, the physical limit.
    duct.exponent = std::max(1.0f, velocity * diameter * 0.60501f / (film * length));
    duct.ua = film * diameter * length * 0.00314159f;
}

}  // namespace

float DUCTHG(VentilatorDucts& ducts, int32_t mode, int32_t m, float inlet, float& outlet, bool traceOn) {
    if (mode != 1 && mode != 2) {
        setUpDuct(ducts[0], 1);
        setUpDuct(ducts[1], 2);
        return 0.0f;
    }
    const VentilatorDuct& duct = ducts[mode - 1];
    outlet = inlet;
    if (!duct.present) return 0.0f;
    const float ambient = ROOMDAT.TDUCTM(m, mode);
    const float x = duct.exponent;
    const float end = ((x - 1.0f) * inlet + 2.0f * ambient) / (x + 1.0f);
    const float conduction = (ambient - (end + inlet) / 2.0f) * duct.ua;
    float leak = 0.0f;
    if (mode == 1) {
        const float supply = HRVDAT.HRVSUP;
        outlet = supply > 0.0f ? (ambient - end) * duct.leakage / supply + end : end;
        leak = duct.leakage * (ambient - outlet) * kAirHeatPerLitre;
    } else {
        outlet = end;
        leak = duct.leakage * (ambient - inlet) * kAirHeatPerLitre;
    }
    if (traceOn) trace("(A,I2,4F9.2)", {" DuctHG", mode, inlet, outlet, conduction, leak});
    return conduction + leak;
}

}  // namespace ovt

#include "core/calc/balance/attic_heat_loss.h"

#include "core/calc/foundation/foundation_lines.h"
#include "core/records/caldat.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "core/services/alerts/diagnostics.h"

namespace {

using namespace ovt;

// Air's volumetric heat capacity per air change, W per (m3/h) K.
constexpr float kVentilationFactor = 0.328579f;
// Turns the roof's solar factor times its irradiance into a temperature rise.
constexpr float kSolAirFactor = 0.339615f;

// a / b, or 0 with a diagnostic line when b is not above 0: an attic whose
// resistance or total conductance is zero has no meaningful term here.
float ratio(float a, float b, const char* what) {
    if (b > 0.0f) return a / b;
    foundation::route("(2a,f12.4)", {" Attic: no division by ", what, b});
    return 0.0f;
}

struct Conductances {
    float ceiling = 0, roof = 0, gables = 0, ventilation = 0, total = 0;
};

Conductances atticCoefficients(float Kv, bool trace) {
    Conductances U;
    U.ceiling = ratio(RAWDAT.GenDat(4), RAWDAT.GenDat(5), "the ceiling resistance");
    U.roof = ratio(RAWDAT.ATCROF(), RAWDAT.GenDat(7), "the roof resistance");
    U.gables = ratio(RAWDAT.ATCGBL(), RAWDAT.GenDat(6), "the gable resistance");
    U.ventilation = RAWDAT.ATCVOL() * RAWDAT.ATCACH() * kVentilationFactor;
    U.total = U.ceiling + U.roof + U.gables + U.ventilation;
    RAWDAT.AtticC(1) = U.ceiling;
    RAWDAT.AtticC(2) = ratio(U.ceiling, U.total, "the attic conductance");
    RAWDAT.AtticC(3) = ratio(U.roof + U.gables + U.ventilation, U.total, "the attic conductance");
    RAWDAT.AtticC(4) = U.total;
    foundation::trace(trace, "(a,6f10.4)", {" Coefs ", U.ceiling, U.roof, U.gables, U.ventilation, Kv, U.total});
    foundation::trace(trace, "(a,6f10.4)",
                      {" AtticC", RAWDAT.AtticC(1), RAWDAT.AtticC(2), RAWDAT.AtticC(3), RAWDAT.AtticC(4),
                       RAWDAT.AtticC(5), RAWDAT.AtticC(6)});
    return U;
}

// A radiant panel: active when the heating is radiant and its share is above
// 0.0001; a panel temperature below 21 degrees stands for 31.
struct Panel {
    bool active = false;
    float temperature = 0, share = 0;
};

Panel panel(std::size_t temperatureAt, std::size_t percentAt) {
    Panel p;
    p.share = RAWDAT.GenDat(percentAt) * 0.01f;
    p.active = RAWDAT.GenDes(62) == 2 && p.share > 0.0001f;
    p.temperature = RAWDAT.GenDat(temperatureAt);
    if (p.temperature < 21.0f) p.temperature = 31.0f;
    return p;
}

}  // namespace

void ATTICHL(const int32_t& m) {
    const bool attic = RAWDAT.GenDat(4) > 0.001f;
    const float Kv = RAWDAT.ABSVL2() * kSolAirFactor;
    Conductances U;
    if (attic) U = atticCoefficients(Kv, m == 1 && diagnosticsOn());

    const Panel p1 = panel(317, 319);
    const Panel p2 = panel(321, 323);

    if (!(CALDAT.ARNET(1) > 0.00001f)) return;
    const float Tmain = RAWDAT.TMAIN;
    const float UAc = RAWDAT.AtticC(5);
    ROOMDAT.componentConductance(1) = UAc;
    const float dT = Tmain - PARM.TEFFM(m);
    const float f = ROOMDAT.FCOLD(m);
    const float Ti = p1.active ? Tmain + (p1.temperature - Tmain) * f * p1.share : Tmain;
    const float d2 = p2.active ? (p2.temperature - Tmain) * f * p2.share : 0.0f;
    const float Sr = PARM.SOLHOR(m) * Kv;

    float loss;
    if (attic) {
        RAWDAT.ATSOL(m) = ratio(Sr * U.roof + CALDAT.DTSOLW(m) * U.gables, U.total, "the attic conductance");
        const float Ta = RAWDAT.AtticC(3) * PARM.TMPMON(m) + RAWDAT.AtticC(2) * Ti + RAWDAT.ATSOL(m);
        SUMMR1.MONTAB(1, m) = Ta;
        loss = (d2 + dT) * UAc + (Ti - Ta) * U.ceiling;
    } else {
        ROOMDAT.roofSolarReduction(m) = UAc * Sr;
        loss = (d2 + dT) * UAc - UAc * Sr;
    }
    CALDAT.QCOMPM(m, 1) = loss;
}

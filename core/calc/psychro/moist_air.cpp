// Humidity ratio, dew point and wet bulb of moist air, and the searches that
// invert the wet-bulb relation.
#include <cmath>

#include "core/calc/psychro/psychrometrics.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"

namespace {

using ovt::composeLine;
using ovt::ROUTSTR;

// Molecular weight of water over that of dry air.
constexpr float kWaterToAir = 0.62198f;
// The smallest humidity ratio the functions work with.
constexpr float kDriestAir = 0.00001f;

// Humidity ratio of air whose vapour pressure is Pw; vapour at or above the
// total pressure has no finite ratio and takes the floor.
float ratioOfVapourPressure(float Pw, float PB) {
    if (Pw >= PB) return kDriestAir;
    return kWaterToAir * Pw / (PB - Pw);
}

// True when the error e is within `tolerance` of the target W, relative.
bool closeEnough(float e, float W, float tolerance) {
    return std::fabs(e) <= tolerance * std::fabs(W);
}

}  // namespace

OVT_API float PSYWRH(const float& TDB, const float& RH, const float& PB) {
    const float W = ratioOfVapourPressure(RH * PSYPSAT(TDB), PB);
    return W < 0.0f ? kDriestAir : W;
}

OVT_API float PSYTDP(const float& W, const float& PB) {
    const float Pw = PB * W / (W + kWaterToAir);
    return PSYTSAT(Pw);
}

// The psychrometric equation of the ASHRAE Handbook of Fundamentals in its
// inch-pound form, written for temperatures in °C.
OVT_API float PSYWTP(const float& TDB, float& TWB, const float& PB) {
    bool corrected = false;
    if (TWB > TDB) {
        if (TWB > TDB + 0.01f) {
            ROUTSTR(composeLine("(a,2f9.2,f9.1)", {" ERROR - Function PSYWTP(TDB,TWB,PB)", TDB, TWB, PB}));
            corrected = true;
        }
        TWB = TDB - 0.1f;
    }
    const float Ps = PSYPSAT(TWB);
    const float Ws = ratioOfVapourPressure(Ps, PB);
    const float W = Ps >= PB ? Ws
                             : ((1075.208f - 1.0008f * TWB) * Ws - 0.432f * (TDB - TWB)) /
                                   (1075.208f + 0.7992f * TDB - 1.8f * TWB);
    if (corrected) {
        ROUTSTR(composeLine("(a,2f9.2,f9.5)", {" After ERROR -    PSYWTP(TDB,TWB,PB)", Ps, Ws, W}));
    }
    return W;
}

// Secant search on the wet bulb between the dry bulb and the dew point.
OVT_API float PSYTWD(const float& TDB, float& W, const float& PB) {
    if (W <= kDriestAir) W = kDriestAir;
    float T1 = TDB;
    float e1 = PSYWTP(TDB, T1, PB) - W;
    if (closeEnough(e1, W, 0.0001f)) return TDB;
    const float Tdp = PSYTDP(W, PB);
    float T2 = std::fmax(Tdp, TDB - 1.0f);
    constexpr int kMostEvaluations = 51;
    for (int evaluation = 1; evaluation <= kMostEvaluations; ++evaluation) {
        const float e2 = PSYWTP(TDB, T2, PB) - W;
        if (closeEnough(e2, W, 0.00001f)) return T2;
        if (e2 == e1) break;
        const float T3 = T2 - e2 / (e2 - e1) * (T2 - T1);
        T1 = T2;
        T2 = T3;
        e1 = e2;
    }
    ROUTSTR(" ERROR - Function PSYTWD(TDB,W,PB)");
    ROUTSTR(composeLine("(a,f9.2,f9.5,f9.1,a,f9.2)", {" Convergence Failure TDP ", TDB, W, PB, " TDP ", Tdp}));
    return (TDB + Tdp) / 2.0f;
}

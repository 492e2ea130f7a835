// PSYDBW: the wet bulb and dew point of a state of air given by dry bulb and
// humidity ratio, with supersaturated air first dried to saturation.
#include <cmath>

#include "core/calc/psychro/psychrometrics.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"

namespace {

using ovt::composeLine;
using ovt::ROUTSTR;

constexpr int kMostReductions = 21;
constexpr float kReduction = 0.9f;
constexpr int kMostSecantSteps = 50;
constexpr float kTolerance = 0.00001f;

void traceEstimate(float TDP, float TDB, float RH, float W, int reductions) {
    ROUTSTR(composeLine("(' DP,DB, Est RH',2F8.3,F8.5,F10.6,I4)", {TDP, TDB, RH, W, reductions}));
}

// Relative humidity of air at TDB whose dew point is TDP.
float estimatedHumidity(float TDP, float TDB) { return PSYPSAT(TDP) / PSYPSAT(TDB); }

}  // namespace

OVT_API void PSYDBW(const int32_t& trace, const float& TDB, const float& PB, float& W, float& TWB,
                    float& TDP) {
    TDP = PSYTDP(W, PB);
    float RH = estimatedHumidity(TDP, TDB);
    if (trace != 0) traceEstimate(TDP, TDB, RH, W, 0);

    int reductions = 0;
    while (TDB < TDP && reductions < kMostReductions) {
        W *= kReduction;
        TDP = PSYTDP(W, PB);
        RH = estimatedHumidity(TDP, TDB);
        ++reductions;
    }
    if (reductions > 0) {
        ROUTSTR(composeLine("(A,1P4E12.4)", {" Tdp, Tdb ??", TDP, TDB, W, RH}));
        traceEstimate(TDP, TDB, RH, W, reductions);
    }

    // Secant search on the wet bulb for the target ratio. Its first point is
    // the dew point with its own error, so the result depends only on the
    // state of air given.
    const float Wt = W;
    float Tp = TDP;
    float e1 = PSYWTP(TDB, Tp, PB) - Wt;
    float T = (TDB + TDP) / 2.0f;
    int step = 0;
    bool converged = false;
    while (step < kMostSecantSteps) {
        ++step;
        W = PSYWTP(TDB, T, PB);
        const float e2 = W - Wt;
        if (std::fabs(e2) <= kTolerance * std::fabs(Wt)) {
            TWB = T;
            TDP = PSYTDP(W, PB);
            converged = true;
            break;
        }
        if (e2 == e1) break;
        const float next = T - e2 / (e2 - e1) * (T - Tp);
        Tp = T;
        T = next;
        e1 = e2;
    }
    if (!converged) {
        ROUTSTR(" Convergence Failure TDB,W,PB, TDP ");
        ROUTSTR(composeLine("(F8.3,F10.6,F10.0,F8.3)", {TDB, W, PB, TDP}));
        TWB = (TDB + TDP) * 0.5f;
        if (TWB >= TDB) TWB = TDB - 0.5f;
    }
    if (trace != 0) ROUTSTR(composeLine("(i4,1P2E14.5,0P3F8.2)", {step, W, Wt, TDB, TWB, TDP}));
}

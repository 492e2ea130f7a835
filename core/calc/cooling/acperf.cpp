// ACPERF: the air conditioner in one bin. The indoor humidity is found by
// balancing the moisture the house takes in (infiltration and latent gains)
// against what the coil removes, starting from 50 % relative humidity at
// the set point and moving the humidity ratio in small steps.
#include <algorithm>
#include <cmath>

#include "core/calc/cooling/cooling.h"
#include "core/calc/cooling/unit_curves.h"
#include "core/calc/psychro/psychrometrics.h"
#include "core/records/coolcm.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"

namespace {

using namespace ovt::cooling;
using ovt::composeLine;
using ovt::ROUTSTR;

constexpr float kStandardPressure = 101325.0f;  // Pa
constexpr float kStartingHumidity = 0.5f;       // relative, at the set point
constexpr float kCondensationHeat = 2.256e6f;   // J/kg, latent gains to moisture
constexpr int kMostPasses = 30;
constexpr int kMostFloorSteps = 2;              // the next floor step ends the search
constexpr float kStepScale = 0.001f;            // humidity step per unit of relative imbalance
constexpr float kSmallestStep = 1e-5f;
constexpr float kLeastMoistureSum = 1e-7f;      // kg/s
constexpr float kLeastLoadFactor = 0.001f;
constexpr int32_t kRatingFailed = -234;
constexpr int kTracedBin = 23;

struct CoilState {
    float cap = 0.0f;     // total capacity at conditions, W
    float shr = 1.0f;     // sensible heat ratio
    float wl = 0.0f;      // leaving humidity ratio
    float rho = 0.0f;     // dry-air density at the set point
};

// Wet bulb of air at t and ratio w; a supersaturated w is lowered to
// saturation in place.
float wetBulb(float t, float& w) {
    float twb = 0.0f;
    float tdp = 0.0f;
    PSYDBW(0, t, kStandardPressure, w, twb, tdp);
    return twb;
}

float runTime(float q, float cap, float qfan) {
    const int32_t fanMode = COOLCM.ACFANL;
    const float p = std::min(1.0f, PART_LOAD_RATIO(q, cap, -qfan, fanMode));
    return p / std::max(kLeastLoadFactor, Plf_Heat_Pump(1, p));
}

}  // namespace

OVT_API void ACPERF(const int32_t& ibin, const int32_t& dbg, const float& tin, float& wunused,
                    const float& tout, float& win, const float& qsens, const float& qlatg,
                    const float& qfan, const int32_t& src, const float& wout, const float& hfg,
                    const float& minf, float& qlat, float& cap, float& rtf, float& copx,
                    const float& ewt) {
    const bool trace = dbg != 0 && ibin == kTracedBin;
    const float V = COOLCM.ACFLOW / 1000.0f;
    const float Vr = COOLCM.ACFLWR / 1000.0f;
    wunused = 0.0f;
    win = 0.0f;
    qlat = 0.0f;
    // With no indoor air flow the coil cannot be rated at conditions.
    if (V <= 0.0f) {
        ROUTSTR(composeLine("(a,f10.2)", {" ACPERF no indoor air flow, ACFLOW", COOLCM.ACFLOW}));
        rtf = kRatingFailed;
        return;
    }
    float W = PSYWRH(tin, kStartingHumidity, kStandardPressure);
    CoilState coil;
    int floorSteps = 0;
    for (int pass = 1; pass <= kMostPasses && floorSteps <= kMostFloorSteps; ++pass) {
        const float cp = CPAIR(W);
        coil.rho = RHOAIR(tin, W, 0.0f);
        const float te = COOLCM.ACFAN / (coil.rho * V * cp) + tin;
        float we = W;
        const float twb = wetBulb(te, we);

        float bfr = 0.0f;
        int32_t ierr = 0;
        const float ratedCapacity = COOLCM.ACCAPC;
        const float ratedShr = COOLCM.ACSHRR;
        BYPASS_FACTOR_R(Vr, ratedCapacity, ratedShr, bfr, ierr);
        if (ierr != 0) {
            rtf = kRatingFailed;
            return;
        }
        coil.cap = groundCoupled(src) ? COOLCM.ACCAPC * groundCapacityFactor(src, ewt)
                                      : ACCAPF(COOLCM.ACCAPC, twb, tout, V, Vr);
        const float bf = std::exp(std::log(bfr) * Vr / V);
        coil.shr = SENS_HEAT_RATIO(coil.cap, V, te, we, coil.rho, bf, coil.wl);
        if (coil.shr >= 1.0f) {
            coil.shr = 1.0f;
            coil.wl = we;
            qlat = 0.0f;
            if (trace) ROUTSTR(composeLine("(a,i4,2f10.5)", {" ACPERF dry coil: pass, W, bf", pass, W, bf}));
            break;
        }
        qlat = std::max(0.0f, (wout - W) * minf * hfg + qlatg);
        rtf = runTime(qsens + qlat, coil.cap, qfan);
        const float moistureIn = std::max(0.0f, qlatg / kCondensationHeat + (wout - W) * minf);
        const float moistureOut = std::max(0.0f, (W - coil.wl) * V * coil.rho * rtf);
        const float r = std::fabs(moistureIn - moistureOut) / std::max(kLeastMoistureSum, moistureOut + moistureIn);
        float dW = 0.0f;
        if (moistureOut <= moistureIn) {
            dW = kStepScale * r;
            if (dW < kSmallestStep) {
                dW = kSmallestStep;
                ++floorSteps;
            }
        } else {
            dW = -kStepScale * r;
            if (dW > -kSmallestStep) {
                dW = -kSmallestStep;
                ++floorSteps;
            }
        }
        if (trace) {
            ROUTSTR(composeLine("(a,i4,4f10.5,2f10.1,f8.4)",
                                {" ACPERF pass, W, wl, shr, bf, cap, qlat, rtf", pass, W, coil.wl, coil.shr, bf,
                                 coil.cap, qlat, rtf}));
        }
        W += dW;
    }
    win = W;
    cap = coil.cap;
    rtf = runTime(qsens + qlat, cap, qfan);
    const float twi = wetBulb(tin, W);
    copx = groundCoupled(src) ? COOLCM.COP * groundCopFactor(src, ewt)
                              : COOLCM.COP / airCooledInputFactor(twi, tout);
    if (trace) {
        ROUTSTR(composeLine("(a,f10.5,2f10.1,f8.4,f8.3)", {" ACPERF end: win, cap, qlat, rtf, copx", win, cap, qlat,
                                                          rtf, copx}));
    }
}

#include "core/calc/foundation_waves.h"

#include <cmath>

#include "core/records/bsmt96.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"

namespace ovt {

namespace {

constexpr int32_t kFirstType = 2;     // basement
constexpr int32_t kLastType = 7;      // walkout
constexpr int32_t kWalkout = 7;

// The mean over each month of a w sin(t w + p), t the day of the year, into
// FHLmon(row, i, m), in closed form: (cos at the month's start - cos at its
// end) a / days.
void integrateWave(int row, int i, float coefficient, float phase, const char* label) {
    const float w = 2.0f * CONDAT.PI / 365.0f;
    const float a = coefficient * RAWDAT.GenDat(16) / w;
    const float p = phase - CONDAT.PIHALF - RAWDAT.GenDat(65);
    float c0 = std::cos(p);
    if (diagnosticsOn()) {
        ROUTSTR(composeLine("(A,2I4,3F14.5)", {label, int32_t(i), BSMT96.iFndatn(i, 1), a, p, c0}));
    }
    float d = 0.0f;
    for (int m = 1; m <= 12; ++m) {
        d += CONDAT.DAYMON(m);
        const float c1 = std::cos(d * w + p);
        ROOMDAT.FHLmon(row, i, m) = (c0 - c1) * a / CONDAT.DAYMON(m);
        c0 = c1;
    }
    if (diagnosticsOn()) {
        for (int m = 1; m <= 12; m += 4) {
            ROUTSTR(composeLine("(A,4F12.4)",
                                {" FHLmon", ROOMDAT.FHLmon(row, i, m), ROOMDAT.FHLmon(row, i, m + 1),
                                 ROOMDAT.FHLmon(row, i, m + 2), ROOMDAT.FHLmon(row, i, m + 3)}));
        }
    }
}

}  // namespace

void FNDMON() {
    for (int i = 1; i <= int(maxFoundations); ++i) {
        const int32_t type = BSMT96.iFndatn(i, 1);
        if (type < kFirstType || type > kLastType) continue;
        integrateWave(1, i, BSMT96.rFndatn(i, 12), BSMT96.rFndatn(i, 13), " Foundation");
        const int32_t walkout = BSMT96.iFndatn(i, 4);
        if (type == kWalkout && (walkout == 2 || walkout == 4)) {
            integrateWave(2, i, BSMT96.rFndatn(i, 22), BSMT96.rFndatn(i, 23), " WalkT2Slab");
        }
    }
}

}  // namespace ovt

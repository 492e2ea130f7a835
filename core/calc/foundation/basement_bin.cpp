// BASEMENT_BIN: the steady balance of the basement zone in one bin.
#include <algorithm>

#include "core/calc/foundation/basement_balance.h"
#include "core/calc/foundation/foundation_lines.h"
#include "core/records/caldat.h"
#include "core/records/parm.h"

using namespace ovt;

namespace {

constexpr float kHoldMargin = -0.06f;  // K below the set point before the basement is held at it

}  // namespace

void BASEMENT_BIN(const int32_t& traceFlag, const float* AIRXFR, BsmBalRecord& b) {
    const float Tout = AIRXFR[1], Tin = AIRXFR[2];
    const float Tg = PARM.TGRND;
    float Tm = Tin;
    if (b.RADUP) Tm = Tin + (b.TRAD5 - Tin) * b.RUNF * b.FRAD5;
    // TBPREV is the basement temperature the last solved bin left in the record, so the result
    // depends on the order in which the bins are solved.
    if (b.RADFLR) b.DTRAD = (b.TRAD6 - b.TBPREV) * b.RUNF * b.FRAD6;
    b.QHEAT = b.QCOOL = b.QMAIN = 0.0f;
    if (CALDAT.BSMTFL == 0) return;

    float gains = b.QINT;
    if (b.SHARED && b.QHOUSE > 0.1f) gains += std::max(0.0f, b.SHARE * b.QHOUSE);

    const float G = b.GAIR + b.GWALL + b.GAG + b.GFLOOR + b.GMAIN;
    float Tb = 0.0f;
    if (G != 0.0f) {
        // The floating temperature, at which gains and losses cancel without heating or cooling.
        // It is N(T) = 0 solved for T, but with the house's share among the gains.
        Tb = (b.GMAIN * Tm + b.QSOL + gains - b.QVAR + (b.GWALL + b.GFLOOR) * Tg - b.GFLOOR * b.DTRAD +
              (b.GAIR + b.GAG) * Tout) / G;
    } else {
        foundation::route("(a,2f10.2)", {" BASEMENT_BIN no conductance, temperature taken as 0:", Tm, Tout});
    }
    // Net loss of the basement held at T.
    auto N = [&](float T) {
        return (b.DTRAD + T - Tg) * b.GFLOOR + (b.GAIR + b.GAG) * (T - Tout) + (T - Tg) * b.GWALL + b.QVAR -
               ((Tm - T) * b.GMAIN + b.QSOL + b.QINT);
    };
    auto coolDown = [&]() {
        if (b.COOLED && Tb > b.TCOOLB) {
            Tb = b.TCOOLB;
            // Below the floating temperature N is negative, so QCOOL comes out positive, as heat
            // to remove.
            b.QCOOL = -N(Tb);
        }
    };
    if (b.HEATED) {
        if (b.SHARED) {
            if (b.QHOUSE > 0.1f) {
                // N counts QINT but not the house's share, so at the floating temperature it
                // returns just that share.
                b.QHEAT = N(Tb);
            } else {
                coolDown();
            }
        } else if (Tb - b.TSET <= kHoldMargin) {
            // With a set point of 20, a floating 19.9 is raised to 20 and heated, while 19.97 is
            // left alone.
            Tb = b.TSET;
            b.QHEAT = N(Tb);
        } else {
            coolDown();
        }
    }
    b.TBPREV = Tb;
    b.QMAIN = (Tm - Tb) * b.GMAIN;
    b.TBSM = Tb;
    foundation::trace(traceFlag != 0, "(a,6f10.2)", {" BASEMENT_BIN", Tout, Tm, Tb, b.QHEAT, b.QCOOL, b.QMAIN});
}

/*
 * Works out what share of each foundation's perimeter is exposed, then sums the monthly heat loss
 * of the slabs on grade. The shares go first because the month loop reads them back from
 * rFndatn(i, 25) as a factor on all three loss parts. FHLmon and SECMON are only read here, so
 * they must be filled beforehand.
 */
#include "core/calc/foundation/slab_on_grade.h"

#include <algorithm>

#include "core/calc/foundation/foundation_lines.h"
#include "core/calc/foundation/periodic_loss.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/foundation_kinds.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/services/alerts/diagnostics.h"

namespace {

using namespace ovt;
using foundation::trace;

// The month's MJ per W (its seconds in millions), which the calculation
// set-up leaves in SECMON.
float megajoulesPerWatt(int m) { return CONDAT.SECMON(m); }

// The result divides the exposed length, so it is kept above zero: 0.1 for a walkout whose option
// is neither 2 nor 4, otherwise at least 1. A walkout with r(30) = 5 and r(18) = 8 gives 18.
float perimeterOf(int i) {
    auto r = [i](int k) { return BSMT96.rFndatn(i, k).get(); };
    if (BSMT96.iFndatn(i, 1) == kWalkoutBasement) {
        const int option = BSMT96.iFndatn(i, 4);
        if (option != 2 && option != 4) return 0.1f;
        return std::max(1.0f, 2.0f * r(30) + r(18));
    }
    return std::max(1.0f, r(3));
}

void exposedShare(int i, bool on) {
    const float P = perimeterOf(i);
    float attached = 0.0f, exposed = P;
    int count = 0;
    if (BSMT96.iSpecExposed(i) == 1) {
        exposed = BSMT96.rSpecExposed(i, 1);
        attached = P - exposed;
    } else if (BSMT96.iSpecExposed(i) == 2) {
        for (int j = 1; j <= static_cast<int>(maxFoundations); ++j) {
            if (BSMT96.iAttach(i, j) <= 0) continue;
            attached += BSMT96.rAttachLen(i, j);
            ++count;
            trace(on, "(a,3i3,f10.1)", {" Slab Attach", i, j, count, BSMT96.rAttachLen(i, j)});
        }
        exposed = P - attached;
    }
    // Attachments can add up to more than the perimeter: P = 30 with 35 attached leaves -5, which
    // is reported and then counted as 0.
    if (exposed < 0.0f) {
        foundation::reportMessage(1559, {i, attached, P});
        exposed = 0.0f;
        foundation::route("(a,2i3,2f10.1,f8.4)", {"B Slab Attachments", i, count, P, attached, 0.0f});
    } else {
        trace(on, "(a,2i3,2f10.1,f8.4)", {" Slab Attachments", i, count, P, attached, exposed / P});
    }
    BSMT96.rFndatn(i, 25) = exposed / P;
}

}  // namespace

void SLABHL() {
    const bool on = diagnosticsOn();
    for (int i = 1; i <= static_cast<int>(maxFoundations); ++i) {
        const int kind = BSMT96.iFndatn(i, 1);
        if (kind >= kBasement && kind <= kWalkoutBasement) exposedShare(i, on);
    }

    const float Ts0 = RAWDAT.GenDes(80) == 2 ? RAWDAT.TBSMNT : RAWDAT.TMAIN;
    const float share = RAWDAT.GenDat(331) * 0.01f;
    const bool radiant = RAWDAT.GenDes(62) == 2 && share > 0.0001f;
    float panel = RAWDAT.GenDat(329);
    if (panel < 21.0f) panel = 33.0f;

    float year = 0.0f;
    for (int m = 1; m <= 12; ++m) {
        // FCOLD scales the panel's effect by month: with Ts0 = 21, panel 33, FCOLD 0.5 and share
        // 0.2, Ts is 21 + 12 * 0.5 * 0.2 = 22.2.
        const float Ts = radiant ? Ts0 + (panel - Ts0) * ROOMDAT.FCOLD(m) * share : Ts0;
        const float D = megajoulesPerWatt(m);
        float edge = 0.0f, core = 0.0f, ground = 0.0f;
        for (int i = 1; i <= static_cast<int>(maxFoundations); ++i) {
            if (BSMT96.iFndatn(i, 1) != kSlabOnGrade) continue;
            const float g = BSMT96.rFndatn(i, 25) * D;
            edge += (Ts - PARM.TEFFM(m)) * BSMT96.rFndatn(i, 10) * g;
            core += (Ts - PARM.TGRND) * BSMT96.rFndatn(i, 11) * g;
            ground += foundation::periodicLoss(1, i, m) * g;
        }
        const float Q = edge + core + ground;
        foundation::route("(i3,5f10.3)", {m, edge, core, ground, Q});
        // Dividing by D turns the month's MJ back into mean W; a month with no seconds gives 0.
        CALDAT.QCOMPM(m, 8) = D > 0.0f ? Q / D : 0.0f;
        year += Q;
    }
    CALDAT.QCOMP(8) = year;
    ROOMDAT.SLBQM1 = CALDAT.QCOMPM(1, 8);
    ROOMDAT.SLBQM2 = CALDAT.QCOMPM(1, 8);
    ROOMDAT.SLBQM3 = 0.0f;
    trace(on, "(a,2f10.1)", {" Slab-on-Grade (not Att)", CALDAT.QCOMP(8), CALDAT.QCOMPM(1, 8)});
}

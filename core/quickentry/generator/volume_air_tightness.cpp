/*
 * Completes the house volume and then fills in the air tightness, either from blower door results
 * or from a chosen tightness class. The calculated volume is stored in QemRel(114) first, because
 * the measured path compares the user's volume with it and may then replace HSEVOL. CALCHK runs
 * last on the finished record, and its answer is the result. The volumes are added to what HSEVOL
 * already holds, so a second call without resetting it would count them twice.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "core/calc/air/calchk.h"
#include "core/quickentry/generator/house_totals.h"
#include "core/records/ctlchr.h"
#include "core/records/qem001.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"

namespace ovt::generator {
namespace {

constexpr float kLargestVolumeDeviation = 15.0f;  // percent
constexpr float kLooseAirChanges = 7.0f;          // ach at 50 Pa
constexpr float kAverageAirChanges = 4.0f;

void measuredAirTightness(const GeneratorState& state) {
    Qem001Record& m = QEM001;
    RawdatRecord& raw = RAWDAT;
    raw.GenDes(58) = m.QemOpt(28) == 2 ? 2 : 1;
    raw.AIR50P = m.QemRel(5);
    raw.LEAKAR = m.QemRel(6);
    RAWCHR.HSETYP.assign("x");
    const float u = m.QemRel(4);
    if (!state.build)
        ROUTSTR(composeLine("(3(a,f10.2))", {" Blower door user specified Volume=", u, " Calculated Volume=",
                                             m.QemRel(114), " HSEVOL = ", raw.HSEVOL}));
    // An entered volume of 400 against a calculated 500 deviates by 25 percent and raises the
    // alert in a build. The divisor is at least 10, and an entry under 0.1 counts as none.
    const float deviation = u < 0.1f ? 0.0f : 100.0f * std::fabs(u - m.QemRel(114)) / std::max(u, 10.0f);
    if (deviation > kLargestVolumeDeviation && state.build) {
        int32_t answer = 0;
        ALERT(kVolumeDiffersAlert, kAlertOk, answer);
    }
    // From here the entered volume stands for the house, while QemRel(114) keeps the calculated
    // one.
    if (u > 10.0f) raw.HSEVOL = u;
    int32_t kind;
    float a = 0, b = 0;
    if (m.QemOpt(65) == 2) {
        kind = 1;
        if (m.QemOpt(57) == 1) a = m.QemRel(81);
        if (m.QemOpt(58) == 1) b = m.QemRel(82);
    } else {
        // Anything but 2 is normalised to 1 in the model, and a and b stay 0.
        m.QemOpt(65) = 1;
        kind = 2;
    }
    int32_t v = 1;
    if (m.QemOpt(56) == 1) {
        // Overrides the default of 1 that setVolumeAndAirTightness wrote just before the call.
        raw.GenDes(8) = 2;
        raw.FP1() = m.QemRel(80);
        v = m.QemOpt(138);
    }
    raw.GenDes(103) = static_cast<int16_t>(kind);
    raw.GenDes(117) = static_cast<int16_t>(v);
    raw.GenDes(169) = 2;
    raw.GenDat(64) = b;
    raw.GenDat(96) = a;
    ROUTSTR(composeLine("(a,2i4,2f8.2)", {" Quick Blower Door", kind, v, a, b}));
}

// Air-tightness choices 2..7 as a kind: 0 loose, 1 average, or 2..5 the
// house-type letters.
void chosenAirTightness() {
    Qem001Record& m = QEM001;
    RawdatRecord& raw = RAWDAT;
    // Indexed by choice - 2: choice 5 gives kind 1, so 4 air changes, and choice 4 gives kind 3,
    // so the second letter of HSELET.
    static constexpr std::array<int32_t, 6> kKinds = {2, 0, 3, 1, 4, 5};
    const int32_t choice = m.QemOpt(23);
    if (choice < 2 || choice > 7) return;
    const int32_t T = kKinds[static_cast<std::size_t>(choice - 2)];
    raw.GenDes(58) = 1;
    if (T < 2) {
        raw.AIR50P = T == 0 ? kLooseAirChanges : kAverageAirChanges;
        raw.LEAKAR = 0.0f;
        RAWCHR.HSETYP.assign("x");
    } else {
        RAWCHR.HSETYP(1) = CTLCHR.HSELET(static_cast<std::size_t>(T - 1));
    }
    // The user's volume belongs to the blower door path, so it is dropped here.
    m.QemRel(4) = 0.0f;
}

}  // namespace

bool setVolumeAndAirTightness(const GeneratorState& state) {
    Qem001Record& m = QEM001;
    RawdatRecord& raw = RAWDAT;
    raw.HSEVOL += raw.GenDat(2);
    if (RAWCHR.CSHEAT() == 'H') {
        raw.HSEVOL += raw.GenDat(1);
        raw.GenDes(127) = 1;
    } else {
        raw.GenDes(127) = 2;
    }
    m.QemRel(114) = raw.HSEVOL;
    raw.GenDes(8) = 1;
    raw.GenDes(9) = 1;
    if (m.QemOpt(23) <= 1) measuredAirTightness(state);
    else chosenAirTightness();
    int32_t ok = 0, error = 0;
    CALCHK(1, ok, error);
    if (!state.build)
        ROUTSTR(composeLine("(a,L4,f10.2)", {" CalChk", format::Value::logical(ok != 0), raw.HSEVOL}));
    return ok != 0;
}

}  // namespace ovt::generator

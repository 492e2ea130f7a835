// Aim2MN and AIM2CALC: the AIM-2 air flows of a month by temperature bin, and
// of one design condition.
#include <algorithm>

#include "core/calc/air/aim2.h"
#include "core/calc/air/aim2_flows.h"
#include "core/calc/air/air_common.h"
#include "core/calc/temperature_bins.h"
#include "core/records/heatpm.h"
#include "core/records/pagbrk.h"
#include "core/records/roomdat.h"
#include "core/services/alerts/diagnostics.h"

namespace ovt {

namespace {

constexpr float kLogistic = 3.396f;
constexpr float kLeastBinShare = 0.001f;
constexpr int32_t kInfiltrationModel = 3;
constexpr int32_t kTraceRequest = -234;
constexpr int32_t kTracedMonth = 7;

// Share of the month's hours colder than the main-floor temperature; without
// a spread all hours stand at the month's mean.
float shareBelowMain(const Aim2Record& aim, float spread) {
    // Handled apart because the slope below divides by the spread.
    if (spread == 0.0f) return aim.Tmain > aim.Tmonth ? 1.0f : 0.0f;
    return FRACBL(aim.Tmain, -kLogistic / spread, aim.Tmonth);
}

}  // namespace

// A negative month forces a set-up and is turned positive in the caller's own variable; January
// sets up too. When the set-up fails, result and the bins are left as they were.
void Aim2MN(Aim2Record& aim, int32_t& month, float spread, float& result, int32_t& status) {
    status = 0;
    bool setUp = month == 1;
    if (month < 0) {
        month = -month;
        setUp = true;
    }
    // A month asked for before any set-up of the run sets up first.
    if (aim.FlowExp <= 0.0f) setUp = true;
    if (setUp) {
        // Must be loaded before AIM2SET, which works the firing flow IqFon from it.
        aim.FurnaceCapacity = HEATPM.FURCAP;
        AIM2SET(month, aim, status);
        if (status != 0) {
            air::reportExponent(aim);
            return;
        }
    }
    RoomdatRecord& room = ROOMDAT;
    room.FRCTIN = shareBelowMain(aim, spread);
    // Has to follow the set-up, whose Cs, Cw, Cdaven and exponent it turns into the month's terms.
    const float ventilator = air::prepareMonth(aim, month);

    const int32_t bins = std::clamp<int32_t>(PAGBRK.NBIN, 0, 31);
    float previous = 1.0f;
    float sum = 0.0f;
    bool edge = true;
    for (int32_t i = 1; i <= bins; ++i) {
        const float outdoor = room.TBIN(i);
        // The last bin takes all that remains, so the shares previous - c add up to 1: cumulative
        // values 0.7 and 0.2 over three bins give 0.3, 0.5 and 0.2.
        const float c = i == bins ? 0.0f : float(PAGBRK.CBIN(i));
        room.LDBIN(i) = kInfiltrationModel;
        // Only the first bin whose lower edge lies under the main-floor temperature sets these
        // values; the flag keeps later bins from overwriting them.
        if (edge && outdoor - room.BINHLF < aim.Tmain) {
            edge = false;
            room.FRCEDG = room.FRCTIN - c;
            room.BINTIN = float(i) + 0.1f;
            room.TEDGIN = outdoor + room.BINHLF;
        }
        float air = 0.0f;
        if (PAGBRK.FBIN(i) > kLeastBinShare) {
            const air::Aim2Flows f =
                air::flowsAt(aim, ventilator, outdoor, room.TINBIN(i), room.BPLBIN(i), room.FANBIN(i));
            room.QBALM = f.Qbal;
            room.QUNBM = f.Qun;
            // Weighted by the bin's share of hours. A skipped bin adds nothing, yet previous still
            // moves on below, so its hours are not credited to the next bin.
            sum += (previous - c) * f.Qinf;
            room.QINFBN(i) = f.Sched + f.Qinf;
            air = f.Qair;
        }
        room.QAIRBN(i) = air;
        previous = c;
    }
    result = sum;
}

// The status is also an input here: kTraceRequest on entry asks for the trace, so it is read
// before AIM2SET overwrites it. Unlike Aim2MN, this does not load FurnaceCapacity; a set-up uses
// what aim already holds.
void AIM2CALC(int32_t month, int32_t& setUp, Aim2Record& aim, int32_t& status) {
    const bool traceOn = diagnosticsOn() && (month == kTracedMonth || status == kTraceRequest);
    if (setUp != 0) {
        AIM2SET(month, aim, status);
        if (status != 0) {
            air::reportExponent(aim);
            return;
        }
        // Cleared only after success, so a failed set-up is tried again on the next call.
        setUp = 0;
    }
    status = 0;
    const float ventilator = air::prepareMonth(aim, month);
    const air::Aim2Flows f = air::flowsAt(aim, ventilator, aim.Tout, aim.Tin, aim.FurnaceOnFrac, aim.FanFactor, traceOn);
    aim.Qbal = f.Qbal;
    aim.Qunbal = f.Qun;
    aim.Qtotal = f.Qair;
    aim.Qinf = f.Qair - f.Qbal - f.Qun;
    aim.QinfSch = aim.Qinf + f.Sched;
    if (traceOn) {
        trace("(A,5E12.4)", {"AIM2CALC", aim.Qbal, aim.Qunbal, aim.Qinf, aim.Qtotal, aim.QinfSch});
    }
}

}  // namespace ovt

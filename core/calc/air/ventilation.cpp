// HRVMOD and VNTBIN: the central ventilation by temperature bin. The
// ventilator runs on a schedule (always inside an outdoor-temperature window,
// or a share of the time); a heat-recovery core's efficiency falls below
// -10 C, a pre-heater warms the air entering it to a set-point, and the fan
// heat and the ducts' gains enter the supply and exhaust air.
#include <algorithm>
#include <cmath>

#include "core/calc/air/air_common.h"
#include "core/calc/air/ventilation.h"
#include "core/calc/temperature_bins.h"
#include "core/records/condat.h"
#include "core/records/hrvdat.h"
#include "core/records/pagbrk.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/services/alerts/diagnostics.h"

namespace ovt {

namespace {

constexpr float kLowTest = -10.0f;      // C, the efficiency's upper rating temperature
constexpr float kLogistic = 3.396f;
constexpr float kLeastWeight = 0.0001f;
constexpr float kLeastDifference = 0.1f;  // K
constexpr float kPreheaterPresent = 1.0f; // W
constexpr int32_t kWindowSchedule = 3;
constexpr int32_t kMonthlySchedule = 2;
constexpr int32_t kMaxBins = 31;

using Schedule = VentilationRun::Schedule;

// Each kind of schedule fills one half and leaves the other at a default that has no effect: a
// window keeps the fraction at 1, and a share of the time keeps the limits at -999 and 999, which
// normal outdoor temperatures pass.
Schedule scheduleOf() {
    const RawdatRecord& r = RAWDAT;
    Schedule s;
    if (r.GenDes(42) == kWindowSchedule) {
        s.low = r.GenDat(44);
        s.high = r.GenDat(45);
    } else {
        s.fraction = r.GenDat(257) / 100.0f;
    }
    return s;
}

// The share of month m's time the ventilation runs.
float fractionOf(const Schedule& schedule, int32_t m) {
    // Months lie five items apart, from 257 for January to 312 for December. The fraction kept in
    // the schedule would hold January's share for all of them, so it is bypassed here.
    if (RAWDAT.GenDes(42) == kMonthlySchedule) return RAWDAT.GenDat(257 + 5 * (m - 1)) / 100.0f;
    return schedule.fraction;
}

// The floor keeps the divisions by this conductance finite when no flow is set.
float ventilationConductance() { return std::max<float>(HRVDAT.HRVVLC, 0.001f); }

// Hours of the month colder than -10 C.
void coldHours(int32_t m, float spread) {
    const float tmon = PARM.TMON(m);
    // With no spread the whole month is taken to be at its mean temperature, so either all of its
    // hours count as cold or none do.
    const float share = spread > 0.0f ? FRACBL(kLowTest, -kLogistic / spread, tmon) : (tmon < kLowTest ? 1.0f : 0.0f);
    HRVDAT.HRVHRS(m) = share * CONDAT.DAYMON(m) * 24.0f;
}

bool inWindow(const Schedule& schedule, float t) { return schedule.low < t && t < schedule.high; }

float signedAtLeast(float value, float least) {
    if (std::abs(value) >= least) return value;
    return value > 0.0f ? least : -least;
}

void setUpRecovery(VentilationRun& run, bool traceOn) {
    const HrvdatRecord& h = HRVDAT;
    VentilationRun::Recovery s;
    s.preheater = h.HRVPRE > kPreheaterPresent;
    s.halfFan = h.HRVPW1 * 0.5f;
    ROOMDAT.FANHT = s.halfFan;
    // A low test point at -10 C gives no slope: the -10 C efficiency and fan
    // power hold at all temperatures.
    const float span = kLowTest - h.HRVT2;
    // With a pre-heater, the extra power at the low test point is read as heating of the incoming
    // air, and the temperature it reaches is the set-point: 300 W over 60 W/K from -25 C gives -20
    // C. The fan slope then stays zero, so the fan power is constant.
    if (s.preheater) {
        s.setPoint = (h.HRVPW2 - h.HRVPW1) / ventilationConductance() + h.HRVT2;
    } else if (span != 0.0f) {
        // Half the change, because the slope is for one of two fans. Powers of 100 W and 130 W
        // with a low point of -25 C give 15 / 15 = 1 W/K, so the fan goes from 50 W at -10 C to 65
        // W at -25 C.
        s.fanSlope = (h.HRVPW2 - h.HRVPW1) * 0.5f / span;
    }
    if (span != 0.0f) s.efficiencySlope = (h.HRVEF1 - h.HRVEF2) / span;
    // A negative slope means the efficiency rises as it gets colder. Extended below the low test
    // point it would grow without limit, hence the cap.
    if (s.efficiencySlope < -1e-5f) {
        s.capped = true;
        s.cap = std::max<float>(h.HRVEF2, 80.0f);
    }
    run.recovery = s;
    float unused = 0.0f;
    // Mode 0 prepares both ducts and has to come before the supply and exhaust calls made for each
    // bin. The outlet temperature has no meaning in this mode.
    DUCTHG(run.ducts, 0, 1, 0.0f, unused, false);
    run.schedule = scheduleOf();
    if (traceOn) {
        trace("(A,L2,6F9.3)", {" Hrv ini", format::Value::logical(s.preheater), s.halfFan, s.fanSlope,
                                    s.setPoint, s.efficiencySlope, s.cap, span});
        trace("(A,3F9.2)", {" OpTime", run.schedule.fraction, run.schedule.low, run.schedule.high});
    }
}

// Sums of a month's bins.
struct MonthSums {
    float total = 0.0f;      // electricity, W x weight
    float heating = 0.0f;    // electricity of the heating bins
    float fanHeat = 0.0f;
    float efficiency = 0.0f;
    float weight = 0.0f;
    float supplyDuct = 0.0f;
    float exhaustDuct = 0.0f;
};

// Follows both air streams through one bin. Supply air goes from t through the duct to tp, the
// pre-heater to tc, then the core and its fan to ts; exhaust air goes from tin through the core
// and its fan to tx, then the duct to tex. The caller starts efficiency and fan at their values
// for the high test point.
void recoveryBin(VentilationRun& run, int32_t m, int32_t i, float fraction, float& efficiency, float& fan,
                 MonthSums& sums, bool traceOn) {
    const VentilationRun::Recovery& recovery = run.recovery;
    const HrvdatRecord& h = HRVDAT;
    RoomdatRecord& room = ROOMDAT;
    const float vlc = ventilationConductance();
    const float w = PAGBRK.FBIN(i) * fraction;
    const float t = room.TBIN(i);
    const float tin = room.TINBIN(i);
    float tp = t;
    const float qs = DUCTHG(run.ducts, 1, m, t, tp, traceOn);
    float pre = 0.0f;
    float tc = tp;
    if (recovery.preheater) {
        // The pre-heater gives what the set-point needs, within its rated power and never below
        // zero. At -20 C with a set-point of -15 C and 60 W/K it needs 300 W; rated at 250 W, it
        // warms the air only to about -15.8 C.
        pre = std::min<float>(h.HRVPRE, std::max(0.0f, (recovery.setPoint - tp) * vlc));
        tc = tp + pre / vlc;
    }
    // The test is on the air leaving the supply duct, before the pre-heater, not on the outdoor
    // temperature.
    if (tp < kLowTest) {
        efficiency = std::max(0.0f, (tp - kLowTest) * recovery.efficiencySlope + h.HRVEF1);
        if (recovery.capped) efficiency = std::min(efficiency, recovery.cap);
        fan = std::max(0.0f, recovery.halfFan - (tp - kLowTest) * recovery.fanSlope);
    }
    const float load = (tin - t) * vlc + fan;
    const float dt = signedAtLeast(tin - tc, kLeastDifference);
    const float core = (load * efficiency - (tc - t) * vlc + pre) / (vlc * dt);
    const float rise = (tin - tc) * core * 0.01f;
    const float ts = tc + rise + fan / vlc;
    // The exhaust air loses the same rise that the supply air gains, and each stream then takes up
    // the heat of its own fan.
    const float tx = tin - rise + fan / vlc;
    float tex = tx;
    const float qe = DUCTHG(run.ducts, 2, m, tx, tex, traceOn);
    const float base = signedAtLeast((tin - t) * vlc + fan, 0.0001f);
    // Net efficiency: the supply air's gain over outdoors, less what the ducts, pre-heater and fan
    // put in, as a percentage of the load. The clamp keeps bins with a very small load within 0 to
    // 100.
    room.SEFBIN(i) = std::min(100.0f, std::max(0.0f, ((ts - t) * vlc - (qs + qe + pre + fan)) * 100.0f / base));
    // Scaled by the schedule's fraction but not by the bin's weight, unlike the sums below.
    room.QVBIN(i) = ((tin - ts) * vlc + qs + qe) * fraction;
    // The variable fan is one of two equal fans, so the electricity takes it twice.
    const float e = (pre + 2.0f * fan) * w;
    sums.total += e;
    sums.supplyDuct += qs * w;
    sums.exhaustDuct += qe * w;
    // Bins below the main heating temperature count as heating bins. The efficiency is weighted
    // over these alone, while the totals above take in each running bin.
    if (t < RAWDAT.TMAIN) {
        sums.heating += e;
        sums.fanHeat += fan * w;
        sums.efficiency += room.SEFBIN(i) * w;
        sums.weight += w;
    }
    room.FANBIN(i) = fraction;
    if (traceOn) {
        trace("(I3,14F9.2)", {i, w, t, tp, tc, pre, efficiency, float(room.SEFBIN(i)), fan, ts,
                                   tc + rise, tin, tx, tex, qs, qe});
    }
}

// The bins outside the schedule or without hours carry no ventilation.
void idleBin(int32_t i) {
    ROOMDAT.FANBIN(i) = 0.0f;
    ROOMDAT.QVBIN(i) = 0.0f;
}

bool runs(const Schedule& schedule, int32_t i, float fraction) {
    return PAGBRK.FBIN(i) * fraction > kLeastWeight && inWindow(schedule, ROOMDAT.TBIN(i));
}

int32_t binCount() { return std::clamp<int32_t>(PAGBRK.NBIN, 0, kMaxBins); }

void monthTotals(int32_t m, const MonthSums& sums) {
    HrvdatRecord& h = HRVDAT;
    RoomdatRecord& room = ROOMDAT;
    // Turns a weighted mean in W into the month's kWh: 100 W over 31 days is 100 x 744 / 1000 =
    // 74.4 kWh.
    const float k = CONDAT.DAYMON(m) * 24.0f * 0.001f;
    room.VKWHC = sums.heating * k;
    h.HRVKWH(m) = sums.total * k;
    // Taken as the remainder, so the heating and other parts add up to the month's total.
    room.VKWHO = h.HRVKWH(m) - room.VKWHC;
}

}  // namespace

void idleVentilationBins() {
    for (int32_t i = 1; i <= kMaxBins; ++i) idleBin(i);
}

// A later month passed as a positive number relies on the set-up already kept in run, so the first
// call on a run must be month 1 or a negative month.
void HRVMOD(VentilationRun& run, int32_t m, float s, float& fanHeat) {
    const bool traceOn = diagnosticsOn() && std::abs(m) == 1;
    if (m < 0 || m == 1) {
        m = std::abs(m);
        setUpRecovery(run, traceOn);
    }
    // From here m is positive, which the monthly record fields need as an index.
    coldHours(m, s);
    const float fraction = fractionOf(run.schedule, m);
    if (traceOn) {
        trace("(A)", {"   BinHR   Tod  Tpre    T7 PrePwr  eHRV SenEff FanPwr   Ts    T2    Te    Tx   Tex "
                           "sDuctHG eDuctHG"});
    }
    float efficiency = HRVDAT.HRVEF1;
    float fan = run.recovery.halfFan;
    MonthSums sums;
    for (int32_t i = 1; i <= binCount(); ++i) {
        if (runs(run.schedule, i, fraction)) {
            recoveryBin(run, m, i, fraction, efficiency, fan, sums, traceOn);
        } else {
            idleBin(i);
        }
    }
    RoomdatRecord& room = ROOMDAT;
    // The floor on the weight makes a month without heating bins give an efficiency of 0 instead
    // of dividing by zero.
    HRVDAT.HRVEFM(m) = sums.efficiency / std::max(sums.weight, kLeastWeight);
    room.VEFSUM = sums.efficiency;
    room.VHRSUM = sums.weight;
    fanHeat = sums.fanHeat;
    monthTotals(m, sums);
    const float k = CONDAT.DAYMON(m) * 24.0f * 0.001f;
    room.DCTQS = sums.supplyDuct * k;
    room.DCTQE = sums.exhaustDuct * k;
}

// Without recovery the fan power is fixed and is split between supply and exhaust by their flows:
// 100 W with flows of 60 and 40 gives 60 W and 40 W. With no flow both shares are zero, yet the
// power still counts as electricity.
void VNTBIN(VentilationRun& run, int32_t m, float s, float& fanHeat) {
    const HrvdatRecord& h = HRVDAT;
    RoomdatRecord& room = ROOMDAT;
    VentilationRun::Plain& plain = run.plain;
    if (m < 0 || m == 1) {
        m = std::abs(m);
        plain.power = h.HRVPW1;
        const float flow = h.HRVSUP + h.HRVEXH;
        const float perFlow = flow > 0.0f ? plain.power / flow : 0.0f;
        room.FANHT = perFlow * h.HRVSUP;
        plain.exhaustShare = perFlow * h.HRVEXH;
        run.schedule = scheduleOf();
    }
    coldHours(m, s);
    const float fraction = fractionOf(run.schedule, m);
    const float vlc = h.HRVVLC;
    MonthSums sums;
    for (int32_t i = 1; i <= binCount(); ++i) {
        if (!runs(run.schedule, i, fraction)) {
            idleBin(i);
            continue;
        }
        const float t = room.TBIN(i);
        const float w = PAGBRK.FBIN(i) * fraction;
        // The supply fan's heat enters with the air and reduces the load, which can go negative
        // when it is mild outside.
        room.QVBIN(i) = ((room.TINBIN(i) - t) * vlc - room.FANHT) * fraction;
        sums.total += plain.power * w;
        if (t < RAWDAT.TMAIN) {
            sums.heating += plain.power * w;
            sums.fanHeat += plain.exhaustShare * w;
        }
        room.FANBIN(i) = fraction;
        // Adds up over all running bins, not just heating ones as in recoveryBin, because it
        // becomes the month's operating fraction.
        sums.weight += w;
    }
    fanHeat = sums.fanHeat;
    monthTotals(m, sums);
    room.VOPFRM = sums.weight;
}

}  // namespace ovt

/*
 * Calculates a house's rating once without central ventilation and, when the lowest monthly air
 * change of the heating season is under the target, a second time with extra ventilation. CALRAT
 * drives the run: it keeps the fields it will change, calculates, derives the critical month,
 * target and extra flow from the first result, and stores the figures of the last calculation.
 * Input and output go through shared global records, so a base-case value needed later has to be
 * copied before the house is restored or calculated again.
 */
#include "core/runs/calculation/rating_runs.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/house/house_snapshot.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/hrvdat.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/runs/calculation/annual_calculation.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/texts/text_store.h"

namespace ovt {

namespace {

constexpr int32_t kFlowLimitedMessage = 2093;
constexpr float kColdClimate = 3500.0f;   // degree-days from which the season runs October to April
constexpr float kReferenceRate = 0.3f;    // ACH the flow limits are given for
constexpr float kLeastFlow = 25.0f;       // L/s at the reference rate
constexpr float kMostFlow = 100.0f;       // L/s at the reference rate
constexpr float kAirSpecificHeat = 1005.0f;
constexpr float kAirDensity = 1.177f;
constexpr int16_t kNoCentralVentilation = 1;

// Only the first count entries are months; the zeros after them pad the array and would index
// before the start of a rates array.
std::array<int, 7> seasonMonths(float degreeDays, int& count) {
    if (degreeDays >= kColdClimate) {
        count = 7;
        return {10, 11, 12, 1, 2, 3, 4};
    }
    count = 5;
    return {11, 12, 1, 2, 3, 0, 0};
}

// The ventilation fields the base case clears and the run puts back.
struct SupplementaryVentilation {
    float HRVSUP2, HRVSUPP;
    std::array<float, 3> fans;
    int16_t GenDes91;

    static SupplementaryVentilation keep() {
        return {HRVDAT.HRVSUP2, HRVDAT.HRVSUPP, {HRVDAT.HRVFTB(1, 2), HRVDAT.HRVFTB(1, 3), HRVDAT.HRVFTB(1, 4)},
                RAWDAT.GenDes(91)};
    }
    static void clear() {
        HRVDAT.HRVSUP2 = 0.0f;
        HRVDAT.HRVSUPP = 0.0f;
        for (int k = 2; k <= 4; ++k) HRVDAT.HRVFTB(1, k) = 0.0f;
        RAWDAT.GenDes(91) = 1;
    }
    void putBack() const {
        HRVDAT.HRVSUP2 = HRVSUP2;
        HRVDAT.HRVSUPP = HRVSUPP;
        for (int k = 2; k <= 4; ++k) HRVDAT.HRVFTB(1, k) = fans[k - 2];
        RAWDAT.GenDes(91) = GenDes91;
    }
};

// The ventilator values the pre-heater scaling starts from.
struct Ventilator {
    float T2 = HRVDAT.HRVT2, PW1 = HRVDAT.HRVPW1, PW2 = HRVDAT.HRVPW2, PRE = HRVDAT.HRVPRE, SUP = HRVDAT.HRVSUP;
};

// The ventilator's own entries, which the base case clears: it runs the
// house without central ventilation, and the calculation clears the
// efficiencies, pre-heater and heat-exchanger value of a house without a
// heat-recovery ventilator. Put back when the base case stands, so that a
// ventilator house leaves the run as it came (a re-run loads the whole house
// back instead).
struct VentilatorEntries {
    float EF1 = HRVDAT.HRVEF1, EF2 = HRVDAT.HRVEF2, PRE = HRVDAT.HRVPRE, exchanger = HRVDAT.heatExchangerValue;
    char flag = RAWCHR.HRVFLG(1);

    void putBack() const {
        HRVDAT.HRVEF1 = EF1;
        HRVDAT.HRVEF2 = EF2;
        HRVDAT.HRVPRE = PRE;
        HRVDAT.heatExchangerValue = exchanger;
        RAWCHR.HRVFLG(1) = flag;
    }
};

int32_t calculate() {
    int32_t op = 3, status = 0;
    CALANN(op, status);
    return status;
}

// The ventilation of the re-run: the extra flow and rate, and the monthly
// shares of it that bring each season month up to the target.
void additionalVentilation(float extraFlow, float extraRate, float target, const float (&rates)[12],
                           float degreeDays) {
    HRVDAT.HRVSUP = extraFlow;
    HRVDAT.HRVEXH = extraFlow;
    RAWDAT.VNTACH = extraRate;
    HRVDAT.HRVACS = extraRate;
    HRVDAT.HRVACE = extraRate;
    // The elements run from 257 for January to 312 for December in steps of 5. Clearing them first
    // leaves months outside the season, and months already at the target, without a share.
    for (int m = 1; m <= 12; ++m) RAWDAT.GenDat(257 + 5 * (m - 1)) = 0.0f;
    int count = 0;
    const auto season = seasonMonths(degreeDays, count);
    for (int i = 0; i < count; ++i) {
        const int m = season[i];
        // The share is a percentage of the extra rate: with a target of 0.3 and a critical rate of
        // 0.1 the extra rate is 0.2, so a month at 0.2 gets 50 and the critical month 100. The
        // extra rate must be above zero, which CALRAT ensures by coming here only for a re-run.
        if (rates[m - 1] < target) RAWDAT.GenDat(257 + 5 * (m - 1)) = (target - rates[m - 1]) * 100.0f / extraRate;
    }
    RAWDAT.GenDes(42) = 2;
}

void scaleVentilator(const Ventilator& kept, float extraFlow, float fanPower) {
    if (kept.PRE > 1.0f && kept.SUP > 0.0f) trace("(a)", {" Hey, this HRV has a Pre-heater"});
    const VentilatorPowers p = ventilatorPowers(kept.T2, kept.PW1, kept.PW2, kept.PRE, kept.SUP, extraFlow, fanPower);
    HRVDAT.HRVPW1 = p.first;
    HRVDAT.HRVPW2 = p.second;
    if (kept.PRE > 1.0f && kept.SUP > 0.0f) trace("(a,2f10.2)", {"' Adjusted PreCap'", p.first, p.second});
}

struct CaseResult {
    float rating = 0.0f, equivalent = 0.0f, requiredFlow = 0.0f;
    int caseNumber = 2;
};

// Consumption and costs are copied from what the last calculation left in the records, so this
// must follow the case that counts, with no other calculation between.
void storeResults(const CaseResult& c, const VentilationTarget& target, float criticalAch, float criticalAch2) {
    const float rounded = std::round(c.rating);
    RAWDAT.GenDat(123) = c.rating;
    // A rating of 72.6 is stored as 73 here and in element 71, or as 72.6 when the switch is set;
    // element 123 holds the unrounded value either way.
    RAWDAT.GenDat(78) = DEVICE.IODFLT(43) != 0 ? c.rating : rounded;
    RAWDAT.GenDat(79) = c.requiredFlow;
    RAWDAT.GenDes(88) = c.caseNumber;
    RAWDAT.GenDat(71) = RAWDAT.GenDat(78);
    RAWDAT.GenDat(69) = c.equivalent;
    for (int k = 0; k < 6; ++k) RAWDAT.GenDat(82 + k) = RAWDAT.GenDat(72 + k);
    for (int k = 1; k <= 6; ++k) RAWDAT.GenDat(87 + k) = FUELC01.FCTOT(k);
    RAWDAT.GenDat(94) = criticalAch;
    RAWDAT.GenDat(95) = criticalAch2;
    RAWDAT.GenDat(62) = target.rate;
}

}  // namespace

CriticalMonth criticalMonth(float degreeDays, const float (&rates)[12]) {
    CriticalMonth c;
    int count = 0;
    const auto season = seasonMonths(degreeDays, count);
    for (int i = 0; i < count; ++i) {
        const int m = season[i];
        if (rates[m - 1] < c.rate) {
            c.rate = rates[m - 1];
            c.month = m;
        }
    }
    // If no month is below the starting 999, the month stays 0 and the rate becomes 99. The clamp
    // changes only the rate; the month still points to the unclamped value.
    c.rate = std::clamp(c.rate, 0.0f, 99.0f);
    return c;
}

VentilationTarget ventilationTarget(float rate, float volume) {
    VentilationTarget t{rate, rate * volume / 3.6f, false};
    // For a target of 0.3 and 200 m3 the flow is 16.7 L/s, which is raised to 25, and the rate
    // becomes 25 * 3.6 / 200 = 0.45. The volume must be above zero because a held flow is divided
    // by it.
    const float least = rate * kLeastFlow / kReferenceRate, most = rate * kMostFlow / kReferenceRate;
    if (t.flow < least || t.flow > most) {
        t.flow = t.flow < least ? least : most;
        t.rate = t.flow * 3.6f / volume;
        t.limited = true;
    }
    return t;
}

VentilatorPowers ventilatorPowers(float T2, float PW1, float PW2, float preheater, float supply, float extraFlow,
                                  float fanPower) {
    if (preheater <= 1.0f || supply <= 0.0f) return {fanPower, fanPower};
    const float k = kAirSpecificHeat * kAirDensity * supply / 1000.0f;
    const float x = (PW2 - PW1) / k + T2;
    const float r = extraFlow / supply;
    const float first = r * PW1;
    // Apart from rounding, k and T2 cancel out and the second power is r * PW2. With 60 W and 100
    // W at a supply of 50, an extra flow of 25 gives 30 W and 50 W. Both flows must be in the same
    // unit.
    return {first, (x - T2) * r * k + first};
}

float additionalFanPower(bool ventilator, float extraFlow) {
    return ventilator ? 2.0f * extraFlow : std::max(extraFlow + 15.0f, 40.0f);
}

void CALRAT(const Chars<256>& savedHouse, int32_t savedCalculated, int32_t savedOpen, const Chars<256>& savedFile,
            const Chars<256>& savedName, const Chars<8>& flowLabel, int32_t& ok) {
    ok = 0;
    const bool imperial = RAWCHR.IUNITS(1) != 'M';
    DEVICE.IODFLT(10) = 0;
    RAWDAT.resultsFlag() = 0;
    const Ventilator kept;
    const VentilatorEntries entries;
    // The snapshot is taken before the ventilation type and the supplementary fields change, so
    // restoring it gives the re-run the house's own type.
    const HouseSnapshot house;

    const int16_t ownType = RAWDAT.VNTTYP;
    RAWDAT.VNTTYP = kNoCentralVentilation;
    const SupplementaryVentilation supplementary = SupplementaryVentilation::keep();
    SupplementaryVentilation::clear();
    CaseResult result;
    std::string caseText = " Case 1 - Base case";

    // Every return below must go through finish, or the caller's file state and the supplementary
    // ventilation stay as the run left them.
    const auto finish = [&] {
        FILNAM.LSTHSE = savedHouse;
        DEVICE.CALDON = savedCalculated;
        DEVICE.HSEOPN = savedOpen;
        FILNAM.HFILE1 = savedFile;
        FILNAM.HFILN = savedName;
        supplementary.putBack();
    };
    if (calculate() != 0) {
        finish();
        return;
    }
    result.rating = RAWDAT.GenDat(71);
    result.equivalent = RAWDAT.GenDat(69);

    // These copies hold the base case's rates, which the monthly shares of the re-run are still
    // worked out from after the house is restored.
    float ach[12], ach2[12];
    for (int m = 1; m <= 12; ++m) {
        ach[m - 1] = CALDAT.MONACH(m);
        ach2[m - 1] = CALDAT.MONAC2(m);
    }
    const CriticalMonth critical = criticalMonth(PARM.DEGDAY, ach2);
    const float criticalAch = critical.month > 0 ? ach[critical.month - 1] : 0.0f;
    const float criticalAch2 = critical.month > 0 ? ach2[critical.month - 1] : critical.rate;

    float volume = RAWDAT.HSEVOL;
    if (imperial) volume *= CONDAT.CNVFAC(kCubicFeetToCubicMetres);
    const VentilationTarget target = ventilationTarget(RAWDAT.GenDat(145), volume);
    if (target.limited && diagnosticsOn()) {
        ROUTSTR(composeLine(messageText(kFlowLimitedMessage), {target.flow, flowLabel}));
    }
    // For 360 m3, a target of 0.3 and a critical rate of 0.1, the extra rate is 0.2 and the extra
    // flow 20 L/s.
    const float extraRate = target.rate - critical.rate;
    float extraFlow = extraRate * volume / 3.6f;
    const bool rerun = critical.rate < target.rate;
    if (rerun) {
        house.restore();
    } else {
        RAWDAT.VNTTYP = ownType;
        if (ownType > kNoCentralVentilation) entries.putBack();
    }
    // Restoring the snapshot brings the supplementary fields back, so they are cleared again
    // before the second calculation.
    SupplementaryVentilation::clear();

    if (!rerun) {
        trace("(a)", {" NO additional ventilation required: Base case"});
    } else {
        result.caseNumber = 1;
        const bool ventilator = RAWDAT.VNTTYP == 2;
        // The fan power formula takes L/s, so it has to run before the flow is converted to the
        // house's units on the next line.
        const float fanPower = additionalFanPower(ventilator, extraFlow);
        if (imperial) extraFlow *= CONDAT.CNVFAC(kLitresPerSecondToCfm);
        trace("(a)", {"' Additional ventilation REQUIRED'"});
        result.requiredFlow = extraFlow;
        additionalVentilation(extraFlow, extraRate, target.rate, ach2, PARM.DEGDAY);
        if (ventilator) {
            caseText = " Case 2.2 - HRV";
            scaleVentilator(kept, extraFlow, fanPower);
        } else {
            caseText = RAWDAT.VNTTYP < 2 ? " Case 2.1 - No central ventilation system" : " Case 2.3 - Fans, No heat recovery";
            RAWDAT.VNTTYP = 3;
            HRVDAT.HRVPW1 = fanPower;
        }
        if (calculate() != 0) {
            finish();
            return;
        }
        result.rating = RAWDAT.GenDat(71);
        result.equivalent = RAWDAT.GenDat(69);
    }
    trace("(a,f10.2)", {caseText, result.requiredFlow});
    // A zero status is not enough: the rating counts only if the calculation also left the results
    // flag above 0.
    ok = RAWDAT.resultsFlag() > 0 ? 1 : 0;
    if (ok == 1) storeResults(result, target, criticalAch, criticalAch2);
    finish();
}

}  // namespace ovt

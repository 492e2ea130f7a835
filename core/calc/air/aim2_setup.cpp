// AIM2SET and AIM2QBD: the leakage side of the AIM-2 model. The house's flow
// coefficient and exponent are split between the flues and the envelope (a
// tested house's flues taking at most the bound on their share of its
// measured leakage); the envelope's ceiling and floor shares give the stack
// and wind factors of each flue case; the site's terrain and shielding give
// the wind at the house.
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/calc/air/aim2.h"
#include "core/calc/air/aim2_factors.h"
#include "core/calc/air/air_common.h"
#include "core/records/as_operated_flues.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/ctlchr.h"
#include "core/records/hrvdat.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/diagnostics.h"

namespace ovt {

namespace {

constexpr float kLitresToCubicMetresPerHour = 3.6f;
constexpr float kAirDensity = 1.177f;        // kg/m3
constexpr float kNoFlue = 0.1f;              // mm2 of squared diameters
constexpr float kDamperWeight = 0.258f;      // share of a dampered flue
constexpr float kQuickAreaFactor = 2.5e-7f * 0.775f;

// How the last set-up of a quick blower-door house split its leakage.
Aim2Split lastSplit;

// The three values must change together: the flow step raises flows to InvExp and HalfInvExp, adds
// them, and returns through FlowExp. An n of 0.65 gives 1.538 and 0.769; n must not be zero.
void setExponent(Aim2Record& aim, float n) {
    aim.FlowExp = n;
    aim.HalfInvExp = 0.5f / n;
    aim.InvExp = 1.0f / n;
}

// Held to two, as there are only two hot water flue openings to ask for.
int32_t hotWaterSystems() { return std::clamp<int32_t>(RAWDAT.NDHW(), 0, 2); }

float hotWaterFlue(int32_t system) {
    return flueInUse(system == 1 ? FlueOpening::HotWater1 : FlueOpening::HotWater2);
}

// Squares of the present supplementary heaters' flues.
float supplementaryFlues() {
    RawdatRecord& r = RAWDAT;
    float sum = 0.0f;
    for (std::size_t j = 1; j <= 2; ++j) {
        if (r.GenDes(23 + j) != 1) continue;
        sum += r.SUPFLU(j) * r.SUPFLU(j);
        trace("(A,I2,F8.1)", {"Supp.flue", int32_t(j), r.SUPFLU(j)});
    }
    return sum;
}

// AIM2SET takes the idle diameter for its first case, with the appliance off, and the full one for
// its second, while it fires.
struct Diameters {
    float full;
    float idle;
};

// The flue flow while the appliance fires, and its flue's idle diameter.
Diameters firingFlow(Aim2Record& aim) {
    RawdatRecord& r = RAWDAT;
    const float flue = flueInUse(FlueOpening::Heating);
    Diameters d{flue, flue};
    aim.IqFon = 0.0f;
    const int32_t type = r.HTGTYP();
    const int32_t sub = r.HTGSUB;
    // These have no firing flow, and their flue counts alike in both cases.
    if (type == 1 || sub == 6) return d;
    const float volume = CALDAT.VolHse;
    // Falls to zero from an efficiency of 90.8 upward, so that IqFon cannot turn negative; at 78
    // the bracket is 0.128.
    const float g = std::max(0.0f, (0.908f - r.FUREFF() * 0.01f) * aim.FurnaceCapacity * 1000.0f / volume);
    if (type == 2 || type == 4) {
        if (sub < 4) {
            aim.IqFon = std::pow(d.full, 1.7f) * g * 1.61457e-6f;
            // Flue leakage goes by the squared diameter, so half the diameter leaves a quarter of
            // the area at idle.
            if (sub == 3) d.idle = 0.5f * d.full;
        } else {
            aim.IqFon = aim.FurnaceCapacity * 1.28189e-6f / volume;
            // The flow here comes from capacity alone, and the zero diameters keep the heating
            // flue out of the leakage of both cases.
            d = {0.0f, 0.0f};
        }
    } else if (type == 3) {
        if (sub < 4) {
            aim.IqFon = std::pow(d.full, 1.6f) * g * 2.72731e-6f;
            // 0.74162 squared is 0.55, so 55 % of the flue's area stays open at idle.
            if (sub > 1) d.idle = 0.74162f * d.full;
        } else {
            aim.IqFon = aim.FurnaceCapacity * 1.15254e-6f / volume;
            d = {0.0f, 0.0f};
        }
    } else if (type == 5) {
        aim.IqFon = std::pow(d.full, 1.6f) * g * 7.81647e-6f;
    }
    trace("(A,2I3,2F12.6)", {" Aim2.IqFon", type, sub, aim.FurnaceCapacity, aim.IqFon});
    return d;
}

// Flue coefficient of a case whose flues leak beside the measured envelope.
float separateFlues(float diameter, float n, bool& hasFlue) {
    // The coefficient found here comes on top of the measured one, so the house's total leakage
    // grows; AIM2QBD instead takes the flues out of the measured total.
    RawdatRecord& r = RAWDAT;
    const float fp1 = flueInUse(FlueOpening::Appliance1), fp2 = flueInUse(FlueOpening::Appliance2);
    float sum = diameter * diameter + fp2 * fp2 + fp1 * fp1;
    for (int32_t i = 1; i <= hotWaterSystems(); ++i) {
        const float flue = hotWaterFlue(i);
        if (r.GenDes(112 + i) != 1) sum += flue * flue;
    }
    sum += supplementaryFlues();
    hasFlue = sum > kNoFlue;
    if (!hasFlue) return 0.0f;
    // The power of 4 makes a flow of exponent n equal the square-root flow of an opening at 4 Pa;
    // it is 1 for n = 0.5 and about 0.81 for n = 0.65.
    return std::pow(4.0f, 0.5f - n) * std::sqrt(2.0f / kAirDensity) * CONDAT.PI * sum * 1.25e-7f;
}

void setSchedule(Aim2Record& aim) {
    RawdatRecord& r = RAWDAT;
    const float volume = CALDAT.VolHse;
    aim.CntSup = HRVDAT.HRVACS;
    aim.CntExh = HRVDAT.HRVACE;
    // Litres per second become air changes per hour: 30 L/s in 540 m3 is 108 / 540 = 0.2.
    aim.SchFlow1 = HRVDAT.HRVSUP2 * kLitresToCubicMetresPerHour / volume;
    aim.SchFlow2 = r.GenDat(63) * kLitresToCubicMetresPerHour / volume;
    trace("(A,2F10.4)", {" CntSup, CntExh", aim.CntSup, aim.CntExh});
    aim.MonthSched = r.GenDes(43) == 2 ? 1 : 0;
    if (r.GenDes(43) == 3) {
        aim.SchFrac = 1.0f;
        aim.SchTlo = r.GenDat(46);
        aim.SchThi = r.GenDat(47);
    } else {
        // January's percentage is the starting value. With MonthSched set, prepareMonth replaces
        // it month by month; otherwise it serves the whole year. The wide limits below let the
        // schedule run at ordinary outdoor temperatures.
        aim.SchFrac = r.SCHPCT(1) / 100.0f;
        aim.SchTlo = -999.0f;
        aim.SchThi = 999.0f;
    }
}

}  // namespace

// Splits the measured coefficient of a quick blower-door house, keeping Cflue + Cenv equal to it.
// The caller must preset Cenv, np1 and the exponent to the unsplit values, because these stay
// untouched when no flue counts or the split is dropped. The diameter is squared in place, so it
// is no longer a length on return.
void AIM2QBD(int32_t flueCase, float& diameter, float& Cflue, float& Cenv, float fullDiameter,
             const std::optional<float>& bound, bool& hasFlue, Aim2Record& aim, float& np1, int32_t& status) {
    RawdatRecord& r = RAWDAT;
    diameter = diameter * diameter;
    const float f1 = r.GenDes(117) == 1 ? kDamperWeight : 1.0f;
    const float f2 = r.GenDes(169) == 1 ? kDamperWeight : 1.0f;
    const float fp1 = flueInUse(FlueOpening::Appliance1), fp2 = flueInUse(FlueOpening::Appliance2);
    float sum = diameter + fp1 * fp1 * f1 + fp2 * fp2 * f2;
    for (int32_t i = 1; i <= hotWaterSystems(); ++i) {
        const float flue = hotWaterFlue(i);
        // A hot water flue flagged with 1 is left out only while there is a heating flue; without
        // one it counts after all.
        if (r.GenDes(112 + i) != 1 || fullDiameter < 0.1f) sum += flue * flue;
    }
    sum += supplementaryFlues();
    hasFlue = sum > kNoFlue;
    Cflue = 0.0f;
    if (hasFlue) {
        const float c = CALDAT.C;
        float flues = CONDAT.PI * sum * kQuickAreaFactor;
        // The bound is applied before the envelope test below, so a capped split can still be
        // kept. With a bound of 0.3, flues at 0.4 of c are cut to 0.3 of c, while entered records
        // the larger uncapped share of the two cases.
        if (bound && c > 0.0f && flues > *bound * c) {
            trace("(A,2F8.4)", {" QBD flue share bound", *bound, flues / c});
            lastSplit.bounded = true;
            lastSplit.bound = *bound;
            lastSplit.entered = std::max(lastSplit.entered, flues / c);
            flues = *bound * c;
        }
        const float envelope = c - flues;
        // A c of zero or less is caught first, before the division. Flues at 0.95 of c would leave
        // the envelope 5 %, under the least share, so the house is then treated as having no flue.
        if (c <= 0.0f || envelope / c < air::kLeastEnvelopeShare) {
            hasFlue = false;
            lastSplit.dropped = true;
        } else {
            const float n = air::envelopeExponent(c, CALDAT.E1, flues);
            setExponent(aim, n);
            np1 = n + 1.0f;
            Cenv = envelope;
            Cflue = flues;
        }
    }
    trace("(A,I2,L2,4E12.4)", {"AIM2-QBD", flueCase, format::Value::logical(hasFlue), sum, Cflue, Cenv,
                                   aim.FlowExp});
    // Checked without a flue too, when the exponent is still the measured E1.
    if (aim.FlowExp < 0.5f || aim.FlowExp > 1.0f) {
        trace("(A,F8.4)", {" QBD n", aim.FlowExp});
        status = kAim2ExponentOutOfRange;
    }
}

void AIM2SET(int32_t month, Aim2Record& aim, int32_t& status) {
    RawdatRecord& r = RAWDAT;
    status = 0;
    // Cleared on each set-up, so a house that is not split does not show the previous one's
    // result.
    lastSplit = {};
    aim.Tmonth = PARM.TMON(std::clamp(month, 1, 12));
    aim.Tmain = r.TMAIN;
    setSchedule(aim);
    const air::Aim2Site site = air::houseSite();
    const bool quick = air::houseTypeRow() == 0 && r.GenDes(103) == 1;
    const std::optional<float> bound = quick ? air::flueShareBound(site, CALDAT.E1) : std::nullopt;
    const Diameters d = firingFlow(aim);
    const float volume = CALDAT.VolHse;
    float shieldingOfCase = 1.0f;
    for (int k = 0; k < 2; ++k) {
        // Each case starts from the measured exponent again, since AIM2QBD may have changed it for
        // the case before.
        setExponent(aim, CALDAT.E1);
        float n = aim.FlowExp;
        float np1 = n + 1.0f;
        float Cenv = CALDAT.C;
        float Cflue = 0.0f;
        bool hasFlue = false;
        float diameter = k == 0 ? d.idle : d.full;
        if (quick) {
            AIM2QBD(k + 1, diameter, Cflue, Cenv, d.full, bound, hasFlue, aim, np1, status);
            // Leaves Height and Cdaven of this set-up unset; the callers must stop on a nonzero
            // status before working any flows.
            if (status != 0) return;
            n = aim.FlowExp;
        } else {
            Cflue = separateFlues(diameter, n, hasFlue);
        }
        // From a coefficient per second to air changes per hour of the house's volume.
        const float ch = (Cflue + Cenv) * 3600.0f / volume;
        const air::CaseFactors f = air::caseFactors(site, Cflue, Cenv, hasFlue, n, np1);
        trace("(A,7E12.4)", {" Flue", CALDAT.C, Cflue + Cenv, Cflue, f.flueShare, f.sum, f.difference, n});
        aim.Cs[k] = ch * f.stack;
        aim.Cw[k] = f.wind * ch;
        // The last pass wins, so the wind at the house is worked with the shielding of the firing
        // case.
        shieldingOfCase = f.shielding;
    }
    aim.Height = r.BLDGHT();
    aim.Cdaven = air::windAtHouse(site, shieldingOfCase);
    trace("(A,2F10.4)", {" Swind,Aim2.Cdaven", shieldingOfCase, aim.Cdaven});
}

// The reference is to shared state that the next AIM2SET resets; copy it to keep a result.
const Aim2Split& aim2LastSplit() { return lastSplit; }

}  // namespace ovt

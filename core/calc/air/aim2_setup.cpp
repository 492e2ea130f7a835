// AIM2SET and AIM2QBD: the leakage side of the AIM-2 model. The house's flow
// coefficient and exponent are split between the flues and the envelope; the
// envelope's ceiling and floor shares give the stack and wind factors of each
// flue case; the site's terrain and shielding give the wind at the house.
#include <algorithm>
#include <cmath>

#include "core/calc/air/aim2.h"
#include "core/calc/air/air_common.h"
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
constexpr float kTenPascalsFactor = 3.4673686f;
constexpr float kReferenceHeight = 60.0f;    // m, of the undisturbed wind
// The flues may take at most this share of a measured leakage before the
// split between flues and envelope no longer holds.
constexpr float kLeastEnvelopeShare = 0.1f;

// Whether the last set-up of a quick blower-door house left a flue case
// without its split; the house check then narrows flues until it holds.
bool lastSetUpDroppedASplit = false;

void setExponent(Aim2Record& aim, float n) {
    aim.FlowExp = n;
    aim.HalfInvExp = 0.5f / n;
    aim.InvExp = 1.0f / n;
}

int32_t hotWaterSystems() { return std::clamp<int32_t>(RAWDAT.NDHW(), 0, 2); }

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

// A site class kept inside its table; a class outside it is a fault of the
// input, reported and clamped.
std::size_t siteClass(std::size_t k, std::size_t classes) {
    const int32_t value = RAWDAT.AIMSIT(k);
    const int32_t clamped = std::clamp<int32_t>(value, 1, int32_t(classes));
    if (clamped != value) trace("(A,I2,A,I4)", {" AIM2SET site class", int32_t(k), " out of range:", value});
    return std::size_t(clamped);
}

float roughness(std::size_t k) { return CONDAT.terrainRoughness(siteClass(k, 8)); }
float shielding(std::size_t k) { return CONDAT.windShielding(siteClass(k, 5)); }

struct Diameters {
    float full;
    float idle;
};

// The flue flow while the appliance fires, and its flue's idle diameter.
Diameters firingFlow(Aim2Record& aim) {
    RawdatRecord& r = RAWDAT;
    Diameters d{r.FF(), r.FF()};
    aim.IqFon = 0.0f;
    const int32_t type = r.HTGTYP();
    const int32_t sub = r.HTGSUB;
    if (type == 1 || sub == 6) return d;
    const float volume = CALDAT.VolHse;
    const float g = std::max(0.0f, (0.908f - r.FUREFF() * 0.01f) * aim.FurnaceCapacity * 1000.0f / volume);
    if (type == 2 || type == 4) {
        if (sub < 4) {
            aim.IqFon = std::pow(d.full, 1.7f) * g * 1.61457e-6f;
            if (sub == 3) d.idle = 0.5f * d.full;
        } else {
            aim.IqFon = aim.FurnaceCapacity * 1.28189e-6f / volume;
            d = {0.0f, 0.0f};
        }
    } else if (type == 3) {
        if (sub < 4) {
            aim.IqFon = std::pow(d.full, 1.6f) * g * 2.72731e-6f;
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
    RawdatRecord& r = RAWDAT;
    float sum = diameter * diameter + r.FP2() * r.FP2() + r.FP1() * r.FP1();
    for (int32_t i = 1; i <= hotWaterSystems(); ++i) {
        if (r.GenDes(112 + i) != 1) sum += r.DHWFLU(i) * r.DHWFLU(i);
    }
    sum += supplementaryFlues();
    hasFlue = sum > kNoFlue;
    if (!hasFlue) return 0.0f;
    return std::pow(4.0f, 0.5f - n) * std::sqrt(2.0f / kAirDensity) * CONDAT.PI * sum * 1.25e-7f;
}

// (z - 1)^p of the flue's height above the building; a flue below the roof
// has none.
float aboveRoof(float z, float p) { return z > 1.0f ? std::pow(z - 1.0f, p) : 0.0f; }

struct CaseFactors {
    float stack;
    float wind;
    float shielding;
};

CaseFactors caseFactors(float Cflue, float Cenv, bool hasFlue, float n, float np1) {
    RawdatRecord& r = RAWDAT;
    const float total = Cflue + Cenv;
    const float y = total > 0.0f ? Cflue / total : 0.0f;
    const float rr = (r.FRCCEL() + r.FRCFLR()) * (1.0f - y);
    const float x = (r.FRCCEL() - r.FRCFLR()) * (1.0f - y);
    trace("(A,7E12.4)", {" Flue", CALDAT.C, total, Cflue, y, rr, x, n});
    float sw = shielding(3);
    CaseFactors f{};
    if (hasFlue) {
        sw = (1.0f - y) * sw + 1.5f * y * shielding(4);
        const float a = (2.0f * n + 1.0f) * y + x;
        const float m = std::min(1.0f, a * a / (2.0f - rr));
        float fs = ((1.0f + n * rr) / np1) * std::pow(0.5f - 0.5f * std::pow(m, 1.25f), np1);
        const float z = r.FLUEHT() / r.BLDGHT();
        const float xc = rr + 2.0f * (1.0f - rr - y) / np1 - 2.0f * y * aboveRoof(z, n);
        const float d = xc - x;
        float flueTerm = n * y * aboveRoof(z, n - 0.333333f) *
                         (1.0f - 3.0f * d * d * std::pow(rr, 1.0f - n) / (2.0f * (z + 1.0f)));
        if (flueTerm < 0.0f) flueTerm = 0.0f;
        fs += flueTerm;
        const float j = (x + rr) / 2.0f + y;
        f.wind = 0.19f * (2.0f - n) * (1.0f - std::pow((x + rr) / 2.0f, 1.5f - y)) -
                 (y / 4.0f) * (j - 2.0f * y * j * j * j * j);
        f.stack = fs;
    } else {
        f.stack = ((1.0f + n * rr) / np1) * std::pow(0.5f - 0.5f * std::pow(x * x / (2.0f - rr), 1.25f), np1);
        f.wind = 0.19f * (2.0f - n) * (1.0f - std::pow((x + rr) / 2.0f, 1.5f));
    }
    f.shielding = sw;
    return f;
}

void setSchedule(Aim2Record& aim) {
    RawdatRecord& r = RAWDAT;
    const float volume = CALDAT.VolHse;
    aim.CntSup = HRVDAT.HRVACS;
    aim.CntExh = HRVDAT.HRVACE;
    aim.SchFlow1 = HRVDAT.HRVSUP2 * kLitresToCubicMetresPerHour / volume;
    aim.SchFlow2 = r.GenDat(63) * kLitresToCubicMetresPerHour / volume;
    trace("(A,2F10.4)", {" CntSup, CntExh", aim.CntSup, aim.CntExh});
    aim.MonthSched = r.GenDes(43) == 2 ? 1 : 0;
    if (r.GenDes(43) == 3) {
        aim.SchFrac = 1.0f;
        aim.SchTlo = r.GenDat(46);
        aim.SchThi = r.GenDat(47);
    } else {
        aim.SchFrac = r.SCHPCT(1) / 100.0f;
        aim.SchTlo = -999.0f;
        aim.SchThi = 999.0f;
    }
}

}  // namespace

void AIM2QBD(int32_t flueCase, float& diameter, float& Cflue, float& Cenv, float fullDiameter, bool& hasFlue,
             Aim2Record& aim, float& np1, int32_t& status) {
    RawdatRecord& r = RAWDAT;
    diameter = diameter * diameter;
    const float f1 = r.GenDes(117) == 1 ? kDamperWeight : 1.0f;
    const float f2 = r.GenDes(169) == 1 ? kDamperWeight : 1.0f;
    float sum = diameter + r.FP1() * r.FP1() * f1 + r.FP2() * r.FP2() * f2;
    for (int32_t i = 1; i <= hotWaterSystems(); ++i) {
        if (r.GenDes(112 + i) != 1 || fullDiameter < 0.1f) sum += r.DHWFLU(i) * r.DHWFLU(i);
    }
    sum += supplementaryFlues();
    hasFlue = sum > kNoFlue;
    Cflue = 0.0f;
    if (hasFlue) {
        const float c = CALDAT.C;
        const float flues = CONDAT.PI * sum * kQuickAreaFactor;
        const float envelope = c - flues;
        if (c <= 0.0f || envelope / c < kLeastEnvelopeShare) {
            hasFlue = false;
            lastSetUpDroppedASplit = true;
        } else {
            const float n = float(std::log10((double(c) * std::pow(10.0, double(CALDAT.E1)) -
                                              double(flues) * kTenPascalsFactor) / envelope));
            setExponent(aim, n);
            np1 = n + 1.0f;
            Cenv = envelope;
            Cflue = flues;
        }
    }
    trace("(A,I2,L2,4E12.4)", {"AIM2-QBD", flueCase, format::Value::logical(hasFlue), sum, Cflue, Cenv,
                                   aim.FlowExp});
    if (aim.FlowExp < 0.5f || aim.FlowExp > 1.0f) {
        trace("(A,F8.4)", {" QBD n", aim.FlowExp});
        status = kAim2ExponentOutOfRange;
    }
}

void AIM2SET(int32_t month, Aim2Record& aim, int32_t& status) {
    RawdatRecord& r = RAWDAT;
    status = 0;
    lastSetUpDroppedASplit = false;
    aim.Tmonth = PARM.TMON(std::clamp(month, 1, 12));
    aim.Tmain = r.TMAIN;
    setSchedule(aim);
    const bool quick = air::houseTypeRow() == 0 && r.GenDes(103) == 1;
    const Diameters d = firingFlow(aim);
    const float volume = CALDAT.VolHse;
    float shieldingOfCase = 1.0f;
    for (int k = 0; k < 2; ++k) {
        setExponent(aim, CALDAT.E1);
        float n = aim.FlowExp;
        float np1 = n + 1.0f;
        float Cenv = CALDAT.C;
        float Cflue = 0.0f;
        bool hasFlue = false;
        float diameter = k == 0 ? d.idle : d.full;
        if (quick) {
            AIM2QBD(k + 1, diameter, Cflue, Cenv, d.full, hasFlue, aim, np1, status);
            if (status != 0) return;
            n = aim.FlowExp;
        } else {
            Cflue = separateFlues(diameter, n, hasFlue);
        }
        const float ch = (Cflue + Cenv) * 3600.0f / volume;
        const CaseFactors f = caseFactors(Cflue, Cenv, hasFlue, n, np1);
        aim.Cs[k] = ch * f.stack;
        aim.Cw[k] = f.wind * ch;
        shieldingOfCase = f.shielding;
    }
    aim.Height = r.BLDGHT();
    const float station = roughness(1);
    const float house = roughness(2);
    aim.Cdaven = std::log(aim.Height / house) * std::log(kReferenceHeight / station) * shieldingOfCase /
                 (std::log(r.AIMHGT() / station) * std::log(kReferenceHeight / house));
    trace("(A,2F10.4)", {" Swind,Aim2.Cdaven", shieldingOfCase, aim.Cdaven});
}

bool aim2DroppedAFlueSplit() { return lastSetUpDroppedASplit; }

}  // namespace ovt

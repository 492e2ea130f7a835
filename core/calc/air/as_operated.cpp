#include "core/calc/air/as_operated.h"

#include <cmath>
#include <cstdint>

#include "core/calc/air/air_common.h"
#include "core/records/caldat.h"
#include "core/records/economics.h"
#include "core/records/qem001.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/units/length_constants.h"

namespace {

constexpr float kSquareInchesPerSquareCentimetre = 0.155f;
// Leakage area (cm2) of one m3/s per Pa^(n - 0.5).
constexpr float kAreaPerCoefficient = 12699.1f;
// sqrt(air density 1.2041 kg/m3) x 11.5729398727 / 3.6: the area per unit
// of air change rate and volume at a reference pressure of 1 Pa; its value
// divided by sqrt(Pr) is the factor K of the exponent's derivation.
const float kAreaFactor = std::sqrt(1.2041f) * 11.5729398727f / 3.6f;

constexpr float kFallbackExponent = 0.68f;
constexpr float kSmallestInput = 0.01f;
constexpr float kSmallestVolume = 1.0f;  // m3; below it the volume is taken as 10 m3
constexpr float kFallbackVolume = 10.0f;

constexpr int32_t kUnitsOption = 6;
constexpr int32_t kReferenceOption = 28;
constexpr int32_t kBlowerDoorOption = 65;
constexpr int32_t kUpgradeOption = 66;
constexpr int32_t kCorrectionOption = 152;
constexpr int32_t kVolume = 4;
constexpr int32_t kWorkedOutVolume = 114;
// A typed volume at most this (m3) is not taken: the house is built with the
// volume worked out from its dimensions.
constexpr float kLargestUntypedVolume = 10.0f;
constexpr int32_t kAirChanges = 5;
constexpr int32_t kLeakageArea = 6;
constexpr int32_t kExponent = 243;
constexpr int32_t kBlowerDoorTest = 2;
constexpr int32_t kCorrect = 1;
constexpr int32_t kBaseSlot = 1;

// A blower-door test as a case of the quick-entry model keeps it, in the
// user's units: the working case's, or a case image's.
struct Test {
    int32_t units;
    int32_t reference;
    float typedVolume;
    float workedOutVolume;
    float airChanges;
    float area;
};

Test workingTest() {
    const ovt::Qem001Record& q = QEM001;
    return {q.QemOpt(kUnitsOption), q.QemOpt(kReferenceOption), q.QemRel(kVolume),
            q.QemRel(kWorkedOutVolume), q.QemRel(kAirChanges), q.QemRel(kLeakageArea)};
}

Test imagedTest(int32_t slot) {
    const ovt::EcodatRecord& e = ovt::ECODAT;
    return {e.CaseOpt(slot, kUnitsOption), e.CaseOpt(slot, kReferenceOption), e.CaseRel(slot, kVolume),
            e.CaseRel(slot, kWorkedOutVolume), e.CaseRel(slot, kAirChanges), e.CaseRel(slot, kLeakageArea)};
}

// The user's units are metric for QemOpt(6) of 1 or less, in both routines,
// so that they stay inverse to each other.
bool metric(const Test& t) { return t.units <= 1; }

float referencePressure(const Test& t) { return t.reference == 2 ? 4.0f : 10.0f; }

float toMetric(const Test& t, float volume) { return metric(t) ? volume : volume / ovt::kCubicFeetPerCubicMetre; }

// The volume the house is built with: the one typed with the test, else the
// one the last geometry check worked out (a "Quick test" left at 0 has no
// volume of its own, and a leakage area worked out from it would be 0).
float metricVolume(const Test& t) {
    const float typed = toMetric(t, t.typedVolume);
    return typed > kLargestUntypedVolume ? typed : toMetric(t, t.workedOutVolume);
}

float metricArea(const Test& t) { return metric(t) ? t.area : t.area / kSquareInchesPerSquareCentimetre; }

struct Leakage {
    float exponent;
    float coefficient;
};

// The exponent and flow coefficient of the leakage the test measured (the
// exponent as derived, in or out of its range).
Leakage measuredLeakage(const Test& t) {
    float volume = metricVolume(t);
    if (volume < kSmallestVolume) volume = kFallbackVolume;
    const float pressure = referencePressure(t);
    const float k = pressure == 4.0f ? 1.76376f : 1.1155f;
    const float airChanges = std::fmax(t.airChanges, kSmallestInput);
    const float area = std::fmax(metricArea(t), kSmallestInput);
    const float exponent = std::log(k * volume * airChanges / area) / std::log(50.0f / pressure);
    return {exponent, area / (std::pow(pressure, exponent - 0.5f) * kAreaPerCoefficient)};
}

// The exponent the area is worked out with: 0.68 for one outside 0.5 to 0.999.
float usableExponent(float n) { return n < 0.5f || n > 0.999f ? kFallbackExponent : n; }

// The leakage area (user's units) the test's air change rate gives at the
// usable exponent `n`.
float asOperatedArea(const Test& t, float n) {
    const float pressure = referencePressure(t);
    const float area = t.airChanges * metricVolume(t) * std::pow(pressure, n - 0.5f) * kAreaFactor / std::pow(50.0f, n);
    return metric(t) ? area : area * kSquareInchesPerSquareCentimetre;
}

}  // namespace

OVT_API void CHECK_AS_OP() {
    using namespace ovt;
    Qem001Record& q = QEM001;
    if (q.QemOpt(kBlowerDoorOption) != kBlowerDoorTest || q.QemOpt(kUpgradeOption) <= 0) return;
    const float n = q.QemRel(kExponent);
    trace("(a,2f10.2,f10.4)", {"CHECK_AS_OP", q.QemRel(kAirChanges), q.QemRel(kVolume), n});
    if (n >= 0.01f && n <= 0.99f) return;

    const Test test = workingTest();
    trace("(a,2f10.3)", {" ChkAsOp Air50p, LeakAR", test.airChanges, metricArea(test)});
    const Leakage measured = measuredLeakage(test);
    float exponent = measured.exponent;
    CALDAT.C = measured.coefficient;
    CALDAT.E1 = exponent;
    trace("(a,2f10.4)", {"CHECK_AS_OP fix", exponent, CALDAT.C});
    if (exponent > 1.0f || exponent < 0.5f) {
        exponent = kFallbackExponent;
        CALDAT.E1 = exponent;
    }
    q.QemRel(kExponent) = exponent;
    ECODAT.CaseRel(1, kExponent) = exponent;
    ECODAT.CaseRel(2, kExponent) = exponent;
    ECODAT.CaseOpt(2, kCorrectionOption) = kCorrect;
}

OVT_API void FIX_AS_OP(float& area) {
    using namespace ovt;
    const Test working = workingTest();
    const float n = usableExponent(QEM001.QemRel(kExponent));
    area = asOperatedArea(working, n);
    ROUTSTR(composeLine("(a,4f10.2,f10.4)",
                        {"FIX_AS_OP", working.airChanges, metricVolume(working), working.area, area, n}));
}

OVT_API int32_t OvtUpgradeLeakageArea(float& area) {
    using namespace ovt;
    if (ECODAT.CaseOpt(kBaseSlot, kBlowerDoorOption) != kBlowerDoorTest) return 0;
    area = asOperatedArea(workingTest(), usableExponent(measuredLeakage(imagedTest(kBaseSlot)).exponent));
    return 1;
}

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

// The user's units are metric for QemOpt(6) of 1 or less, in both routines,
// so that they stay inverse to each other.
bool metric() { return QEM001.QemOpt(kUnitsOption) <= 1; }

float referencePressure() { return QEM001.QemOpt(kReferenceOption) == 2 ? 4.0f : 10.0f; }

float toMetric(float volume) { return metric() ? volume : volume / ovt::kCubicFeetPerCubicMetre; }

// The volume the house is built with: the one typed with the test, else the
// one the last geometry check worked out (a "Quick test" left at 0 has no
// volume of its own, and a leakage area worked out from it would be 0).
float metricVolume() {
    const float typed = toMetric(QEM001.QemRel(kVolume));
    return typed > kLargestUntypedVolume ? typed : toMetric(QEM001.QemRel(kWorkedOutVolume));
}

}  // namespace

OVT_API void CHECK_AS_OP() {
    using namespace ovt;
    Qem001Record& q = QEM001;
    if (q.QemOpt(kBlowerDoorOption) != kBlowerDoorTest || q.QemOpt(kUpgradeOption) <= 0) return;
    const float n = q.QemRel(kExponent);
    trace("(a,2f10.2,f10.4)", {"CHECK_AS_OP", q.QemRel(kAirChanges), q.QemRel(kVolume), n});
    if (n >= 0.01f && n <= 0.99f) return;

    float volume = metricVolume();
    if (volume < kSmallestVolume) volume = kFallbackVolume;
    float airChanges = q.QemRel(kAirChanges);
    float area = q.QemRel(kLeakageArea);
    if (!metric()) area /= kSquareInchesPerSquareCentimetre;
    trace("(a,2f10.3)", {" ChkAsOp Air50p, LeakAR", airChanges, area});

    const float pressure = referencePressure();
    const float k = pressure == 4.0f ? 1.76376f : 1.1155f;
    airChanges = std::fmax(airChanges, kSmallestInput);
    area = std::fmax(area, kSmallestInput);

    float exponent = std::log(k * volume * airChanges / area) / std::log(50.0f / pressure);
    CALDAT.C = area / (std::pow(pressure, exponent - 0.5f) * kAreaPerCoefficient);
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
    const Qem001Record& q = QEM001;
    const float volume = metricVolume();
    float n = q.QemRel(kExponent);
    if (n < 0.5f || n > 0.999f) n = kFallbackExponent;
    const float pressure = referencePressure();
    area = q.QemRel(kAirChanges) * volume * std::pow(pressure, n - 0.5f) * kAreaFactor / std::pow(50.0f, n);
    if (!metric()) area *= kSquareInchesPerSquareCentimetre;
    ROUTSTR(composeLine("(a,4f10.2,f10.4)", {"FIX_AS_OP", q.QemRel(kAirChanges), volume, q.QemRel(kLeakageArea), area, n}));
}

/*
 * Converts a station's fields in place, each value going through takeConverted so that a units
 * round trip can give back the earlier number. The factors come from CONDAT.CNVFAC, picked by kind
 * and code; the caller supplies references, so the fields may live in PARM or elsewhere.
 */
#include "core/services/weather/station_units.h"

#include "core/records/condat.h"
#include "core/services/units/round_trip.h"

namespace ovt::weather {

namespace {

// Pairs of CNVFAC: (2t - 1) imperial to metric, (2t) back.
constexpr int kRadiationKind = 14;
constexpr int kDistanceKind = 15;
constexpr int kTemperatureDifferenceKind = 16;
constexpr float kFahrenheitZero = 32.0f;  // F at 0 C

// Kind 16 gives 2 * 16 - 2 + 1 = 31 to metric and 32 back.
float factor(int kind, int32_t code) { return CONDAT.CNVFAC(2 * kind - 2 + code); }

void scale(Array<R4, 12>& series, float by, int32_t code) {
    for (R4& value : series) takeConverted(value, value * by, code);
}

// The 32 degree offset comes off before scaling to metric and goes on after scaling back;
// differences and degree-days take the factor alone.
float temperature(float t, int32_t code) {
    const float difference = factor(kTemperatureDifferenceKind, code);
    return code == kToMetric ? (t - kFahrenheitZero) * difference
                             : t * difference + kFahrenheitZero;
}

}  // namespace

float radiationFactor(int32_t code) { return factor(kRadiationKind, code); }

void takeConverted(R4& value, float converted, int32_t code) {
    const units::Direction direction =
        code == kToMetric ? units::Direction::ImperialToMetric : units::Direction::MetricToImperial;
    value = units::RoundTrip::taken(value, converted, direction);
}

void convertStation(const StationFields& f, int32_t code) {
    // This test is needed because the helpers below treat a code other than kToMetric as imperial.
    if (code != kToMetric && code != kToImperial) return;
    for (Array<R4, 12>* series : {&f.TMPMON, &f.TMPMN2}) {
        for (R4& t : *series) takeConverted(t, temperature(t, code), code);
    }
    for (R4* t : {&f.DHDBT, &f.TGRND, &f.DCDBT, &f.DCWBT}) takeConverted(*t, temperature(*t, code), code);
    const float difference = factor(kTemperatureDifferenceKind, code);
    takeConverted(f.DEGDAY, f.DEGDAY * difference, code);
    scale(f.TDIFM1, difference, code);
    scale(f.TDIFM2, difference, code);
    scale(f.SOLHOR, radiationFactor(code), code);
    scale(f.SOLDIF, radiationFactor(code), code);
    scale(f.WNDSPD, factor(kDistanceKind, code), code);
}

}  // namespace ovt::weather

/*
 * Rescales record values in place by their rule: a table factor, that factor with a tenth, or the
 * 1.8 and 32 of temperature arithmetic. Lists go pair by pair through the single-value overload,
 * which stores what RoundTrip::taken returns for the old value, the computed one and the
 * direction.
 */
#include "core/services/units/conversion.h"

#include "core/records/condat.h"
#include "core/services/units/round_trip.h"

namespace ovt::units {
namespace {

constexpr float kDegreeRatio = 1.8f;  // Fahrenheit degrees per Celsius degree
constexpr float kFreezingF = 32.0f;

}  // namespace

float Converter::factor(Kind kind) const {
    const auto t = static_cast<std::size_t>(kind);
    // Kinds count from 1, so Area (2) reads CNVFAC(3) towards metric and CNVFAC(4) towards
    // imperial.
    return CONDAT.CNVFAC(toMetric() ? 2 * t - 1 : 2 * t);
}

float Converter::converted(float v, Rule rule) const {
    switch (rule.form) {
        case Rule::Form::Factor: return v * factor(rule.kind);
        case Rule::Form::FactorAndTenth: return v * (factor(rule.kind) * tenth());
        // Only this form shifts by 32: 68 F gives (68 - 32) / 1.8 = 20 C.
        case Rule::Form::Temperature: return toMetric() ? (v - kFreezingF) / kDegreeRatio : v * kDegreeRatio + kFreezingF;
        case Rule::Form::Difference: return toMetric() ? v / kDegreeRatio : v * kDegreeRatio;
        case Rule::Form::PerDegree: return toMetric() ? v * kDegreeRatio : v / kDegreeRatio;
    }
    return v;
}

void Converter::convert(R4& value, Rule rule) const {
    value = RoundTrip::taken(value, converted(value, rule), direction_);
}

void Converter::convert(std::initializer_list<Conversion> values) const {
    for (const Conversion& c : values) convert(c.value, c.rule);
}

}  // namespace ovt::units

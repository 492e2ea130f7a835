#include "core/services/units/conversion.h"

#include "core/records/condat.h"

namespace ovt::units {
namespace {

constexpr float kDegreeRatio = 1.8f;  // Fahrenheit degrees per Celsius degree
constexpr float kFreezingF = 32.0f;

}  // namespace

float Converter::factor(Kind kind) const {
    const auto t = static_cast<std::size_t>(kind);
    return CONDAT.CNVFAC(toMetric() ? 2 * t - 1 : 2 * t);
}

void Converter::convert(R4& value, Rule rule) const {
    const float v = value;
    switch (rule.form) {
        case Rule::Form::Factor:
            value = v * factor(rule.kind);
            break;
        case Rule::Form::FactorAndTenth:
            value = v * (factor(rule.kind) * tenth());
            break;
        case Rule::Form::Temperature:
            value = toMetric() ? (v - kFreezingF) / kDegreeRatio : v * kDegreeRatio + kFreezingF;
            break;
        case Rule::Form::Difference:
            value = toMetric() ? v / kDegreeRatio : v * kDegreeRatio;
            break;
        case Rule::Form::PerDegree:
            value = toMetric() ? v * kDegreeRatio : v / kDegreeRatio;
            break;
    }
}

void Converter::convert(std::initializer_list<Conversion> values) const {
    for (const Conversion& c : values) convert(c.value, c.rule);
}

}  // namespace ovt::units

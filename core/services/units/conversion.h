// One unit-bearing value converted between the imperial and the metric units
// systems. Factors come from CNVFAC of CONDAT, in pairs per quantity kind t:
// CNVFAC(2t-1) converts imperial to metric, CNVFAC(2t) metric to imperial.
// Arithmetic is single precision, as the records hold the values.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>

#include "core/records/fields.h"

namespace ovt::units {

enum class Direction { ImperialToMetric, MetricToImperial };

// The quantity kinds t of the factor table, named by their two units.
enum class Kind : int {
    Length = 1,             // ft, m
    Area,                   // ft2, m2
    Volume,                 // ft3, m3
    Resistance,             // R, RSI
    Thickness,              // in, mm
    Energy,                 // BTU, J
    Power,                  // BTU/h, W
    GasVolume,              // hundreds of ft3, m3
    LiquidVolume,           // imperial gallon, L
    Mass,                   // short ton, tonne
    EnergyKwh,              // BTU, kWh (and so BTU/h, kW)
    AirFlow,                // cfm, L/s
    DailyEnergy,            // BTU/h, MJ a day (a pilot light)
    DailyRadiation,         // BTU/(ft2 h), MJ/m2 a day
    Distance,               // mile, km
    TemperatureDifference,  // F, C
    SmallArea,              // in2, cm2
    Resistivity,            // R per inch, RSI per mm
};

// How one value converts: by the factor of its kind, by that factor and the
// tenth factor together, or as a temperature, a temperature difference or a
// value per degree (the last three by 1.8 and 32).
struct Rule {
    enum class Form { Factor, FactorAndTenth, Temperature, Difference, PerDegree };
    Form form;
    Kind kind = Kind::Length;
};

constexpr Rule times(Kind kind) { return {Rule::Form::Factor, kind}; }
constexpr Rule timesTenth(Kind kind) { return {Rule::Form::FactorAndTenth, kind}; }
inline constexpr Rule temperature{Rule::Form::Temperature};
inline constexpr Rule difference{Rule::Form::Difference};
inline constexpr Rule perDegree{Rule::Form::PerDegree};

// The factor rules by the name of their quantity.
inline constexpr Rule kLength = times(Kind::Length);
inline constexpr Rule kArea = times(Kind::Area);
inline constexpr Rule kVolume = times(Kind::Volume);
inline constexpr Rule kResistance = times(Kind::Resistance);
inline constexpr Rule kThickness = times(Kind::Thickness);
inline constexpr Rule kEnergy = times(Kind::Energy);
inline constexpr Rule kPower = times(Kind::Power);
inline constexpr Rule kLiquidVolume = times(Kind::LiquidVolume);
inline constexpr Rule kMass = times(Kind::Mass);
inline constexpr Rule kCapacity = times(Kind::EnergyKwh);
inline constexpr Rule kAirFlow = times(Kind::AirFlow);
inline constexpr Rule kPilot = times(Kind::DailyEnergy);
inline constexpr Rule kRadiation = times(Kind::DailyRadiation);
inline constexpr Rule kSmallArea = times(Kind::SmallArea);

// A value and the rule it converts by.
struct Conversion {
    R4& value;
    Rule rule;
};

class Converter {
public:
    explicit Converter(Direction direction) : direction_(direction) {}

    Direction direction() const { return direction_; }
    bool toMetric() const { return direction_ == Direction::ImperialToMetric; }

    float factor(Kind kind) const;
    // 10 towards metric, 0.1 towards imperial.
    float tenth() const { return toMetric() ? 10.0f : 0.1f; }

    // `v` in the other units system.
    float converted(float v, Rule rule) const;
    void convert(R4& value, Rule rule) const;
    void convert(std::initializer_list<Conversion> values) const;
    template <std::size_t... Dims>
    void convert(Array<R4, Dims...>& values, Rule rule) const {
        for (R4& value : values) convert(value, rule);
    }

private:
    Direction direction_;
};

// A count read with the house, limited to the capacity of the table it
// indexes, so a damaged count never reaches past the table.
inline int countUpTo(long long count, int capacity) {
    return static_cast<int>(std::clamp<long long>(count, 0, capacity));
}

}  // namespace ovt::units

// The ranges the house's forms hold their typed numbers to, one table per
// form, and the physical bounds of the house values no form enters. The
// forms refuse a number outside its range as the field is left; the house
// check refuses a house holding one (in metric units, where the form's
// numbers are the metric house's), so a house on file calculates nothing
// the forms would not have let through.
#pragma once

#include <cstdint>

#include "core/services/units/length_constants.h"

namespace ovt::ranges {

struct Range {
    float low, high;
    // False for a number outside the range and for no number at all.
    constexpr bool holds(float v) const { return v >= low && v <= high; }
};

// A range widened to take the same numbers in another unit, a number of
// the range's being `factor` times it plus `offset` in that unit: the wider
// ends of the two.
constexpr Range inEitherUnits(Range range, float factor, float offset = 0.0f) {
    const float low = range.low * factor + offset, high = range.high * factor + offset;
    return {low < range.low ? low : range.low, high > range.high ? high : range.high};
}

// The range, in millimetres, of a form's small length that the form takes
// in the house's units (mm or in): a metric house holds what either units'
// form took, up to the range's ends in inches.
inline constexpr float kMillimetresPerInch = 25.4f;
constexpr Range inMillimetres(Range inHouseUnits) { return inEitherUnits(inHouseUnits, kMillimetresPerInch); }

// A range of metric numbers as a house holds them in its own units: as they
// are in a metric house, else times `factor`, the core's factor from metric
// to imperial units (CNVFAC), so that either house holds the same quantity.
constexpr Range inHouseUnits(Range metric, float factor, bool metricHouse) {
    return metricHouse ? metric : Range{metric.low * factor, metric.high * factor};
}
inline constexpr float kCfmPerLitrePerSecond = 2.11888f;

// The blower door test dialog; the flue diameter in the house's units.
struct BlowerDoorForm {
    // The house's volume, m3 (ft3 in a house not in metric units): the
    // heated volume of the largest houses built, some 6,000 m2 of floor
    // under storeys of 3.3 m. 999,999 m3 gave the 216 m2 default house
    // 18,107 GJ a year.
    static constexpr Range volume{0.0f, 20000.0f};
    static constexpr Range volumeIn(bool metricHouse) {
        return inHouseUnits(volume, kCubicFeetPerCubicMetre, metricHouse);
    }
    // The air changes an hour at 50 Pa, the same number in either units:
    // the leakiest houses the air-tightness surveys measured, unrenovated
    // houses of about 30, with a margin; a house leaking more has open
    // walls. 999 gave the default house 9,497 GJ and a rating of -1,332.
    static constexpr Range airChanges{0.0f, 50.0f};
    static constexpr Range leakageArea{0.0f, 999999.0f};
    static constexpr Range flueDiameter{0.0f, 1000.0f};
    static constexpr Range depressurization{0.0f, 999.0f};
};

// The mechanical systems page: its indoor temperatures, efficiencies and
// capacity.
struct MechanicalsForm {
    static constexpr Range mainHeating{0.0f, 100.0f};
    static constexpr Range basementHeating{15.0f, 100.0f};
    static constexpr Range mainCooling{0.0f, 100.0f};
    // A water heater's energy factor; a heat pump water heater's is rated
    // higher: 2.0 to about 4 for those sold (the North American energy-factor
    // test), and no heat pump moves more than 5 times the power it uses at
    // the test's temperatures.
    static constexpr Range energyFactor{0.0f, 2.0f};
    static constexpr Range heatPumpEnergyFactor{0.0f, 5.0f};
    static constexpr Range efficiency{0.0f, 100.0f};
    static constexpr Range coolingEfficiency{0.0f, 20.0f};
    static constexpr Range recoveryEfficiency{0.0f, 100.0f};
    // The heating capacity, typed in kW or in Btu/h and kept as both: up to
    // 1,000,000 Btu/h (293 kW), the output of the largest boilers sold for
    // houses. One range for both units would take 3,412 times the capacity
    // in kW that it takes in Btu/h; 1,000,000 kW gave the default house
    // 543,668 GJ. The factors are the core's (CNVFAC(21) and (22)).
    static constexpr float kilowattsPerBtuh = 0.0002930711f;
    static constexpr Range capacityBtuh{0.0f, 1000000.0f};
    static constexpr Range capacityKw{0.0f, capacityBtuh.high * kilowattsPerBtuh};
    static constexpr Range capacityIn(bool kilowatts) { return kilowatts ? capacityKw : capacityBtuh; }
    // The fuels a house keeps as a code, 1 to 5 (electricity, natural gas,
    // oil, propane, wood); the kind of wood and the shown fuel apart.
    static constexpr int32_t fuelCodes = 5;
};

// Values the calculation reads that no form bounds, held to what any house
// can have (metric units); a form that enters one (the mechanical systems
// page's ventilation flows) takes the same bound.
struct PhysicalBounds {
    // Heights and lengths: the longest length the house check allows a
    // component, 1,000 m.
    static constexpr Range length{0.0f, 1000.0f};
    // A fan's air flow, L/s (as the house's forms take it in either units):
    // twice the 250 L/s of the largest heat recovery ventilators made for
    // houses. 10,000 L/s gave the default house 5,495 GJ and a rating of
    // -729.
    static constexpr Range fanFlow{0.0f, 500.0f};
    static constexpr Range fanFlowIn(bool metricHouse) {
        return inHouseUnits(fanFlow, kCfmPerLitrePerSecond, metricHouse);
    }
    // A temperature, C: the range the user weather files take. The forms'
    // temperatures are in the house's units (0 to 100 F is -18 to 38 C), so
    // the check holds the metric house's temperatures to this range.
    static constexpr Range temperature{-60.0f, 150.0f};
    // The rise allowed above the main floors' temperature, K: no more than
    // the whole range of indoor temperatures the forms take.
    static constexpr Range temperatureRise{0.0f, 100.0f};
    // The electrical base load of appliances, lights and other plug loads,
    // kWh/day, the same number in either units: ten times the 24 kWh/day
    // of the standard house's occupants. 1,000 kWh/day gave the default
    // house 1,342 GJ and a rating of -150.
    static constexpr Range baseLoad{0.0f, 240.0f};
};

}  // namespace ovt::ranges

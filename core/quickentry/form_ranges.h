// The ranges the house's forms hold their typed numbers to, one table per
// form, and the physical bounds of the house values no form enters. The
// forms refuse a number outside its range as the field is left; the house
// check refuses a house holding one (in metric units, where the form's
// numbers are the metric house's), so a house on file calculates nothing
// the forms would not have let through.
#pragma once

#include <cstdint>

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

// The blower door test dialog; the flue diameter in the house's units.
struct BlowerDoorForm {
    static constexpr Range volume{0.0f, 999999.0f};
    static constexpr Range airChanges{0.0f, 999.0f};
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
    static constexpr Range energyFactor{0.0f, 2.0f};
    static constexpr Range efficiency{0.0f, 100.0f};
    static constexpr Range coolingEfficiency{0.0f, 20.0f};
    static constexpr Range recoveryEfficiency{0.0f, 100.0f};
    static constexpr Range capacity{0.0f, 1000000.0f};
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
    // A fan's air flow, L/s: the flow of a large office building's fan; no
    // house ventilator comes near it.
    static constexpr Range fanFlow{0.0f, 10000.0f};
    // A temperature, C: the range the user weather files take. The forms'
    // temperatures are in the house's units (0 to 100 F is -18 to 38 C), so
    // the check holds the metric house's temperatures to this range.
    static constexpr Range temperature{-60.0f, 150.0f};
    // The rise allowed above the main floors' temperature, K: no more than
    // the whole range of indoor temperatures the forms take.
    static constexpr Range temperatureRise{0.0f, 100.0f};
    // The electrical base load of appliances, lights and other plug loads,
    // kWh/day, which the mechanical systems page takes without a range:
    // forty times the 24 kWh/day of the standard house's occupants.
    static constexpr Range baseLoad{0.0f, 1000.0f};
};

}  // namespace ovt::ranges

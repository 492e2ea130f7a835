/*
 * Converts stored metric values to the chosen units and writes them with their unit names in
 * English or French. The value goes through convertedValue first, and its result to
 * formattedNumber with the same quantity and units, because formatting does not convert between
 * unit systems. Both treat a code other than kImperialUnits and kUsUnits as metric.
 */
#include "platform/report/units.h"

#include <algorithm>
#include <cstdio>

#include "platform/unit_factors.h"

namespace ovt::report {
namespace {

constexpr double kCubicFeetPerCubicMetre = 35.31467;
constexpr double kSquareFeetPerSquareMetre = 10.76391;
constexpr double kMillionBtuPerKilowattHour = 0.003412142;
constexpr double kLitresPerImperialGallon = 4.54609;
constexpr double kLitresPerUsGallon = 3.785412;
constexpr double kBtuPerHourPerWatt = 3.412142;
constexpr double kKilogramsPerTonne = 1000.0;
constexpr double kFahrenheitPerCelsiusDegree = 1.8;

bool converts(int units) { return units == kImperialUnits || units == kUsUnits; }

// A plain number with up to four decimals, without trailing zeros.
std::string plain(double value, bool french) {
    // Four decimals are always written first, so the trimming of zeros stops at the separator and
    // never eats into the whole part: 100 goes from "100.0000" to "100." to "100", and 2.5 in
    // French ends as "2,5".
    std::string text = fixedNumber(value, 4, french);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.' || text.back() == ',') text.pop_back();
    return text;
}

}  // namespace

std::string fixedNumber(double value, int decimals, bool french) {
    char text[64];
    // The steps below count on a '.' here, which snprintf writes in the C numeric locale. Text
    // past 63 characters is cut.
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string number = text;
    // A value that rounds to zero prints without a sign (-0.001 is "0.00").
    if (number.front() == '-' && number.find_first_not_of("0.", 1) == std::string::npos) number.erase(0, 1);
    // The comma goes in last, because the zero test above looks for '.'.
    if (french) std::replace(number.begin(), number.end(), '.', ',');
    return number;
}

double convertedValue(double stored, Quantity quantity, int units) {
    if (!converts(units)) return stored;
    switch (quantity) {
        case Quantity::Volume: return stored * kCubicFeetPerCubicMetre;
        case Quantity::Area: return stored * kSquareFeetPerSquareMetre;
        case Quantity::Energy: return stored * kMillionBtuPerKilowattHour;
        // The two gallons differ: 200 litres are 52.8 US gallons but 44.0 imperial ones.
        case Quantity::HotWater: return stored / (units == kUsUnits ? kLitresPerUsGallon : kLitresPerImperialGallon);
        case Quantity::Power: return stored * kBtuPerHourPerWatt;
        case Quantity::LeakageArea: return stored / unit_factors::kSquareCentimetresPerSquareInch;
        // Degree-days add up temperature differences, so only the 1.8 applies and not the offset
        // of 32: 4000 becomes 7200.
        case Quantity::DegreeDays: return stored * kFahrenheitPerCelsiusDegree;
        // The remaining quantities, such as percentages and costs, read the same in each system.
        default: return stored;
    }
}

// French imperial units are written as the house's own screens write them
// (pi3, pi2, po2).
std::string formattedNumber(double converted, Quantity quantity, int units, bool french) {
    const bool metric = !converts(units);
    const auto fixed = [french](double value, int decimals) { return fixedNumber(value, decimals, french); };
    switch (quantity) {
        case Quantity::Volume: return fixed(converted, 1) + (metric ? " m³" : (french ? " pi3" : " ft³"));
        case Quantity::Area: return fixed(converted, 1) + (metric ? " m²" : (french ? " pi2" : " ft²"));
        // MBtu stands for a million Btu here: 10000 kWh converts to 34.12 MBtu. The second decimal
        // makes up for the larger unit.
        case Quantity::Energy: return metric ? fixed(converted, 1) + " kWh" : fixed(converted, 2) + " MBtu";
        case Quantity::HotWater:
            if (metric) return fixed(converted, 1) + (french ? " L/jour" : " L/day");
            if (units == kUsUnits) return fixed(converted, 1) + (french ? " gal US/jour" : " US gal/day");
            return fixed(converted, 1) + (french ? " gal imp./jour" : " imp. gal/day");
        case Quantity::Power: return metric ? fixed(converted, 0) + " W" : fixed(converted, 0) + " Btu/h";
        case Quantity::LeakageArea: return fixed(converted, 1) + (metric ? " cm²" : (french ? " po2" : " in²"));
        case Quantity::DegreeDays: return fixed(converted, 0) + (metric ? " °C" : " °F") + (french ? "·j" : "·d");
        case Quantity::AirChanges: return fixed(converted, 2) + (french ? " CAH" : " ac/h");
        case Quantity::Percent: return fixed(converted, 1) + " %";
        // A fraction is stored as a part of one, unlike Percent: 0.853 prints as "85.3 %".
        case Quantity::Fraction: return fixed(converted * 100.0, 1) + " %";
        // Emissions arrive in kilograms whatever the units, and print in tonnes: 5230 gives "5.23
        // t/year".
        case Quantity::Emissions: return fixed(converted / kKilogramsPerTonne, 2) + (french ? " t/an" : " t/year");
        case Quantity::Cost: return french ? fixed(converted, 2) + " $" : "$" + fixed(converted, 2);
        case Quantity::Rating: return fixed(converted, 1);
        case Quantity::Plain: break;
    }
    return plain(converted, french);
}

}  // namespace ovt::report

#include "platform/report/units.h"

#include <cstdio>

namespace ovt::report {
namespace {

constexpr double kCubicFeetPerCubicMetre = 35.31467;
constexpr double kSquareFeetPerSquareMetre = 10.76391;
constexpr double kMillionBtuPerKilowattHour = 0.003412142;
constexpr double kLitresPerImperialGallon = 4.54609;
constexpr double kLitresPerUsGallon = 3.785412;

bool converts(int units) { return units == kImperialUnits || units == kUsUnits; }

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// A plain number with up to four decimals, without trailing zeros.
std::string plain(double value) {
    std::string text = fixed(value, 4);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

}  // namespace

double convertedValue(double stored, Quantity quantity, int units) {
    if (!converts(units)) return stored;
    switch (quantity) {
        case Quantity::Volume: return stored * kCubicFeetPerCubicMetre;
        case Quantity::Area: return stored * kSquareFeetPerSquareMetre;
        case Quantity::Energy: return stored * kMillionBtuPerKilowattHour;
        case Quantity::HotWater: return stored / (units == kUsUnits ? kLitresPerUsGallon : kLitresPerImperialGallon);
        default: return stored;
    }
}

std::string formattedNumber(double converted, Quantity quantity, int units, bool french) {
    const bool metric = !converts(units);
    switch (quantity) {
        case Quantity::Volume: return fixed(converted, 1) + (metric ? " m³" : " ft³");
        case Quantity::Area: return fixed(converted, 1) + (metric ? " m²" : " ft²");
        case Quantity::Energy: return metric ? fixed(converted, 1) + " kWh" : fixed(converted, 2) + " MBtu";
        case Quantity::HotWater:
            if (metric) return fixed(converted, 1) + (french ? " L/jour" : " L/day");
            if (units == kUsUnits) return fixed(converted, 1) + (french ? " gal US/jour" : " US gal/day");
            return fixed(converted, 1) + (french ? " gal imp./jour" : " imp. gal/day");
        case Quantity::Cost: return french ? fixed(converted, 2) + " $" : "$" + fixed(converted, 2);
        case Quantity::Rating: return fixed(converted, 1);
        case Quantity::Plain: break;
    }
    return plain(converted);
}

}  // namespace ovt::report

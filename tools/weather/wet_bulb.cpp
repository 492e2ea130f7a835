#include "tools/weather/wet_bulb.h"

#include <cmath>

namespace ovt::weather_tool {

namespace {

constexpr double kKelvin = 273.15;
constexpr double kWaterToAirMolarMass = 0.621945;
constexpr double kSeaLevelPressure = 101.325;  // kPa

// Saturation pressure over water (t >= 0) or ice, kPa.
double saturationPressure(double t, bool overWater) {
    const double T = t + kKelvin;
    const double lnPa =
        overWater ? -5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T -
                        1.4452093e-8 * T * T * T + 6.5459673 * std::log(T)
                  : -5.6745359e3 / T + 6.3925247 - 9.6778430e-3 * T + 6.2215701e-7 * T * T +
                        2.0747825e-9 * T * T * T - 9.4840240e-13 * T * T * T * T +
                        4.1635019 * std::log(T);
    return std::exp(lnPa) / 1000.0;
}

double humidityRatio(double vapourPressure, double pressure) {
    return kWaterToAirMolarMass * vapourPressure / (pressure - vapourPressure);
}

// The humidity ratio that air at `t` with wet-bulb temperature `wet` has.
double ratioAtWetBulb(double t, double wet, double pressure) {
    const bool water = wet >= 0.0;
    const double saturated = humidityRatio(saturationPressure(wet, water), pressure);
    if (water) {
        return ((2501.0 - 2.326 * wet) * saturated - 1.006 * (t - wet)) /
               (2501.0 + 1.86 * t - 4.186 * wet);
    }
    return ((2830.0 - 0.24 * wet) * saturated - 1.006 * (t - wet)) /
           (2830.0 + 1.86 * t - 2.1 * wet);
}

}  // namespace

double stationPressure(double elevationMetres) {
    return kSeaLevelPressure * std::pow(1.0 - 2.25577e-5 * elevationMetres, 5.2559);
}

double wetBulbTemperature(double dryBulb, double relativeHumidity, double pressure) {
    const double vapour = relativeHumidity / 100.0 * saturationPressure(dryBulb, true);
    const double ratio = humidityRatio(vapour, pressure);
    // The humidity ratio at the wet bulb grows with it: bisect between a
    // temperature far below any dew point and the dry bulb.
    double low = -100.0;
    double high = dryBulb;
    for (int step = 0; step < 60; ++step) {
        const double middle = (low + high) / 2.0;
        (ratioAtWetBulb(dryBulb, middle, pressure) < ratio ? low : high) = middle;
    }
    return (low + high) / 2.0;
}

}  // namespace ovt::weather_tool

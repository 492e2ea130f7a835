// The values a weather station may hold, in its own units (metric: C,
// C-days, MJ/m2 a day, km/h; imperial: F, F-days, Btu/(h ft2), mph).
// Temperatures take the range the air-temperature dialog accepts, in
// either unit; the other bounds are physical. A user weather file or a
// daily temperature file holding a value outside them is refused.
#pragma once

namespace ovt::weather {

struct ValueRange {
    float lowest;
    float highest;
    // False for a value that is not a number.
    bool holds(float v) const { return v >= lowest && v <= highest; }
};

inline constexpr ValueRange kTemperatureRange{-60.0F, 150.0F};
// The difference of two temperatures of that range.
inline constexpr ValueRange kTemperatureDifferenceRange{-210.0F, 210.0F};
// A year of 366 days, each the whole span of temperatures below the base.
inline constexpr ValueRange kDegreeDayRange{0.0F, 366.0F * 210.0F};
inline constexpr ValueRange kLatitudeRange{-90.0F, 90.0F};
// Daily radiation on the ground stays below what reaches the top of the
// atmosphere, at most about 48 MJ/m2 a day (a polar summer day).
inline constexpr ValueRange kMetricRadiationRange{0.0F, 50.0F};
inline constexpr ValueRange kImperialRadiationRange{0.0F, 50.0F * 3.66892F};
// The highest wind gust measured, 408 km/h (253 mph).
inline constexpr ValueRange kMetricWindRange{0.0F, 408.0F};
inline constexpr ValueRange kImperialWindRange{0.0F, 254.0F};
// What the station coefficient's field (F5.2) holds; below 0.01 it is derived.
inline constexpr ValueRange kCoefficientRange{-9.99F, 99.99F};

}  // namespace ovt::weather

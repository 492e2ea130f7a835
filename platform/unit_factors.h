// Factors between the metric units the house records keep and the imperial
// ones shown, for the core and the report layer alike. The core takes them
// in single precision, as its records hold values.
#pragma once

namespace ovt::unit_factors {

inline constexpr double kSquareCentimetresPerSquareInch = 6.4516;
// 1 / (0.000947817 x 3.6): the exact inverse of the records' conversion of
// MJ to million BTU, so an imperial house's kWh are those of its metric twin.
inline constexpr double kKilowattHoursPerMillionBtu = 293.0711;

}  // namespace ovt::unit_factors

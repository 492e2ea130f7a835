// The results tables give every energy in kWh, from the unit the house's
// records keep it in: MJ for a metric house, million BTU for an imperial or
// US one (MJ x 0.000947817).
#pragma once

namespace ovt::results {

inline constexpr float kKilowattHoursPerMegajoule = 0.2777777f;
// 1 / (0.000947817 x 3.6): the exact inverse of the records' conversion, so
// the tables of an imperial or US house are those of its metric twin.
inline constexpr float kKilowattHoursPerMillionBtu = 293.0711f;

inline constexpr float kilowattHoursPerRecordUnit(bool metric) {
    return metric ? kKilowattHoursPerMegajoule : kKilowattHoursPerMillionBtu;
}

}  // namespace ovt::results

// Utilisation of free heat: how much of a month's internal or solar gains
// offsets the heat loss, from the ratio of gains to loss and, for the second
// kind, the thermal mass of the house (level GenDes(15)).
#pragma once

#include <cstdint>

namespace ovt {

// UTILF: the used gains. Kind 1 takes the gains and the loss in one unit;
// any other kind takes the gains in MJ a day, the loss in W and the mass
// term M. A loss of 0 or below uses nothing, as do gains of 0 or below in
// the second kind.
float UTILF(int32_t kind, float gains, float loss, float mass);

// UTILM: the used share times x of the mass-dependent table, for the
// gain-to-loss ratio x, the mass ratio y and the mass level (1..3).
float UTILM(float x, float y, int32_t level);

}  // namespace ovt

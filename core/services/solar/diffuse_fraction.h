// Diffuse fraction of the monthly global horizontal radiation.
#pragma once

namespace ovt {

// DIFFRC: the monthly diffuse fraction of the global horizontal radiation at
// clearness index KT (0 < KT <= 1) and ground albedo `albedo`.
float DIFFRC(float KT, float albedo);

}  // namespace ovt

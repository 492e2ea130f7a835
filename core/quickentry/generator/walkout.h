// The walkout basement of the generated house (foundation types 3 to 6):
// foundation 1 from the walkout shape of the model, its exposed areas, the
// floor header, the pony wall of the types that have one, the basement
// windows of the walls above grade and its lines of the geometry summary.
#pragma once

#include <cstdint>

#include "core/quickentry/generator/generator_state.h"

namespace ovt::generator {

// Called by the foundation generator with the generation mode (1 check, 3
// build), the heights above(1..4), the default window width, the plan
// corners, the running heated floor area (the walkout adds its floor
// area), the foundation's window ratios by facade (the facade that gets no
// windows is zeroed), the run's rQemRel. walkoutFlag: 1 when the shape was
// accepted; status: 1 when the walkout was generated, else 0.
void BuildWalkout(const int32_t& mode, const HeightsAbove& above, const float& winW, const int32_t& Cnr,
                  float& heatedArea, FacadeValues& facadeRatios, WorkResults& rQemRel, int32_t& walkoutFlag,
                  int32_t& status);

}  // namespace ovt::generator

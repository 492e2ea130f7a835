// Steps of the detailed house generator that are not built yet: the
// systems of a full build (identification texts, weather, heating, base
// loads, hot water, cooling, ventilation, fuel rates) and the walkout
// basement. Each answers its "not done" status and changes nothing; the
// work that builds a step replaces its entry here.
#pragma once

#include <cstdint>

#include "core/quickentry/generator/generator_state.h"

namespace ovt::generator {

// The systems, loads and weather of a full build, on the generator's work
// state (wasMetric, notNH) and the metric model. status: 1 when done, 0 when
// the run must end (through the closing step, with ok = 0).
// Not built yet: status 0.
void BuildSystems(GeneratorState& state, int32_t& status);

// The walkout basement (foundation types 3..6) as foundation 1. Called by
// the foundation generator with the generation mode (1 check, 3 build), the
// heights above(1..4), the default window width, the plan corners, the
// running heated floor area (the walkout adds its floor area), the
// foundation's window ratios by facade (the walkout zeroes the facade that
// gets no windows), the run's rQemRel, and sets walkoutFlag (1 when the
// shape was accepted) and status (1 when the walkout was generated, else 0).
// Not built yet: walkoutFlag and status 0.
void BuildWalkout(const int32_t& mode, const HeightsAbove& above, const float& winW, const int32_t& Cnr,
                  float& heatedArea, FacadeValues& facadeRatios, WorkResults& rQemRel, int32_t& walkoutFlag,
                  int32_t& status);

}  // namespace ovt::generator

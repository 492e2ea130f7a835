// The systems, loads and weather of a full build of the detailed house
// generator.
#pragma once

#include <cstdint>

#include "core/quickentry/generator/generator_state.h"

namespace ovt::generator {

// Runs the systems steps on the generator's work state and the metric
// model. status: 1 when done, 0 when the weather station is out of range or
// cannot be loaded; the run then ends through its closing step with the
// steps before the weather written.
void BuildSystems(GeneratorState& state, int32_t& status);

}  // namespace ovt::generator

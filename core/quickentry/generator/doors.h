// The doors of the generated house: the default doors (two, three with an
// attached garage) or the user's three door rows.
#pragma once

#include <cstdint>

#include "core/quickentry/forms/envelope_ranges.h"
#include "core/quickentry/generator/generator_state.h"

namespace ovt::generator {

inline constexpr int32_t kDoorsInRowMessage = 3025;  // format: door row, count
inline constexpr int32_t kDoorsInAllMessage = 3026;  // format: total
inline constexpr int32_t kMostDoors = ranges::DoorDetailsForm::mostDoors;  // in one row, and in all

// Writes the doors (section 3). False, after message 3025 or 3026, when the
// customised rows hold more doors than allowed; nothing else is written then.
bool buildDoors(const GeneratorState& state);

}  // namespace ovt::generator

// The ceilings of the generated house and the walls that belong to its roof:
// a half storey under the roof (its gable walls, kneewalls, flat and sloped
// ceilings), or the top floor's area divided between a flat (attic) ceiling
// and a sloped one with its gable ends; then the check of each ceiling code
// against its roof kind and the attic defaults.
#pragma once

#include <cstdint>

#include "core/quickentry/generator/generator_state.h"

namespace ovt::generator {

inline constexpr int32_t kRidgeBelowCeilingMessage = 1116;
inline constexpr int32_t kKneewallAboveCeilingMessage = 1126;

// metric: the model was entered in metric units (heights in messages are
// shown in feet otherwise). half: nonzero for the half-storey model. nWall:
// in the number of main storeys, out the highest wall number this step used.
// area: in the floor area of the largest storey; out (half storey) the total
// ceiling area. work: the run's rQemRel, (1), (2) the largest storey's width
// and depth in; (3), (4), (57), (58) out. ok: 1 when the step succeeded.
void BuildC(const int32_t& metric, const int32_t& half, int32_t& nWall, float& area, WorkResults& work,
            int32_t& ok);

// Checks each ceiling's code against the roof kind written with it (alerts 493 and 494 with
// message 2030) and totals the ceiling areas into ARNET(1, 2). False when a
// code did not suit its roof.
bool checkCeilingCodes();

// The attic defaults from the ceilings written; `depth` is the dimension
// along the ridge.
void setAtticDefaults(float depth);

}  // namespace ovt::generator

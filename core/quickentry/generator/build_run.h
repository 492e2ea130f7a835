// The detailed house generator: turns the quick-entry model into the house
// record the calculation uses. Mode 1 checks the geometry (the whole
// geometry is computed and written), mode 3 is the full build, which adds
// the house's systems. Every run leaves its geometry summary in
// QemRel(21..59).
#pragma once

#include <cstdint>

namespace ovt {

inline constexpr int32_t kGeometryCheck = 1;
inline constexpr int32_t kFullBuild = 3;
inline constexpr int32_t kAttachedNeedsRectangleAlert = 950;

// ok: 1 when the run completed, else 0. Runs stopped before the model is
// made metric leave it untouched; later ones put the model and the core's
// unit system back in the user's units.
void BuildQ(const int32_t& mode, int32_t& ok);

}  // namespace ovt

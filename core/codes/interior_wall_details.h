// The insulation details of a quick-entry foundation: up to four sections,
// each a share of the area in percent with its RSI, for the interior wall
// insulation, the exterior wall insulation and the slab or floor, and the
// composite resistance worked out from them.
#pragma once

#include <array>
#include <cstdint>

namespace ovt {

// Details 1-32 (1-4 interior percentages, 5-8 their RSI; 9-16 the exterior
// block; 25-32 the slab block) and the composites 33 interior, 34 exterior,
// 35 slab.
using DetailValues = std::array<float, 35>;

// Checks the blocks selected by the flags for case `section` (1 base, 2
// upgrade) of foundation type `type` (QemOpt(7): below 7 the wall blocks and
// the slab, 7 and above the slab only) in metric or imperial units: a
// section below the least insulation is reset to 0 (changed = 1, with a
// message box when show is set), and each selected block's composite
// replaces its value.
void IWDCAL(int32_t section, int32_t type, bool metric, bool interior, bool exterior, bool slab, bool show,
            DetailValues& values, int32_t& changed);

// Checks the details of the quick-entry model and of the case images after
// a house file is loaded, and works out the composites of a crawl space.
void SETIWD();

}  // namespace ovt

// The foundation of the generated house (foundation 1 of BSMT96/BSMT96C)
// and its share of the house record: a crawl space, a slab on grade, a
// shallow or full basement here, the four walkouts by BuildWalkout; the
// exposed floor over an attached garage, the basement floor header, the
// pony wall, the wall facing the garage, the foundation volume and its lines
// of the geometry summary.
#pragma once

#include <cstdint>

#include "core/quickentry/generator/generator_state.h"

namespace ovt::generator {

// Foundation kinds as the slab step tells them apart: a crawl space keeps the
// clamped slab insulation choice in QemOpt(50) only; a slab whose coverage is
// reset also loses its insulation RSI.
enum SlabOwner : int32_t { kCrawlSpaceFloor, kSlabFloor, kBasementFloor };

// Generates foundation 1 (every length in metres: the caller makes the model
// metric for the call). status: 1 done, 0 failed (the run ends).
void BuildFdn(const int32_t& mode, const float& W0, const float& D0, const HeightsAbove& above, const float& winW,
              const int32_t& Cnr, const float& garageArea, const int32_t& garageFlag, float& heatedArea,
              FacadeValues& facadeRatios, WorkResults& rQemRel, int32_t& walkoutFlag, int32_t& status);

// The basement step shared with the walkouts: wall and interior insulation
// codes, exterior insulation, the floor header's code and RSI, the slab.
// status 1, or 0 when the derived header code fails its check (the header,
// its labels and the slab step are then skipped).
void BsmParts(int32_t& status);

// The slab insulation of foundation 1: code, label, RSI, skirt.
void slabStep(SlabOwner owner);

// The first BuildFdn of a process looks once for the switch file that shows
// the configuration chosen; this forgets the answer.
void forgetParameterSetSwitch();

}  // namespace ovt::generator

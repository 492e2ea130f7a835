// The foundation of the generated house (foundation 1 of BSMT96/BSMT96C)
// and its share of the house record: a crawl space, a slab on grade, a
// shallow or full basement here, the four walkouts by BuildWalkout; the
// exposed floor over an attached garage, the basement floor header, the
// pony wall, the wall facing the garage, the foundation volume and its lines
// of the geometry summary.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// Parts of foundation 1 that the basements and the walkouts share.
// The foundation name: the first label of list 954 followed by " - 1".
std::string foundationName();
// Component 1 of foundation section t: height, length, the descriptors 1,
// Cnr and `third`, and its area as the section's.
void writeFoundationSection(int32_t t, float height, float length, int16_t third, float area, int32_t Cnr);
// The basement floor header, section 14, on foundation 1: its component
// of that height and length, named "BWhdr01" whichever kind of basement
// (full, shallow or walkout) it stands on.
void writeBasementFloorHeader(float height, float length, int32_t Cnr);
// The pony wall's code: the main wall's when QemOpt(75) = 3, else
// QemCod(11) or no code when its RSI is the user's; a real code has its RSI
// worked out into QemRel(90). None, after alert 938, when the pony wall has
// neither a code nor a resistance.
std::optional<std::string> ponyWallCode();
// Section 15, the pony wall, with its code, RSI QemRel(90), name and the
// basement lintel code followed by `lintelSuffix` as its lintel name.
void writePonyWall(float height, float perimeter, float area, const std::string& code, int32_t Cnr,
                   std::string_view lintelSuffix);
// The name, lintel code and lintel label of foundation 1.
void writeFoundationTexts(bool crawl);

// The first BuildFdn of a process looks once for the switch file that shows
// the configuration chosen; this forgets the answer.
void forgetParameterSetSwitch();

}  // namespace ovt::generator

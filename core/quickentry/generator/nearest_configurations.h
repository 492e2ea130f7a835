// The foundation choices no configuration set describes, each with the set
// it is calculated with. A configuration set stands for one arrangement of
// wall and floor insulation; where the pages offer a choice no set stands
// for (or, at a walkout, only one with a feature the choice lacks), the
// choice takes the nearest set: one that credits no more
// insulation than the choice has (checked by calculating the sets of
// neighbouring choices), except walls insulated inside part height, taken
// as full height, 0.2 m more, and, at a walkout, the whole slab insulated
// under walls insulated outside part height, taken as on top: the walls as
// chosen, the slab's board credited a little more (up to 0.5 % of the
// house); where the walls have no set at all, the set of the nearest
// walls.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace ovt::generator {

// What the foundation is built of, as the sets tell foundations apart.
enum class Structure : int32_t {
    ConcreteWalls,
    WoodWallsOnConcreteFloor,
    WoodWallsOnWoodFloor,
    SlabOnGrade,
    CrawlSpaceFloor,
};

// The option of a slab or crawl-space floor's insulation.
enum class FloorOption : int32_t { None, ThermalBreak, Skirt };

// Coverages as the quick-entry model holds them: interior QemOpt(21),
// exterior QemOpt(73), slab QemOpt(52).
inline constexpr int32_t kFullHeight = 2, kPartHeight = 3, kAboveGrade = 4, kBelowGrade = 4;
inline constexpr int32_t kUninsulated = 1, kStripOnTop = 2, kWholeOnTop = 3, kStripUnder = 4, kWholeUnder = 5;
inline constexpr int32_t kAny = 0;

// The basements an entry is for: every one, or walkouts alone, whose walls
// stand mostly above grade.
enum class Basements : int32_t { All, Walkouts };

struct NearestConfiguration {
    Structure structure;
    int32_t placement;  // where the walls carry insulation (0 none, 1 inside, 2 outside, 3 both)
    int32_t interior, exterior, slab;  // coverages; kAny matches every one
    FloorOption option;
    int32_t plain, brick;  // the set without, and with, brick veneer bearing on the foundation
    Basements basements = Basements::All;
};

// Sets named in the comments by number and name (data/params).
inline constexpr std::array<NearestConfiguration, 22> kNearestConfigurations = {{
    // Walkouts insulated outside to 0.6 m below grade over a slab insulated
    // under: the sets of a strip or the whole slab under (127 BCEB_11,
    // 126 BCEB_10, 77 BCEB_9, 76 BCEB_8) add a thermal break between wall
    // and slab that no page offers. A walkout is shallow on average, so
    // those walls are insulated nearly as far down as full-height ones,
    // and the break credited more than insulating them full height did.
    // A strip under saves little (beside walls insulated outside full
    // height at most 0.5 % of the house, a strip on top up to 0.7 % more):
    // the uninsulated slab (110 BCEN_6, 109 BCEN_5). The whole slab under
    // takes the whole slab on top (98 BCEA_6, 97 BCEA_5): the walls as
    // chosen and the slab's board, which beside walls insulated outside
    // full height saves on top up to 0.5 % of the house more than under.
    // The set of walls insulated full height over the whole slab under
    // (99 BCEB_4, 25 BCEB_1) would credit the walls down to the footing,
    // at a deeper walkout more than the board saves.
    {Structure::ConcreteWalls, 2, kAny, kPartHeight, kStripUnder, FloorOption::None, 110, 109, Basements::Walkouts},
    {Structure::ConcreteWalls, 2, kAny, kPartHeight, kWholeUnder, FloorOption::None, 98, 97, Basements::Walkouts},
    // Concrete walls insulated inside part height over an insulated slab:
    // no part-height set has a strip on top, a strip under or a whole slab
    // under; the full-height set of the same slab insulation (121 BCIA_3,
    // a 1.0 m strip; 20 BCIB_2; 19 BCIB_1) is nearer than the sets
    // insulated to 0.6 m below grade for any basement deeper than 1.0 m.
    {Structure::ConcreteWalls, 1, kPartHeight, kAny, kStripOnTop, FloorOption::None, 121, 121},
    {Structure::ConcreteWalls, 1, kPartHeight, kAny, kStripUnder, FloorOption::None, 20, 20},
    {Structure::ConcreteWalls, 1, kPartHeight, kAny, kWholeUnder, FloorOption::None, 19, 19},
    // Outside below grade with the whole slab under: the whole slab on top
    // (75 BCEA_8, 74 BCEA_7); walls insulated outside full height or to
    // 0.6 m below grade save at least as much with the whole slab under as
    // on top.
    {Structure::ConcreteWalls, 2, kAny, kBelowGrade, kWholeUnder, FloorOption::None, 75, 74},
    // Inside and outside full height with the whole slab on top: the whole
    // slab under (69 BCCB_4), which saves less than on top, as it does with
    // the walls insulated inside full height and outside part height.
    {Structure::ConcreteWalls, 3, kFullHeight, kFullHeight, kWholeOnTop, FloorOption::None, 69, 69},
    // Inside full height, outside part height, with a strip on top: the
    // strip under (115 BCCB_10); a strip under saves less than one on top,
    // with walls insulated inside or outside as under a slab.
    {Structure::ConcreteWalls, 3, kFullHeight, kPartHeight, kStripOnTop, FloorOption::None, 115, 115},
    // Wood walls on a concrete floor without wall insulation: no set has
    // them; the uninsulated wood walls of a wood floor (13 BWNN_1).
    {Structure::WoodWallsOnConcreteFloor, 0, kAny, kAny, kAny, FloorOption::None, 13, 13},
    // Wood walls on a concrete floor insulated inside part height: no set
    // stops 0.2 m above the floor; the full-height set of the same slab
    // insulation (108 BBIN_1, 90 BBIA_2, 111 BBIA_1, 112 BBIB_1,
    // 113 BBIB_2), nearer than the set to 0.6 m below grade (91 BBIN_2) as
    // the wood floor's part-height set is nearer its full-height one.
    {Structure::WoodWallsOnConcreteFloor, 1, kPartHeight, kAny, kUninsulated, FloorOption::None, 108, 108},
    {Structure::WoodWallsOnConcreteFloor, 1, kPartHeight, kAny, kStripOnTop, FloorOption::None, 90, 90},
    {Structure::WoodWallsOnConcreteFloor, 1, kPartHeight, kAny, kWholeOnTop, FloorOption::None, 111, 111},
    {Structure::WoodWallsOnConcreteFloor, 1, kPartHeight, kAny, kStripUnder, FloorOption::None, 112, 112},
    {Structure::WoodWallsOnConcreteFloor, 1, kPartHeight, kAny, kWholeUnder, FloorOption::None, 113, 113},
    // Wood walls on a concrete floor insulated outside, with insulation on
    // top of the slab no set of them has: the 0.6 m strip under the slab
    // (143 BBEB_4 full height, 144 BBEB_5 part height), which saves less
    // than the strip or the whole slab on top.
    {Structure::WoodWallsOnConcreteFloor, 2, kAny, kFullHeight, kStripOnTop, FloorOption::None, 143, 143},
    {Structure::WoodWallsOnConcreteFloor, 2, kAny, kPartHeight, kStripOnTop, FloorOption::None, 144, 144},
    {Structure::WoodWallsOnConcreteFloor, 2, kAny, kPartHeight, kWholeOnTop, FloorOption::None, 144, 144},
    // A slab's strip on top with a thermal break or a skirt: the strip on
    // top alone (104 SCA_1, 105 SCA_2), which saves more than the strip
    // under with the option and no more than the strip on top with it.
    {Structure::SlabOnGrade, 0, kAny, kAny, kStripOnTop, FloorOption::ThermalBreak, 104, 105},
    {Structure::SlabOnGrade, 0, kAny, kAny, kStripOnTop, FloorOption::Skirt, 104, 105},
    // A crawl-space floor's strip on top: the sets of a strip on top are
    // slabs' alone; the strip under with the same option (34 SCB_1,
    // 38 SCB_5, 40 SCB_9), which saves less than a strip on top.
    {Structure::CrawlSpaceFloor, 0, kAny, kAny, kStripOnTop, FloorOption::None, 34, 35},
    {Structure::CrawlSpaceFloor, 0, kAny, kAny, kStripOnTop, FloorOption::ThermalBreak, 38, 39},
    {Structure::CrawlSpaceFloor, 0, kAny, kAny, kStripOnTop, FloorOption::Skirt, 40, 41},
}};

// The entry of the choice, if it has one; `walkout` tells whether the
// basement is a walkout.
std::optional<NearestConfiguration> nearestConfiguration(Structure structure, int32_t placement, int32_t interior,
                                                         int32_t exterior, int32_t slab, FloorOption option,
                                                         bool walkout);

}  // namespace ovt::generator

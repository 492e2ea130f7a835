// The ranges of the foundation forms' typed numbers, and the lengths of
// their lists: the basement, crawl space and slab editors (on the house's foundation page and in the
// structure library's foundation dialogs), the composite resistance
// calculator and the foundation details dialog. An insulation value is an
// RSI in a metric house or library and an R in an imperial one; each form
// takes the same range in either units, so the stored number is held to it
// whatever the units.
#pragma once

#include <cstdint>

#include "core/quickentry/form_ranges.h"

namespace ovt::ranges {

// The crawl space editor's wall and floor values, and the slab value of a
// crawl space.
struct CrawlSpaceForm {
    static constexpr Range insulation{0.0f, 100.0f};
};

// The slab page's (and the library's slab dialog's) slab value.
struct SlabForm {
    static constexpr Range insulation{0.0f, 200.0f};
};

// The basement editor's interior, exterior, pony wall, floor header and slab
// values.
struct BasementForm {
    static constexpr Range insulation{0.0f, 200.0f};
};

// The composite resistance calculator: each section's share of the area, a
// whole percentage, and its resistance.
struct CompositeResistanceForm {
    static constexpr int32_t mostShare = 100;
    static constexpr Range share{0.0f, float(mostShare)};
    static constexpr Range resistance{0.0f, 200.0f};
};

// The lengths of the foundation pages' lists, whose choices a house stores
// as positions from 1 (the structure library's foundation defaults become
// such choices too). The slab insulation's longest list is the foundation
// details dialog's (13 items; the pages' lists have 12). The pony wall
// structures are the six of the pony wall list; the page appends the
// composite marker and stores it while a composite is in force. The kept
// crawl space wall type is one of the seven types, without the marker.
struct FoundationLists {
    static constexpr int32_t slabInsulations = 13, coverageCodes = 5, headerInsulations = 10;
    static constexpr int32_t crawlFloorInsulations = 12, exteriorCoverages = 4, exteriorInsulations = 12;
    static constexpr int32_t ponyStructures = 6, ponyInsulations = 10, crawlWallTypes = 7, interiorInsulations = 13;
    static constexpr int32_t ponyStructuresWithMarker = ponyStructures + 1;
};

// The foundation details dialog: its composite sections take the
// calculator's ranges, its slab, header and exposed floor values this one.
struct FoundationDetailForm {
    static constexpr Range insulation{0.0f, 200.0f};
};

}  // namespace ovt::ranges

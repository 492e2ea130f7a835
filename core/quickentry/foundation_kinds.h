// The storey count of a storey model and the foundation kind of a
// foundation type, as the quick-entry checks read them, the default
// foundation wall thickness of a foundation type and the foundation wall a
// row unit shares with its neighbours.
#pragma once

#include <cstdint>

namespace ovt::qem {

// Foundation kinds: 1 crawl space, 2 slab, 3 shallow basement, 4 full
// basement, 5 to 8 the walkouts.
enum FoundationKind : int32_t {
    kCrawlSpaceKind = 1,
    kSlabKind = 2,
    kShallowBasementKind = 3,
    kFullBasementKind = 4,
    kFirstWalkoutKind = 5,
};

// Floors of storey model QemOpt(3) 1 to 7 (1, 2, 2, 3, 3, 1, 1); other
// models count as 1.
int32_t storeysOfModel(int32_t model);

// The kind of foundation type QemOpt(7) 1 to 10; other types are taken as
// type 1, the full basement.
int32_t foundationKind(int32_t type);

// The default wall thickness of foundation type `type` (others taken as 1),
// from DFLTD01(2, row): the crawl-space row, the slab row (first storey),
// the shallow or full basement row, or the full-basement row for walkouts.
void FdnWallThick(int32_t type, float& thickness);

// QemRel(240) := the length of foundation wall a unit of attachment
// QemOpt(4) shares with its neighbours: its described depth QemRel(2) less
// the foundation walls at its ends, one side for an end unit (2, 3), both
// for a middle unit (4), none for a detached house, in the units the model
// is held in. The generator takes it off the foundation's exposed
// perimeter, so one the user did not type must follow the unit as it is
// built.
void takeSharedFoundationLength();

}  // namespace ovt::qem

/*
 * Reads a house file over new-house defaults; the snapshot must precede NEWHSE so that a nonzero
 * status can undo both.
 */
#include "core/house/house_load.h"

#include "core/house/house_snapshot.h"
#include "core/house/new_house.h"
#include "core/house/version_dispatch.h"

namespace ovt::house {

void loadHouseFile(int32_t unit, int32_t& status, HouseRead& read) {
    populateHouseRecords();
    const HouseSnapshot open;
    NEWHSE();
    InBufs(unit, status, read);
    if (status != 0) open.restore();
}

}  // namespace ovt::house

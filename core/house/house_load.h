// The load of a house file into the house records, all or nothing.
//
// A load resets the house to new-house defaults and reads the file over
// them. A file that fails part way (damaged, truncated, refused) would leave
// a half-loaded house behind, so every record the load may change is copied
// aside first and put back when the read fails: the house that was open
// stays exactly as it was.
#pragma once

#include <cstdint>

#include "core/house/house_read.h"

namespace ovt::house {

// NEWHSE, then InBufs on the house file open on `unit`; status is InBufs's.
// When status is nonzero the house records are as they were before the call.
void loadHouseFile(int32_t unit, int32_t& status, HouseRead& read);

}  // namespace ovt::house

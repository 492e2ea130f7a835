// The fuel-cost table listed on the report: for each fuel its blocks, with
// their units, minimum charge and rate steps, or a line saying it has none.
#pragma once

#include <cstdint>

namespace ovt {

// Lists the table in the report file, titled HFILE1; 1 when listed, 0 when
// the report file could not be prepared.
int32_t listTable();

// The listing's lines on the report channel LO, its pages counted in the
// page words of DEVICE.
void writeListing();

}  // namespace ovt

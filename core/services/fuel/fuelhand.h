// FUELHAND: the host's commands on the core's fuel-cost table.
#pragma once

#include <cstdint>

#include "core/export.h"

namespace ovt {

enum FuelhandOperation : int32_t {
    FUELHAND_CLEAR = 1,  // empties the table; the status is not changed
    FUELHAND_LOAD = 2,   // loads the file named in HFILE1; status 1 loaded, 0 not
    FUELHAND_SAVE = 3,   // writes the table into the file named in HFILE1; status 1 or 0
    FUELHAND_LIST = 7,   // lists the table on the report; status 1, or 0 without a report file
};

// RPTTYP while a FUELHAND command runs, and after it.
inline constexpr int32_t kFuelReportKind = 4;
inline constexpr int32_t kHandlerDoneReportKind = 1;

}  // namespace ovt

// Any other operation does nothing and leaves the status as it was.
OVT_API void FUELHAND(const int32_t& op, int32_t& status);

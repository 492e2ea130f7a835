// HSEHND: the entry through which a host loads the house file named in
// HFILE1 of FILNAM into the house records, or saves the house records into
// it.
//
// A load resets the house and reads the file; a file that cannot be read
// leaves the open house as it was. A loaded house is brought into line with
// the program's libraries: its user library is kept when the host asks for
// it (keep_user_codes.h), its units set, its fuel-cost file and rates and its
// weather station reloaded. Paths stored in the file are hints: only their
// file names are looked for (stored_paths.h). A save writes the file afresh;
// the file there before stays until the new one is complete.
#pragma once

#include <cstdint>

#include "core/export.h"

namespace ovt {

enum HouseFileOperation : int32_t {
    HSEHND_LOAD = 2,
    HSEHND_SAVE = 3,
};

// Status of a save refused for a blank file name.
inline constexpr int32_t kBlankHouseFileName = 3844;

}  // namespace ovt

// op 2 loads, op 3 saves; any other op only sets RPTTYP. success = 1 when the
// file was read or written without error, else 0.
OVT_API void HSEHND(const int32_t& op, int32_t& success);

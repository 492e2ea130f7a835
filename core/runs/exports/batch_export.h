// Z7KEXPORT: the batch export of one house file for the high-efficiency
// house standard, for a host that drives exports.
//
// The house file CASFIL(1) (its upgrade case when CASFLG(1) is 1) is loaded
// and calculated on the standard inputs (program mode 5, metric units); the
// values of that calculation go into the export's iExtra and rExtra. The
// file is loaded and calculated a second time, the house is checked against
// the standard's ranges (unless NoTSV_Check.Ovt was in the home folder at
// the first export after start-up), and the variables of selection list
// 1078 are written beside the house file, named like it with its last three
// characters replaced by "Tsv": a header line of their names and one row of
// their values, in English whatever the core's language. The host's working
// house is kept aside and put back.
//
// Failed range checks do not stop the export. Nothing is written, and the
// previous file of that name stays, when the house file is refused or
// missing, a calculation fails, the file's name would be the house file
// itself or too long for a path, a line would pass the row limit, or a
// write fails.
#pragma once

#include <cstdint>

#include "core/export.h"

namespace ovt {

// 1 when the file was written, else 0.
int32_t exportForHouseStandard();

}  // namespace ovt

OVT_API void Z7KEXPORT(int32_t* status);

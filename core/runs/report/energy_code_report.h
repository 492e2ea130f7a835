// ECDRPT, the driver of the energy-code compliance report: it writes the
// report of the house the energy-code run has just calculated onto the
// report file its caller has opened, choosing the sections by the report
// kind GenDes(322):
//
//   below 0   nothing (diagnostic lines only)
//   3         summary: the house, its weather location and identification,
//             the energy margin and the verdict
//   0, 1, 2, 4  fixed section sets (2 without the systems sections)
//   6         selective report with a check that some section is asked for
//   5, 7+     the energy-code section flags as they stand
//
// While it writes, RptFlag holds the energy-code report's own flags
// ECDRptFlag (adjusted by the kind); the caller's flags are put back after.
#pragma once

#include <cstdint>

#include "core/export.h"

namespace ovt {

// unit: the caller's second output unit (AUXUN), used by the summary when
// the interactive-report switch IODFLT(10) is off.
void ECDRPT(int32_t unit);

}  // namespace ovt

OVT_API void ECDRPT(int32_t* unit);

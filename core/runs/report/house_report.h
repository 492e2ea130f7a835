// HSERPT, the driver of the house text report: it writes the report of the
// house in hand onto the report file its caller has opened, choosing the
// sections by the report kind GenDes(322):
//
//   below 0   nothing (diagnostic lines only)
//   0         full report: sections 1-14 and the room-by-room values
//   1         without the component listing: 2, 9-14 and the rooms
//   2         energy consumption summary: 14 only; no systems section
//   3         brief report: one heading block of the driver's own
//   4         full report with the monthly tables: 1-20 and the rooms
//   5, 7+     selective report as the section flags stand
//   6         selective report with a check that some section is asked for
//
// For the fixed kinds (below 5) the user's section flags are put back after
// the report. The driver sets what every section reads: the unit-system
// index, the report's date and time and its region name; the sections then
// follow (house description, systems, energy results) and the trailer.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/export.h"

namespace ovt {

// unit: the caller's second output unit (AUXUN), used by the brief report
// when the interactive-report switch IODFLT(10) is off.
void HSERPT(int32_t unit);

// The brief report (kind 3) onto unit U with the line mark.
void writeBriefReport(int32_t unit, std::string_view mark);

}  // namespace ovt

OVT_API void HSERPT(int32_t* unit);

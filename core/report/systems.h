// RptSys: the systems section of the house text report, in the order of
// writing: an empty line, then as the section flags ask the air leakage and
// exhaust devices (flag 9), the ventilation system and requirements (flag
// 10), the room-by-room listings (flag 22) and the space heating systems
// (flag 11).
//
// The report driver calls it with its line mark after the house
// description, except for the energy-summary report kind; the report file
// is open on LO and the house is in the report's units. The section only
// reads the records.
#pragma once

#include <string_view>

#include "core/export.h"

namespace ovt {

void RptSys(std::string_view mark);

}  // namespace ovt

OVT_API void RptSys(char* mark);

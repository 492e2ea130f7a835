// The room-by-room listings of the systems section (flag 22): RptRmFnd, one
// line per room and per basement-type foundation with the house totals;
// RptRoom, each room component by component with the openings under the
// component that holds them, the room's foundation and totals, then the
// foundations that are not rooms.
//
// `metric` chooses the metric text of each pair (n) or the other (n + 1);
// `mark` is the driver's line mark. A house without rooms gets nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/export.h"

namespace ovt {

void RptRmFnd(bool metric, std::string_view mark);
void RptRoom(bool metric, std::string_view mark);

}  // namespace ovt

OVT_API void RptRmFnd(int32_t* metric, char* mark);
OVT_API void RptRoom(int32_t* metric, char* mark);

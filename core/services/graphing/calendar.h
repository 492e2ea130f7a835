// Calendar axes: day numbers count days of the Gregorian calendar (extended
// backwards) with 1 January 1901 as day 1; the axis kinds 3 to 8 run in days,
// weeks, four-week periods, months, quarters and years.
#pragma once

#include <array>
#include <cstdint>

namespace ovt::graphing {

inline constexpr int32_t kFirstCalendarKind = 3;  // days
inline constexpr int32_t kLastCalendarKind = 8;   // years
inline constexpr int kTitleLength = 25;

// The leap flag (0 or 1) of a year, through the shared leap state.
int32_t leapFlag(int32_t year);

// The label value of a tick at axis value v on an axis of kind 1..8: the
// value within its calendar period (1..7 days, 1..52 weeks, 1..13 periods,
// 1..12 months, 1..4 quarters), the value itself on numeric and year axes.
float calendarLabelValue(int32_t kind, float v);

// The date-range title of a calendar axis (|kind| 3..8), right-aligned in 25
// codes: "2005-2007", or the first day " 5 JAN 2006" on a day axis within one
// year.
std::array<int32_t, kTitleLength> calendarTitle(int32_t axis, int32_t kind);

// Draws that title at (x, y): centred on the x axis; on the y axis
// right-justified left of an axis at a position below 1, else left-justified.
void drawCalendarTitle(int32_t axis, int32_t position, int32_t kind, int32_t x, int32_t y);

}  // namespace ovt::graphing

// The graph settings block AGSET: a header of section bases, the general
// section (how curves are drawn) and two axis sections of the same layout.
// A section word is its base (a header word) plus j, j counted from 0.
#pragma once

#include <cstdint>

namespace ovt::graphing {

// Header words holding the section bases.
inline constexpr int kGeneralBaseWord = 2;   // 8
inline constexpr int kXAxisBaseWord = 3;     // 17
inline constexpr int kYAxisBaseWord = 4;     // 45

// Offsets j in the general section.
inline constexpr int kMissingThreshold = 3;  // a coordinate at or above it is missing

// Offsets j in an axis section.
inline constexpr int kTickStart = 22;        // tick marks run across the axis from here...
inline constexpr int kTickEnd = 23;          // ...to here (raster units)
inline constexpr int kDataLow = 11;          // data range (day numbers on a calendar axis)
inline constexpr int kDataHigh = 12;
inline constexpr int kScreenLow = 13;
inline constexpr int kScreenHigh = 14;

// The value of axis word j of the axis whose word 0 is `axis`.
float axisWord(int32_t axis, int j);

// The kind an axis is drawn and labelled by: its word 3, or its data kind
// (word 15) when word 3 is 1.
int32_t labelKind(int32_t axis);

// Whether `axis` (the index of its word 0) is the y axis.
bool isYAxis(int32_t axis);

// Puts the line of the recovery messages back at the top of the page, as at
// the start of a process.
void restartRecoveryLine();

}  // namespace ovt::graphing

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
inline constexpr int kRoundRange = 0;        // nonzero: the range is widened to whole label steps
inline constexpr int kDataAlone = 1;         // 1: the range comes from the data alone, else it takes in zero
inline constexpr int kPosition = 2;          // where the axis line lies across the other axis
inline constexpr int kKind = 3;              // how the axis is labelled; 1 defers to its data kind
inline constexpr int kDensity = 4;           // how close the labels may stand
inline constexpr int kIntervals = 5;         // number of labelled intervals
inline constexpr int kTickLength = 6;
inline constexpr int kMajorStyle = 7;
inline constexpr int kMinors = 8;            // minor ticks per interval
inline constexpr int kMinorStyle = 9;
inline constexpr int kDecimals = 10;         // decimals of the label numbers
inline constexpr int kDataLow = 11;          // data range (day numbers on a calendar axis)
inline constexpr int kDataHigh = 12;
inline constexpr int kScreenLow = 13;
inline constexpr int kScreenHigh = 14;
inline constexpr int kDataKind = 15;         // the kind of the data (numbers, calendar, ...)
inline constexpr int kStepPower = 16;        // power of ten of the label step
inline constexpr int kLabelWidth = 17;       // characters of the widest label
inline constexpr int kMultiplier = 18;       // power of ten shown apart from the labels
inline constexpr int kLabelEvery = 19;       // every how many ticks a label is written
inline constexpr int kLabelRows = 20;
inline constexpr int kPowerStyle = 21;       // how the multiplier is written
inline constexpr int kTickStart = 22;        // tick marks run across the axis from here...
inline constexpr int kTickEnd = 23;          // ...to here (raster units)
inline constexpr int kMinorStart = 24;
inline constexpr int kMinorEnd = 25;
inline constexpr int kUnitLow = 26;          // the range in the axis's units before scaling
inline constexpr int kUnitHigh = 27;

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

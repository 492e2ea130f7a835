// MEMTRAN: the base and upgrade case memory of the quick-entry house.
//
// QEM001, QEM002 and QEM005 hold the working case; ECODAT holds two images
// of it, slot 1 the base case and slot 2 the upgrade case (layout in
// core/records/economics.h). The routine copies the working case into an
// image and back, flags the conservation measures whose fields differ
// between the images (ECMflags of QEM001), and applies one measure of the
// upgrade image to the working case.
#pragma once

#include <cstdint>

#include "core/export.h"

namespace ovt {

inline constexpr int32_t MEMTRAN_SAVBASE = 1;    // working case into slot 1
inline constexpr int32_t MEMTRAN_SAVUPG = 2;     // working case into slot 2
inline constexpr int32_t MEMTRAN_GETBASE = 3;    // slot 1 into the working case
inline constexpr int32_t MEMTRAN_GETUPG = 4;     // slot 2, then the house's own fields from slot 1
inline constexpr int32_t MEMTRAN_FLAGS = 5;      // adds the measures that differ to ECMflags
inline constexpr int32_t MEMTRAN_FLAGS0 = 6;     // clears ECMflags(2..31) first
inline constexpr int32_t MEMTRAN_FLATCEIL = 12;  // operation m + 10 applies measure m
inline constexpr int32_t MEMTRAN_SLOPCEIL = 13;
inline constexpr int32_t MEMTRAN_MAINWALL = 14;
inline constexpr int32_t MEMTRAN_FOUNDN = 15;
inline constexpr int32_t MEMTRAN_EXPFLOOR = 16;
inline constexpr int32_t MEMTRAN_WINDOWS = 17;   // 17 to 20: the windows of facade op - 16
inline constexpr int32_t MEMTRAN_AIRTIGHT = 21;
inline constexpr int32_t MEMTRAN_DOORS = 22;
inline constexpr int32_t MEMTRAN_HEATSYS = 23;
inline constexpr int32_t MEMTRAN_DHWSYS = 24;
inline constexpr int32_t MEMTRAN_VENTSYS = 25;
inline constexpr int32_t MEMTRAN_COOLSYS = 26;
inline constexpr int32_t MEMTRAN_SETPOINT = 27;

// The conservation measures 2 to 17 (ECMflags(m)); measure m is applied by
// operation m + 10. ECMflags(31) is set while any window measure is, and
// ECMflags(32) is the savings calculator's "individually" switch.
inline constexpr int32_t kFirstMeasure = 2;
inline constexpr int32_t kLastMeasure = 17;
inline constexpr int32_t kFirstWindowMeasure = 7;
inline constexpr int32_t kLastWindowMeasure = 10;
inline constexpr int32_t kWindowMeasuresFlag = 31;
inline constexpr int32_t kIndividuallyFlag = 32;
inline constexpr int32_t kMeasureOperationOffset = 10;

// The status of an operation outside 1..6 and 12..27.
inline constexpr int32_t kUnknownCaseOperation = 234;

}  // namespace ovt

// status 0, or kUnknownCaseOperation (after a core message box) for an
// operation outside 1..6 and 12..27, which changes no record.
OVT_API void MEMTRAN(const int32_t& op, int32_t& status);

// Counts that a house file supplies for the tables it fills. Each is checked
// against its table before the statement that uses it; a file that breaks
// one is refused with kCountOutOfRange (house_file_format.h), and the line
// of message 1426 (location, count, limit) tells which.
#pragma once

#include <cstdint>

namespace ovt {

inline constexpr int32_t kMaxComponentEntries = 64;  // NCOMP(t)
inline constexpr int32_t kMaxFuelRateRows = 12;      // GenDes(21)
inline constexpr int32_t kMaxUserCodes = 31;         // GenDes(46)
inline constexpr int32_t kMaxUserLintels = 8;        // GenDes(47)
inline constexpr int32_t kMaxWindowCodeEntries = 32; // CALDAT 16628
inline constexpr int32_t kMaxFuelDevices = 16;       // FUELC01 5016
inline constexpr int32_t kMaxMeterReadings = 128;    // MTRNRD(m)

// True when `count` fits 0..limit (a negative count means none). Otherwise
// routes message 1426 with the location and sets status to
// kCountOutOfRange.
bool countFits(int32_t count, int32_t limit, int32_t location, int32_t& status);

}  // namespace ovt

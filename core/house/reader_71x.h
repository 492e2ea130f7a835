// In71x: reads a house file of version 7.1x, a record container file (first
// byte 75, length-marked records) whose items are copied byte for byte into
// the shared house records, then repairs what that version did not store or
// stored differently: the weather location, the user codes, the quick-entry
// model's defaults, the energy units and some design switches.
//
// Records, in order: the header (tag C5, version I2 = 612), the general
// data, then records present according to the counts and switches just read,
// a middle marker repeating the header, and a closing record.
#pragma once

#include <cstdint>

namespace ovt {

inline constexpr int16_t kVersion71x = 612;
// A record 30 whose end mark is not this is damaged.
inline constexpr int16_t kRecordEndMark = 11895;
// Status of a file whose record 30 ends with a wrong mark.
inline constexpr int32_t kHouseBadEndMark = 11895;

// unit: open on the house file as a record container. version: the number of
// the first record (also kept in IVERRD). status: 0, 612 for a version other
// than 612, kHouseCountOutOfRange or kHouseBadEndMark for a damaged file,
// else the input status of the failing record.
void In71x(int32_t& unit, int32_t& version, int32_t& status);

}  // namespace ovt

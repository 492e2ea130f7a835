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

#include "core/house/older_readers.h"

namespace ovt::house {

inline constexpr int16_t kVersion71x = 612;

// In71x (older_readers.h): unit open on the house file as a record
// container. version: the number of the first record (also kept in IVERRD).
// status: 0, 612 for a version other than 612, kCountOutOfRange or
// kCheckWordWrong (house_file_format.h) for a damaged file, else the input
// status of the failing record.

}  // namespace ovt::house

// LV9InBufs: reads a house file of the current generation, from just after
// its tag and version number, into the house records. It mirrors the writer
// statement for statement; format markers let it read files of earlier
// revisions of the layout (a file below format level 4 goes whole to the
// 8.7x reader), three check points guard the stream, the trailing project
// texts may be missing, and the house is repaired and completed afterwards.
//
// Counts are checked against their tables before use, and a file whose
// system tables do not end with the check word is refused
// (kCheckWordWrong): the reader never takes a damaged file for a good one.
// It fills the records in place; loadHouseFile (house_load.h) gives the
// caller an all-or-nothing load.
#pragma once

#include <cstdint>

#include "core/house/house_read.h"

namespace ovt::house {

// version: in, the version read by the dispatch; out, the version of the
// middle check point, then of the trailing one. status: 0; the failing
// statement's I/O status; kCountOutOfRange; kCheckWordWrong; kVersionMismatch
// (800); or what the 8.7x reader answered for an earlier revision.
void LV9InBufs(int32_t unit, int32_t& version, int32_t& status, HouseRead& read);

}  // namespace ovt::house

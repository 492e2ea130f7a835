// The one entry through which the core reads a house file, InBufs, and the
// header probe WHATVER for other hosts.
//
// The first 7 bytes of a house file of edition 2 and later are its version
// tag (5 characters, the start of the writing program's version text) and
// version number (I2, 800 for the current writer). The tag's first character
// and its value read as a number choose the reader:
//   "8" or "9", version >= 800           current reader
//   "x", or a tag within 0.01 of 9.02    8.7x reader
//   "2", version >= 800, tag <= 2.205    early edition-2 reader
//   "2", version >= 800, tag above       current reader (the interactive program's files)
//   "1", version >= 800                  current reader
//   anything else                        version-7 record file, reopened unformatted
#pragma once

#include <cstdint>

#include "core/export.h"
#include "core/house/house_read.h"

namespace ovt::house {

// Reads the house file open on `unit` (form Binary) into the house records,
// which the caller has reset. Sets IVERRD and OSNAME from the header. status:
// 0 when a reader read the file; the header's or the reopen's I/O status;
// the reader's status; kOlderFileRefused for a version-7 file outside the
// import path (after alert 31 or 32). A nonzero status other than the
// refusal is reported with messages 1415 and 1416. The unit stays open.
// What the read finds out besides goes into `read`.
void InBufs(int32_t unit, int32_t& status, HouseRead& read);

}  // namespace ovt::house

// The generation of the house file named in HFILE1, from its header: 2 for
// edition 2 and later (a tag-8 or tag-9 file also leaves its version in
// IODFLT(26)), 7 for a tag holding "7.", 1 for a tag holding "1.", else 0 (no
// file, no header, or an unknown tag). Opens and closes the house-file unit.
OVT_API void WHATVER(int32_t& result);

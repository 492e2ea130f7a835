// Readers of the older generations of the house file, to which the version
// dispatch hands a file, each from just after the file's tag and version:
// the 8.7x generation and the early second edition (edition_reader.cpp, with
// the current edition's reader) and the version-7.1x record files
// (reader_71x.cpp).
//
// version: out, 0, then the version of each check point read. status: 0; the
// failing statement's I/O status; kCountOutOfRange; kCheckWordWrong; or
// kVersionMismatch (800) when a check point is not of version 800.
#pragma once

#include <cstdint>

#include "core/house/house_read.h"

namespace ovt::house {

void IN87x(int32_t unit, int32_t& version, int32_t& status, HouseRead& read);
void LV8InBufs(int32_t unit, int32_t& version, int32_t& status, HouseRead& read);
void In71x(int32_t unit, int32_t& version, int32_t& status, HouseRead& read);

}  // namespace ovt::house

// Readers of the older generations of the house file, to which the version
// dispatch hands a file: the 8.7x generation, the early second edition and
// the version-7.1x record files (reader_71x.cpp). Those not built yet answer
// kGenerationNotSupported and read nothing; the issue that builds a reader
// replaces its entry here.
#pragma once

#include <cstdint>

namespace ovt::house {

void IN87x(int32_t unit, int32_t& version, int32_t& status);
void LV8InBufs(int32_t unit, int32_t& version, int32_t& status);
void In71x(int32_t unit, int32_t& version, int32_t& status);

}  // namespace ovt::house

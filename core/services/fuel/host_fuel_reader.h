// The host's own reader of fuel-cost files: the files the core cannot read
// as text (the interactive program's library documents) are handed to the
// host, which reads them and passes the blocks back into the table.
#pragma once

#include <cstdint>

#include "core/records/fields.h"

namespace ovt {

// The answer when the host left no block in the table.
inline constexpr int32_t kNoHostFuelReader = 234;

// Asks the host to load the file into the table; `word` goes to the host
// unchanged. 0 when the table holds blocks afterwards.
int32_t loadWithHostReader(Chars<256>& fileName, int32_t word);

}  // namespace ovt

// WRTV80F: the foundation file of the batch save ("<name>.V80"), fixed
// column lines numbered by location: 1000 the foundation types, 1000 + f the
// integers of foundation f, 1010-1013 its reals and codes, 1014 the pony
// wall's resistance. At most six foundations fit the file.
#pragma once

#include <cstdint>

namespace ovt {

inline constexpr int32_t kBatchFoundationLimit = 6;

// Writes the foundation lines to `unit` (open for formatted writing) and
// closes it. status = 0, or the location of the first line that could not
// be written.
void WRTV80F(int32_t unit, int32_t& status);

}  // namespace ovt

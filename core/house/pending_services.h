// Routines of later subsystems (the house generator, the calculation run)
// that the quick-entry operations call where their steps say. Those not
// built yet do nothing and answer "not done" in their own convention; the
// issue that builds a routine replaces its entry here.
#pragma once

#include <cstdint>

namespace ovt {

// The house generator: mode 1 a geometry check, 3 a full build; ok = 1
// when the run completed. Not built yet: nothing generated, ok = 0.
void BuildQ(int32_t mode, int32_t& ok);

// The calculation run of the current house in run mode `mode`. Not built
// yet: nothing calculated, the run result code GenDes(13) left as it is.
void CALRPT(int32_t& mode);

}  // namespace ovt

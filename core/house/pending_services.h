// A routine of a later subsystem (the house generator) that the quick-entry
// operations call where their steps say. It does nothing yet and answers
// "not done" in its own convention; the issue that builds it replaces its
// entry here.
#pragma once

#include <cstdint>

namespace ovt {

// The house generator: mode 1 a geometry check, 3 a full build; ok = 1
// when the run completed. Not built yet: nothing generated, ok = 0.
void BuildQ(int32_t mode, int32_t& ok);

}  // namespace ovt

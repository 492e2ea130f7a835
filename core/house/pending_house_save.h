// The ordinary house-file save that the batch save's first mode hands its
// name to. The house-file handler that performs it is not part of the core
// yet: until it is, the save is not done (done = 0).
#pragma once

#include <cstdint>

namespace ovt {

void pendingHouseFileSave(int32_t& done);

}  // namespace ovt

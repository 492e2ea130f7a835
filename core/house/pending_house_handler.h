// The house-file handler's load and save (HSEHND operations 1 and 3) that
// the batch save and the import hand their file name to in HFILE1. The
// handler is not part of the core yet: until it is, neither is done
// (done = 0).
#pragma once

#include <cstdint>

namespace ovt {

void pendingHouseFileSave(int32_t& done);
void pendingHouseFileLoad(int32_t& done);

}  // namespace ovt

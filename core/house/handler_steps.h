// The two operations of HSEHND (house_file_handler.h): the load
// (handler_load.cpp) and the save (handler_save.cpp).
#pragma once

#include <cstdint>

namespace ovt {

// The I/O status of the last load or save (0 when it succeeded).
int32_t houseFileStatus();

// status = their I/O status.
void loadHouse(int32_t& success, int32_t& status);
void saveHouse(int32_t& success, int32_t& status);

}  // namespace ovt

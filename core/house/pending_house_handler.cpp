/*
 * Both operations only set done to 0; no file is touched.
 */
#include "core/house/pending_house_handler.h"

namespace ovt {

void pendingHouseFileSave(int32_t& done) { done = 0; }
void pendingHouseFileLoad(int32_t& done) { done = 0; }

}  // namespace ovt

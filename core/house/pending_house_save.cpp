/*
 * The save writes nothing and reports that through done = 0.
 */
#include "core/house/pending_house_save.h"

namespace ovt {

void pendingHouseFileSave(int32_t& done) { done = 0; }

}  // namespace ovt

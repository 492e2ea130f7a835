/*
 * Refuses two generations of house file: each reader only sets the status, reading nothing.
 */
#include "core/house/older_readers.h"

#include "core/house/house_file_format.h"

namespace ovt::house {

void IN87x(int32_t, int32_t&, int32_t& status) { status = kGenerationNotSupported; }

void LV8InBufs(int32_t, int32_t&, int32_t& status) { status = kGenerationNotSupported; }

}  // namespace ovt::house

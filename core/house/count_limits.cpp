/*
 * Tests a count against its table's limit and reports one that is too large.
 */
#include "core/house/count_limits.h"

#include "core/house/house_file_format.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {
constexpr int32_t kCountRefusedMessage = 1426;
}

bool countFits(int32_t count, int32_t limit, int32_t location, int32_t& status) {
    // A count that fits leaves status untouched, so an earlier error stays in it.
    if (count <= limit) return true;
    ROUTSTR(composeLine(messageText(kCountRefusedMessage), {location, count, limit}));
    status = house::kCountOutOfRange;
    return false;
}

}  // namespace ovt

#include "core/house/pending_construction_services.h"

namespace ovt {

PendingValue pendingWindowGain(std::string_view /*code*/, float /*width*/, float /*height*/) { return {}; }

}  // namespace ovt

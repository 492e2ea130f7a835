/*
 * Finds the nearest configuration set for a foundation choice by scanning the table in order.
 */
#include "core/quickentry/generator/nearest_configurations.h"

namespace ovt::generator {
namespace {

bool matches(int32_t wanted, int32_t value) { return wanted == kAny || wanted == value; }

}  // namespace

// Only the table's side can hold kAny. Concrete walls with placement 2, exterior 3, slab 4 and no
// option give 110 and 109 at a walkout, nothing elsewhere.
std::optional<NearestConfiguration> nearestConfiguration(Structure structure, int32_t placement, int32_t interior,
                                                         int32_t exterior, int32_t slab, FloorOption option,
                                                         bool walkout) {
    for (const NearestConfiguration& n : kNearestConfigurations) {
        if (n.structure == structure && n.placement == placement && matches(n.interior, interior) &&
            matches(n.exterior, exterior) && matches(n.slab, slab) && n.option == option &&
            (n.basements == Basements::All || walkout)) {
            return n;
        }
    }
    return std::nullopt;
}

}  // namespace ovt::generator

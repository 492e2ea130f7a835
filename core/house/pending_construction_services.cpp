#include "core/house/pending_construction_services.h"

namespace ovt {

std::optional<float> pendingWindowGain(std::string_view /*code*/, float /*width*/, float /*height*/) {
    return std::nullopt;
}

std::optional<float> pendingLayerResistance(int /*t*/, int /*j*/, std::string_view /*code*/) {
    return std::nullopt;
}

}  // namespace ovt

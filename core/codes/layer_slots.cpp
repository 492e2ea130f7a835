/*
 * Reads a slot's layer count, clamped so loops stay inside the tables.
 */
#include "core/codes/layer_slots.h"

#include <algorithm>

namespace ovt {

int32_t slotLayers(int32_t slot) {
    return std::clamp<int32_t>(CODAT1.NumLay()(slot), 0, static_cast<int32_t>(codeLayers));
}

}  // namespace ovt

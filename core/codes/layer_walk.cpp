/*
 * Finds where a code's layers are stored and hands them one by one to a listing's formats.
 * layerSource yields the entry, constructionKind the kind, and walkLayers uses both to choose the
 * calls.
 */
#include "core/codes/layer_walk.h"

#include "core/codes/code_alphabet.h"
#include "core/codes/layer_generation.h"

namespace ovt {

int32_t constructionKind(char first) {
    const std::size_t position = std::string_view("1234").find(first);
    return position == std::string_view::npos ? 0 : int32_t(position) + 1;
}

std::optional<LayerSource> layerSource(std::string_view code) {
    if (!isUserCode(code)) {
        // Each library code is expanded into the same working slot, so walk its layers before
        // asking for another code.
        expandLibraryCode(kWorkingSlot, code);
        return LayerSource{kWorkingSlot, true};
    }
    const int32_t entry = findUserCodeSlot(code);
    if (entry == 0) return std::nullopt;
    return LayerSource{entry, false};
}

void walkLayers(int32_t entry, int32_t kind, LayerFormats& formats) {
    const int32_t layers = slotLayers(entry);
    for (int32_t q = 1; q <= layers; ++q) {
        const LayerView layer(entry, q);
        const int32_t type = layer.type();
        // An undefined layer (type 1) gets just this line, as no branch below matches it.
        formats.layerLine(layer, q, type);
        if (type == kStrappingLayer) {
            formats.strapping(layer);
        } else if (type > kStrappingLayer) {
            formats.material(layer);
        } else if (type == kWoodFramedLayer || type == kSteelFramedLayer) {
            const bool steel = type == kSteelFramedLayer;
            if (kind == kWallConstruction) formats.wallFraming(layer, steel);
            else formats.otherFraming(layer, steel, kind);
        }
    }
}

}  // namespace ovt

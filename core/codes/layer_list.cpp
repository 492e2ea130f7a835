/*
 * Builds a construction's layers in memory, then copies them into a slot of CODAT1/CODAT2. Each
 * append looks up the resistivity and returns a reference, through which cavity, member width and
 * spacing are filled in. The shared tables stay untouched until store, which clears the slot
 * before writing.
 */
#include "core/codes/layer_list.h"

#include <algorithm>

#include "core/codes/layer_generation.h"
#include "core/codes/material_values.h"
#include "core/records/codat.h"
#include "core/records/condat.h"
#include "core/records/layer_selection_table.h"

namespace ovt {
namespace {

// Over 0.01 mm this gives 1.0e-8 RSI: next to nothing, but not zero.
constexpr float kUserCavityResistivity = 1.0e-6f;
constexpr float kUserCavityThickness = 0.01f;
// Strapping member and the insulation between the straps.
constexpr int32_t kStrapItem = 62;
constexpr int32_t kStrapInsulationItem = 63;

}  // namespace

std::string_view layerMaterial(int32_t item) {
    if (item < 1 || item > kLayerItems) return "     ";
    return CONDATC.LAYMAT(item).view();
}

// The returned reference points into the vector, so finish with it before adding further layers;
// growth past the reserved 16 would invalidate it.
Layer& LayerList::add(std::string_view material, float thickness, int16_t type) {
    Layer& layer = layers_.emplace_back();
    layer.id(kLayerMaterial).assign(material);
    layer.integer(kLayerTypeWord) = type;
    // Must run before the thickness is stored: the lookup takes it by reference and replaces it
    // for some masonry codes, such as 200 mm for "MLA26".
    layer.real(kResistivity) = materialResistivity(layer.id(kLayerMaterial).view(), thickness);
    layer.real(kThickness) = thickness;
    return layer;
}

Layer& LayerList::addItem(int32_t item, int16_t type) { return add(layerMaterial(item), LAYTHK(item), type); }

void LayerList::setCavity(Layer& layer, std::string_view material, float resistivity, float thickness) {
    layer.id(kCavityMaterial).assign(material);
    layer.real(kCavityResistivity) = resistivity;
    layer.real(kCavityThickness) = thickness;
}

void LayerList::userCavity(Layer& layer) {
    setCavity(layer, kUserMaterial, kUserCavityResistivity, kUserCavityThickness);
}

void LayerList::strapping(int32_t digit) {
    Layer& strap = addItem(kStrapItem, kStrappingLayer);
    // Digit 2 keeps the table thickness of the strap; any other digit takes the insulated form
    // below.
    if (digit == 2) {
        userCavity(strap);
        strap.real(kMemberWidth) = 61.0f;
        strap.real(kSpacing) = 400.0f;
        return;
    }
    strap.real(kThickness) = 64.0f;
    strap.real(kMemberWidth) = 38.0f;
    strap.real(kSpacing) = 600.0f;
    const std::string_view cavity = layerMaterial(kStrapInsulationItem);
    // The insulation fills the full 64 mm strap depth, whatever thickness the table gives its
    // item.
    setCavity(strap, cavity, materialResistivity(cavity), 64.0f);
}

int32_t LayerList::store(int32_t slot) const {
    resetSlot(slot);
    // Layers run outside to inside, so when there are too many it is the innermost that are
    // dropped.
    const std::size_t count = std::min(layers_.size(), codeLayers);
    for (std::size_t j = 1; j <= count; ++j) {
        const Layer& layer = layers_[j - 1];
        for (std::size_t k = 1; k <= 8; ++k) CODAT1.uCodInt(slot, j, k) = layer.integers[k - 1];
        for (std::size_t k = 1; k <= 9; ++k) CODAT1.uCodRel(slot, j, k) = layer.reals[k - 1];
        for (std::size_t k = 1; k <= 2; ++k) CODAT2.uCodID(slot, j, k) = layer.ids[k - 1];
    }
    CODAT1.NumLay()(slot) = static_cast<int16_t>(count);
    return static_cast<int32_t>(count);
}

void resetSlot(int32_t s) {
    CODAT1.NumLay()(s) = int16_t{0};
    for (std::size_t j = 1; j <= codeLayers; ++j) {
        // 1 in the type word means an undefined layer, the same default a new Layer starts with.
        for (std::size_t k = 1; k <= 8; ++k) CODAT1.uCodInt(s, j, k) = int16_t{1};
        for (std::size_t k = 1; k <= 9; ++k) CODAT1.uCodRel(s, j, k) = 0.0f;
        for (std::size_t k = 1; k <= 2; ++k) CODAT2.uCodID(s, j, k).blank();
    }
}

}  // namespace ovt

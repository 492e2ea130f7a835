// The layer fields of a code slot (CODAT1/CODAT2) by name, and the layer
// types they hold.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/records/codat.h"

namespace ovt {

enum LayerType : int16_t {
    kUndefinedLayer = 1,
    kWoodFramedLayer = 2,
    kSteelFramedLayer = 3,
    kStrappingLayer = 4,
    kHomogeneousLayer = 5,
    kInsulationLayer = 6,
};

// A layer without a library material.
inline constexpr std::string_view kUserMaterial = "UserDef ";

// Reals of a layer: uCodRel(slot, layer, k).
enum LayerReal : int32_t {
    kResistivity = 1,         // of the layer or member material, RSI per mm
    kThickness = 2,           // or framing depth, mm
    kMemberWidth = 3,         // mm
    kSpacing = 4,             // mm
    kCavityResistivity = 5,   // RSI per mm
    kCavityThickness = 6,     // mm
    kSteelValue = 7,          // steel thickness of a steel-framed layer
    kRidgeBoard = 8,          // ceilings, mm
    kBlocking = 9,            // ceilings, mm
};

// Integers of a layer: uCodInt(slot, layer, k).
enum LayerInteger : int32_t {
    kLayerTypeWord = 1,
    kFrameType = 2,
    kStructureType = 3,       // steel layers: gauge index
    kTrussType = 4,
    kCornerStuds = 5,
    kTopPlates = 6,
    kIntersectionStuds = 7,
    kDoubleFraming = 8,
};

// Material codes of a layer: uCodID(slot, layer, k).
enum LayerMaterial : int32_t { kLayerMaterial = 1, kCavityMaterial = 2 };

// The number of layers of a slot, held within 0..10.
int32_t slotLayers(int32_t slot);

}  // namespace ovt

// The walk over the layers of one construction code, shared by every
// listing of a code's make-up: which entry of the layer tables holds the
// code's layers, the kind of construction its first character gives, and
// each layer handed to the listing's own formats by its type.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/codes/layer_slots.h"
#include "core/records/codat.h"

namespace ovt {

// Layer q of entry e of the layer tables.
class LayerView {
public:
    LayerView(int32_t entry, int32_t layer) : e_(entry), q_(layer) {}
    float w(int32_t k) const { return CODAT1.uCodRel(e_, q_, k); }
    int32_t integer(int32_t k) const { return CODAT1.uCodInt(e_, q_, k); }
    std::string_view material(int32_t k) const { return CODAT2.uCodID(e_, q_, k).view(); }
    int32_t type() const { return integer(kLayerTypeWord); }

private:
    int32_t e_, q_;
};

// The lists whose labels name a layer's type and framing selections.
enum LayerList : int32_t {
    kLayerTypeList = 428,
    kFrameTypeList = 429,
    kSteelGaugeList = 431,
    kStructureTypeList = 470,
    kTrussTypeList = 471,
    kYesNoList = 18,
};

// Kinds of construction, by the first character of a code ("1" to "4").
enum ConstructionKind : int32_t { kWallConstruction = 1, kCeilingConstruction = 2 };

// The kind 1..4 of a code's first character; 0 for any other character.
int32_t constructionKind(char first);

// Where a 10-character code's layers are: a library code (second character
// not "1") expanded into the work entry, or the first user code of that
// name with layers; none for a user code without such an entry.
struct LayerSource {
    int32_t entry = 0;
    bool libraryCode = false;
};
std::optional<LayerSource> layerSource(std::string_view code);

// The formats of one listing, one call per kind of line group.
class LayerFormats {
public:
    virtual ~LayerFormats() = default;
    // Every layer's first line.
    virtual void layerLine(const LayerView& layer, int32_t q, int32_t type) = 0;
    virtual void strapping(const LayerView& layer) = 0;  // type 4: a material with a cavity
    virtual void material(const LayerView& layer) = 0;   // types above 4
    // Wood (type 2) or steel (type 3) framing, of a wall or of another kind.
    virtual void wallFraming(const LayerView& layer, bool steel) = 0;
    virtual void otherFraming(const LayerView& layer, bool steel, int32_t kind) = 0;
};

// Each layer of the entry, in order, in the given formats.
void walkLayers(int32_t entry, int32_t kind, LayerFormats& formats);

}  // namespace ovt

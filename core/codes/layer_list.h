// A layer list being built for a code slot, outside to inside, and what the
// library and foundation expansions add the same way: layers of a material
// (its resistivity from the material table), cavities, and the strapping of
// the interior digits 2 and 3.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/codes/layer_slots.h"
#include "core/records/fields.h"

namespace ovt {

struct Layer {
    std::array<int16_t, 8> integers;
    std::array<float, 9> reals{};
    std::array<Chars<8>, 2> ids;

    Layer() {
        integers.fill(1);
        for (auto& id : ids) id.blank();
    }
    int16_t& integer(int32_t k) { return integers[static_cast<std::size_t>(k - 1)]; }
    float& real(int32_t k) { return reals[static_cast<std::size_t>(k - 1)]; }
    Chars<8>& id(int32_t k) { return ids[static_cast<std::size_t>(k - 1)]; }
};

// The material code of item 1..128 of the layer selection table (blanks
// outside it).
std::string_view layerMaterial(int32_t item);

class LayerList {
public:
    LayerList() { layers_.reserve(16); }

    // A layer of the material; its resistivity may replace the thickness.
    Layer& add(std::string_view material, float thickness, int16_t type);
    // Item 1..128 of the layer selection table with its thickness.
    Layer& addItem(int32_t item, int16_t type);

    static void setCavity(Layer& layer, std::string_view material, float resistivity, float thickness);
    // An empty cavity: "UserDef " of almost no resistance.
    static void userCavity(Layer& layer);

    // The strapping of interior digit 2 (61 mm at 400 mm, empty) or 3
    // (38 x 64 mm at 600 mm, insulated).
    void strapping(int32_t digit);

    // Replaces the slot's layers with these (the first ten) and sets its
    // count; the number stored.
    int32_t store(int32_t slot) const;

    std::vector<Layer>& layers() { return layers_; }

private:
    std::vector<Layer> layers_;
};

// Clears the layers of slot s (integers 1, reals 0, blank codes) and its
// count.
void resetSlot(int32_t s);

}  // namespace ovt

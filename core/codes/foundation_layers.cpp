/*
 * Turns the characters of a foundation code into material layers and stores them in a code slot.
 * LAYTAB1 and LAYTAB2 both go through storeFoundationLayers, which pads the code, has a
 * FoundationExpansion decode it into digits, and lets wall() or floor() gather the layers in one
 * list. Layers are added from the outside inwards, so the order of the calls in those two methods
 * is the order in the slot. Both methods move the list out, so an expansion serves for one call.
 */
#include "core/codes/foundation_layers.h"

#include <array>
#include <string>

#include "core/codes/code_alphabet.h"
#include "core/codes/code_lists.h"
#include "core/codes/layer_generation.h"
#include "core/codes/layer_list.h"
#include "core/codes/material_values.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

struct FoundationLayer {
    std::string_view material;
    float thickness;  // mm
};

// Items 1-5 are the cavity insulations of the layer selection table, 6-15
// exterior insulation boards.
constexpr std::array<FoundationLayer, 15> kFoundationLayers{{
    {"MLB10", 65.0f}, {"MLB13", 89.0f}, {"MLB15", 152.0f}, {"MLB16", 140.0f}, {"MLB17", 202.0f},
    {"MLB32", 50.0f}, {"MLB33", 38.0f}, {"MLB33", 76.0f}, {"MLB34", 19.0f}, {"MLB34", 38.0f},
    {"MLB34", 64.0f}, {"MLB30", 25.0f}, {"MLB35", 19.0f}, {"MLB31", 50.0f}, {"MLB33", 50.0f},
}};
constexpr int32_t kLastFoundationLayer = 15;
// Exterior insulation digit d selects item d + 5.
constexpr int32_t kExteriorOffset = 5;

constexpr int32_t kFrameSizes = 669;
constexpr int32_t kSpacings = 405;
constexpr int32_t kGeneratedLayers = 2029;
constexpr std::string_view kFrameFormat = "(3X,F3.0,2X,F4.0)";
constexpr std::string_view kSpacingFormat = "(3X,F4.0)";
constexpr std::string_view kMember = "MLC15";
constexpr int32_t kSteelFrame = 3;
// Layer selection items: cavity insulations from 32, sheathings from 8,
// interior finishes from 61.
constexpr int32_t kCavityBase = 31;
// The base values are one below the first item of their group, so that digit 1 picks the first: 7
// + 1 = sheathing item 8.
constexpr int32_t kSheathingBase = 7;
constexpr int32_t kInteriorBase = 60;
constexpr int32_t kStandardFinish = 61;
constexpr int32_t kSecondFinish = 67;

// Guards the item - 1 index into kFoundationLayers: 0 and values above 15 are refused.
bool inFoundationTable(int32_t item) { return item >= 1 && item <= kLastFoundationLayer; }

// code_ is a view, so the text handed to the constructor must outlive the expansion.
class FoundationExpansion {
public:
    explicit FoundationExpansion(std::string_view code) : code_(code), d_(decodeAssemblyCode(code)) {}

    LayerList wall() {
        // The exterior board must come first: the resistance calculation reads layer 1 of the slot
        // as that board when its digit is set.
        exteriorInsulation();
        if (D(6) >= 1 && inFoundationTable(D(6))) addFoundationLayer(D(6), kInsulationLayer);
        if (D(3) >= 1) {
            Layer& frame = framing();
            // Digit 10 gives one count for all three stud and plate fields: 0 stands for 3
            // members, 1 for 4.
            for (int32_t k : {kCornerStuds, kTopPlates, kIntersectionStuds}) frame.integer(k) = int16_t(D(10) + 3);
            if (D(5) >= 1) {
                const int32_t item = kCavityBase + D(5);
                float thickness = LAYTHK(item);
                // An item without a listed thickness fills the whole framing depth.
                if (thickness < 0.01f) thickness = frame.real(kThickness);
                cavity(frame, layerMaterial(item), thickness);
            } else {
                LayerList::userCavity(frame);
            }
        }
        interior();
        return std::move(list_);
    }

    LayerList floor() {
        if (D(3) >= 1) {
            Layer& frame = framing();
            // With framing, digit 5 is the insulation between the members; without framing, the
            // same digit becomes a continuous layer of its own.
            if (D(5) >= 1 && inFoundationTable(D(5))) {
                const FoundationLayer& board = kFoundationLayers[std::size_t(D(5) - 1)];
                cavity(frame, board.material, board.thickness);
            } else {
                LayerList::userCavity(frame);
            }
        } else if (D(5) >= 1 && inFoundationTable(D(5))) {
            addFoundationLayer(D(5), kHomogeneousLayer);
        }
        if (D(8) >= 1) list_.addItem(kSheathingBase + D(8), kHomogeneousLayer);
        interior();
        return std::move(list_);
    }

private:
    int32_t D(int k) const { return d_[static_cast<std::size_t>(k - 1)]; }

    void addFoundationLayer(int32_t item, int16_t type) {
        const FoundationLayer& layer = kFoundationLayers[std::size_t(item - 1)];
        list_.add(layer.material, layer.thickness, type);
    }

    void exteriorInsulation() {
        if (D(9) < 1) return;
        // Digits 1..10 reach items 6..15. Digit 11 would give 16, so it is reported and taken as
        // 15.
        int32_t item = D(9) + kExteriorOffset;
        if (item > kLastFoundationLayer) {
            COREMB(composeLine("(2a,a1)", {"Problem #747 - Temporary fix", " The F will be set to A  -->",
                                           code_.substr(8, 1)}));
            item = kLastFoundationLayer;
        }
        addFoundationLayer(item, kHomogeneousLayer);
    }

    // The framing layer of positions 2-4: member width and depth from list
    // 669, the spacing from list 405; steel or wood members.
    Layer& framing() {
        float width = 0.0f, depth = 0.0f, spacing = 0.0f;
        // The list entry is the digit plus one, so digit 1 reads entry 2.
        readListNumbers(kFrameSizes, D(3) + 1, kFrameFormat, {width, depth});
        readListNumbers(kSpacings, D(4) + 1, kSpacingFormat, {spacing});
        const bool steel = D(2) == kSteelFrame;
        Layer& layer = steel ? list_.add("        ", depth, kSteelFramedLayer) : list_.add(kMember, depth, kWoodFramedLayer);
        layer.real(kThickness) = depth;
        layer.real(kMemberWidth) = width;
        layer.real(kSpacing) = spacing;
        if (steel) {
            // Steel carries no material or resistivity here; the resistance calculation derives
            // one from the member width and kSteelValue.
            layer.real(kResistivity) = 0.0f;
            layer.integer(kStructureType) = 4;
            layer.real(kSteelValue) = 1.0f;
        } else {
            layer.integer(kStructureType) = 1;
            layer.integer(kTrussType) = 1;
        }
        return layer;
    }

    // A cavity insulation: its resistivity may replace the thickness, which
    // is cut to the framing depth.
    static void cavity(Layer& frame, std::string_view material, float thickness) {
        // The look-up comes before the cut and sees the full thickness. A 152 mm batt in a 140 mm
        // frame is then stored as 140 mm.
        const float resistivity = materialResistivity(material, thickness);
        const float depth = frame.real(kThickness);
        LayerList::setCavity(frame, material, resistivity, thickness > depth ? depth : thickness);
    }

    void interior() {
        const int32_t d = D(7);
        if (d < 1) return;
        // Strapping lies outside the finish, so it is added first. Digits 2 and 3 then get item
        // 61, digit 7 gets items 61 and 67, and another digit d gets item 60 + d.
        if (d == 2 || d == 3) list_.strapping(d);
        const bool standardFinish = d == 2 || d == 3 || d == 7;
        list_.addItem(standardFinish ? kStandardFinish : kInteriorBase + d, kHomogeneousLayer);
        if (d == 7) list_.addItem(kSecondFinish, kHomogeneousLayer);
    }

    std::string_view code_;
    CodeDigits d_;
    LayerList list_;
};

void storeFoundationLayers(int32_t slot, std::string_view code, bool wall) {
    if (slot < 1 || slot > kWorkingSlot) return;
    // Ten characters are needed whatever the caller passes, since exteriorInsulation() takes the
    // character at index 8. The string also has to live as long as the expansion that views it.
    std::string padded(code.substr(0, 10));
    padded.resize(10, ' ');
    FoundationExpansion expansion(padded);
    const int32_t count = (wall ? expansion.wall() : expansion.floor()).store(slot);
    if (tracing()) ROUTSTR(composeLine(messageText(kGeneratedLayers), {padded, count, slot}));
}

}  // namespace

void LAYTAB1(int32_t slot, std::string_view code) { storeFoundationLayers(slot, code, true); }

void LAYTAB2(int32_t slot, std::string_view code) { storeFoundationLayers(slot, code, false); }

}  // namespace ovt

void LAYTAB1(int32_t* slot, char* code10) { ovt::LAYTAB1(*slot, std::string_view(code10, 10)); }

void LAYTAB2(int32_t* slot, char* code10) { ovt::LAYTAB2(*slot, std::string_view(code10, 10)); }

/*
 * Expands a 10-character library code into layers, ordered from the exterior to the interior, and
 * stores them in a slot. GENLAY passes the text to expandLibraryCode, which brings it to ten
 * characters and runs a Generator on it. The generator decodes the characters into digits and
 * appends to its own list, so the order of its calls is the order of the layers. Digits select
 * items of the layer table, or list labels from which sizes, spacings and insulation values are
 * read. A label that cannot be read is reported and replaced by fixed values, so the expansion
 * carries on.
 */
#include "core/codes/layer_generation.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/codes/code_alphabet.h"
#include "core/codes/code_lists.h"
#include "core/codes/layer_list.h"
#include "core/codes/layer_slots.h"
#include "core/codes/material_values.h"
#include "core/records/condat.h"
#include "core/records/layer_selection_table.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

enum Message : int32_t {
    kSpacingUnread = 1065,
    kFrameUnread = 1066,
    kSolidFramingUnread = 1067,
    kDeckUnread = 1068,
    kGeneratedLayers = 2029,
};
// The frame size lists follow the structure digit: wood (2) reads list 401, truss (4) list 403.
// Digit 6 would land on the spacing list, so only 0 to 5 may be added.
enum List : int32_t {
    kFrameSizes = 399,  // + the frame structure digit
    kSpacings = 405,
    kDeckValues = 406,
    kSolidFraming = 466,
};
// Labels are read by column: width from columns 4 to 6 and depth from 9 to 12, a spacing from 4 to
// 7, a deck value from 8 to 12. A label reworded so that its numbers shift no longer reads
// correctly.
constexpr std::string_view kFrameFormat = "(3X,F3.0,2X,F4.0)";
constexpr std::string_view kSpacingFormat = "(3X,F4.0)";
constexpr std::string_view kDeckFormat = "(7X,F5.0)";

// Fixed values when a label cannot be read: a 38 x 89 mm member at 406 mm,
// and a deck insulation of RSI 1.4.
constexpr float kFallbackWidth = 38.0f;
constexpr float kFallbackDepth = 89.0f;
constexpr float kFallbackSpacing = 406.0f;
constexpr float kFallbackDeckRsi = 1.4f;

constexpr std::string_view kMember = "MLC15";
constexpr std::string_view kSkin = "MLA17";
constexpr std::string_view kDeck = "MLA18";

// Library frame structures (position 2).
enum Structure : int32_t { kWoodFrame = 2, kSteelFrame = 3, kTrussFrame = 4, kSolid = 6, kSandwich = 7, kDeckFrame = 8 };
// Construction types (position 1).
enum Construction : int32_t { kCeilingCode = 2, kFloorCode = 3, kSecondFloorCode = 4 };

// The air-space material of a wall (0), ceiling (1) or floor (2): "MLA3"
// and that digit.
std::string airSpaceMaterial(int32_t kind) {
    // 4hMLA3 is a Hollerith constant that writes its four characters as they stand, so kind 2
    // gives "MLA32".
    const format::Output out = format::write("(4hMLA3,i1)", {kind});
    return out.records.empty() ? std::string("MLA3") : out.records.front();
}

// Builds the list for one code. It keeps only a view of the text, which must outlive it, and run
// moves the list out, so each object is run once.
class Generator {
public:
    Generator(std::string_view code) : code_(code), d_(decodeAssemblyCode(code)) {}

    LayerList run() {
        exteriorSide();
        // Only framed floors use the floor order; solid, sandwich and deck structures (6 and
        // above) take the normal order in floors too.
        if ((D(1) == kFloorCode || D(1) == kSecondFloorCode) && D(2) <= 5) {
            floorOrder();
        } else {
            normalOrder();
        }
        if (D(7) >= 1) interiorFinish(D(7));
        return std::move(list_);
    }

private:
    int32_t D(int k) const { return d_[static_cast<std::size_t>(k - 1)]; }

    Layer& add(std::string_view material, float thickness, int16_t type) { return list_.add(material, thickness, type); }
    Layer& addItem(int32_t item, int16_t type) { return list_.addItem(item, type); }
    static void setCavity(Layer& layer, std::string_view material, float resistivity, float thickness) {
        LayerList::setCavity(layer, material, resistivity, thickness);
    }
    static void userCavity(Layer& layer) { LayerList::userCavity(layer); }
    // Cavity insulation item: its own thickness, the framing depth when it
    // has none, and cut to the framing depth when asked.
    void itemCavity(Layer& layer, int32_t item, bool cutToDepth) {
        // The framing depth is read back from the layer, so the layer must have been added with
        // its depth before its cavity is filled.
        const float depth = layer.real(kThickness);
        float thickness = LAYTHK(item);
        if (thickness < 0.01f) thickness = depth;
        const std::string_view material = layerMaterial(item);
        // The resistivity is looked up for the full thickness, before the cut: a 152 mm item in an
        // 89 mm frame keeps the resistivity for 152 mm but is entered 89 mm thick.
        const float resistivity = materialResistivity(material, thickness);
        if (cutToDepth && thickness > depth) thickness = depth;
        setCavity(layer, material, resistivity, thickness);
    }

    void unreadLabel(int32_t message, int32_t list, int32_t item) {
        COREMB(composeLine(messageText(message), {code_, list, item}));
    }
    void frameSize(int32_t list, int32_t item, int32_t message, float& width, float& depth) {
        const int32_t status = readListNumbers(list, item, kFrameFormat, {width, depth});
        // Width and depth are replaced as a pair, so one bad number never leaves a mixed member
        // size.
        if (status != format::kOk || width <= 0.0f || depth <= 0.0f) {
            width = kFallbackWidth;
            depth = kFallbackDepth;
            unreadLabel(message, list, item);
        }
    }
    float spacing(int32_t item) {
        float s = 0.0f;
        if (readListNumbers(kSpacings, item, kSpacingFormat, {s}) != format::kOk || s <= 0.0f) {
            s = kFallbackSpacing;
            unreadLabel(kSpacingUnread, kSpacings, item);
        }
        return s;
    }

    void exteriorSide() {
        if (D(9) < 1) return;
        // In a second-floor code position 9 is a finish numbered like position 7, not an exterior
        // item.
        if (D(1) == kSecondFloorCode) {
            interiorFinish(D(9));
            return;
        }
        addItem(D(9), kHomogeneousLayer);
        if (D(9) == 4 || D(9) == 7) add(airSpaceMaterial(D(1) - 1), 12.0f, kHomogeneousLayer);
    }

    void sheathing() {
        if (D(8) >= 1) addItem(7 + D(8), kHomogeneousLayer);
    }

    // The continuous insulation; digit 9 repeats the cavity insulation.
    void continuousInsulation() {
        // D(6) = 3 gives item 22. D(6) = 9 with D(5) = 4 gives item 35, the cavity item; with D(5)
        // = 0 there is nothing to repeat and no layer is added.
        const bool same = D(6) == 9;
        const int32_t item = same ? 31 + D(5) : 19 + D(6);
        const int32_t test = same ? D(5) : D(6);
        if (test < 1) return;
        addItem(item, kInsulationLayer);
        codeTrace("(a,a,i4)", {"IL2 code -->", code_, item});
    }

    // Truss type of an engineered structure by its size digit.
    int16_t trussType() const {
        if (D(3) < 2) return 3;
        if (D(3) < 4) return 2;
        if (D(3) < 7) return 4;
        return 5;
    }

    void framedStructure(bool floor) {
        float width = 0.0f, depth = 0.0f;
        const int32_t list = kFrameSizes + D(2);
        // Digits start at 0 and list items at 1, hence the + 1 here and for the spacing.
        frameSize(list, D(3) + 1, kFrameUnread, width, depth);
        const bool steel = D(2) == kSteelFrame;
        Layer& layer = add(steel ? std::string_view("        ") : kMember, depth,
                           steel ? kSteelFramedLayer : kWoodFramedLayer);
        layer.real(kMemberWidth) = width;
        if (steel) {
            layer.integer(kStructureType) = floor ? 3 : 4;
            layer.real(kSteelValue) = floor ? 0.85f : 1.0f;
        } else {
            // Wood is structure type 1; digits 4 and 5 become types 2 and 3, and type 2 also takes
            // a truss type.
            layer.integer(kStructureType) = static_cast<int16_t>(D(2) == kWoodFrame ? 1 : D(2) - 2);
            if (layer.integer(kStructureType) == 2) layer.integer(kTrussType) = trussType();
        }
        // Position 10 has two uses: outside floors it sets the framing counts, digit 0 giving 3;
        // in floors it puts the insulation in a layer of its own.
        if (!floor) studCounts(layer, static_cast<int16_t>(D(10) + 3));
        layer.real(kSpacing) = spacing(D(4) + 1);
        // With D(10) at 1 or more, floorOrder has already added the insulation outside the joists,
        // so filling the cavity as well would count it twice.
        const bool empty = floor ? (D(10) >= 1 || D(5) < 1) : D(5) < 1;
        if (empty) {
            userCavity(layer);
        } else {
            // Ceiling insulation may be thicker than its framing; in walls and floors it is cut to
            // the framing depth.
            itemCavity(layer, 31 + D(5), floor || D(1) != kCeilingCode);
        }
    }

    static void studCounts(Layer& layer, int16_t n) {
        layer.integer(kCornerStuds) = n;
        layer.integer(kTopPlates) = n;
        layer.integer(kIntersectionStuds) = n;
    }

    // A wood-framed layer of fixed size at 600 mm, its cavity filled.
    Layer& panelFrame(float depth, float width, std::string_view cavity, float cavityThickness) {
        Layer& layer = add(kMember, depth, kWoodFramedLayer);
        layer.real(kMemberWidth) = width;
        layer.integer(kStructureType) = 1;
        studCounts(layer, 4);
        layer.real(kSpacing) = 600.0f;
        setCavity(layer, cavity, materialResistivity(cavity), cavityThickness);
        return layer;
    }

    void solidStructure() {
        const int32_t k = D(3) + 1;
        addItem(69 + k, kHomogeneousLayer);
        codeTrace("(a,i4,a)", {"Solid Str. Layer=", 69 + k, layerMaterial(69 + k)});
        // Two insulation layers: 50 + 50 mm for k = 7, 65 + 50 mm for 8 and 64 + 64 mm for 9.
        // Returning here keeps framing from being added behind them.
        if (k >= 7 && k <= 9) {
            const std::string_view material = k == 7 ? "MLB34" : "MLB33";
            const float first = k == 7 ? 50.0f : k == 8 ? 65.0f : 64.0f;
            const float second = k == 9 ? 64.0f : 50.0f;
            add(material, first, kInsulationLayer);
            add(material, second, kInsulationLayer);
            return;
        }
        if (k >= 17) {
            const std::string text =
                composeLine("(a/a,2i6)", {"GenLay failed sanity check", " => OvtCore8 - No Framing Layer: This is a BUG",
                                          69 + k, k});
            ROUTSTR(text);
            COREMB(text);
            return;
        }
        // Item 69 + 16 = 85 is already in the list; adding it again puts the same layer on both
        // sides of an 11.9 mm air space. Framing may still follow.
        if (k == 16) {
            add(airSpaceMaterial(D(1) - 1), 11.9f, kHomogeneousLayer);
            addItem(85, kHomogeneousLayer);
            codeTrace("(a,a)", {"Double Brick=", code_});
        }
        if (k < 1 || (k > 6 && k < 10)) return;
        framingBehindSolid();
    }

    void framingBehindSolid() {
        // Digit 0 means no framing, so the cavity item becomes a continuous insulation layer.
        if (D(4) == 0) {
            if (D(5) < 1) return;
            addItem(31 + D(5), kInsulationLayer);
            codeTrace("(a,i4)", {"SolidFrIL1=", 31 + D(5)});
            return;
        }
        if (D(4) < 1) return;
        float width = 0.0f, depth = 0.0f;
        frameSize(kSolidFraming, D(4) + 1, kSolidFramingUnread, width, depth);
        Layer& layer = add(kMember, depth, kWoodFramedLayer);
        layer.real(kMemberWidth) = width;
        layer.integer(kStructureType) = 1;
        studCounts(layer, 4);
        layer.real(kSpacing) = 600.0f;
        if (D(5) < 1) {
            // Air-space kinds end at 2, so a second-floor code (4 - 1 = 3) is held to the floor
            // material.
            const std::string air = airSpaceMaterial(std::min(D(1) - 1, 2));
            setCavity(layer, air, materialResistivity(air), 19.0f);
        } else {
            // Not cut here: an item thicker than the member keeps its own thickness.
            itemCavity(layer, 31 + D(5), false);
        }
        codeTrace("(a,2f8.1)", {"Solid Fr. Lay=", width, depth});
    }

    void sandwichPanel() {
        const int32_t k = D(3) + 1;
        if (k == 1) {
            panelFrame(140.0f, 38.0f, "MLB32", 140.0f);
        } else if (k == 2) {
            // Members lie flat, 38 mm deep and 89 mm wide, on both sides of the core: 38 + 63.5 +
            // 38 = 139.5 mm in all.
            panelFrame(38.0f, 89.0f, "MLB32", 38.0f);
            add("MLB32", 63.5f, kInsulationLayer);
            panelFrame(38.0f, 89.0f, "MLB32", 38.0f);
        } else if (k >= 3) {
            add(kSkin, 9.0f, kHomogeneousLayer);
            // Between the skins k = 3 to 5 have filled framing; from 6 on there is only an
            // insulation core, 140 mm for k = 7 and otherwise 89 mm.
            if (k <= 5) {
                const float depth = k == 3 ? 82.0f : k == 4 ? 108.0f : 159.0f;
                panelFrame(depth, 38.0f, "MLB35", depth);
            } else {
                add("MLB33", k == 7 ? 140.0f : 89.0f, kInsulationLayer);
            }
            add(kSkin, 9.0f, kHomogeneousLayer);
        }
    }

    // A deck of "MLA18" with, when a cavity insulation is chosen, framing as
    // deep as the insulation value its list label gives needs.
    void deckStructure() {
        add(kDeck, 38.0f, kHomogeneousLayer);
        if (D(5) < 1) return;
        const int32_t item = 31 + D(5);
        // The item supplies only the material; the thickness follows from the label's insulation
        // value, not from the table.
        const std::string_view cavity = layerMaterial(item);
        const float resistivity = materialResistivity(cavity);
        float rsi = 0.0f;
        if (readListNumbers(kDeckValues, D(5) + 1, kDeckFormat, {rsi}) != format::kOk || rsi <= 0.0f) {
            rsi = kFallbackDeckRsi;
            unreadLabel(kDeckUnread, kDeckValues, D(5) + 1);
        }
        // An insulation value of 1.4 at a resistivity of 0.028 per mm needs 1.4 / 0.028 = 50 mm,
        // which becomes both member depth and cavity thickness.
        const float depth = rsi / resistivity;
        Layer& layer = add(kMember, depth, kWoodFramedLayer);
        layer.real(kMemberWidth) = 38.0f;
        layer.integer(kStructureType) = 1;
        layer.real(kSpacing) = 600.0f;
        setCavity(layer, cavity, resistivity, depth);
    }

    void normalOrder() {
        sheathing();
        continuousInsulation();
        // A frame structure character outside the alphabet gives no structure.
        if (D(2) >= 0 && D(2) <= 5) {
            framedStructure(false);
        } else if (D(2) == kSolid) {
            solidStructure();
        } else if (D(2) == kSandwich) {
            sandwichPanel();
        } else if (D(2) == kDeckFrame) {
            deckStructure();
        }
    }

    // Unlike the normal order, the sheathing comes after the framing, on the inner side of the
    // joists.
    void floorOrder() {
        continuousInsulation();
        if (D(10) >= 1) {
            add(kSkin, 6.35f, kHomogeneousLayer);
            if (D(5) >= 1) addItem(31 + D(5), kInsulationLayer);
        }
        if (D(2) >= 0) framedStructure(true);
        sheathing();
    }

    // Strapping (digits 2, 3) or a second finish (5, 7) around the finish.
    void interiorFinish(int32_t d) {
        // Strapping goes in before the finish because layers run inwards.
        if (d == 2 || d == 3) list_.strapping(d);
        const bool standardFinish = d == 2 || d == 3 || d == 5 || d == 7;
        // Digits 2 and 3 give item 61 behind the strapping, 5 gives items 61 and 65, 7 gives 61
        // and 67, and 4 gives item 64 alone.
        addItem(standardFinish ? 61 : 60 + d, kHomogeneousLayer);
        if (d == 5 || d == 7) addItem(60 + d, kHomogeneousLayer);
    }

    std::string_view code_;
    CodeDigits d_;
    LayerList list_;
};

}  // namespace

// An item outside the table has thickness 0, which itemCavity takes as having none of its own and
// replaces by the framing depth.
float LAYTHK(int32_t item) {
    if (item < 1 || item > kLayerItemsUsed) return 0.0f;
    return kLayerSelection[static_cast<std::size_t>(item - 1)].thickness;
}

// k is held within 1 to 7, so 0 gives the first segment start and 9 the seventh.
int32_t LAYBAS(int32_t k) { return kLayerSegmentStarts[static_cast<std::size_t>(std::clamp(k, 1, 7) - 1)]; }

void expandLibraryCode(int32_t slot, std::string_view code) {
    // A slot outside the range is left without any message, and nothing is stored.
    if (slot < 1 || slot > kWorkingSlot) return;
    // Longer text is cut and shorter text filled with blanks, so the decoder gets ten characters.
    // This copy must live until run returns, as the generator only views it.
    std::string padded(code.substr(0, 10));
    padded.resize(10, ' ');
    LayerList layers = Generator(padded).run();
    // This only reports the excess; the whole list still goes to store, whose returned count is
    // the one traced.
    if (layers.layers().size() > codeLayers) {
        ROUTSTR(composeLine("(a,a,i4)", {" GenLay: layers beyond the tenth dropped, code=", padded,
                                         static_cast<int32_t>(layers.layers().size())}));
    }
    const int32_t count = layers.store(slot);
    if (tracing()) ROUTSTR(composeLine(messageText(kGeneratedLayers), {padded, count, slot}));
}

}  // namespace ovt

// Exactly ten characters are read, so the text needs no terminator but must be at least that long.
void GENLAY(int32_t* slot, char* code10) { ovt::expandLibraryCode(*slot, std::string_view(code10, 10)); }

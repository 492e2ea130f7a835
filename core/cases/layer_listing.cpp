// ExportLay: the layer block of one code in the element listing.
#include <optional>
#include <string>
#include <string_view>

#include "core/cases/element_listing.h"
#include "core/codes/code_alphabet.h"
#include "core/codes/foundation_layers.h"
#include "core/codes/layer_walk.h"
#include "core/services/files/formatted_io.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

// The kinds given to walkLayers for the two foundation modes, where constructionKind is not
// consulted.
enum Kind : int32_t { kFoundationWallKind = 1, kFoundationFloorKind = 3 };

constexpr std::string_view kTab = "\t";
constexpr std::string_view kHeading = "('\"',A,'\"',A1,I3,A1,'   \"Number of Layers\"',A1,A)";
constexpr std::string_view kLayerLine = "(I3,A1,I3,A1,'\"',A,'\"')";
constexpr std::string_view kMaterialAndCavity =
    "('\"',A,'\"',A1,F10.6,A1,3(F10.2,A1),'\"',A,'\"',A1,F10.6,A1,F10.2)";
constexpr std::string_view kFramingMaterials =
    "('\"',A,'\"',A1,F10.6,A1,3(F10.2,A1),'\"',A,'\"',A1,F10.6,A1,F10.2,A1)";
constexpr std::string_view kMaterial = "('\"',A,'\"',A1,F10.6,A1,F10.2)";
constexpr std::string_view kWallWoodTypes = "(3(I3,A1),3('\"',A,'\"',A1))";
constexpr std::string_view kWallSteelTypes = "(2(I3,A1),2('\"',A,'\"',A1),F9.3)";
constexpr std::string_view kSteelFraming = "(3(F10.2,A1),'\"',A,'\"',A1,F10.6,A1,F10.2)";
constexpr std::string_view kWallCounts = "(4(I3,A1),'\"',A,'\"')";
constexpr std::string_view kWoodTypes = "(2(I3,A1),2('\"',A,'\"',A1))";
constexpr std::string_view kSteelTypes = "(I3,A1,'\"',A,'\"',A1,F9.3)";
constexpr std::string_view kCeilingWidths = "(2(F10.1,A1))";

std::string label(int32_t list, int32_t item) { return listItemText(list, item); }

// Receives the layers from walkLayers one callback at a time and writes them to the unit as
// tab-separated records. It holds nothing but the unit number, so the order of the records is the
// order of the callbacks.
class ListingFormats : public LayerFormats {
public:
    explicit ListingFormats(int32_t unit) : unit_(unit) {}

    void layerLine(const LayerView&, int32_t q, int32_t type) override {
        // The type is written twice, as its number and as its label from the layer type list.
        write(kLayerLine, {q, kTab, type, kTab, label(kLayerTypeList, type)});
    }

    void strapping(const LayerView& layer) override { materialAndCavity(kMaterialAndCavity, layer); }

    void material(const LayerView& layer) override {
        write(kMaterial, {layer.material(kLayerMaterial), kTab, layer.w(kResistivity), kTab, layer.w(kThickness)});
    }

    // A wall framing layer gives three records: the types, the materials and sizes, and the
    // counts. Steel and wood differ in the first two and share the last.
    void wallFraming(const LayerView& layer, bool steel) override {
        if (steel) {
            // The kStructureType field has two meanings: for steel it holds the gauge, for wood
            // the structure type. The label list must therefore be chosen by the steel flag.
            const int32_t frame = layer.integer(kFrameType), gauge = layer.integer(kStructureType);
            write(kWallSteelTypes, {frame, kTab, gauge, kTab, label(kFrameTypeList, frame), kTab,
                                    label(kSteelGaugeList, gauge), kTab, layer.w(kSteelValue)});
            steelFraming(layer);
        } else {
            const int32_t structure = layer.integer(kStructureType), truss = layer.integer(kTrussType),
                          frame = layer.integer(kFrameType);
            write(kWallWoodTypes, {structure, kTab, truss, kTab, frame, kTab, label(kStructureTypeList, structure),
                                   kTab, label(kTrussTypeList, truss), kTab, label(kFrameTypeList, frame), kTab});
            materialAndCavity(kFramingMaterials, layer);
        }
        const int32_t doubled = layer.integer(kDoubleFraming);
        // The three counts are stored one too high, so a stored 4 is listed as 3. The
        // double-framing value is listed as stored, followed by its yes/no label.
        write(kWallCounts, {layer.integer(kCornerStuds) - 1, kTab, layer.integer(kTopPlates) - 1, kTab,
                            layer.integer(kIntersectionStuds) - 1, kTab, doubled, kTab, label(kYesNoList, doubled)});
    }

    // Works like wallFraming but without the frame type and the record of counts. A ceiling gets
    // one more record with its two widths, for steel and wood alike.
    void otherFraming(const LayerView& layer, bool steel, int32_t kind) override {
        if (steel) {
            const int32_t gauge = layer.integer(kStructureType);
            write(kSteelTypes, {gauge, kTab, label(kSteelGaugeList, gauge), kTab, layer.w(kSteelValue)});
            steelFraming(layer);
        } else {
            const int32_t structure = layer.integer(kStructureType), truss = layer.integer(kTrussType);
            write(kWoodTypes, {structure, kTab, truss, kTab, label(kStructureTypeList, structure), kTab,
                               label(kTrussTypeList, truss), kTab});
            materialAndCavity(kFramingMaterials, layer);
        }
        if (kind == kCeilingConstruction) {
            write(kCeilingWidths, {layer.w(kRidgeBoard), kTab, layer.w(kBlocking), kTab});
        }
    }

private:
    void write(std::string_view format, std::initializer_list<format::Value> items) {
        writeFormatted(unit_, format, items);
    }

    void materialAndCavity(std::string_view format, const LayerView& layer) {
        write(format, {layer.material(kLayerMaterial), kTab, layer.w(kResistivity), kTab, layer.w(kThickness), kTab,
                       layer.w(kMemberWidth), kTab, layer.w(kSpacing), kTab, layer.material(kCavityMaterial), kTab,
                       layer.w(kCavityResistivity), kTab, layer.w(kCavityThickness), kTab});
    }

    // Unlike materialAndCavity, this leaves out the layer's own material and resistivity and
    // starts with the thickness; the cavity columns follow in the same order.
    void steelFraming(const LayerView& layer) {
        write(kSteelFraming, {layer.w(kThickness), kTab, layer.w(kMemberWidth), kTab, layer.w(kSpacing), kTab,
                              layer.material(kCavityMaterial), kTab, layer.w(kCavityResistivity), kTab,
                              layer.w(kCavityThickness)});
    }

    int32_t unit_;
};

// The second character of a foundation layer code, by the first character
// of the foundation code.
char foundationClass(char first) {
    if (first == '0') return '0';
    // A first character of '8' gives class '3' and one of '4' gives class '2'.
    return digitValue(first) >= 7 ? '3' : '2';
}

// The layer code of a 7-character basement wall code c1..c7:
// 1, X, c1, c2, c4, c5, c6, 0, 0, c3.
std::string basementWallLayerCode(std::string_view c) {
    // The wall code "2345678" becomes "1223567004": the third character moves to the end, and the
    // seventh is not used. The code must have at least six characters.
    std::string code = "1000000000";
    code[1] = foundationClass(c[0]);
    code[2] = c[0], code[3] = c[1], code[4] = c[3], code[5] = c[4], code[6] = c[5], code[9] = c[2];
    return code;
}

// The layer code of a 5-character configuration code c1..c5:
// 3, X, c1, c2, c3, 0, c4, c5, 0, 0.
std::string configurationLayerCode(std::string_view c) {
    // The configuration code "81234" becomes "3381203400". The zeros that are not overwritten are
    // part of the layer code.
    std::string code = "3000000000";
    code[1] = foundationClass(c[0]);
    code[2] = c[0], code[3] = c[1], code[4] = c[2], code[6] = c[3], code[7] = c[4];
    return code;
}

}  // namespace

// Writes a heading and then the layers, once the mode has settled which slot to read and which
// kind of construction it is. code is changed in place: after the two foundation modes it holds
// the derived layer code instead of the code passed in.
void ExportLay(int32_t unit, int32_t mode, std::string& code) {
    // Fixes the length at ten, padding with blanks or cutting, so that the comparison and the
    // character accesses below work on a code of known size.
    code.resize(10, ' ');
    // Tested before the mode, so a code without an assembly gets the warning heading even when the
    // mode is none of the three.
    if (code == kNoAssembly) {
        writeFormatted(unit, kHeading, {code, kTab, 0, kTab, kTab, "   \"<---Warning : No Layers\""});
        return;
    }
    int32_t entry = kWorkingSlot, kind = 0;
    if (mode == kConstructionCodeLayers) {
        const std::optional<LayerSource> source = layerSource(code);
        // A code without a layer source leaves nothing in the listing, not even a heading.
        if (!source) return;
        // Only this mode can read another slot than the working one. The other two keep
        // kWorkingSlot, which they pass to LAYTAB1 or LAYTAB2.
        entry = source->entry;
        kind = constructionKind(code[0]);
        if (kind == 0) {
            writeFormatted(unit, "(a,a1,a)", {" Ill Typ=", std::string_view(code).substr(0, 1), "<--"});
            return;
        }
    } else if (mode == kBasementWallLayers) {
        // The conversion must come before LAYTAB1, which is given the ten-character layer code and
        // not the wall code.
        code = basementWallLayerCode(code);
        kind = kFoundationWallKind;
        LAYTAB1(kWorkingSlot, code);
    } else if (mode == kConfigurationLayers) {
        code = configurationLayerCode(code);
        kind = kFoundationFloorKind;
        LAYTAB2(kWorkingSlot, code);
    } else {
        return;
    }
    // Only four items are passed. The last two descriptors of the heading are for the warning text
    // and get no data here.
    writeFormatted(unit, kHeading, {code, kTab, slotLayers(entry), kTab});
    ListingFormats formats(unit);
    walkLayers(entry, kind, formats);
}

}  // namespace ovt

void ExportLay(int32_t* unit, int32_t* mode, char* code10) {
    // The caller's buffer is taken as exactly ten characters without a terminating zero. The inner
    // function keeps the string at ten, so the copy back fills the buffer completely.
    std::string code(code10, 10);
    ovt::ExportLay(*unit, *mode, code);
    code.copy(code10, 10);
}

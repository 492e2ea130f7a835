#include "core/report/layer_details.h"

#include <string>

#include "core/codes/code_alphabet.h"
#include "core/codes/layer_generation.h"
#include "core/codes/layer_slots.h"
#include "core/records/codat.h"
#include "core/report/report_lines.h"
#include "core/services/alerts/compose.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

enum List : int32_t {
    kConstructionKinds = 414,
    kLayerTypes = 428,
    kFrameTypes = 429,
    kSteelGauges = 431,
    kStructureTypes = 470,
    kTrussTypes = 471,
    kYesNo = 18,
};
enum Kind : int32_t { kWall = 1, kCeiling = 2 };
// The plates of a library wall always print as this many.
constexpr int32_t kLibraryPlates = 3;

constexpr std::string_view kHeading = "(/,1X,A,' Code =',A,4X,'- Number of Layers =',I4,/)";
constexpr std::string_view kLayerLine = "(' Layer #',I3,2X,':  ',A,/)";
constexpr std::string_view kMaterialAndCavity =
    "(' Material = ',A,/,'  Resistivity',T48,F10.6,' RSI/mm',/,'  Thickness',T48,F10.2,' mm',/,"
    "'  Width',T48,F10.2,' mm',/,'  Spacing',T48,F10.2,' mm',/,/,' Cavity insulation material = ',A,/,"
    "'  Resistivity',T48,F10.6,' RSI/mm',/,'  Thickness',T48,F10.2,' mm',/)";
constexpr std::string_view kMaterial =
    "(' Material = ',A,/,'  Resistivity',T48,F10.6,' RSI/mm',/,'  Thickness',T48,F10.2,' mm',/)";
constexpr std::string_view kWallWoodTypes =
    "(' Structure Type   ',A,'  Type (if Truss)   ',A,/,' Frame Type   ',A,/)";
constexpr std::string_view kWallSteelTypes =
    "(' Frame Type   ',A,T26,'Steel Gauge',T43,A,/,' Gauge',T37,F9.3,2X,'mm',/)";
constexpr std::string_view kWallCounts =
    "(' Studs/Corner',I5,T34,'# of Top & Bottom plates',I6,/,' # of Studs/Interior wall',I6,T34,"
    "' Double studs on windows',3X,A,/)";
constexpr std::string_view kWoodTypes = "(' Structure Type   ',A,'  Type (if Truss)   ',A,/)";
constexpr std::string_view kSteelTypes = "(' Steel Gauge : ',A,/,' Gauge',2X,F9.3,2X,'mm',/)";
constexpr std::string_view kCeilingWidths =
    "(' Ridge Board Width',T24,F10.1,'  mm',/,' Blocking Width',T24,F10.1,'  mm',/)";
constexpr std::string_view kFramingWood =
    "(' Framing Material = ',A,/,'  Resistivity',T48,F10.6,' RSI/mm',/,'  Thickness',T48,F10.2,' mm',/,"
    "'  Width',T48,F10.2,' mm',/,'  Spacing',T48,F10.2,' mm',/,/,' Cavity insulation material = ',A,/,"
    "'  Resistivity',T48,F10.6,' RSI/mm',/,'  Thickness',T48,F10.2,' mm',/)";
constexpr std::string_view kFramingSteel =
    "(' Framing Material',/,/,'  Frame Thickness',T48,F10.2,' mm',/,'  Width',T48,F10.2,' mm',/,"
    "'  Spacing',T48,F10.2,' mm',/,/,' Cavity insulation material = ',A,/,'  Resistivity',T48,F10.6,"
    "' RSI/mm',/,'  Thickness',T48,F10.2,' mm',/)";

std::string label(int32_t list, int32_t item) { return listItemText(list, item); }

// Layer q of entry e of the layer tables.
class LayerView {
public:
    LayerView(int32_t entry, int32_t layer) : e_(entry), q_(layer) {}
    float w(int32_t k) const { return CODAT1.uCodRel(e_, q_, k); }
    int32_t integer(int32_t k) const { return CODAT1.uCodInt(e_, q_, k); }
    std::string_view material(int32_t k) const { return CODAT2.uCodID(e_, q_, k).view(); }
    std::string integerLabel(int32_t list, int32_t k) const { return label(list, integer(k)); }

private:
    int32_t e_, q_;
};

void framingMaterials(const LayerView& layer, bool steel) {
    if (steel) {
        report::writeFormat(kFramingSteel, {layer.w(kThickness), layer.w(kMemberWidth), layer.w(kSpacing),
                                            layer.material(kCavityMaterial), layer.w(kCavityResistivity),
                                            layer.w(kCavityThickness)});
    } else {
        report::writeFormat(kFramingWood, {layer.material(kLayerMaterial), layer.w(kResistivity), layer.w(kThickness),
                                           layer.w(kMemberWidth), layer.w(kSpacing), layer.material(kCavityMaterial),
                                           layer.w(kCavityResistivity), layer.w(kCavityThickness)});
    }
}

void framedLayer(const LayerView& layer, int32_t type, int32_t kind, bool libraryCode) {
    const bool steel = type == kSteelFramedLayer;
    if (kind == kWall) {
        if (steel) {
            report::writeFormat(kWallSteelTypes, {layer.integerLabel(kFrameTypes, kFrameType),
                                                  layer.integerLabel(kSteelGauges, kStructureType), layer.w(kSteelValue)});
        } else {
            report::writeFormat(kWallWoodTypes, {layer.integerLabel(kStructureTypes, kStructureType),
                                                 layer.integerLabel(kTrussTypes, kTrussType),
                                                 layer.integerLabel(kFrameTypes, kFrameType)});
        }
        framingMaterials(layer, steel);
        const int32_t plates = libraryCode ? kLibraryPlates : layer.integer(kTopPlates) - 1;
        report::writeFormat(kWallCounts, {layer.integer(kCornerStuds) - 1, plates, layer.integer(kIntersectionStuds) - 1,
                                          layer.integerLabel(kYesNo, kDoubleFraming)});
        return;
    }
    if (steel) {
        report::writeFormat(kSteelTypes, {layer.integerLabel(kSteelGauges, kStructureType), layer.w(kSteelValue)});
    } else {
        report::writeFormat(kWoodTypes, {layer.integerLabel(kStructureTypes, kStructureType),
                                         layer.integerLabel(kTrussTypes, kTrussType)});
    }
    framingMaterials(layer, steel);
    if (kind == kCeiling) report::writeFormat(kCeilingWidths, {layer.w(kRidgeBoard), layer.w(kBlocking)});
}

void layerBlock(int32_t entry, int32_t q, int32_t kind, bool libraryCode) {
    const LayerView layer(entry, q);
    const int32_t type = layer.integer(kLayerTypeWord);
    report::writeFormat(kLayerLine, {q, label(kLayerTypes, type)});
    if (type == kStrappingLayer) {
        report::writeFormat(kMaterialAndCavity, {layer.material(kLayerMaterial), layer.w(kResistivity), layer.w(kThickness),
                                                 layer.w(kMemberWidth), layer.w(kSpacing),
                                                 layer.material(kCavityMaterial), layer.w(kCavityResistivity),
                                                 layer.w(kCavityThickness)});
    } else if (type > kStrappingLayer) {
        report::writeFormat(kMaterial, {layer.material(kLayerMaterial), layer.w(kResistivity), layer.w(kThickness)});
    } else if (type == kWoodFramedLayer || type == kSteelFramedLayer) {
        framedLayer(layer, type, kind, libraryCode);
    }
}

}  // namespace

void RptLay(std::string_view given) {
    std::string code(given.substr(0, 10));
    code.resize(10, ' ');
    const bool libraryCode = !isUserCode(code);
    int32_t entry = kWorkingSlot;
    if (libraryCode) {
        expandLibraryCode(kWorkingSlot, code);
    } else {
        entry = findUserCodeSlot(code);
        if (entry == 0) return;
    }
    const std::size_t position = std::string_view("1234").find(code[0]);
    if (position == std::string_view::npos) {
        report::writeFormat("(a,a1,a)", {" Ill Typ=", std::string_view(code).substr(0, 1), "<--"});
        return;
    }
    const int32_t kind = int32_t(position) + 1;
    const int32_t layers = slotLayers(entry);
    report::writeFormat(kHeading, {label(kConstructionKinds, kind), code, layers});
    for (int32_t q = 1; q <= layers; ++q) layerBlock(entry, q, kind, libraryCode);
}

}  // namespace ovt

void RptLay(char* code10) { ovt::RptLay(std::string_view(code10, 10)); }

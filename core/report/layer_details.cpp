/*
 * Prints the layers of one construction code as blocks of text. RptLay pads the code, finds its
 * layer entry, checks the kind, writes the heading and hands a ReportFormats to walkLayers, which
 * reports what it meets through the LayerFormats overrides. Each override picks a fixed format and
 * fills it from the LayerView it is given. layerSource has to come first, since the heading and
 * the walk both work on the entry it returns.
 */
#include "core/report/layer_details.h"

#include <optional>
#include <string>

#include "core/codes/layer_walk.h"
#include "core/report/report_lines.h"
#include "core/services/alerts/compose.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

enum List : int32_t { kConstructionKinds = 414 };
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
// Unlike the wood format, this one has no place for a framing material name or resistivity, so its
// value list starts with the thickness.
constexpr std::string_view kFramingSteel =
    "(' Framing Material',/,/,'  Frame Thickness',T48,F10.2,' mm',/,'  Width',T48,F10.2,' mm',/,"
    "'  Spacing',T48,F10.2,' mm',/,/,' Cavity insulation material = ',A,/,'  Resistivity',T48,F10.6,"
    "' RSI/mm',/,'  Thickness',T48,F10.2,' mm',/)";

std::string label(int32_t list, int32_t item) { return listItemText(list, item); }
std::string integerLabel(const LayerView& layer, int32_t list, int32_t k) { return label(list, layer.integer(k)); }

// Keeps no layer data: each override reads the view passed in, and only the library flag, set at
// construction, carries over from layer to layer.
class ReportFormats : public LayerFormats {
public:
    explicit ReportFormats(bool libraryCode) : libraryCode_(libraryCode) {}

    void layerLine(const LayerView&, int32_t q, int32_t type) override {
        report::writeFormat(kLayerLine, {q, label(kLayerTypeList, type)});
    }

    void strapping(const LayerView& layer) override {
        report::writeFormat(kMaterialAndCavity,
                            {layer.material(kLayerMaterial), layer.w(kResistivity), layer.w(kThickness),
                             layer.w(kMemberWidth), layer.w(kSpacing), layer.material(kCavityMaterial),
                             layer.w(kCavityResistivity), layer.w(kCavityThickness)});
    }

    void material(const LayerView& layer) override {
        report::writeFormat(kMaterial, {layer.material(kLayerMaterial), layer.w(kResistivity), layer.w(kThickness)});
    }

    void wallFraming(const LayerView& layer, bool steel) override {
        if (steel) {
            // For steel the kStructureType slot is looked up in the steel gauge list, while for
            // wood the same slot is looked up in the structure type list. The steel flag must
            // therefore match the layer, or the wrong label prints.
            report::writeFormat(kWallSteelTypes, {integerLabel(layer, kFrameTypeList, kFrameType),
                                                  integerLabel(layer, kSteelGaugeList, kStructureType),
                                                  layer.w(kSteelValue)});
        } else {
            report::writeFormat(kWallWoodTypes, {integerLabel(layer, kStructureTypeList, kStructureType),
                                                 integerLabel(layer, kTrussTypeList, kTrussType),
                                                 integerLabel(layer, kFrameTypeList, kFrameType)});
        }
        framingMaterials(layer, steel);
        // For a user code the plates print as one less than the stored integer, so a stored 3
        // prints as 2. A library code ignores its stored plate value, but its two stud counts
        // still come from the layer, less one.
        const int32_t plates = libraryCode_ ? kLibraryPlates : layer.integer(kTopPlates) - 1;
        report::writeFormat(kWallCounts, {layer.integer(kCornerStuds) - 1, plates,
                                          layer.integer(kIntersectionStuds) - 1,
                                          integerLabel(layer, kYesNoList, kDoubleFraming)});
    }

    void otherFraming(const LayerView& layer, bool steel, int32_t kind) override {
        if (steel) {
            report::writeFormat(kSteelTypes,
                                {integerLabel(layer, kSteelGaugeList, kStructureType), layer.w(kSteelValue)});
        } else {
            report::writeFormat(kWoodTypes, {integerLabel(layer, kStructureTypeList, kStructureType),
                                             integerLabel(layer, kTrussTypeList, kTrussType)});
        }
        framingMaterials(layer, steel);
        // Ridge board and blocking widths print for ceilings alone, after the materials; the other
        // kinds that come here end with the framing block.
        if (kind == kCeilingConstruction) {
            report::writeFormat(kCeilingWidths, {layer.w(kRidgeBoard), layer.w(kBlocking)});
        }
    }

private:
    static void framingMaterials(const LayerView& layer, bool steel) {
        if (steel) {
            report::writeFormat(kFramingSteel, {layer.w(kThickness), layer.w(kMemberWidth), layer.w(kSpacing),
                                                layer.material(kCavityMaterial), layer.w(kCavityResistivity),
                                                layer.w(kCavityThickness)});
        } else {
            report::writeFormat(kFramingWood,
                                {layer.material(kLayerMaterial), layer.w(kResistivity), layer.w(kThickness),
                                 layer.w(kMemberWidth), layer.w(kSpacing), layer.material(kCavityMaterial),
                                 layer.w(kCavityResistivity), layer.w(kCavityThickness)});
        }
    }

    bool libraryCode_;
};

}  // namespace

void RptLay(std::string_view given) {
    std::string code(given.substr(0, 10));
    // Padding with blanks gives even an empty code a first character for code[0] below, and keeps
    // the code ten wide in the heading.
    code.resize(10, ' ');
    const std::optional<LayerSource> source = layerSource(code);
    if (!source) return;
    const int32_t kind = constructionKind(code[0]);
    // Reached only once a source is found, so a user code without layers prints nothing even when
    // its first character is not a valid kind.
    if (kind == 0) {
        report::writeFormat("(a,a1,a)", {" Ill Typ=", std::string_view(code).substr(0, 1), "<--"});
        return;
    }
    report::writeFormat(kHeading, {label(kConstructionKinds, kind), code, slotLayers(source->entry)});
    ReportFormats formats(source->libraryCode);
    walkLayers(source->entry, kind, formats);
}

}  // namespace ovt

// Ten characters are taken from the pointer whatever they hold, so the caller's buffer must be at
// least that long; no terminator is looked for.
void RptLay(char* code10) { ovt::RptLay(std::string_view(code10, 10)); }

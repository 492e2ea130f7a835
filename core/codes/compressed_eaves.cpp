/*
 * Corrects an attic ceiling's resistance for insulation squeezed at the eaves. scanHeel first
 * finds the height left at the heel, then splits the layers' resistance at that height.
 * eaveCorrected takes that HeelScan and combines a tapering strip with the rest of the ceiling, or
 * returns the resistance untouched when the scan says the correction does not apply.
 */
#include "core/codes/compressed_eaves.h"

#include <algorithm>
#include <cmath>

#include "core/codes/code_lists.h"
#include "core/codes/layer_slots.h"

namespace ovt {
namespace {

// Framing at least this deep (mm) sets the heel height; the roof framing
// and sheathing above the insulation take this much of it (mm).
constexpr float kLeastHeelFraming = 85.0f;
constexpr float kRoofAllowance = 75.0f;
constexpr float kLeastHeelResistance = 0.1f;

bool framed(int32_t type) { return type == kWoodFramedLayer || type == kSteelFramedLayer; }

// Continuous insulation that compresses: batts, loose fills and sprayed
// foams (material groups B1, B2 and B4), not boards.
bool compressible(const Chars<8>& material) {
    const char group = material(4);
    return group == '1' || group == '2' || group == '4';
}

}  // namespace

HeelScan scanHeel(int32_t e, float heelHeight, float minimumThickness) {
    const int32_t layers = slotLayers(e);
    float height = heelHeight * 1000.0f;
    float noted = 0.0f;
    for (int32_t l = layers; l >= 1; --l) {
        if (!framed(CODAT1.uCodInt(e, l, kLayerTypeWord))) continue;
        noted = CODAT1.uCodRel(e, l, kThickness);
        if (noted > kLeastHeelFraming) break;
    }
    // The height ends at 85 mm or more, so at least 10 mm stays available. A 0.2 m heel with 140
    // mm framing gives 200 - 75 = 125 mm.
    height = std::max(height, std::max(noted, kLeastHeelFraming));
    HeelScan heel;
    heel.available = height - kRoofAllowance;
    bool crossed = false;
    float below = 0.0f;
    for (int32_t l = layers; l >= 1; --l) {
        const int32_t type = CODAT1.uCodInt(e, l, kLayerTypeWord);
        float t = 0.0f, k = 0.0f;
        if (type == kInsulationLayer && compressible(CODAT2.uCodID(e, l, kLayerMaterial))) {
            t = CODAT1.uCodRel(e, l, kThickness);
            k = CODAT1.uCodRel(e, l, kResistivity);
        } else if (framed(type)) {
            t = std::max(CODAT1.uCodRel(e, l, kCavityThickness).get(), minimumThickness);
            k = CODAT1.uCodRel(e, l, kCavityResistivity);
        }
        if (t <= 0.1f) continue;
        heel.insulation += t;
        if (heel.insulation <= heel.available) {
            below += t * k;
        } else if (!crossed) {
            // Only the insulation above the heel's height is compressed:
            // what lies below it stays in the heel resistance alone.
            crossed = true;
            // With 125 mm available, 89 mm already counted and a 100 mm layer, over is 64: 36 mm
            // of this layer joins the heel resistance and 64 mm goes above it.
            const float over = heel.insulation - heel.available;
            heel.heelResistance = (t - over) * k + below;
            heel.aboveResistance = over * k;
        } else {
            heel.aboveResistance += t * k;
        }
        codeTrace("(a,i3,3f10.3)", {" Heel layer", l, t, heel.insulation, heel.available});
    }
    // heelResistance stays 0 until a layer crosses the available height; its lower limit also
    // keeps the ratio inside eaveCorrected's logarithm finite.
    heel.applies = heel.insulation > heel.available && heel.heelResistance >= kLeastHeelResistance &&
                   heel.aboveResistance > 0.0f;
    codeTrace("(a,l2,4f10.3)", {" Heel Ha, St, Rh, SR", format::Value::logical(heel.applies), heel.available,
                            heel.insulation, heel.heelResistance, heel.aboveResistance});
    return heel;
}

float eaveCorrected(const HeelScan& heel, float resistance, float slope, float eaveLength, float netArea) {
    const float eave = eaveLength * 1000.0f;
    if (!heel.applies || slope <= 0.001f || eave <= 1.0f) return resistance;
    const float sum = heel.aboveResistance;
    // Logarithmic mean of the heel and full-depth resistances: 2 at the heel with 4 above gives 4
    // / ln 3, about 3.64.
    const float strip = sum / std::log(1.0f + sum / heel.heelResistance);
    // Excess depth over slope is the strip's horizontal width: 64 mm at slope 0.5 makes 128 mm,
    // times the eave in mm.
    const float stripArea = (heel.insulation - heel.available) * eave / slope;
    // netArea is in m², the strip in mm². A strip larger than the ceiling leaves 0.1 mm² here, so
    // the result is practically the strip's own resistance.
    const float rest = std::max(netArea * 1.0e6f - stripArea, 0.1f);
    const float corrected = (rest + stripArea) / (stripArea / strip + rest / resistance);
    codeTrace("(a,4f12.4)", {" Compressed strip Rk, Ak, R, Rc", strip, stripArea, resistance, corrected});
    return corrected;
}

}  // namespace ovt

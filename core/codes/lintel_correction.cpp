/*
 * Lowers or raises a wall's resistance for the lintels over its openings. findLintel turns a field
 * into members and insulation, either from the house's user lintels or from a 3-character code;
 * lintelCorrected then combines the lintel strips with the plain wall in parallel, taking each
 * strip's height from lintelDepth. unknownLintelLine words the diagnostic for a name that
 * findLintel could not match.
 */
#include "core/codes/lintel_correction.h"

#include <algorithm>
#include <string>

#include "core/codes/code_alphabet.h"
#include "core/codes/layer_generation.h"
#include "core/codes/material_values.h"
#include "core/records/codat.h"
#include "core/records/condat.h"

namespace ovt {
namespace {

constexpr int32_t kSteelLintelKind = 2;
// Members: wood 38 mm at 0.0085 RSI per mm; steel 30 mm.
constexpr float kWoodMemberThickness = 38.0f;
constexpr float kWoodMemberResistivity = 0.0085f;
constexpr float kSteelMemberThickness = 30.0f;
// Depths, m: a wood lintel over an opening not wider than the first width of
// LINDEP, and every steel lintel.
constexpr float kShortWoodLintelDepth = 0.089f;
constexpr float kSteelLintelDepth = 0.2032f;
constexpr float kNoInsulation = 1.0e-6f;
constexpr float kLeastStripResistance = 0.001f;

// Compares all 16 characters, so the caller pads the field first; 0 means no match.
int32_t findUserLintel(std::string_view field) {
    const int32_t count = std::clamp<int32_t>(CODAT1.NumLin(), 0, static_cast<int32_t>(userLintels));
    for (int32_t k = 1; k <= count; ++k) {
        if (CODAT2.LintelName()(k).view() == field) return k;
    }
    return 0;
}

}  // namespace

LintelLookup findLintel(std::string_view field, float cavityResistivity, float steelResistivity,
                        Lintel& out) {
    // Reset first, so a blank or unknown field leaves zero members and no insulation limit.
    out = Lintel{};
    std::string padded(field.substr(0, 16));
    padded.resize(16, ' ');
    if (padded[0] == 'L') {
        const int32_t k = findUserLintel(padded);
        if (k == 0) return LintelLookup::UnknownUserLintel;
        out.members = CODAT1.LinPly(k);
        out.memberThickness = CODAT1.LinThk(k);
        out.insulationResistivity = CODAT1.LinIns(k);
        out.steel = CODAT1.LinKind(k) == kSteelLintelKind;
        if (out.steel) {
            // Steel takes the caller's resistivity; the one stored with the user lintel is
            // ignored.
            out.memberResistivity = steelResistivity;
        } else {
            out.memberResistivity = CODAT1.LinRes(k);
            // A thickness this close to zero counts as not given.
            if (out.memberThickness < 0.01f) out.memberThickness = kWoodMemberThickness;
        }
        return LintelLookup::Found;
    }
    if (padded.compare(0, 3, "   ") == 0) return LintelLookup::Blank;
    // For example "202" gives three wood members with the insulation of item LAYBAS(3) + 2, and
    // "211" three steel members with the wall's cavity insulation.
    out.members = digitValue(padded[0]) + 1;
    out.steel = digitValue(padded[1]) + 1 == 2;
    out.memberThickness = out.steel ? kSteelMemberThickness : kWoodMemberThickness;
    out.memberResistivity = out.steel ? steelResistivity : kWoodMemberResistivity;
    const int32_t p = digitValue(padded[2]) + 1;
    if (p == 2) {
        out.insulationResistivity = cavityResistivity;
    } else if (p >= 3 && p <= 9) {
        const int32_t item = LAYBAS(3) + p - 1;
        float thickness = LAYTHK(item);
        out.insulationResistivity = materialResistivity(CONDATC.LAYMAT(item).view(), thickness);
        // Read from the table again, because the lookup above may have replaced the local
        // thickness.
        out.insulationLimit = LAYTHK(item);
    } else {
        out.insulationResistivity = kNoInsulation;
    }
    return LintelLookup::Found;
}

float lintelDepth(const Lintel& lintel, float openingWidth) {
    if (lintel.steel) return kSteelLintelDepth;
    float depth = kShortWoodLintelDepth;
    for (std::size_t r = 1; r <= 4; ++r) {
        // The last row narrower than the opening wins, so the rows need ascending widths. An
        // opening exactly as wide as a row keeps the depth before it.
        if (CONDAT.LINDEP(1, r) < openingWidth) depth = CONDAT.LINDEP(2, r);
    }
    return depth;
}

float lintelCorrected(const Lintel& lintel, const LintelWall& wall) {
    const float members = static_cast<float>(lintel.members);
    const float memberPart = lintel.memberThickness * lintel.memberResistivity * members;
    float lintelResistance = memberPart;
    if (!lintel.steel) {
        // Two 38 mm members in a 140 mm depth leave 64 mm for insulation; a 50 mm limit cuts that
        // to 50. Members thicker than the wall leave 0, not a negative depth.
        float beside = std::max(wall.insulationDepth - lintel.memberThickness * members, 0.0f);
        if (lintel.insulationLimit >= 0.0f) beside = std::min(beside, lintel.insulationLimit);
        lintelResistance += lintel.insulationResistivity * beside;
    }
    // Swaps the framed layer for the lintel; the floor keeps the divisions below away from zero
    // and negative resistances.
    const float strip = std::max(wall.effective - wall.framedLayerResistance + lintelResistance, kLeastStripResistance);
    float area = 0.0f;
    // Starts just above zero so that the division by conductance still works when no opening adds
    // to it.
    float conductance = 1.0e-10f;
    for (const float width : wall.openingWidths) {
        // Width in mm times depth in m, scaled to m2: 1000 mm by 0.089 m gives 0.089 m2.
        const float a = width * lintelDepth(lintel, width) * 0.001f;
        area += a;
        conductance += a / strip;
    }
    // The strips cover the whole wall, so there is no plain part to add.
    if (wall.netArea - area <= 0.0f) return wall.netArea / conductance;
    // With 10 m2 at RSI 3 and 1 m2 of strip at RSI 1, this is 10 / (9 / 3 + 1) = 2.5.
    return wall.netArea / ((wall.netArea - area) / wall.effective + conductance);
}

std::string unknownLintelLine(std::string_view field) {
    const std::string_view code = field.substr(0, 3);
    bool inCodes = false;
    const int32_t count = std::clamp<int32_t>(CODAT1.NumLin(), 0, static_cast<int32_t>(userLintels));
    // Compares just the first three characters, unlike the full-name search in findUserLintel.
    for (int32_t k = 1; k <= count && !inCodes; ++k) inCodes = CODAT2.LCodID(k).view().substr(0, 3) == code;
    std::string line(field);
    line += " was not found in";
    line += inCodes ? " LintelName, but WAS found in LCodID 526~" : " LintelName";
    return line;
}

}  // namespace ovt

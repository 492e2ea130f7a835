// Lintels over the openings of a wall: each opening carries a strip as high
// as its lintel in which the lintel (wood or steel members, with or without
// insulation beside them) takes the place of the wall's first framed layer.
// The wall's resistance becomes the area-weighted parallel combination of
// the plain wall and the strips.
//
// A lintel field (16 characters) is "N/A" (no lintels), a user lintel of the
// house named by the whole field when it begins with "L", or a 3-character
// code: number of members (digit + 1), material ("1" steel, else wood),
// insulation ("1" the wall's cavity insulation, "2".."8" a continuous
// insulation of the layer selection table, else none).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ovt {

// Resistivity of steel lintel members, RSI per mm, in above-grade walls.
inline constexpr float kAboveGradeSteelResistivity = 1.61e-5f;

struct Lintel {
    int32_t members = 0;
    float memberThickness = 0.0f;     // mm
    float memberResistivity = 0.0f;   // RSI per mm
    float insulationResistivity = 0.0f;
    float insulationLimit = -1.0f;    // thickness of the insulation material, mm; < 0 none
    bool steel = false;
};

enum class LintelLookup { Found, UnknownUserLintel, Blank };

// The lintel of the field. cavityResistivity is that of the wall's first
// framed layer (insulation "1"); steelResistivity that of steel members.
LintelLookup findLintel(std::string_view field, float cavityResistivity, float steelResistivity,
                        Lintel& out);

struct LintelWall {
    float effective = 0.0f;              // the wall's resistance without lintels, RSI
    float framedLayerResistance = 0.0f;  // the layer the lintel replaces, RSI
    float insulationDepth = 0.0f;        // depth available beside the members, mm
    float netArea = 0.0f;                // m2
    std::span<const float> openingWidths;  // mm
};

// The wall's resistance with its lintel strips.
float lintelCorrected(const Lintel& lintel, const LintelWall& wall);

// The depth of the lintel over an opening of this width (mm), in m.
float lintelDepth(const Lintel& lintel, float openingWidth);

// A line for the diagnostics on a user lintel the house does not have:
// whether its 3-character code is among the lintels' codes instead.
std::string unknownLintelLine(std::string_view field);

}  // namespace ovt

// The share f of a strapped or framed layer's area that is framing member,
// from the geometry of the component: for walls the height, perimeter,
// corners, intersections, plates and opening framing; for ceilings and floors
// a framing percentage or the dimensions and the joist spacing, with ridge
// board and blocking for cathedral and flat ceilings. Lengths in mm, areas in
// mm2 unless named otherwise.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace ovt {

enum AssemblyKind : int32_t { kCeilingAssembly = 1, kWallAssembly = 2, kFloorAssembly = 3 };
enum CeilingShape : int32_t { kCathedralCeiling = 4, kFlatRoof = 5 };

struct ComponentGeometry {
    int32_t type = 0;            // component type (for messages)
    int32_t number = 0;          // component number
    int32_t kind = 0;            // AssemblyKind
    int32_t shape = 0;           // ceilings
    int32_t framingMode = 0;     // ceilings and floors: 1 percentage, 3 two dimensions
    float height = 10.0f;        // walls: H, at least 10
    float heightAsGiven = 0.0f;  // walls: the height as the caller gave it
    float perimeter = 10.0f;     // walls: P, at least 10
    int32_t corners = 0;
    int32_t intersections = 0;
    float openingArea = 0.0f;       // A_o
    bool lintels = false;           // lintels apply to the openings
    float openingWidths = 0.0f;     // L_o, the sum of the opening widths when lintels apply
    std::span<const float> widths;  // the opening list
    std::span<const float> heights;
    float gross = 0.0f;          // m2
    float net = 0.0f;            // m2
    float dimension1 = 0.0f;     // m, or the framing percentage
    float dimension2 = 0.0f;     // m
    std::string_view code;
    // The caller's 7 integer and 8 real arguments, shown when a dimension is missing.
    std::span<const int32_t> integerArguments;
    std::span<const float> realArguments;
};

// Strapping at spacing s with members w wide.
float strappingFraction(const ComponentGeometry& g, float width, float spacing);

struct FramedLayer {
    float width = 0.0f;          // member width; the steel value for steel framing
    float spacing = 0.0f;
    int32_t cornerStuds = 1, topPlates = 1, intersectionStuds = 1, doubleFraming = 1;
    float ridgeBoard = 0.0f;     // ceilings
    float blocking = 0.0f;
    bool workingSlot = false;    // the layers of a library code
};

// A wood- or steel-framed layer; not yet held within 0 and 1.
float framedFraction(const ComponentGeometry& g, const FramedLayer& layer);

}  // namespace ovt

// The ranges of the house builder's dimension and ventilation forms, and
// the bounds of the values they enter without a range of their own. The
// model keeps these values in the house's units (QemOpt(6): metres or
// feet, degrees C or F), so a bound given in metric units holds the wider of
// its two forms: a metric house's value to the bound in feet as well.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/quickentry/form_ranges.h"
#include "core/services/units/length_constants.h"

namespace ovt::ranges {

// Bounds of the model's values that no form bounds, in the house's units.
struct ModelBounds {
    // A length or height: the house check's longest length, 1,000 m.
    static constexpr Range length = inEitherUnits(PhysicalBounds::length, kFeetPerMetre);
    // An area: the square of the longest length (1,000,000 m2, the largest
    // component area the house check allows), in square feet.
    static constexpr Range area{0.0f, length.high * length.high};
    // A footprint's perimeter: four sides each of the longest length.
    static constexpr Range perimeter{0.0f, 4.0f * length.high};
    // A temperature the house's ventilation is controlled at, in C or F.
    static constexpr Range temperature = inEitherUnits(PhysicalBounds::temperature, 1.8f, 32.0f);
    // A roof's rise over its run: the steepest roof whose ridge, over the
    // narrowest house the Outside Dimensions dialog takes (2 wide), stays
    // within the longest length.
    static constexpr Range roofSlope{0.0f, 1000.0f};
    // A share of heat recovered, %: no ventilator recovers more than all.
    static constexpr Range efficiency{0.0f, 100.0f};
};

// A value of the model, QemRel(element), and its range.
struct ElementRange {
    int32_t element;
    Range range;
};

// The Geometry Details dialog's fields, in the order of their labels: floor
// areas, perimeters and wall heights of the basement, crawl space, slab,
// main floor, second and third levels; the basement wall above grade, pony
// wall, foundation attachment and highest ceiling; the flat and sloped
// ceiling and exposed floor areas; the half storey's kneewall and flat
// ceiling heights and roof slope.
inline constexpr std::array<ElementRange, 28> kGeometryDetailsFields{{
    {45, ModelBounds::area},       {46, ModelBounds::area},       {47, ModelBounds::area},
    {48, ModelBounds::area},       {49, ModelBounds::area},       {50, ModelBounds::area},
    {51, ModelBounds::perimeter},  {52, ModelBounds::perimeter},  {53, ModelBounds::perimeter},
    {54, ModelBounds::perimeter},  {55, ModelBounds::perimeter},  {56, ModelBounds::perimeter},
    {177, ModelBounds::length},    {178, ModelBounds::length},    {179, ModelBounds::length},
    {180, ModelBounds::length},    {181, ModelBounds::length},    {182, ModelBounds::length},
    {176, ModelBounds::length},    {96, ModelBounds::length},     {240, ModelBounds::length},
    {241, ModelBounds::length},    {57, ModelBounds::area},       {58, ModelBounds::area},
    {59, ModelBounds::area},       {62, ModelBounds::length},     {63, ModelBounds::length},
    {64, ModelBounds::roofSlope},
}};

// The range of a Geometry Details field by its element; none for another.
constexpr std::optional<Range> geometryDetailsRange(int32_t element) {
    for (const ElementRange& f : kGeometryDetailsFields)
        if (f.element == element) return f.range;
    return std::nullopt;
}

// The Garage page: its width, depth and attachment dimensions.
struct GarageForm {
    static constexpr Range dimension{0.0f, 100.0f};
};

// The Outside Dimensions dialog: the house's width and depth.
struct OutsideDimensionsForm {
    static constexpr Range side{2.0f, 500.0f};
};

// The Ventilation Targets dialog: its room count and air changes per hour.
struct VentilationTargetsForm {
    static constexpr int32_t mostRooms = 999;
    static constexpr Range airChanges{0.0f, 999.0f};
};

}  // namespace ovt::ranges

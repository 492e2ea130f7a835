// The ranges of the house builder's dimension and ventilation forms, and
// the bounds of the values they enter without a range of their own. The
// model keeps these values in the house's units (QemOpt(6): metres or
// feet, degrees C or F), and each bound is held in the same units.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "core/quickentry/form_ranges.h"
#include "core/services/units/length_constants.h"

namespace ovt::ranges {

// Bounds of the model's values that no form bounds, in the house's units
// (QemOpt(6)): metres, square metres and degrees C in a metric house, feet,
// square feet and degrees F in an imperial or US one, so a metric height
// never takes the figure of the same bound in feet.
class ModelBounds {
public:
    explicit constexpr ModelBounds(bool metric) : metric_(metric) {}

    // A length of the footprint (a walkout's sides, the foundation
    // attachment): the house check's longest length, 1,000 m.
    constexpr Range length() const { return inHouseUnits(PhysicalBounds::length); }
    // An area: the square of the longest length (1,000,000 m2, the largest
    // component area the house check allows).
    constexpr Range area() const { return {0.0f, length().high * length().high}; }
    // A footprint's perimeter: four sides each of the longest length.
    constexpr Range perimeter() const { return {0.0f, 4.0f * length().high}; }
    // The wall of one storey, and each height within it (the part of a
    // basement wall above grade, a pony wall, a kneewall, a walkout's wall
    // and depths): two ordinary storeys of 3 m, the height of a
    // double-height room. A 20 m basement wall gave a rating of -72.
    constexpr Range storeyWall() const { return inHouseUnits(kStoreyWall); }
    // The highest ceiling: no lower than the builder's ceiling check raises
    // it to, four storey walls (the foundation and three storeys) with the
    // three floor headers between them, each header as deep as the
    // structure library's header height field takes (1,000 mm or in).
    constexpr Range highestCeiling() const {
        return inHouseUnits({0.0f, 4.0f * kStoreyWall.high + 3.0f * kDeepestHeader});
    }
    // A floor header's height (the basement's and the main floor's, which
    // the library defaults enter and the generator adds to the storeys'
    // walls): as deep as the structure library's header height field takes,
    // kept in metres whatever the house's units.
    static constexpr Range floorHeader() { return {0.0f, kDeepestHeader}; }
    // A temperature the house's ventilation is controlled at.
    constexpr Range temperature() const {
        return metric_ ? PhysicalBounds::temperature
                       : Range{PhysicalBounds::temperature.low * 1.8f + 32.0f,
                               PhysicalBounds::temperature.high * 1.8f + 32.0f};
    }
    // A roof's rise over its run: the steepest roof whose ridge, over the
    // narrowest house the Outside Dimensions dialog takes (2 wide), stays
    // within the longest length.
    static constexpr Range roofSlope{0.0f, 1000.0f};
    // A share of heat recovered, %: no ventilator recovers more than all.
    static constexpr Range efficiency{0.0f, 100.0f};

private:
    static constexpr Range kStoreyWall{0.0f, 6.0f};                    // m
    static constexpr float kDeepestHeader = 1000.0f * kMetresPerInch;  // m
    constexpr Range inHouseUnits(Range metres) const {
        return metric_ ? metres : Range{metres.low * kFeetPerMetre, metres.high * kFeetPerMetre};
    }
    bool metric_;
};

// What a field of the Geometry Details dialog holds.
enum class GeometryQuantity { Area, Perimeter, StoreyWall, Length, HighestCeiling, RoofSlope };

// A value of the model, QemRel(element), and what it holds.
struct GeometryField {
    int32_t element;
    GeometryQuantity quantity;
};

// The Geometry Details dialog's fields, in the order of their labels: floor
// areas, perimeters and wall heights of the basement, crawl space, slab,
// main floor, second and third levels; the basement wall above grade, pony
// wall, foundation attachment and highest ceiling; the flat and sloped
// ceiling and exposed floor areas; the half storey's kneewall and flat
// ceiling heights and roof slope.
inline constexpr std::array<GeometryField, 28> kGeometryDetailsFields{{
    {45, GeometryQuantity::Area},         {46, GeometryQuantity::Area},
    {47, GeometryQuantity::Area},         {48, GeometryQuantity::Area},
    {49, GeometryQuantity::Area},         {50, GeometryQuantity::Area},
    {51, GeometryQuantity::Perimeter},    {52, GeometryQuantity::Perimeter},
    {53, GeometryQuantity::Perimeter},    {54, GeometryQuantity::Perimeter},
    {55, GeometryQuantity::Perimeter},    {56, GeometryQuantity::Perimeter},
    {177, GeometryQuantity::StoreyWall},  {178, GeometryQuantity::StoreyWall},
    {179, GeometryQuantity::StoreyWall},  {180, GeometryQuantity::StoreyWall},
    {181, GeometryQuantity::StoreyWall},  {182, GeometryQuantity::StoreyWall},
    {176, GeometryQuantity::StoreyWall},  {96, GeometryQuantity::StoreyWall},
    {240, GeometryQuantity::Length},      {241, GeometryQuantity::HighestCeiling},
    {57, GeometryQuantity::Area},         {58, GeometryQuantity::Area},
    {59, GeometryQuantity::Area},         {62, GeometryQuantity::StoreyWall},
    {63, GeometryQuantity::StoreyWall},   {64, GeometryQuantity::RoofSlope},
}};

// The range of a quantity in the house's units.
constexpr Range geometryRange(GeometryQuantity quantity, bool metric) {
    const ModelBounds bounds(metric);
    switch (quantity) {
        case GeometryQuantity::Area: return bounds.area();
        case GeometryQuantity::Perimeter: return bounds.perimeter();
        case GeometryQuantity::StoreyWall: return bounds.storeyWall();
        case GeometryQuantity::Length: return bounds.length();
        case GeometryQuantity::HighestCeiling: return bounds.highestCeiling();
        case GeometryQuantity::RoofSlope: return ModelBounds::roofSlope;
    }
    return bounds.length();
}

// The range of a Geometry Details field by its element, in the house's
// units; none for another element.
constexpr std::optional<Range> geometryDetailsRange(int32_t element, bool metric) {
    for (const GeometryField& f : kGeometryDetailsFields)
        if (f.element == element) return geometryRange(f.quantity, metric);
    return std::nullopt;
}

// The Garage page: its width, depth and attachment dimensions, which it
// shows to one decimal (rounded half up) and keeps as shown when it is left.
struct GarageForm {
    static constexpr Range dimension{0.0f, 100.0f};
    static float shown(float value) { return std::floor((value + 0.05f) * 10.0f) / 10.0f; }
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

// The Geometry Details dialog: the floor areas, perimeters and wall heights
// of the foundation and of up to three storeys, the single heights and
// lengths, the ceiling and exposed floor areas and the half storey. The
// dialog takes them as typed, so they are held to what any house can have.
#include "core/quickentry/forms/builder_ranges.h"
#include "core/quickentry/forms/form_holds.h"
#include "core/quickentry/model_holds.h"

namespace ovt::qem {
namespace {

constexpr int32_t kNames = 10310;  // the dialog's field labels

struct Field {
    int32_t name, element;
    ranges::Range range;
};

using ranges::ModelBounds;
constexpr Field kFields[] = {
    // Floor areas, perimeters and wall heights: basement, crawl space,
    // slab, main floor, second and third levels.
    {1, 45, ModelBounds::area},
    {2, 46, ModelBounds::area},
    {3, 47, ModelBounds::area},
    {4, 48, ModelBounds::area},
    {5, 49, ModelBounds::area},
    {6, 50, ModelBounds::area},
    {7, 51, ModelBounds::perimeter},
    {8, 52, ModelBounds::perimeter},
    {9, 53, ModelBounds::perimeter},
    {10, 54, ModelBounds::perimeter},
    {11, 55, ModelBounds::perimeter},
    {12, 56, ModelBounds::perimeter},
    {13, 177, ModelBounds::length},
    {14, 178, ModelBounds::length},
    {15, 179, ModelBounds::length},
    {16, 180, ModelBounds::length},
    {17, 181, ModelBounds::length},
    {18, 182, ModelBounds::length},
    {19, 176, ModelBounds::length},  // basement wall above grade
    {20, 96, ModelBounds::length},   // pony wall
    {21, 240, ModelBounds::length},  // foundation attachment
    {22, 241, ModelBounds::length},  // highest ceiling
    {23, 57, ModelBounds::area},     // flat ceiling
    {24, 58, ModelBounds::area},     // sloped ceiling
    {25, 59, ModelBounds::area},     // exposed floor
    {26, 62, ModelBounds::length},   // half storey: kneewall
    {27, 63, ModelBounds::length},   // and flat ceiling heights
    {28, 64, ModelBounds::roofSlope},
};

}  // namespace

void holdGeometryDetailsDialog(ModelHolds& holds) {
    for (const Field& f : kFields) holds.value(kNames, f.name, f.element, f.range);
}

}  // namespace ovt::qem

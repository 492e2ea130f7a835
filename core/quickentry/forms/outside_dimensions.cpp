// The two Outside Dimensions dialogs: the house's width and depth or its
// perimeter and area, and the walkout foundation's lengths L1-L4, depths
// d1-d5 and wall height H, or its measured perimeter and area. Only the
// width and depth have a range of the dialog's own; the dialogs take the
// rest as typed, so they are held to what any house can have, in the
// house's units: the wall height and depths as a storey's wall.
#include "core/quickentry/forms/builder_ranges.h"
#include "core/quickentry/forms/form_holds.h"
#include "core/quickentry/model_conventions.h"
#include "core/quickentry/model_holds.h"

namespace ovt::qem {
namespace {

constexpr int32_t kNames = 10309;  // the dialogs' field labels
enum Name : int32_t {
    kWidth = 1,
    kDepth,
    kPerimeter,
    kArea,
    kFirstLength,                 // L1..L4
    kFirstDepth = kFirstLength + 4,  // d1..d5
    kWallHeight = kFirstDepth + 5,
    kEntryMode,
    kPonyWalls,
    kWithSlab,
    kMeasured,
};

}  // namespace

void holdOutsideDimensionsDialogs(ModelHolds& holds) {
    const ranges::ModelBounds bounds(metricModel());
    holds.value(kNames, kWidth, 1, ranges::OutsideDimensionsForm::side);
    holds.value(kNames, kDepth, 2, ranges::OutsideDimensionsForm::side);
    holds.value(kNames, kArea, 92, bounds.area());
    holds.value(kNames, kPerimeter, 93, bounds.perimeter());
    for (int32_t k = 0; k < 4; ++k) holds.value(kNames, kFirstLength + k, 230 + k, bounds.length());
    holds.value(kNames, kWallHeight, 234, bounds.storeyWall());
    for (int32_t k = 0; k < 5; ++k) holds.value(kNames, kFirstDepth + k, 235 + k, bounds.storeyWall());
    holds.choice(kNames, kEntryMode, 80, 0, 1);  // 1 perimeter and area, else width and depth
    holds.choice(kNames, kPonyWalls, 83, 1, 2);  // 2 included, 1 not
    holds.choice(kNames, kPonyWalls, 81, 1, 2);
    holds.choice(kNames, kWithSlab, 82, 1, 2);  // 2 without slab, 1 with
    holds.choice(kNames, kMeasured, 84, 1, 2);  // 1 measured, 2 from the sides
}

}  // namespace ovt::qem

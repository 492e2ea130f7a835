// The Geometry Details dialog: the floor areas, perimeters and wall heights
// of the foundation and of up to three storeys, the single heights and
// lengths, the ceiling and exposed floor areas and the half storey, each
// held to what any house can have in the house's units.
#include "core/quickentry/forms/builder_ranges.h"
#include "core/quickentry/forms/form_holds.h"
#include "core/quickentry/model_conventions.h"
#include "core/quickentry/model_holds.h"

namespace ovt::qem {

void holdGeometryDetailsDialog(ModelHolds& holds) {
    constexpr int32_t kNames = 10310;  // the dialog's field labels, one per field
    int32_t name = 1;
    const bool metric = metricModel();
    for (const ranges::GeometryField& f : ranges::kGeometryDetailsFields)
        holds.value(kNames, name++, f.element, ranges::geometryRange(f.quantity, metric));
}

}  // namespace ovt::qem

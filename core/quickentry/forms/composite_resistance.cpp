// The composite resistance calculator: the sections of each component it
// serves, eight values from the component's first one (the three sections'
// and the remainder's shares of the area, then their resistances). The
// composite results go to the values of the forms that open it, which hold
// them.
#include <array>

#include "core/quickentry/forms/form_holds.h"
#include "core/quickentry/forms/foundation_ranges.h"
#include "core/quickentry/model_holds.h"

namespace ovt::qem {
namespace {

constexpr int32_t kNames = 10301;  // the calculator's field labels
constexpr int32_t kSections = 4;

// The first value of each component's sections: the flat and sloped
// ceilings, the main walls, the exposed floor, the pony wall, the
// foundation walls, the exterior basement walls (and the floor above a
// crawl space, which a house has instead), the floor header and the slab.
constexpr std::array<int32_t, 9> kFirstSections{134, 142, 150, 158, 190, 198, 206, 214, 222};

}  // namespace

void holdCompositeResistance(ModelHolds& holds) {
    using F = ranges::CompositeResistanceForm;
    for (const int32_t first : kFirstSections) {
        for (int32_t k = 0; k < kSections; ++k) {
            holds.value(kNames, 1 + k, first + k, F::share);
            holds.value(kNames, 1 + kSections + k, first + kSections + k, F::resistance);
        }
    }
}

}  // namespace ovt::qem

// Values of the model that no form enters but the generator carries into
// held ones: the floor headers' heights, which the library defaults enter
// and the generator adds into the highest ceiling, and the resistance the
// component operations leave in QemRel(94), which the exposed floor, slab
// and foundation values take. Each is held to what the value it feeds
// holds, so that neither a description nor a file brings one that builds a
// house its reader refuses.
#include "core/quickentry/forms/builder_ranges.h"
#include "core/quickentry/forms/envelope_ranges.h"
#include "core/quickentry/forms/form_holds.h"
#include "core/quickentry/model_holds.h"

namespace ovt::qem {

void holdGeneratorInputs(ModelHolds& holds) {
    constexpr int32_t kNames = 10346;  // the values' labels
    constexpr ranges::Range header = ranges::ModelBounds::floorHeader();
    holds.value(kNames, 1, 130, header);
    holds.value(kNames, 2, 131, header);
    holds.value(kNames, 3, 94, ranges::EnvelopeForm::resistance);
}

}  // namespace ovt::qem

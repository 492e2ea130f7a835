/*
 * Returns the narrowed diameter, held in millimetres and scaled to inches for imperial, or the
 * entered one if the flue was not narrowed.
 */
#include "core/services/units/flue_used.h"

#include "core/services/units/length_constants.h"

namespace ovt {

float flueUsed(FlueOpening o, bool metric) {
    const AsOperatedFlue& flue = AS_OPERATED_FLUES[o];
    if (flue.narrowed == 0) return flueDiameter(o);
    return metric ? flue.used : flue.used * kInchesPerMillimetre;
}

}  // namespace ovt

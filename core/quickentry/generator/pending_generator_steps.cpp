/*
 * Sets the output flags of two generator steps to 0; state, heated area, facade ratios and results
 * stay as passed.
 */
#include "core/quickentry/generator/pending_generator_steps.h"

namespace ovt::generator {

void BuildSystems(GeneratorState&, int32_t& status) { status = 0; }

void BuildWalkout(const int32_t&, const HeightsAbove&, const float&, const int32_t&, float&, FacadeValues&,
                  WorkResults&, int32_t& walkoutFlag, int32_t& status) {
    walkoutFlag = 0;
    status = 0;
}

}  // namespace ovt::generator

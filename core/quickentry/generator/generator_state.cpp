/*
 * Holds one shared GeneratorState, made on the first call of generatorState().
 */
#include "core/quickentry/generator/generator_state.h"

namespace ovt::generator {

GeneratorState& generatorState() {
    static GeneratorState state;
    return state;
}

}  // namespace ovt::generator

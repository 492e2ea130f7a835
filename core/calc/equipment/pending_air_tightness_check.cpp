// Function 2 fills the house's air-leakage inputs from the caller's values
// and runs the calculation's air-tightness check on them. That check comes
// with the base and upgrade case runs; until then the function does nothing
// and leaves the caller's values as they are.
#include "core/calc/equipment/equipment_functions.h"

namespace ovt::equipment {

void airTightnessForValues(const Values&) {}

}  // namespace ovt::equipment

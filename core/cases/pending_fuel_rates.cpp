#include "core/cases/pending_fuel_rates.h"

namespace ovt {

void FuelRates() {}

}  // namespace ovt

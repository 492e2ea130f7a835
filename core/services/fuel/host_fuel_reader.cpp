#include "core/services/fuel/host_fuel_reader.h"

namespace ovt {

// The host callbacks are not connected to the core yet: no host reader
// answers, so the table stays as it is.
int32_t loadWithHostReader(Chars<256>&, int32_t) { return kNoHostFuelReader; }

}  // namespace ovt

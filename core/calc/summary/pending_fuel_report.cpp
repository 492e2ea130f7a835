// The fuel summary block comes with the house text report; until then the
// cost calculation's diagnostic call writes nothing.
#include "core/calc/summary/annual_summary.h"

namespace ovt {

void RptFuel() {}

}  // namespace ovt

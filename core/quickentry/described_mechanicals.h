// What a host's quick-entry description gives of the Mechanicals page's
// heating capacity and ventilation system, taken as the page takes it: the
// capacity, which the page shows in the house's units and keeps in both
// (QemRel(69) kW, QemRel(70) Btu/h), has the form the description leaves
// out made of the one it gives; a ventilation system chosen gets the flows
// the page's reaction to that choice sets, unless the description gives
// them.
#pragma once

#include <string>

#include "core/quickentry/model_twins.h"

namespace ovt::qem {

// The heating capacity's other form made of the one the description gives;
// the reason, naming both lines, when it gives both and they disagree, or
// empty. A capacity its form refuses is left to the forms' check, which
// names its line.
std::string matchHeatingCapacity(const DescribedLines& lines);

// A ventilation system the description gives takes the exhaust flow the
// page sets when it is chosen, in the house's units, unless the description
// gives that flow; said in `taken`, a line.
void takeVentilationFlows(const DescribedLines& lines, std::string& taken);

}  // namespace ovt::qem

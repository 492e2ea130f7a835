// The basement editors' rules that need no window (where the walls carry
// insulation, which slab coverage list fits the wall coverages, which
// combinations of wall coverages are refused) are the core's, which holds a
// described house to the same table.
#pragma once

#include "core/quickentry/forms/basement_rules.h"

namespace ovt::lumiva {

using qem::basement::applySlabRule;
using qem::basement::BasementForm;
using qem::basement::CoverageAnswer;
using qem::basement::exteriorCoverageAnswer;
using qem::basement::insulationPlacement;
using qem::basement::interiorCoverageAnswer;
using qem::basement::kConcrete;
using qem::basement::kExteriorRow;
using qem::basement::kInteriorRow;
using qem::basement::kNoRow;
using qem::basement::kWoodFloor;
using qem::basement::kWoodOnConcrete;
using qem::basement::SlabRuleResult;
using qem::basement::SlabRuleState;

}  // namespace ovt::lumiva

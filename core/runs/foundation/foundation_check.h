// The foundation check: the foundations of the house (up to 24) checked and
// turned into the component entries the calculation works with.
#pragma once

#include <cstdint>

#include "core/codes/assembly_entry_points.h"
#include "core/runs/foundation/foundation_resistances.h"

namespace ovt {

// op 1 checks the foundation table, completes each foundation's geometry,
// builds the entries of the foundation component types with their areas and
// volumes, and moves openings of basements with pony walls onto the pony
// walls; op 2 then gives them their resistances and runs the below-grade
// correlation (see foundationResistances). units: the house's input units (1 metric), for the values shown in
// messages. status: 0, or the number of the problem (234, 1072, 1519, 1914,
// a walkout routine's status, NPARM for a broken parameter table); -1 for an
// operation this routine does not have.
// The assembly resistances of both operations go through `arguments`, the
// house check's.
void BsmChk(int32_t& op, int32_t& units, int32_t& status, AssemblyArguments& arguments);

// The insulation category of each parameter set of the foundation parameter
// table from its three parts, worked out for each check that needs them.
InsulationCategories insulationCategories();

}  // namespace ovt

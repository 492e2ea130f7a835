// Steps the case runs share.
#pragma once

#include <cstdint>

#include "core/runs/run_checks/mode_refusal.h"

namespace ovt::case_runs {

// After the base case was calculated from a blower-door test: the upgrade
// image takes the test's flow coefficient and exponent (CALDAT) and is
// marked for the as-operated correction.
void markUpgradeForCorrection();

// The working case's leakage area recomputed from its air change rate when
// it is marked for the as-operated correction (QemOpt(152) = 1).
void correctLeakageArea();

// What hosts other than the interactive program take from the model into
// the first foundation of the detailed house: the basement height, and the
// lintel of the house's first pony wall.
void carryModelIntoFoundation();

// The working house back from the local temporary house file, the file
// deleted; t the first failing status of the two, else 0. A house whose
// program mode the edition refused since `sinceSave` began stays set to the
// general mode, as the refusal's box told the user, so that calculating
// again calculates it.
void restoreTemporaryHouse(int32_t& t, const ModeRefusalWatch& sinceSave);

}  // namespace ovt::case_runs

// Air tightness as operated: the leakage description of the upgrade case
// kept consistent with the base case's blower-door test, through the power
// law Q = C dP^n with the leakage area defined at 10 Pa or 4 Pa.
//
// Both routines read the quick-entry model in the user's units (QemOpt(6)
// 1 or less metric): volume QemRel(4) (when at most 10 m3, the volume the
// geometry check worked out, QemRel(114), as the house is built), air
// changes at 50 Pa QemRel(5), leakage area QemRel(6) in cm2 or in2,
// exponent QemRel(243).
#pragma once

#include <cstdint>

#include "core/export.h"

// For a blower-door house with an upgrade case whose stored exponent is not
// usable: derives the exponent and coefficient from the test into CALDAT,
// puts the exponent into the working case and both images and marks the
// upgrade image for correction (CaseOpt(2, 152) = 1).
OVT_API void CHECK_AS_OP();

// The leakage area (user's units) that the working case's air change rate,
// volume and exponent give; changes no record.
OVT_API void FIX_AS_OP(float& area);

// The leakage area (user's units) the working case is calculated at as the
// upgrade of a house whose base case was tested: FIX_AS_OP's for its air
// change rate, volume and reference pressure, with the exponent the base
// case image's test gives (the one the case runs carry into the upgrade).
// 1 when the base case was tested; else 0, `area` untouched. Changes no
// record.
OVT_API int32_t OvtUpgradeLeakageArea(float& area);

// Early edition-2 house files coded the interior insulation coverage of the
// basement walls (QemOpt(21)) otherwise: their coverage 3 is the current 4.
#pragma once

namespace ovt {

// `tagValue`: the file's version tag read as a number. Below 2.3 the line
// " Bsm Wall Type" with the coverage words goes to the diagnostic router;
// a base case with coverage 3 gets 4 in its image and in the working model
// (message 1591, routed and shown), an upgrade case with 3 gets 4 in its
// image (message 1592).
void convertBasementWallTypes(float tagValue);

}  // namespace ovt

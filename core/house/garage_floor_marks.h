// Houses saved while the foundation generator marked the floor over an
// attached garage as typed: the storeys give that floor the garage's area,
// which was then kept as the user's, so that it stayed when the garage was
// removed or moved off the house.
#pragma once

namespace ovt {

// The model and each case image of a garage whose floor is exposed
// (QemOpt(8) = 1, QemOpt(34) = 2) holding that floor marked typed
// (QemRelFlg(59) = 1) at the garage's area QemRel(15) x QemRel(16), within
// 0.05 m2, get the mark of an area worked out (0), which goes with the
// garage.
void forgetGarageFloorMarks();

}  // namespace ovt

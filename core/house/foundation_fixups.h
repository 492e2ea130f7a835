// FixFnd: the two values that 8.7x house files did not store for their six
// foundations, derived from the foundation table.
#pragma once

namespace ovt {

// For each of foundations 1..6 of type 2 or more: the perimeter choice
// iFndatn(f, 12) becomes 1 unless it is 2, and with choice 1 a foundation
// below type 7 gets its perimeter rFndatn(f, 3) from its length and width;
// the exposed-perimeter mode is 2 with a walkout (iFndatn(f, 8) positive, or
// type 7), else 1 with the exposed perimeter just under the whole perimeter
// (0.01 below it, kept to two decimals).
void FixFnd();

}  // namespace ovt

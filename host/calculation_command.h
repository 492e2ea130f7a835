// The calculation command of ovthost:
//   calc        runs the calculation of the open house (CALRPT, without the
//               house report) and prints the annual summary line, each
//               fuel's annual consumption in the house's units with its cost,
//               the total and the rating. A run without valid results fails;
//               one that had to raise the heating capacity prints its summary
//               first. A house whose program mode the edition does not
//               offer is set to the general mode by the run (the core's box
//               says so) and calculated again in it, as a second Alt+C in
//               Lumiva calculates it.
#pragma once

#include <string>

namespace ovt::host {

std::string calculate();

// The calculation of calc without its printing, for the commands that
// print or write a calculation's figures: empty when the house has valid
// results, else why it has none.
std::string calculateHouse();

}  // namespace ovt::host

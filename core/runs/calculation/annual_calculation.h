// One annual calculation of the current house (CALANN): the house and the
// weather put into metric units, the house check, the iteration of the
// monthly balance (ANNUAL_CALCULATIONS), the rating and the annual
// consumption per fuel, the summary line against the house-standard target,
// the research file, the house report, and the units put back on every path.
#pragma once

#include <cstdint>

namespace ovt {

// op 3 calculates without the report, op 2 checks and reports without
// calculating, any other value calculates and reports. status: 0; 234 when
// the calculation failed; the house check's status when it refused the house
// (op then receives it too). The results flag tells whether the results are valid
// (-522: the heating capacity had to be raised).
void CALANN(int32_t& op, int32_t& status);

// The monthly balance (or the attached-zone balance) run until the annual
// total settles: once without a garage, at most 11 times with one.
void ANNUAL_CALCULATIONS();

// The research file GS2000.DAT beside the switch file GS2000.OVT of the home
// folder, written only when the switch file exists.
void writeResearchFile();

}  // namespace ovt

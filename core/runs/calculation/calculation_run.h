// CALRPT: the one entry through which every calculation of the current house
// is started. It decides from the house's application mode which run the
// house needs (a plain annual calculation, the rating runs, or a run on the
// standard inputs), prepares the house for it, runs it, traces a short result
// summary and puts back the settings it changed for the run.
//
// op: 3 = calculate without the house report; 2 = save the house in batch
// form, check it and write the house report without calculating; any other
// value calculates and writes the house report in an annual run. When an
// annual run fails its house check, op comes back holding the check's status.
// There is no status argument: the results flag above 0 after the call means
// the results are valid, 0 that there are none, -522 that the calculation had
// to raise the entered heating capacity.
#pragma once

#include <cstdint>

#include "core/export.h"

OVT_API void CALRPT(int32_t& op);

namespace ovt {

// Whether CALRPT calculates the house on standard inputs that it puts back
// after the run (a rating or another run on standard inputs), as the
// project line's run markers or the house's program mode ask (after a run
// that found the mode refused by the edition, the general mode: false).
bool calculatesOnStandardInputs();

}  // namespace ovt

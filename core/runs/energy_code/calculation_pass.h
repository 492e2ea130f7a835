// One calculation or report pass of the rating and energy-code runs. The
// pass checks the house in metric units, has the run prepare it for the
// pass, calculates it, records the pass and writes the report; the two runs
// differ only in the routines and names of PassRoutines.
//
// Passes: 2 the report alone; 3 the design calculation and 4 the reference
// calculation, without summary or report; any other value a calculation of
// the house as it is, with the summary line and the report. A house check
// that fails returns its status in `pass` and does nothing else.
#pragma once

#include <cstdint>

#include "core/records/filnam.h"

namespace ovt::energy_code {

struct PassRoutines {
    // Prepares the house for pass p before the calculation and records the
    // calculated case after it (with -p).
    void (*prepare)(const int32_t& p);
    // Writes the run's report onto the open report file.
    void (*report)();
    // The name the report file is opened and closed under.
    PathField& (*reportName)();
    int32_t reportType;  // RPTTYP while the report is open
    // The programme kind (GenDes(87)) the house reports while the report is
    // written, so the report's summary block is the run's; 0 keeps the
    // house's own. The house's program mode is put back afterwards.
    int16_t reportProgramKind = 0;
};

void calculationPass(int32_t& pass, const PassRoutines& routines);

}  // namespace ovt::energy_code

// The calculation of a case that a multi-case run loaded: in a program mode
// the run chooses, always in metric units, and without the house report.
#pragma once

#include <cstdint>

namespace ovt {

struct MetricCalculation {
    bool results = false;   // the calculation gave results
    char unitsBefore = 'M'; // the case's units letter before it was converted
};

// Calculates the case in the records in program mode `mode` (GenDes(87)),
// converting it to metric units first. A `firstOfRun` calculation is marked
// as the run's own (GenDes(100) 100) and writes no house report (GenDes(99)
// is 1 while it runs).
MetricCalculation calculateInMetric(int16_t mode, bool firstOfRun);

}  // namespace ovt

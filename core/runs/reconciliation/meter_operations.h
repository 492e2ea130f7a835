// The meter operations of a reconciliation (METCAL), once the house has
// been calculated for each year: 803 checks the years and their weather and
// builds the daily temperature series; 804 joins each house meter across
// the years into a merged meter; 805 fits and corrects the merged meters and
// sets the comparison window; 806 compares the months; 807 draws the chart.
// Each refuses to run before its predecessor succeeded. The order of the
// years, the fuel compared and the ready mark of 805 are kept between calls.
#pragma once

#include <cstdint>

#include "core/export.h"
#include "core/records/meter_limits.h"

namespace ovt {

enum MeterOperation : int32_t {
    MC_CHKHSE = 803,
    MC_CHKMTR = 804,
    MC_PREP = 805,
    MC_FIT = 806,
    MC_GRAPH = 807,
};

}  // namespace ovt

// op 803..807 (a negative op: the same without the chart's title line);
// status 0 on success, else the operation (or 1484); diag nonzero for
// diagnostic lines.
OVT_API void METCAL(const int32_t& op, int32_t& status, const int32_t& diag);

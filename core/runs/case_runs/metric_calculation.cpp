/*
 * Runs one case through CALRPT in metric units and reports whether it gave results, along with the
 * units letter it had before.
 */
#include "core/runs/case_runs/metric_calculation.h"

#include "core/cases/fuel_rates.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/runs/calculation/calculation_run.h"
#include "core/services/units/units.h"

namespace ovt {
namespace {

constexpr int32_t kCalculateOnly = 3;
constexpr int16_t kRunMark = 100;     // GenDes(100) of the first calculation
constexpr int16_t kNoReport = 1;      // GenDes(99) while it runs

}  // namespace

MetricCalculation calculateInMetric(int16_t mode, bool firstOfRun) {
    RawdatRecord& r = RAWDAT;
    r.programMode() = mode;
    if (firstOfRun) r.GenDes(100) = kRunMark;
    MetricCalculation done;
    // Saved before IUNITS is overwritten, as the caller's only record of it.
    done.unitsBefore = RAWCHR.IUNITS(1);
    if (done.unitsBefore != 'M') {
        CVUNIT(RAWCHR.IUNITS.view(), "M");
        RAWCHR.IUNITS.assign("M");
    }
    FuelRates();
    if (firstOfRun) r.GenDes(99) = kNoReport;
    int32_t op = kCalculateOnly;
    CALRPT(op);
    // Set to 0, not to its earlier value; GenDes(100) keeps its mark.
    if (firstOfRun) r.GenDes(99) = 0;
    done.results = r.resultsFlag() > 0;
    return done;
}

}  // namespace ovt

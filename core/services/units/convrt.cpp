/*
 * Turns a conversion code into a direction and a choice of house input, results or both, then runs
 * those steps over the shared records. A code out of range changes no record: it raises a message
 * and sets the status.
 */
#include "core/records/coolcm.h"
#include "core/records/device.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/units/house_conversion.h"
#include "core/services/units/units.h"

namespace ovt {
namespace {

// Relies on CONVRT having refused codes below kInputToMetric, which would pass the first test
// here.
bool toMetric(int32_t code) { return code <= kHouseToMetric || code == kNothingToMetric; }

// The direction as the diagnostic line shows it: the units word of the
// system converted to (1 metric, 2 imperial).
int32_t directionWord(int32_t code) { return toMetric(code) ? 1 : 2; }

void traceStart(int32_t code) {
    ROUTSTR(composeLine("(' UNITS conversion - ',A,2I4,' TMAIN, TBSMNT, TCRAWL, COOLTS, GenDes(62)',4F8.2,2I5)",
                        {"Start", code, directionWord(code), RAWDAT.TMAIN, RAWDAT.TBSMNT, RAWDAT.TCRAWL,
                         COOLCM.COOLTS, RAWDAT.GenDes(62), RAWDAT.resultsFlag()}));
}

}  // namespace

// The status is written only for an illegal code, so the caller must set it to its success value
// beforehand.
void CONVRT(int32_t code, int32_t& status) {
    if (code < kInputToMetric || code > kNothingToMetric) {
        COREMB(composeLine("(' CONVRT- ILLEGAL CONVERSION CODE=',I10,' Call the Developers, or your laywer')", {code}));
        status = kIllegalConversionCode;
        return;
    }
    const units::Converter to(toMetric(code) ? units::Direction::ImperialToMetric
                                             : units::Direction::MetricToImperial);
    if (diagnosticsOn()) traceStart(code);
    switch (code) {
        case kResultsToMetric:
        case kResultsToImperial:
            units::convertResults(to);
            break;
        case kInputToMetric:
        case kInputToImperial:
            units::convertHouseInput(to);
            break;
        case kHouseToMetric:
        case kHouseToImperial:
            units::convertHouseInput(to);
            // A whole house converts its results only if it has some; the results codes above do
            // not look at this flag.
            if (RAWDAT.resultsFlag() != 0) units::convertResults(to);
            break;
        // Codes in range without a case convert nothing, though they are still traced.
        default:
            break;
    }
}

}  // namespace ovt

#include "core/runs/quick_entry/quick_entry_routines.h"

#include "core/quickentry/calculated_capacity.h"
#include "core/records/qem001.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/runs/calculation/calculation_run.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr int32_t kCapacityAlertResult = -522;
constexpr int32_t kFailedRunMessage = 1082;
constexpr int32_t kReportPassMode = 2;
constexpr int32_t kCalculationOnly = 3;

// The calculation of the generated house; the heating capacity it ends with
// goes back into the model when the run had to raise it or the model does
// not keep an entered one.
void calculateGeneratedHouse(int32_t& status) {
    int32_t mode = kCalculationOnly;
    CALRPT(mode);
    const int32_t result = RAWDAT.resultsFlag();
    if (result > 0) status = 0;
    if (result == kCapacityAlertResult || QEM001.QemOpt(49) != 1)
        qem::keepCalculatedCapacity(RAWDAT.HTGCAP, RAWCHR.IUNITS(1) == 'M');
}

// A failed calculation is told; unless the caller has written it already,
// the house report is written by a report pass of the calculation run.
void calculationReport() {
    if (RAWDAT.resultsFlag() < 1) COREMB(messageText(kFailedRunMessage));
    if (RAWDAT.GenDes(99) < 2) {
        int32_t mode = kReportPassMode;
        CALRPT(mode);
    }
    RAWDAT.GenDes(99) = 0;
}

}  // namespace
}  // namespace ovt

void QEMFUN(const int32_t& op, int32_t& status) {
    const int32_t number = op;  // the caller may pass its status as op
    ovt::qem::operation(number, status);
    if (number == ovt::QEM_CALC) ovt::calculateGeneratedHouse(status);
}

void QEMCHK(const int32_t& op, int32_t& status) {
    const int32_t number = op;  // the caller may pass its status as op
    ovt::qem::check(number, status);
    if (number == ovt::CHK_CALC) ovt::calculationReport();
}

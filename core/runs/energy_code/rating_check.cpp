// HERSCHECK: whether the house can be rated. The energy-code check's steps
// with requirements so low that no component fails them: the city, the
// fuel (in a code city of the energy-code library only: the rating itself
// needs no code city), the air tightness and the construction codes of the
// components and of all 24 foundations; on the way the component kinds go
// to ECRES for the reference house.
#include <algorithm>

#include "core/codes/energy_code/location_column.h"
#include "core/records/dirwth.h"
#include "core/records/rawdat.h"
#include "core/runs/energy_code/energy_code_run.h"
#include "core/runs/energy_code/envelope_checks.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace {

using namespace ovt;
using namespace ovt::energy_code;

constexpr int32_t kAllChecks = 1;
constexpr int32_t kFoundations = 24;
constexpr int32_t kTablesMissingMessage = 1058;

int32_t ratingCheck(int32_t op) {
    if (!tablesLoaded()) {
        COREMB(messageText(kTablesMissingMessage));
        return kNoCodeCity;
    }
    const int32_t city = RAWDAT.WTHRF;
    if (city < 1 || city > DIRWTH.NUMCTY) {
        COREMB(composeLine("(a,i5,a,i3)", {"HERSCHECK - Weather city # =", city, " is out of range 1..",
                                            int32_t(DIRWTH.NUMCTY)}));
        return kNoCodeCity;
    }
    if (diagnosticsOn()) ROUTSTR(composeLine("(a,4i5)", {" Begin ECheck : Iop, Wth=", op, city}));
    const int32_t fuel = std::max<int32_t>(RAWDAT.SpcFuel(), 1);
    if (op == kAllChecks && city <= codeCitiesInUse()) {
        if (const int32_t status = checkFuel(fuel, city); status != 0) return status;
    }
    if (op != kAllChecks) return 0;
    int32_t status = checkLeakage(kTooLeakyToRate);
    if (status == 0) status = checkCodesPresent();
    if (status == 0) status = checkFoundationCodes(kFoundations);
    if (status != 0) return status;
    const EnvelopeRequirements noRequirement{
        .ceiling = [](int32_t) { return 0.0f; },
        .wall = [] { return -1.0f; },
        .floor = [](int32_t) { return -1.0f; },
        .traceWall = [city](int32_t kind) { ROUTSTR(composeLine("(a,3i5)", {" ECheck : ii,iWth", kind, city})); }};
    return checkEnvelope(noRequirement);
}

}  // namespace

void HERSCHECK(const int32_t& op, int32_t& status) { status = ratingCheck(op); }

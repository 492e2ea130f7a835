/*
 * Rates a house by calculating it twice in the same global records, first as the reference house
 * and then as entered, and comparing the two annual energies. HERSHAND passes a valid operation to
 * ratingRun, which checks the house, keeps a snapshot of it, runs the reference pass, puts the
 * design back and runs the design pass. Each pass goes through HERSCALRPT, which hands the shared
 * pass routine SETHERS as the preparation step. Because the records hold one house at a time, the
 * snapshot must be taken before the reference pass and the energies read before the next
 * calculation.
 */
#include "core/runs/energy_code/rating_run.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "core/calc/calzer.h"
#include "core/codes/energy_code/location_column.h"
#include "core/house/house_snapshot.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/energy_code.h"
#include "core/records/filnam.h"
#include "core/records/hrvdat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "core/runs/energy_code/calculation_pass.h"
#include "core/runs/energy_code/energy_code_run.h"
#include "core/runs/energy_code/rating_reference_house.h"
#include "core/runs/house_check/house_data_check.h"
#include "core/runs/report/house_report.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"
#include "core/services/units/units.h"

namespace ovt::energy_code {

namespace {

constexpr int32_t kRate = 1;
constexpr int32_t kRateAndReport = 4;
// Differs from operations 1 and 4, which are themselves returned as the status of a run that
// stopped early.
constexpr int32_t kFailed = 234;
constexpr int32_t kHouseReport = 1;               // RPTTYP
constexpr int16_t kRatingProgramKind = 5;         // its reports carry the rating summary
constexpr int32_t kTablesMissingMessage = 1058;
constexpr int32_t kReferenceRunMessage = 2087;
constexpr float kKilowattHour = 3.6f;             // MJ
constexpr std::string_view kDebugReference = "KOLMARDB  ";

struct StarStep {
    float below;
    float stars;
};
constexpr std::array<StarStep, 5> kStarSteps{{{40.0f, 1.0f}, {60.0f, 2.0f}, {80.0f, 3.0f}, {86.0f, 4.0f}, {92.0f, 5.0f}}};
constexpr float kTopStars = 5.1f;

// The lambdas read the unit and the path when they are called, so a pass uses the values in force
// at that moment.
const PassRoutines kRatingPass{
    .prepare = SETHERS,
    .report = [] { HSERPT(DEVICE.AUXUN()); },
    .reportName = []() -> PathField& { return FILNAM.LSTHSE; },
    .reportType = kHouseReport,
    .reportProgramKind = kRatingProgramKind,
};

// The energy of a house for the rating (MJ): space heating, hot water and
// space cooling, from the annual summary of its calculation.
struct EndUses {
    float heating = 0.0f, hotWater = 0.0f, cooling = 0.0f;

    // Reads the summary of the latest calculation, so it must be called before the next one
    // starts. Cooling is converted from kWh: 500 kWh counts as 1800 MJ.
    static EndUses ofCalculation() {
        return {SUMMR1.SPCON, SUMMR1.DHWCON(), SUMMR1.FULCON(1, 2) * kKilowattHour};
    }
    float sum() const { return heating + hotWater + cooling; }
};

// Adds no check of its own, so the first status is that of the house check by itself.
int32_t houseCheckAlone() { return 0; }

int32_t ratingChecks() {
    int32_t op = 1, status = 0;
    HERSCHECK(op, status);
    return status;
}

void caseLine(std::string_view label, const EndUses& e) {
    routeAndMaybeShow(composeLine("(I4,2X,2A,T40,3F10.1)", {int32_t(RAWDAT.resultsFlag()), std::string(label),
                                                             runCityName(), e.heating, e.hotWater, e.cooling}));
}

// The reference house's report, for the debugging reference code.
void debugReferenceReport() {
    DEVICE.IODFLT(46) = 1;
    RAWCHR.HseId0(1).assign("SPECIAL REFERENCE CASE REPORT");
    RAWCHR.HseId0(2).assign("DEBUG VERSION ONLY Oct 11/00");
    int32_t pass = kRatingReport;
    HERSCALRPT(pass);
    DEVICE.IODFLT(46) = 0;
}

// Whether the house can be rated: the house check, then once more with the
// rating checks. The design house is kept as the first check left it.
bool houseRateable(std::optional<HouseSnapshot>& design) {
    int32_t status = checkHouseInMetric(houseCheckAlone);
    if (status != 0) {
        ROUTSTR(composeLine("(a,i5)", {" Design house failed HseChk ", status}));
        return false;
    }
    // Replaces the snapshot ratingRun took before the check. Taken here, it includes what the
    // house check worked out but nothing the rating checks may change.
    design.emplace();
    status = checkHouseInMetric(ratingChecks);
    ROUTSTR(composeLine("(a,2i5)", {" Rating checks ", status, int32_t(RAWDAT.VNTTYP)}));
    return status == 0;
}

// The reference calculation; whether it gave results.
bool referenceCalculated(EndUses& reference) {
    ROUTSTR(messageText(kReferenceRunMessage));
    DEVICE.IODFLT(10) = 0;
    // Cleared first, so that a flag left by an earlier calculation cannot pass for success below.
    RAWDAT.resultsFlag() = 0;
    CALZER();
    // HERSCALRPT can write a status into its argument, hence a variable set afresh for each call;
    // success is judged by the results flag.
    int32_t pass = kReferencePass;
    HERSCALRPT(pass);
    reference = EndUses::ofCalculation();
    caseLine("Reference ", reference);
    return RAWDAT.resultsFlag() >= 1;
}

// The design house put back and calculated at its own capacity (the
// reference's was sized for the reference), the rating stored; the status.
int32_t rateDesign(int32_t op, const HouseSnapshot& design, float designCapacity, const EndUses& reference,
                   const HostFields& host) {
    // Must come before the design is put back, while the records still hold the reference house.
    if (RAWCHR.CLTPC.view() == kDebugReference) debugReferenceReport();
    restoreDesignKeepingReference(design);
    HRVDAT.HRVF326 = 0;
    CALZER();
    RAWDAT.SHCAP() = designCapacity;
    int32_t pass = kDesignPass;
    HERSCALRPT(pass);
    RAWDAT.GenDat(57) = 0.0f;
    const EndUses designed = EndUses::ofCalculation();
    caseLine("Design    ", designed);
    DEVICE.IODFLT(10) = 1;
    // ratingRun restores the host's fields again at its end, so restore() runs twice on this path.
    host.restore();

    // If the calculation gives no results, a rating of 0 is still stored, with the lowest star
    // grade; the status is what tells a failure from a poor house.
    int32_t status = kFailed;
    float rating = 0.0f;
    if (RAWDAT.resultsFlag() >= 1) {
        status = 0;
        ECODEA.EnergyDesign = designed.sum();
        // The same floor of 1 as in energyRating, so the stored pair gives the stored rating.
        ECODEA.EnergyReference = std::max(reference.sum(), 1.0f);
        rating = energyRating(designed.sum(), reference.sum());
    }
    RAWDAT.GenDat(78) = rating;
    RAWDAT.GenDat(79) = ratingStars(rating);
    RAWDAT.GenDat(57) = 0.0f;
    const std::string line = composeLine("(i3,2(a,f9.1))", {int32_t(RAWDAT.resultsFlag()), " HERS rating", rating,
                                                            "  HERS stars=", RAWDAT.GenDat(79).get()});
    ROUTSTR(line);
    COREMB(line);
    // The report runs after the rating and stars are stored, and its outcome does not change the
    // status returned.
    if (op == kRateAndReport) {
        pass = kRatingReport;
        HERSCALRPT(pass);
    }
    return status;
}

int32_t ratingRun(int32_t op) {
    DEVICE.RPTTYP = kHouseReport;
    ROUTSTR(composeLine("(a,2i3)", {" HERSHAND Iop= ", op}));
    if (!tablesLoaded()) {
        COREMB(messageText(kTablesMissingMessage));
        return op;
    }
    // Zeroed so that a run that stops early does not leave the energies of a previous house.
    ECODEA.EnergyDesign = 0.0f;
    ECODEA.EnergyReference = 0.0f;
    const HostFields host(FILNAM.LSTHSE);
    DEVICE.CALDON = 1;
    DEVICE.HSEOPN = 1;
    // Taken before the check, so there is a house to put back even when the check fails.
    std::optional<HouseSnapshot> design(std::in_place);
    ROUTSTR(composeLine("(a,i3,i3)", {" Design house kept ", op, int32_t(RAWDAT.VNTTYP)}));

    // Stays at op unless rateDesign is reached, which marks a run stopped before the design
    // calculation.
    int32_t status = op;
    const bool go = houseRateable(design);
    // Read before the reference pass sizes a capacity of its own.
    float designCapacity = RAWDAT.SHCAP();
    if (go) {
        EndUses reference;
        if (referenceCalculated(reference)) {
            status = rateDesign(op, *design, designCapacity, reference, host);
            // rateDesign has already put the design back, so the call below gets an empty
            // optional; after an early stop it gets the snapshot.
            design.reset();
        }
    }
    DEVICE.IODFLT(10) = 1;
    putBackDesignAfterStop(design, op, designCapacity);
    host.restore();
    if (status == 0) RAWDAT.resultsFlag() = 1;
    return status;
}

}  // namespace

// Equal energies rate 80; a design using 60000 against 80000 rates 100 - 20 x 0.75 = 85. There is
// no lower bound, so a very wasteful design goes below 0.
float energyRating(float design, float reference) { return 100.0f - 20.0f * design / std::max(reference, 1.0f); }

// The first step above the rating wins, so the steps must stay in ascending order. A limit belongs
// to the next grade: 79.9 earns 3 stars and 80 earns 4, while 92 and above earn 5.1.
float ratingStars(float rating) {
    for (const StarStep& step : kStarSteps) {
        if (rating < step.below) return step.stars;
    }
    return kTopStars;
}

}  // namespace ovt::energy_code

void HERSHAND(const int32_t& op, int32_t& status) {
    using namespace ovt;
    using namespace ovt::energy_code;
    // An unknown operation is refused here, before any record is touched.
    status = op == kRate || op == kRateAndReport ? ratingRun(op) : kFailed;
    if (status != 0) {
        routeAndMaybeShow(composeLine("(a,i4,a,i5,a)", {" HERSHAND status", status, " for operation", op,
                                                         ": show no calculation results or report"}));
    }
}

// SETHERS ignores passes other than 3, 4, -3 and -4, so a report pass leaves the house as it
// stands in that step.
void HERSCALRPT(int32_t& pass) { ovt::energy_code::calculationPass(pass, ovt::energy_code::kRatingPass); }

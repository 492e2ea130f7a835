// COOLSET: the cooling of one month. Month 1 settles the season, sizes the
// air conditioner from the house's design sensible gain and rates its coil
// at the house's air flow (once for the sized unit, again for an entered
// one); every month then runs COOLMON. A failed month 1 leaves the run's
// later months with the same status and no results.
#include <algorithm>
#include <string>

#include "core/calc/cooling/cooling.h"
#include "core/calc/cooling/cooling_run.h"
#include "core/records/coolcm.h"
#include "core/records/device.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt {

namespace {

constexpr int32_t kHeadingMessage = 1030;
constexpr int32_t kStoppedMessage = 2003;
constexpr int32_t kSeasonInputs = 2452;
constexpr int32_t kFirstRatingBypass = 7001;
constexpr int32_t kSecondRatingBypass = 7002;
constexpr int32_t kBypassAboveOneAlert = 113;
constexpr int32_t kBypassBelowZeroAlert = 114;
constexpr int32_t kFirstAlertedStatus = 10520;  // statuses from here on show alert (status - 10405)
constexpr int32_t kStatusToAlert = 10405;

constexpr float kSizingFactor = 1.3f;           // sized capacity over the design sensible gain
constexpr float kFanPowerPerFlow = 0.775f;      // W per L/s of the rated flow
constexpr float kLatentShareOfVentilation = 0.2f;
constexpr float kLeastDesignCapacity = 0.1f;    // W
constexpr float kDefaultDesignRatio = 0.76f;
constexpr float kEnteredCapacity = 1.0f;        // W; a capacity from here on was entered
constexpr float kLeastEnteredFlow = 0.1f;       // L/s

bool validMonth(int32_t m) { return m >= 1 && m <= 12; }

// The season's months; a season whose end comes before its start runs over
// the turn of the year, and one that starts and ends in the same month is
// the whole year.
void markSeason(int32_t start, int32_t end) {
    for (int m = 1; m <= 12; ++m) {
        const bool cooling = start < end ? (m >= start && m <= end) : (m >= start || m <= end);
        COOLCM.ACMON(m) = cooling ? 1 : 0;
    }
}

// The coil rating of the unit in COOLCM at the flow ratio ACFLRT.
int32_t rateCoil() {
    CoolcmRecord& c = COOLCM;
    const float ratio = c.ACFLRT, flowr = c.ACFLWR, capr = c.ACCAPR, shrr = c.ACSHRR, fan = c.ACFAN;
    float flow = c.ACFLWC, cap = c.ACCAPC, shr = c.ACSHRC, bf = c.ACBPF;
    float fanh = c.ACFANH, dhad = c.ACDHAD, mflow = c.ACMFLW;
    const int32_t fanmode = c.ACFANL;
    int32_t status = 0;
    COILRT(ratio, flowr, capr, shrr, flow, fan, cap, shr, bf, fanh, dhad, mflow, fanmode, status);
    c.ACFLWC = flow;
    c.ACCAPC = cap;
    c.ACSHRC = shr;
    c.ACBPF = bf;
    c.ACFANH = fanh;
    c.ACDHAD = dhad;
    c.ACMFLW = mflow;
    return status;
}

// A rating that worked but whose bypass factor lies outside 0..1 fails with
// `failure`, and names the alert that is due.
int32_t checkBypass(int32_t ratingStatus, int32_t failure, int32_t& alert) {
    if (ratingStatus != 0) return ratingStatus;
    const float bf = COOLCM.ACBPF;
    if (bf > 1.0f) alert = kBypassAboveOneAlert;
    else if (bf < 0.0f) alert = kBypassBelowZeroAlert;
    else return 0;
    return failure;
}

int32_t checkSeason() {
    RawdatRecord& r = RAWDAT;
    const int32_t S = r.GenDes(10), E = r.GenDes(11), D = r.GenDes(12);
    if (validMonth(S) && validMonth(E) && validMonth(D) && COOLCM.COOLTS >= r.TMAIN) {
        markSeason(S, E);
        return 0;
    }
    COREMB(composeLine("(' CoolTS inputs ',A,' Start/End, Design Months, CoolTS',3I5,F8.1,F8.3)",
                       {"ERROR", S, E, D, COOLCM.COOLTS, COOLCM.ACSHRU}));
    return kSeasonInputs;
}

// The sized unit from the house's design loads, and its rating.
int32_t rateSizedUnit(int32_t& alert) {
    CoolcmRecord& c = COOLCM;
    const RoomdatRecord& rooms = ROOMDAT;
    c.ACLATX = c.ACTYPE == 2 ? kLatentShareOfVentilation * c.CLVFLO : 0.0f;
    c.ACFLRT = 1.0f;
    c.DSNHG = rooms.TOTHG;
    c.DSNLAT = RAWDAT.GenDat(114);
    c.DSNCAP = kSizingFactor * rooms.TOTHG;
    c.sizedCapacityCopy = c.DSNCAP;
    c.ACCAPR = RAWDAT.GenDat(118) * c.DSNCAP;
    c.ratedCapacityCopy = c.ACCAPR;
    c.ACFLWR = rooms.TOTCF2;
    c.ACFANR = kFanPowerPerFlow * rooms.TOTCF2;
    c.ACSHRR = c.ACSHRU;
    if (c.ACON < 0) c.ACFAN = c.ACFANR;
    const int32_t status = checkBypass(rateCoil(), kFirstRatingBypass, alert);

    c.ACTOTL = rooms.TOTCLD;
    const float ratio = c.DSNHG / std::max(kLeastDesignCapacity, c.DSNCAP.get());
    c.ACDSHR = (ratio < 0.2f || ratio > 1.0f) ? kDefaultDesignRatio : ratio;
    if (status != 0) {
        ROUTSTR(composeLine(messageText(kStoppedMessage), {status, c.ACFANR, c.ACFLWR, c.ACBPF}));
    }
    return status;
}

// The air flow and fan, and for an entered unit its own rating at the
// house's flow; otherwise the sized unit becomes the unit's entries.
int32_t rateUnit(int32_t& alert) {
    CoolcmRecord& c = COOLCM;
    if (RAWDAT.GenDes(105) != 1) {
        c.ACFLOW = c.ACFLWC;
        c.ACFAN = c.ACFANR;
    }
    if (c.COOLCAP < kEnteredCapacity) {
        c.COOLCAP = c.ACCAPR;
        c.ACSHRU = c.ACSHRR;
        return 0;
    }
    c.ACCAPR = c.COOLCAP;
    c.ACSHRR = c.ACSHRU;
    if (c.ACFLOW <= kLeastEnteredFlow) {
        c.ACFLOW = c.ACFLWC;
    } else if (c.ACFLWR > 0.0f) {
        c.ACFLRT = c.ACFLOW / c.ACFLWR;
    } else {
        // No rated flow to compare with: the unit is rated at its own flow.
        ROUTSTR(composeLine("(a,f10.2)", {" COOLSET no rated air flow; flow ratio kept, ACFLOW", c.ACFLOW}));
    }
    return checkBypass(rateCoil(), kSecondRatingBypass, alert);
}

int32_t setUpSeason(int32_t flag0) {
    if (flag0 == 0 && diagnosticsOn()) ROUTSTR(messageText(kHeadingMessage));
    int32_t status = checkSeason();
    if (status != 0) return status;
    int32_t alert = 0;
    status = rateSizedUnit(alert);
    if (status == 0) status = rateUnit(alert);
    if (status >= kFirstAlertedStatus) alert = status - kStatusToAlert;
    if (alert != 0) {
        int32_t answer = 0;
        ALERT(alert, kAlertOk, answer);
    }
    return status;
}

// A host that drives the model through COOLSET or COOLMON month by month
// passes no state: its run lives here between those calls, started afresh
// by each month 1. The monthly balance keeps its own run.
CoolingRun& hostRun() {
    static CoolingRun run;
    return run;
}

}  // namespace

void coolingMonth(CoolingRun& run, int32_t flag0, int32_t m, int32_t& status) {
    if (m == 1) {
        run.seasonStatus = setUpSeason(flag0);
        status = run.seasonStatus;
        if (status != 0) return;
    } else if (run.seasonStatus != 0) {
        status = run.seasonStatus;
        return;
    }
    coolingLoads(run, flag0, m, status);
}

}  // namespace ovt

OVT_API void COOLSET(int32_t& flag0, int32_t& m, int32_t& status) { ovt::coolingMonth(ovt::hostRun(), flag0, m, status); }

OVT_API void COOLMON(int32_t& flag0, int32_t& m, int32_t& status) { ovt::coolingLoads(ovt::hostRun(), flag0, m, status); }

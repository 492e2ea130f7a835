/*
 * Balances the crawl spaces of a house month by month as a single zone. A set-up adds the wall,
 * air and ground conductances of the enclosed crawl spaces into a CrawlSpaceZone, and the monthly
 * step uses them in each temperature bin to find the zone's temperature, any heating and the heat
 * lost through the floor above. An open crawl space has no temperature of its own: its floor loses
 * heat straight to the outdoors. Months 2 to 12 rely on the zone left by the set-up, and results
 * go to the shared records.
 */
#include "core/calc/foundation/crawl_space.h"

#include <algorithm>
#include <cstdlib>

#include "core/calc/foundation/foundation_lines.h"
#include "core/calc/foundation/net_areas.h"
#include "core/calc/foundation/periodic_loss.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/coolcm.h"
#include "core/records/foundation_kinds.h"
#include "core/records/pagbrk.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "core/services/alerts/diagnostics.h"

namespace {

using namespace ovt;
using foundation::trace;

constexpr float kAirConductancePerAch = 0.328579f;  // W/K per m3 and air change per hour
constexpr float kClosedAirChanges = 0.1f;           // per hour
constexpr float kVentedAirChanges = 0.5f;
constexpr float kOpenFloorResistance = 0.5f;        // m2K/W added below the floor of an open crawl space
constexpr int kCrawlWalls = 5;                      // component type of the crawl walls
constexpr int kInCrawlWall = 5;                     // window location code
constexpr int kMaxBins = 31;

struct Exposure {
    float Pe, La, Aa;
    int count;
};

// Code 1 takes the exposed perimeter as entered and derives the attached part: a perimeter of 40 m
// with 30 m exposed, 1 m high with 40 m2 of wall, gives 10 m and 10 m2 attached. Code 2 sums the
// listed attachments instead, and other codes expose the whole perimeter. Pe can come out
// negative; addCrawlSpace handles that.
Exposure exposureOf(int i, float P, float H, float Aw, bool on) {
    if (BSMT96.iSpecExposed(i) == 1) {
        const float Pe = BSMT96.rSpecExposed(i, 1);
        return {Pe, P - Pe, Aw - H * Pe, 0};
    }
    if (BSMT96.iSpecExposed(i) == 2) {
        Exposure e{0, 0, 0, 0};
        for (int j = 1; j <= static_cast<int>(maxFoundations); ++j) {
            if (BSMT96.iAttach(i, j) < 1) continue;
            e.La += BSMT96.rAttachLen(i, j);
            e.Aa += BSMT96.rAttachAG(i, j);
            ++e.count;
            trace(on, "(a,3i3,2f10.1)", {"C/S Attach", i, j, e.count, BSMT96.rAttachLen(i, j), BSMT96.rAttachAG(i, j)});
        }
        e.Pe = P - e.La;
        return e;
    }
    return {P, 0, 0, 0};
}

// Windows are component types 18 to 25, matching rows 1 to 8 of WHSTYP and WHSENT. One counts when
// it lies in a crawl wall and its entry number is this foundation. The clamp keeps a bad count
// within the tables.
float crawlWindowArea(int i) {
    float area = 0.0f;
    for (int j = 1; j <= 8; ++j) {
        const int type = 17 + j;
        for (int k = 1; k <= std::clamp<int>(RAWDAT.NCOMP(type), 0, maxEntries); ++k) {
            if (SUMMR1.WHSTYP(j, k) == kInCrawlWall && SUMMR1.WHSENT(j, k) == i) area += CALDAT.SectArea(type, k);
        }
    }
    return area;
}

struct Sums {
    float walls = 0, air = 0, sag = 0, ground = 0;
};

// Relies on fields 10 and 11 of the foundation, the results of BASESIMP, being present already.
// The perimeter is raised to at least 1 so that the exposed fraction can be divided out.
void addCrawlSpace(const CrawlSpaceZone& zone, int i, bool on, Sums& sums) {
    auto r = [i](int k) { return BSMT96.rFndatn(i, k).get(); };
    const float P = std::max(1.0f, r(3)), H = r(1);
    const int q = BSMT96.iFndatn(i, 10);
    // Without a valid wall entry both area and resistance are 0, so the wall adds no conductance.
    const bool item = q >= 1 && q <= static_cast<int>(maxEntries);
    const float Aw = item ? CALDAT.SectArea(kCrawlWalls, q).get() : 0.0f;
    const float Rq = item ? CALDAT.SectRSI(kCrawlWalls, q).get() : 0.0f;

    Exposure e = exposureOf(i, P, H, Aw, on);
    if (e.Pe < 0.0f) {
        foundation::reportMessage(1557, {i, e.La, P});
        e.Pe = 0.0f;
    } else {
        trace(on, "(2a,2i3,3f10.1)", {" Crawl Space", " Attachments", i, e.count, P, e.La, e.Pe});
    }
    const float Fp = e.Pe / P;
    const float Awin = crawlWindowArea(i);
    // Ae is the exposed wall with its windows, An the opaque rest. A 40 m2 wall with 10 m2
    // attached and 2 m2 of windows gives 30 and 28; at an RSI of 2 the wall conducts 14 W/K and Fw
    // is 0.7.
    const float Ae = Aw - e.Aa, An = Ae - Awin;
    if (zone.heated) {
        RAWDAT.GenDat(141) += Ae;
        RAWDAT.GenDat(142) += An;
    }
    float Uw = 0.0f;
    if (An < 0.0f) {
        foundation::reportMessage(1558, {i, "\n", Aw, Awin, e.Aa, An});
    } else if (Rq > 0.0f) {
        Uw = An / Rq;
    } else {
        foundation::route("(a,i3,2f10.2)", {" C/S wall without RSI, no conductance:", i, An, Rq});
    }
    trace(on, "(a,6f9.2)", {" C/S wall Areas", Aw, Awin, e.Aa, Ae, An, Uw});
    // Openings larger than the wall make An negative, and the clamp then drops the above-grade
    // part instead of subtracting it.
    const float Fw = std::clamp(An / std::max(1.0f, Aw), 0.0f, 1.0f);
    BSMT96.rFndatn(i, 24) = Fw;
    // Kept in the record because the monthly step weights the periodic ground loss with the same
    // fraction.
    BSMT96.rFndatn(i, 25) = std::clamp(Fp, 0.0f, 1.0f);
    BSMT96.rFndatn(i, 31) = 0.0f;

    const float airChanges = BSMT96.iFndatn(i, 1) == kVentedCrawlSpace ? kVentedAirChanges : kClosedAirChanges;
    sums.walls += Uw;
    // A volume of 60 m3 adds 60 x 0.328579 x 0.5 = 9.9 W/K when vented and 2.0 W/K when closed.
    sums.air += r(26) * kAirConductancePerAch * airChanges;
    sums.sag += r(10) * Fw;
    sums.ground += r(11) * BSMT96.rFndatn(i, 25);
}

// Area-weighted resistance of the floors above all foundations.
void floorsAbove(CrawlSpaceZone& zone, int month, bool on) {
    float area = 0.0f, conductance = 0.0f;
    for (int i = 1; i <= static_cast<int>(maxFoundations); ++i) {
        const int kind = BSMT96.iFndatn(i, 1);
        // The range test depends on the numeric order of the foundation kinds, so a new kind must
        // be placed with that in mind.
        if (kind < kBasement || kind > kWalkoutBasement) continue;
        area += BSMT96.rFndatn(i, 5);
        // Conductances are averaged, not resistances: 50 m2 at RSI 5 and 50 m2 at RSI 2.5 give 100
        // / 30 = 3.33, not 3.75.
        conductance += BSMT96.rFndatn(i, 5) / std::max(0.1f, BSMT96.rFndatn(i, 16).get());
    }
    // This is a reference, so each assignment below, including the fallback of 0.1, also changes
    // the shared RSIEFF(7).
    R4& rsi = CALDAT.RSIEFF(7);
    rsi = conductance > 0.0001f ? area / conductance : 0.0f;
    if (rsi < 0.01f) {
        // The house check's set-up alone routes the line without a box.
        auto line = month >= 1 ? foundation::routeAndShow : foundation::route;
        line("(a,5f9.2)", {"OvtCore ERROR in C/S Floor", rsi, CALDAT.ARNET(7), area, conductance});
        rsi = 0.1f;
    }
    // For 100 m2 at RSI 3.33 this gives 30 W/K above an enclosed crawl space and 26.1 W/K above an
    // open one.
    zone.UAfl = CALDAT.ARNET(7) / (rsi + (zone.open ? kOpenFloorResistance : 0.0f));
    trace(on, "(a,3f9.3)", {" C/S floors", area, conductance, zone.UAfl});
}

void setUp(CrawlSpaceZone& zone, int month) {
    const bool on = diagnosticsOn() && (std::abs(month) == 1 || std::abs(month) == 7);
    // Starts from an empty zone so that nothing of an earlier house remains. The heated and open
    // letters follow at once, because addCrawlSpace and floorsAbove depend on them.
    zone = CrawlSpaceZone{};
    zone.heated = RAWCHR.crawlSpaceLetters(1) == 'H';
    zone.open = RAWCHR.crawlSpaceLetters(2) == 'O';
    RAWDAT.GenDat(141) = 0.0f;
    RAWDAT.GenDat(142) = 0.0f;
    Sums sums;
    for (int i = 1; i <= static_cast<int>(maxFoundations); ++i) {
        if (isEnclosedCrawlSpace(BSMT96.iFndatn(i, 1))) addCrawlSpace(zone, i, on, sums);
    }
    zone.SbgC = sums.ground;
    RAWDAT.GenDat(141) += foundation::arnet(33);
    RAWDAT.GenDat(142) += foundation::arnet(33);
    trace(on, "(a,3a1,2L4,2f8.2)", {" C/S ini =", std::string_view(&RAWCHR.crawlSpaceLetters.c[0], 1),
                                    std::string_view(&RAWCHR.crawlSpaceLetters.c[1], 1),
                                    std::string_view(&RAWCHR.crawlSpaceLetters.c[2], 1),
                                    format::Value::logical(zone.heated), format::Value::logical(zone.open),
                                    PARM.TGRND, RAWDAT.TCRAWL});
    zone.UAcs = sums.walls + sums.sag + sums.air + RAWDAT.GenDat(19);
    trace(on, "(a,2f8.2,5f8.1)", {" C/S ini =", zone.UAcs, zone.SbgC, sums.walls, sums.sag, sums.air, RAWDAT.GenDat(19)});
    floorsAbove(zone, month, on);

    zone.radiantShare = 0.01f * RAWDAT.radiantPanelShare(3);
    zone.radiant = RAWDAT.GenDes(62) == 2 && zone.radiantShare > 0.0001f;
    zone.radiantPanel = RAWDAT.radiantPanelTemperature(3);
    if (zone.radiantPanel < 21.0f) zone.radiantPanel = 33.0f;
    trace(on, "(a,3f8.1,f8.2,1pe14.5)", {" C/S ini =", RAWDAT.TMAIN, RAWDAT.TCRAWL, zone.radiantPanel,
                                         zone.radiantShare, zone.UAfl});
    RAWDAT.NCOMP(6) = 0;
    if (zone.open) RAWDAT.NCOMP(5) = 0;
}

void month(const CrawlSpaceZone& zone, int m, float Qtank) {
    const bool on = diagnosticsOn() && (m == 1 || m == 7);
    float QVc = 0.0f;
    for (int i = 1; i <= static_cast<int>(maxFoundations); ++i) {
        if (isEnclosedCrawlSpace(BSMT96.iFndatn(i, 1))) QVc += foundation::periodicLoss(1, i, m) * BSMT96.rFndatn(i, 25);
    }
    const float Gc = CALDAT.QSUN3(m) + Qtank;
    for (int k = 5; k <= 7; ++k) CALDAT.QCOMPM(m, k) = 0.0f;
    trace(on, "(a,i3,3f8.1,f9.3,a)", {" C/S Month =", m, QVc, Gc, zone.UAfl, zone.UAcs, " <--Alf1"});

    const float Tmain = RAWDAT.TMAIN, Tcool = COOLCM.COOLTS, Tg = PARM.TGRND, Tset = RAWDAT.TCRAWL;
    // The outdoor temperature above which an enclosed crawl space counts towards the inflow. With
    // 21 and 30 it is the smaller of 25.5 and 25, so 25; with 21 and 25 the lower limit of 21 + 2
    // = 23 applies.
    const float Tcap = std::max(Tmain + 2.0f, std::min((Tmain + Tcool) / 2.0f, Tcool - 5.0f));
    const float G = zone.UAfl + zone.SbgC + zone.UAcs;
    float loss = 0, windows = 0, Tsum = 0, inflow = 0, counted = 0, weights = 0;
    const int bins = std::clamp<int>(PAGBRK.NBIN, 0, kMaxBins);
    for (int k = 1; k <= bins; ++k) {
        const float w = PAGBRK.FBIN(k);
        if (w <= 0.001f) continue;
        const float Tout = ROOMDAT.TBIN(k), Tin = ROOMDAT.TINBIN(k);
        float Tm = Tmain;
        // The panel warms the floor in step with the heating's running share: 21 + (33 - 21) x 0.5
        // x 0.4 = 23.4.
        if (zone.radiant) Tm += (zone.radiantPanel - Tm) * ROOMDAT.PLRBIN(k) * zone.radiantShare;
        if (zone.open) {
            const float Qfl = (Tm - Tout) * zone.UAfl, Qin = (Tin - Tout) * zone.UAfl;
            loss += w * Qfl;
            inflow += w * Qin;
            weights += w;
            ROOMDAT.QLBIN1(k) = Qfl;
            ROOMDAT.QCSBIN(k) = Qin;
            continue;
        }
        float Tc = 0.0f;
        if (G != 0.0f) {
            // The temperature at which gains and losses cancel without heating. With UAfl 30, Tm
            // 21, Gc 100, QVc 50, Tout -10, UAcs 25, Tg 8 and SbgC 15 it is 550 / 70 = 7.9.
            Tc = (zone.UAfl * Tm + Gc - QVc + Tout * zone.UAcs + Tg * zone.SbgC) / G;
        } else {
            foundation::route("(a,i3,f8.2)", {" C/S no conductance, temperature taken as 0:", k, Tout});
        }
        float Qh = 0.0f;
        // Heating only raises the zone to its set-point; a warmer zone floats. In the same example
        // a set-point of 15 needs 625 + 105 + 50 - 180 - 100 = 500 W, which equals G times the
        // rise of 7.14.
        if (zone.heated && Tset > Tc) {
            Tc = Tset;
            Qh = (Tc - Tout) * zone.UAcs + (Tc - Tg) * zone.SbgC + QVc - (Tm - Tc) * zone.UAfl - Gc;
        }
        const float Qfl = (Tm - Tc) * zone.UAfl;
        const float Qw = (Tc - Tout) * RAWDAT.GenDat(19);
        const float Qt = Qfl + Qh;
        float Qin = 0.0f;
        if (Tout > Tcap) {
            Qin = (Tc - Tin) * zone.UAfl;
            inflow += w * Qin;
            counted += w;
        }
        loss += w * Qt;
        windows += w * Qw;
        Tsum += w * Tc;
        ROOMDAT.QLBIN1(k) = Qt;
        ROOMDAT.QCSBIN(k) = Qin;
        trace(on, "(I3,F8.3,F10.6,3F8.2,5F8.1)", {k, Tout, w, Tm, Tc, Tin, Qfl, Qh, Qw, Qin, Qt});
    }
    CALDAT.QCOMPM(m, 7) = loss;
    ROOMDAT.crawlFloorConductance() = zone.open ? zone.UAfl : 0.0f;
    // Averages over the bins that contributed, all of them for an open crawl space. The lower
    // limit gives 0 instead of a division by 0 when none did.
    ROOMDAT.crawlInflow() = inflow / std::max(0.001f, zone.open ? weights : counted);
    if (!zone.open) {
        CALDAT.TCRAWLM(m) = Tsum;
        ROOMDAT.CRAWLQM(m) = windows;
    }
    trace(on, "(' C/S month',I3,3F9.2,6F8.1)", {m, CALDAT.TCRAWLM(m), Tcap, zone.UAfl, loss, windows, inflow, QVc, Gc});
}

// A host that calls CRAWLHL month by month passes no state: its zone lives
// here between those calls, set up afresh by each month 1.
CrawlSpaceZone& hostZone() {
    // There is one zone for the whole process, so the months of one house must be finished before
    // month 1 of another begins.
    static CrawlSpaceZone zone;
    return zone;
}

}  // namespace

// Month 1 sets up and then calculates, a month of 0 or below only sets up, and one above 12 does
// nothing.
void ovt::crawlSpaceMonth(CrawlSpaceZone& zone, int32_t m, float Qtank) {
    if (m <= 1) setUp(zone, m);
    if (m >= 1 && m <= 12) month(zone, m, Qtank);
}

void CRAWLHL(const int32_t& m, const float& Qtank) { ovt::crawlSpaceMonth(hostZone(), m, Qtank); }

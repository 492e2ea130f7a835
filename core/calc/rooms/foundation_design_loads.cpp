#include "core/calc/rooms/foundation_design_loads.h"

#include <algorithm>
#include <array>

#include "core/calc/foundation/basement_design_load.h"
#include "core/calc/foundation/foundation_lines.h"
#include "core/calc/foundation/periodic_loss.h"
#include "core/calc/foundation/radiant_design.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/foundation_kinds.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "core/services/alerts/diagnostics.h"

namespace ovt {
namespace {

using foundation::periodicLoss;
using foundation::trace;

constexpr int kFoundations = 24;
constexpr int kCrawlSpaceWalls = 5;  // component type, and host type of a window in one
// Radiant entries of the house: over crawl spaces, in slabs.
constexpr int kCrawlSpaceRadiant = 3;
constexpr int kSlabRadiant = 4;
// Air changes per hour of a vented and a closed crawl space.
constexpr float kVentedAirChanges = 0.5f;
constexpr float kClosedAirChanges = 0.1f;
constexpr float kOpenFloorResistance = 0.5f;  // m2K/W of the air under the floor of an open crawl space
constexpr float kLeastFloorRsi = 0.01f;
constexpr float kFloorRsiFallback = 0.1f;
constexpr float kHeatedCrawlSpace = 15.0f;  // C

// Classes of the sums: basements, crawl spaces, slabs.
enum FoundationClass { kBasementClass = 0, kCrawlClass = 1, kSlabClass = 2 };

struct DesignTemperatures {
    float heating;  // indoor, radiant floors included
    float cooling;
    float outdoor;
    float outdoorCooling;
    float ground;
    int heatingMonth;
    int coolingMonth;
};

DesignTemperatures designTemperatures(int radiantEntry) {
    return {foundation::radiantTemperature(radiantEntry, RAWDAT.GenDat(10)),
            RAWDAT.GenDat(11),
            PARM.TDSGNH(),
            PARM.DCDBT,
            PARM.TANNUAL(),
            std::max<int>(RAWDAT.GenDes(96), 1),
            RAWDAT.GenDes(12)};
}

struct Exposure {
    float share;         // exposed part of the perimeter, 0..1
    float perimeter;     // exposed perimeter, m
    float attachedArea;  // wall area the attachments cover (mode 2), m2
};

// The exposed share of foundation k's perimeter: entered as an exposed
// perimeter (mode 1) or as attachments to other foundations (mode 2). An
// exposed perimeter below 0 is reported with `message` and counts as 0.
Exposure exposureOf(int k, int message) {
    const float P = std::max(BSMT96.rFndatn(k, 3).get(), 1.0f);
    float exposed = P;
    float attached = 0.0f;
    float attachedArea = 0.0f;
    const int mode = BSMT96.iSpecExposed(k);
    if (mode == 1) {
        exposed = BSMT96.rSpecExposed(k, 1);
        attached = P - exposed;
    } else if (mode == 2) {
        for (int j = 1; j <= kFoundations; ++j) {
            if (BSMT96.iAttach(k, j) < 1) continue;
            attached += BSMT96.rAttachLen(k, j);
            attachedArea += BSMT96.rAttachAG(k, j);
        }
        exposed = P - attached;
    }
    if (exposed < 0.0f) {
        foundation::reportMessage(message, {k, attached, P});
        exposed = 0.0f;
    }
    return {std::clamp(exposed / P, 0.0f, 1.0f), exposed, attachedArea};
}

// Windows placed in crawl-space wall k: their area and conductance.
struct Openings {
    float area = 0.0f;
    float conductance = 0.0f;
};

Openings crawlSpaceWindows(int k) {
    Openings o;
    for (int g = 1; g <= 8; ++g) {
        const int type = 17 + g;
        const int count = std::clamp<int>(RAWDAT.NTRIES()(type), 0, 64);
        for (int c = 1; c <= count; ++c) {
            if (SUMMR1.WHSTYP(g, c) != kCrawlSpaceWalls || SUMMR1.WHSENT(g, c) != k) continue;
            const float a = CALDAT.ARENT(type, c);
            const float rsi = CALDAT.ELANET(type, c);
            o.area += a;
            if (rsi > 0.0f) o.conductance += a / rsi;
        }
    }
    return o;
}

// Conductances around a closed or vented crawl space, W/K.
struct CrawlConductances {
    float outdoor;  // windows, walls and air change
    float floor;    // the floor above
    float ground;
    float groundShare;  // exposed share that scales the periodic ground loss
};

float balanceTemperature(const CrawlConductances& u, float outdoor, float indoor, float ground, float Qg) {
    const float total = u.ground + u.floor + u.outdoor;
    // Without any conductance the space is taken at the outdoor temperature.
    if (total <= 0.0f) return outdoor;
    return (u.outdoor * outdoor + u.floor * indoor - Qg + ground * u.ground) / total;
}

CrawlConductances crawlConductances(int k, float UAf, bool on) {
    auto r = [k](int n) { return BSMT96.rFndatn(k, n).get(); };
    const Exposure e = exposureOf(k, 1557);
    const Openings windows = crawlSpaceWindows(k);
    const int q = BSMT96.iFndatn(k, 10);
    const bool wallEntry = q >= 1 && q <= 64;
    const float wallArea = wallEntry ? CALDAT.ARENT(kCrawlSpaceWalls, q).get() : 0.0f;
    const float wallRsi = wallEntry ? CALDAT.ELANET(kCrawlSpaceWalls, q).get() : 0.0f;
    const int mode = BSMT96.iSpecExposed(k);
    const float attached = mode == 1 ? wallArea - r(1) * e.perimeter : mode == 2 ? e.attachedArea : 0.0f;
    const float net = wallArea - windows.area - attached;
    float UAwall = 0.0f;
    if (net < 0.0f) {
        foundation::reportMessage(1558, {k, "\n", wallArea, windows.area, attached, net});
    } else if (wallRsi > 0.0f) {
        UAwall = net / wallRsi;
    } else if (net > 0.0f) {
        foundation::route("(a,i3,2f10.2)", {" C/S wall without RSI, no conductance:", k, net, wallRsi});
    }
    const float airChanges = BSMT96.iFndatn(k, 1) == kVentedCrawlSpace ? kVentedAirChanges : kClosedAirChanges;
    const float UAv = r(5) * r(1) * CONDAT.RHOCP * airChanges;
    trace(on, "(a,i3,6f10.2)", {" C/S conductances", k, windows.conductance, UAwall, UAv, UAf, r(11) * e.share, e.share});
    return {windows.conductance + UAv + UAwall, UAf, r(11) * e.share, e.share};
}

}  // namespace

void SLABDHL(int32_t k, FoundationDesignLoads& W, bool on) {
    const float edge = BSMT96.rFndatn(k, 10);
    const float core = BSMT96.rFndatn(k, 11);
    const DesignTemperatures t = designTemperatures(kSlabRadiant);
    const float fe = exposureOf(k, 1559).share;
    W(k, 1) = (t.heating - t.outdoor) * edge * fe + ((t.heating - t.ground) * core + periodicLoss(1, k, t.heatingMonth)) * fe;
    W(k, 2) = -(t.cooling - t.outdoorCooling) * edge * fe -
              ((t.cooling - t.ground) * core + periodicLoss(1, k, t.coolingMonth)) * fe;
    trace(on, "(a,i3,3f10.1)", {" Slab design loss, gain", k, W(k, 1), W(k, 2), fe});
}

void CRAWLDHL(int32_t k, FoundationDesignLoads& W, bool on) {
    auto r = [k](int n) -> R4& { return BSMT96.rFndatn(k, n); };
    const DesignTemperatures t = designTemperatures(kCrawlSpaceRadiant);
    const bool open = BSMT96.iFndatn(k, 1) == kOpenCrawlSpace;
    float Rf = r(16);
    if (Rf < kLeastFloorRsi) Rf = kFloorRsiFallback;
    if (open) Rf += kOpenFloorResistance;
    const float UAf = r(5) / Rf;
    if (open) {
        W(k, 1) = (t.heating - t.outdoor) * UAf;
        W(k, 2) = -(t.cooling - t.outdoorCooling) * UAf;
        trace(on, "(a,i3,3f10.1)", {" Open Crawl Space HLR", k, W(k, 1), W(k, 2), UAf});
        return;
    }
    const CrawlConductances u = crawlConductances(k, UAf, on);
    const float Qg = periodicLoss(1, k, t.heatingMonth) * u.groundShare;
    const float Teq = balanceTemperature(u, t.outdoor, t.heating, t.ground, Qg);
    trace(on, "(a,i3,f10.2)", {" C/S equiTemp", k, Teq});
    float Tcs = Teq;
    float H = 0.0f;
    if (RAWCHR.CSHEAT() == 'H' && Teq < kHeatedCrawlSpace) {
        Tcs = kHeatedCrawlSpace;
        H = (Tcs - t.ground) * u.ground + (Tcs - t.outdoor) * u.outdoor + Qg - (t.heating - Tcs) * u.floor;
    }
    const float L = (t.heating - Tcs) * u.floor;
    W(k, 1) = H + L;
    r(39) = H;
    r(43) = L;

    const float QgCooling = periodicLoss(1, k, t.coolingMonth);
    const float TeqCooling = balanceTemperature(u, t.outdoorCooling, t.cooling, t.ground, QgCooling);
    W(k, 2) = -(t.cooling - TeqCooling) * u.floor;
    r(44) = W(k, 2);
    trace(on, "(a,i3,5f10.1)", {" C/S design loss, gain", k, H, L, W(k, 2), TeqCooling});
}

void FND_Design_Heat_Loss(FoundationDesignLoads& W) {
    const bool on = diagnosticsOn();
    trace(on, "(a)", {"*** FND_Design_Heat_Loss 2004 ***"});
    std::array<float, 3> loss{};
    std::array<float, 3> gain{};
    // The basement routine writes GenDat(106) itself; the class sums are
    // kept here and stored once, so that each basement counts once.
    for (int k = 1; k <= kFoundations; ++k) {
        const int type = BSMT96.iFndatn(k, 1);
        if (type <= 0) continue;
        W(k, 1) = W(k, 2) = W(k, 3) = 0.0f;
        trace(on, "(a,2i4)", {" FOUNDATION type", k, type});
        FoundationClass c = kBasementClass;
        if (type == kSlabOnGrade) {
            SLABDHL(k, W, on);
            c = kSlabClass;
        } else if (type >= kClosedCrawlSpace && type <= kOpenCrawlSpace) {
            CRAWLDHL(k, W, on);
            c = kCrawlClass;
        } else {
            BASEMENT2_Design_Heat_Loss_Gain(k, W.v, on ? 1 : 0);
        }
        loss[c] += W(k, 1);
        gain[c] += W(k, 2);
        trace(on, "(a,i3,3f10.1)", {" FND_Heat_Gain", k, W(k, 1), W(k, 2), W(k, 3)});
    }
    for (std::size_t c = 0; c < 3; ++c) {
        RAWDAT.GenDat(106 + c) = loss[c];
        RAWDAT.GenDat(110 + c) = gain[c];
    }
}

}  // namespace ovt

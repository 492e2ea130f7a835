/*
 * Works out one basement's heat loss and gain on the design days, both as totals and component by
 * component. The envelope from basementEnvelope feeds both: storeComponentList writes its areas
 * and resistances to BSMT96, the main function sums conductances times temperature differences,
 * and componentValues fills the loss and gain columns from the stored list. The list has to be
 * stored first, since setEntry zeroes those columns. BASEMENT_AREAS must have run for the
 * foundation, as the exposed shares and areas are taken from rFndatn.
 */
#include "core/calc/foundation/basement_design_load.h"

#include <algorithm>

#include "core/calc/foundation/basement_envelope.h"
#include "core/calc/foundation/foundation_lines.h"
#include "core/calc/foundation/periodic_loss.h"
#include "core/calc/foundation/radiant_design.h"
#include "core/records/bsmt96.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"

namespace {

using namespace ovt;
using foundation::BasementEnvelope;
using foundation::periodicLoss;
using foundation::trace;

constexpr float kAirConductancePerAch = 0.328579f;  // 1005 x 1.177 / 3600, W/K per m3 and air change per hour
constexpr int kListCapacity = 266;                  // surfaces of a foundation in BSMT96
constexpr int kClosingEntries = 3;
constexpr int kRsiValue = 1, kGrossValue = 2, kNetValue = 3, kLossValue = 4, kGainValue = 5;

void setEntry(int i, int n, const std::string& name, float rsi, float gross, float net) {
    BSMT96C.surfaceNames(i, n).assign(name);
    BSMT96.surfaceValues(i, kRsiValue, n) = rsi;
    BSMT96.surfaceValues(i, kGrossValue, n) = gross;
    BSMT96.surfaceValues(i, kNetValue, n) = net;
    BSMT96.surfaceValues(i, kLossValue, n) = 0.0f;
    BSMT96.surfaceValues(i, kGainValue, n) = 0.0f;
}

// The component list and its closing entries; answers the count listed
// before them. Components beyond the record's room are not listed (their
// conductances still count).
int storeComponentList(int i, const BasementEnvelope& e) {
    // Keeps three places for the closing entries: 270 components are cut to 263, and the closing
    // entries take 264 to 266.
    const int room = kListCapacity - kClosingEntries;
    const int n = std::min<int>(static_cast<int>(e.components.size()), room);
    if (static_cast<int>(e.components.size()) > room) {
        foundation::route("(a,i3,i6)", {" Basement component list full, foundation", i, static_cast<int>(e.components.size())});
    }
    for (int k = 1; k <= n; ++k) {
        const foundation::ListedComponent& c = e.components[k - 1];
        setEntry(i, k, c.name, c.rsi, c.gross, c.net);
    }
    BSMT96.surfaceCount(i) = n;
    auto r = [i](int k) { return BSMT96.rFndatn(i, k).get(); };
    setEntry(i, n + 1, "Floor above", e.floorRsi, e.floorArea, e.floorArea);
    setEntry(i, n + 2, "Above Grade", 0.0f, r(33), r(33) * r(24) - e.openings);
    setEntry(i, n + 3, "Below Grade", 0.0f, r(36) + r(34) + r(37), r(34) * r(31) + r(36) + r(37));
    return n;
}

struct DesignCase {
    int slot;      // kLossValue or kGainValue
    float dT;      // indoor less outdoor design temperature, signed for the slot
    float indoor;  // T
    float floor;   // Tf6, the radiant floor's temperature
    int month;
};

// Per-component values of one slot and their sum.
float componentValues(int i, int listed, const BasementEnvelope& e, const DesignCase& d, float Tg) {
    auto value = [i, &d](int n) -> R4& { return BSMT96.surfaceValues(i, d.slot, n); };
    // The gain column takes nothing from the floor above. For the loss column the caller must have
    // stored Qf here beforehand, because the sum S starts from it.
    if (d.slot == kGainValue) value(listed + 1) = 0.0f;
    float S = value(listed + 1);
    value(listed + 2) = e.uWall * d.dT;
    S += value(listed + 2);
    value(listed + 3) = (d.indoor - Tg) * e.gWall + (d.floor - Tg) * e.gFloor + periodicLoss(1, i, d.month);
    S += value(listed + 3);
    for (int n = 1; n <= listed; ++n) {
        R4& rsi = BSMT96.surfaceValues(i, kRsiValue, n);
        const float net = BSMT96.surfaceValues(i, kNetValue, n);
        if (rsi < 0.01f) {
            foundation::routeAndShow("(a,3i3,3f10.2)", {" Bsm1 zer div", d.slot, n, i, rsi, BSMT96.surfaceValues(i, kGrossValue, n), net});
            // Avoids dividing by almost nothing. rsi refers to the record itself, so the 1.0 stays
            // there and the gain pass uses it too.
            rsi = 1.0f;
        }
        // Net 12, RSI 3 and dT 40 give 12 / 3 x 40 = 160. A temperature difference of the opposite
        // sign gives 0, not a negative entry.
        value(n) = std::max(0.0f, net / rsi * d.dT);
        S += value(n);
    }
    return S;
}

}  // namespace

void BASEMENT2_Design_Heat_Loss_Gain(const int32_t& i, float* res, const int32_t& traceFlag) {
    if (i < 1 || i > static_cast<int32_t>(maxFoundations)) {
        foundation::route("(a,i10)", {" BASEMENT2_Design_Heat_Loss_Gain foundation out of range:", i});
        return;
    }
    const bool on = traceFlag != 0;
    auto r = [i](int k) -> R4& { return BSMT96.rFndatn(i, k); };
    const float Th = RAWDAT.GenDat(10), Tc = RAWDAT.GenDat(11);
    const float Tdes = PARM.DHDBT, TcDes = PARM.DCDBT, Tg = PARM.TGRND;
    const float Tf6 = foundation::radiantTemperature(6, Th), Tf5 = foundation::radiantTemperature(5, Th);

    const BasementEnvelope e = foundation::basementEnvelope(i, foundation::EnvelopeUse::Design, on);
    const int listed = storeComponentList(i, e);

    const float uAir = RAWDAT.GenDat(120) * kAirConductancePerAch * r(53);
    trace(on, "(a,2i3,6f10.3)", {"Bsm uAir", i, listed, RAWDAT.GenDat(120), r(53), uAir});

    const int mh = RAWDAT.GenDes(96), mc = RAWDAT.GenDes(12);
    const float Qv = periodicLoss(2, i, mh) * r(25) + periodicLoss(1, i, mh) * r(31);
    // The last term is the heat the floor above sends down when Tf5 exceeds Th. It lowers the
    // basement's loss and is also stored on its own as Qf.
    const float QL = (e.aboveGrade() + uAir) * (Th - Tdes) + (Th - Tg) * e.gWall + (Tf6 - Tg) * e.gFloor + Qv -
                     (Tf5 - Th) * e.uFloor;
    const float Qf = (Tf5 - Th) * e.uFloor;
    // A single word, not one per foundation: each call overwrites it with its own loss.
    RAWDAT.GenDat(106) = QL;
    r(47) = (Th - Tdes) * uAir;
    r(39) = QL - r(47);
    r(43) = Qf;
    // Has to follow storeComponentList, which zeroes this entry, and precede componentValues,
    // which adds it to the loss total.
    BSMT96.surfaceValues(i, kLossValue, listed + 1) = Qf;
    trace(on, "(a,i3, 5f10.1)", {" Bsm1 F_D ", i, QL, r(47), Qf, Qv, e.gWall});
    res[i - 1] = QL;
    res[48 + i - 1] = Qf;

    float QC = e.aboveGrade() * (Tc - TcDes) + (Tc - Tg) * e.gWall + periodicLoss(1, i, mc);
    trace(on, "(a,f10.2)", {" Bsm1 cooling load", -QC});
    // QC has the sign of a loss, so only a negative value is a gain: -250 through the above-grade
    // parts and +150 to the ground leave -100, stored as 100. A positive sum means the ground
    // takes up more than comes in, and the gain is 0.
    if (QC > 0.0f) QC = 0.0f;
    res[24 + i - 1] = -QC;
    r(40) = -QC;
    r(44) = 0.0f;

    r(45) = componentValues(i, listed, e, {kLossValue, Th - Tdes, Th, Tf6, mh}, Tg);
    r(46) = componentValues(i, listed, e, {kGainValue, -(Tc - TcDes), Tc, Tc, mc}, Tg);
    r(51) = r(47) + r(45);
    // Entries 48 to 50 are only read here, so they must already hold their values.
    r(52) = r(48) + r(49) + r(46) + r(50);
}

// Adjust_As_OP_BlowerDoor: a quick blower-door house whose set-up fails as
// entered (the envelope's exponent outside 0.5 to 1.0 once the flues are
// taken out of the measured leakage, or flues taking nearly all of it) is
// taken as operated with narrower flues: FP1, FP2, the hot-water flues and
// FF in turn, each narrowed only until the set-up passes as an entered
// house must, or closed when even that is not enough.
//
// The set-up passes for every flow area of the flues up to a limit, so the
// widest diameter that passes is found by halving: a flue entered wider
// never ends narrower than a narrower flue that passes as entered, and an
// open fireplace never takes less of the leakage than the same one with its
// damper closed. The house keeps the diameters entered: the narrowed ones go
// into AS_OPERATED_FLUES, worked out afresh from the entered ones each time,
// with the share of the leakage the set-up held the flues at, if it did.
#include <algorithm>

#include "core/calc/air/aim2.h"
#include "core/records/as_operated_flues.h"
#include "core/records/heatpm.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt {

namespace {

constexpr int32_t kExponentMessage = 1088;
constexpr float kOpen = 0.1f;  // mm; an opening no wider is taken as closed
constexpr int16_t kSharedHotWaterFlue = 1;  // hot-water flue kind

class Adjustment {
public:
    Adjustment() { aim_.FurnaceCapacity = HEATPM.FURCAP; }

    // Whether the set-up passes as an entered house's must: it ran, and
    // split every flue case between the flues and the envelope.
    bool passes() {
        AIM2SET(1, aim_, status_);
        return status_ == 0 && !aim2LastSplit().dropped;
    }

    // Narrows one opening to the widest diameter with which the set-up
    // passes, or closes it when none does; true once the set-up passes.
    bool narrow(FlueOpening o, const char* label) {
        const float entered = flueDiameter(o);
        if (entered <= kOpen) return false;
        if (!passesWith(o, label, 0.0f)) return false;
        float passing = 0.0f;
        float failing = entered;
        while (true) {
            const float middle = passing + (failing - passing) / 2.0f;
            if (middle <= passing || middle >= failing) break;
            (passesWith(o, label, middle) ? passing : failing) = middle;
        }
        return passesWith(o, label, passing);
    }

    int32_t status() const { return status_; }
    float exponent() const { return aim_.FlowExp; }

private:
    bool passesWith(FlueOpening o, const char* label, float tried) {
        AS_OPERATED_FLUES[o] = {1, tried};
        const bool ok = passes();
        trace("(A,I6,2F10.3)", {label, status_, tried, aim_.FlowExp});
        return ok;
    }

    Aim2Record aim_{};
    int32_t status_ = 0;
};

const char* traceLabel(FlueOpening o) {
    switch (o) {
    case FlueOpening::Appliance1: return " Adjust FP1";
    case FlueOpening::Appliance2: return " Adjust FP2";
    case FlueOpening::HotWater1:
    case FlueOpening::HotWater2: return " Adjust DHW";
    case FlueOpening::Heating: break;
    }
    return " Adjust FF";
}

// A hot-water system the house lacks has no flue to narrow, and one of
// kind 1 beside a heating appliance's flue is not counted in the leakage.
bool narrowedApart(FlueOpening o) {
    RawdatRecord& r = RAWDAT;
    const int32_t system = o == FlueOpening::HotWater1 ? 1 : o == FlueOpening::HotWater2 ? 2 : 0;
    if (system == 0) return true;
    const int32_t systems = std::clamp<int32_t>(r.NDHW(), 0, 2);
    return system <= systems && !(r.GenDes(112 + system) == kSharedHotWaterFlue && r.FF() >= kOpen);
}

void narrowOpenings(Adjustment& a) {
    for (const FlueOpening o : kFlueOpeningOrder) {
        if (narrowedApart(o) && a.narrow(o, traceLabel(o))) return;
    }
}

}  // namespace

void Adjust_As_OP_BlowerDoor(int32_t& status) {
    forgetAsOperatedFlues();
    Adjustment a;
    const bool passes = a.passes();
    trace("(A,I6,F10.3)", {" Adjust_As_OP_BlowerDoor", a.status(), a.exponent()});
    if (!passes) narrowOpenings(a);
    status = a.status();
    const Aim2Split& split = aim2LastSplit();
    if (status == 0 && split.bounded) AS_OPERATED_FLUES.bound = {1, split.entered, split.bound};
    if (status != 0) COREMB(composeLine(messageText(kExponentMessage), {a.exponent()}));
}

}  // namespace ovt

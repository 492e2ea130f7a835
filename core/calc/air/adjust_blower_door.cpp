// Adjust_As_OP_BlowerDoor: a quick blower-door house whose envelope exponent
// is out of range once its flues are taken out of the measured leakage, or
// whose flues would take nearly all of that leakage, is taken as operated
// with smaller flue openings: FP1, FP2, the hot-water flues and FF are closed
// 10 mm at a time until the set-up passes with an exponent of at most 0.9.
// The reduced diameters stay in the house record, so the report gives the
// flues the calculation used. Without the second condition an open fireplace
// too large for the measured leakage would be calculated as no flue at all.
#include <algorithm>

#include "core/calc/air/aim2.h"
#include "core/calc/air/air_common.h"
#include "core/records/heatpm.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt {

namespace {

constexpr int32_t kExponentMessage = 1088;
constexpr float kStep = 10.0f;         // mm
// mm; an opening of 10.1 mm entered in single precision is closed by one
// step, as the step list intends.
constexpr float kClosed = 0.1001f;
constexpr float kHighestExponent = 0.9f;

class Adjustment {
public:
    Adjustment() { aim_.FurnaceCapacity = HEATPM.FURCAP; }

    bool passes() {
        AIM2SET(1, aim_, status_);
        splitDropped_ = aim2DroppedAFlueSplit();
        return acceptable() && aim_.FlowExp <= kHighestExponent;
    }

    // The set-up ran and split every flue case, whatever its exponent.
    bool acceptable() const { return status_ == 0 && !splitDropped_; }

    // Closes one opening step by step; true once the set-up passes.
    bool reduce(const char* label, R4& diameter) {
        while (true) {
            diameter = std::max(diameter - kStep, 0.0f);
            if (diameter <= kClosed) return false;
            const bool ok = passes();
            trace("(A,I6,2F10.3)", {label, status_, diameter, aim_.FlowExp});
            if (ok) return true;
        }
    }

    int32_t status() const { return status_; }
    float exponent() const { return aim_.FlowExp; }

private:
    Aim2Record aim_{};
    int32_t status_ = 0;
    bool splitDropped_ = false;
};

bool adjustOpenings(Adjustment& a) {
    RawdatRecord& r = RAWDAT;
    if (a.reduce(" Adjust FP1", r.FP1()) || a.acceptable()) return true;
    if (a.reduce(" Adjust FP2", r.FP2()) || a.acceptable()) return true;
    const int32_t systems = std::clamp<int32_t>(r.NDHW(), 0, 2);
    for (int32_t i = 1; i <= systems; ++i) {
        if (r.GenDes(112 + i) == 1 && r.FF() >= 0.1f) continue;
        if (a.reduce(" Adjust DHW", r.DHWFLU(i)) || a.acceptable()) return true;
    }
    return a.reduce(" Adjust FF", r.FF());
}

}  // namespace

void Adjust_As_OP_BlowerDoor(int32_t& status) {
    Adjustment a;
    a.passes();
    trace("(A,I6,F10.3)", {" Adjust_As_OP_BlowerDoor", a.status(), a.exponent()});
    status = a.status();
    if (a.acceptable()) return;
    adjustOpenings(a);
    status = a.status();
    if (status != 0) COREMB(composeLine(messageText(kExponentMessage), {a.exponent()}));
}

}  // namespace ovt

#include "core/calc/air/aim2_flows.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "core/calc/air/air_common.h"
#include "core/records/caldat.h"
#include "core/records/hrvdat.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt::air {

namespace {

constexpr int32_t kExponentMessage = 1088;
constexpr float kGravity = 9.8f;               // m/s2
constexpr float kDensityTimesKelvin = 352.981f;  // kg K/m3: air density x absolute temperature
constexpr float kInteraction = -0.333333f;     // of stack and wind
constexpr float kLeastUnbalanced = 0.0001f;    // ACH
constexpr float kOneCaseOnly = 0.9999f;        // off fraction above which the firing case is left out

// Word by word without branches: the defaulted comparison of the arrays
// calls memcmp, which cost more than the rest of a kept flow's lookup.
template <std::size_t N>
bool sameBits(const std::array<uint32_t, N>& a, const std::array<uint32_t, N>& b) {
    uint32_t differ = 0;
    for (std::size_t i = 0; i < N; ++i) differ |= a[i] ^ b[i];
    return differ == 0;
}

// The inputs a flue case's stack-wind sum is worked from, and those its flow
// adds. Compared bit for bit, so that a kept value is the one a fresh
// working would give.
struct SumInputs {
    std::array<uint32_t, 7> bits;
    SumInputs(const Aim2Record& aim, int k, float rho, float rise)
        : bits{std::bit_cast<uint32_t>(rho),        std::bit_cast<uint32_t>(rise),
               std::bit_cast<uint32_t>(aim.CsT[k]), std::bit_cast<uint32_t>(aim.CwU[k]),
               std::bit_cast<uint32_t>(aim.FlowExp), std::bit_cast<uint32_t>(aim.InvExp),
               std::bit_cast<uint32_t>(aim.HalfInvExp)} {}
    bool operator==(const SumInputs& other) const { return sameBits(bits, other.bits); }
};

struct FlowInputs {
    std::array<uint32_t, 2> bits;
    FlowInputs(float unbalanced, float balanced)
        : bits{std::bit_cast<uint32_t>(unbalanced), std::bit_cast<uint32_t>(balanced)} {}
    bool operator==(const FlowInputs& other) const { return sameBits(bits, other.bits); }
};

// The last case flow worked in a slot. The balance runs of a calculation
// and the passes of their months ask again for the same bins with the same
// temperatures and mostly the same fan flows, and powf is most of the work
// of a flow: a slot's values serve again while their inputs are the same.
struct KeptCaseFlow {
    bool sumKept = false;
    SumInputs sumInputs{Aim2Record{}, 0, 0.0f, 0.0f};
    float qs = 0.0f, qw = 0.0f, sum = 0.0f;
    bool flowKept = false;
    FlowInputs flowInputs{0.0f, 0.0f};
    float q = 0.0f;
};

// A power of 2, room for the bins of a year's months by the two cases.
constexpr std::size_t kKeptSlots = 2048;

// The slot of a case's bin in a month: its temperatures and the month's
// stack and wind coefficients of the case tell the slots apart; the
// exponents, the same for the whole house, are compared but not mixed in.
KeptCaseFlow& slotFor(const SumInputs& inputs) {
    thread_local std::array<KeptCaseFlow, kKeptSlots> slots;
    const uint32_t mixed = inputs.bits[0] * 0x9E3779B1u ^ inputs.bits[1] * 0x85EBCA77u ^
                           inputs.bits[2] * 0xC2B2AE3Du ^ inputs.bits[3] * 0x27D4EB2Fu;
    return slots[(mixed ^ (mixed >> 15)) % kKeptSlots];
}

// Stack and wind flow of one flue case, combined with the unbalanced flow.
float caseFlow(const Aim2Record& aim, int k, float rho, float rise, float unbalanced, float balanced,
               bool traceOn) {
    const SumInputs sumInputs(aim, k, rho, rise);
    KeptCaseFlow& kept = slotFor(sumInputs);
    const FlowInputs flowInputs(unbalanced, balanced);
    if (!kept.sumKept || !(kept.sumInputs == sumInputs)) {
        const float n = aim.FlowExp;
        kept.qw = std::pow(rho, n) * aim.CwU[k];
        kept.qs = rise > 0.0f ? std::pow(rho * rise, n) * aim.CsT[k] : 0.0f;
        kept.sum = std::pow(kept.qs, aim.InvExp) + std::pow(kept.qw, aim.InvExp) +
                   kInteraction * std::pow(kept.qs * kept.qw, aim.HalfInvExp);
        kept.sumInputs = sumInputs;
        kept.sumKept = true;
        kept.flowKept = false;
    }
    if (!kept.flowKept || !(kept.flowInputs == flowInputs)) {
        const float n = aim.FlowExp;
        kept.q = unbalanced > kLeastUnbalanced
                     ? std::pow(kept.sum + std::pow(unbalanced / 2.0f, aim.InvExp), n) + unbalanced / 2.0f + balanced
                     : std::pow(kept.sum, n) + balanced;
        kept.flowInputs = flowInputs;
        kept.flowKept = true;
    }
    if (traceOn) trace("(A,I2,5E12.4)", {" Cy", k + 1, kept.qs, kept.qw, kept.sum, unbalanced, kept.q});
    return kept.q;
}

}  // namespace

float prepareMonth(Aim2Record& aim, int32_t month) {
    const RawdatRecord& r = RAWDAT;
    const float n = aim.FlowExp;
    const float wind = PARM.WNDMON(month) * aim.Cdaven / 3.6f;
    const float stack = std::pow(kGravity * aim.Height / (aim.Tmain + 273.15f), n);
    const float windPressure = std::pow(0.5f * wind * wind, n);
    for (int k = 0; k < 2; ++k) {
        aim.CsT[k] = aim.Cs[k] * stack;
        aim.CwU[k] = aim.Cw[k] * windPressure;
    }
    if (aim.MonthSched != 0) aim.SchFrac = RAWDAT.SCHPCT(month) / 100.0f;
    const bool fanCounts = r.GenDes(27) == 1 || r.GenDes(27) == 2;
    return fanCounts ? HRVDAT.HRVFTB(1, 1) * 3.6f / CALDAT.VolHse : 0.0f;
}

Aim2Flows flowsAt(const Aim2Record& aim, float ventilatorFlow, float outdoor, float indoor, float partLoad,
                  float fanFactor, bool traceOn) {
    float exhaustSide = ventilatorFlow;
    float supplySide = 0.0f;
    if (aim.SchTlo < outdoor && outdoor < aim.SchThi) {
        exhaustSide += aim.SchFlow1 * aim.SchFrac;
        supplySide = aim.SchFlow2 * aim.SchFrac;
    }
    Aim2Flows f{};
    f.Sched = std::max(exhaustSide, supplySide);
    const float e = aim.CntExh * fanFactor + exhaustSide;
    const float s = aim.CntSup * fanFactor + supplySide;
    f.Qbal = std::min(e, s);
    f.Qun = std::abs(e - s);
    if (traceOn) {
        trace("(A,4E12.4)", {" cQunBal0", aim.CntSup, aim.CntExh, exhaustSide, supplySide});
        trace("(A,6E12.4)", {" cQunBal1", fanFactor, e, s, f.Qbal, f.Qun, aim.IqFon});
    }
    const float rho = kDensityTimesKelvin / (outdoor + 273.15f);
    const float rise = indoor - outdoor;
    const float off = 1.0f - partLoad;
    f.Qair = off * caseFlow(aim, 0, rho, rise, f.Qun, f.Qbal, traceOn);
    if (off <= kOneCaseOnly) {
        f.Qair += partLoad * caseFlow(aim, 1, rho, rise, f.Qun + aim.IqFon * partLoad, f.Qbal, traceOn);
    }
    f.Qinf = f.Qair - f.Qbal - f.Qun;
    return f;
}

void reportExponent(const Aim2Record& aim) {
    COREMB(composeLine(messageText(kExponentMessage), {aim.FlowExp}));
}

}  // namespace ovt::air

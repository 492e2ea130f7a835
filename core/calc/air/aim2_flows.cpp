#include "core/calc/air/aim2_flows.h"

#include <algorithm>
#include <cmath>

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

// Stack and wind flow of one flue case, combined with the unbalanced flow.
float caseFlow(const Aim2Record& aim, int k, float rho, float rise, float unbalanced, float balanced,
               bool traceOn) {
    const float n = aim.FlowExp;
    const float qw = std::pow(rho, n) * aim.CwU[k];
    const float qs = rise > 0.0f ? std::pow(rho * rise, n) * aim.CsT[k] : 0.0f;
    const float sum = std::pow(qs, aim.InvExp) + std::pow(qw, aim.InvExp) +
                      kInteraction * std::pow(qs * qw, aim.HalfInvExp);
    const float q = unbalanced > kLeastUnbalanced
                        ? std::pow(sum + std::pow(unbalanced / 2.0f, aim.InvExp), n) + unbalanced / 2.0f + balanced
                        : std::pow(sum, n) + balanced;
    if (traceOn) trace("(A,I2,5E12.4)", {" Cy", k + 1, qs, qw, sum, unbalanced, q});
    return q;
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

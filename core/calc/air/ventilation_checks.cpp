// The ventilation inputs of the calculation: the required capacity by rooms,
// the rates of the central and supplementary ventilation and their check,
// the ventilator's fan powers and pre-heater, its low-temperature term and
// rating points, and the central ventilation flows.
#include <algorithm>
#include <cmath>

#include "core/calc/air/air_common.h"
#include "core/calc/air/calchk_steps.h"
#include "core/calc/air/required_flow.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/hrvdat.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt::air {

namespace {

constexpr int32_t kCapacityAlert = 111;
constexpr int32_t kCapacityMessage = 1032;
constexpr int32_t kFanPowerMessage = 1164;
constexpr int32_t kSetPointWarning = 1631;
constexpr int32_t kSetPointMessage = 1632;
constexpr int32_t kRatingPointAlert = 98;
constexpr float kSecondsPerHourInLitres = 3.6f;  // m3/h per L/s
constexpr int16_t kNoCentralVentilation = 1;
constexpr int32_t kHeatRecovery = 2;

void showMessage(int32_t number, std::initializer_list<format::Value> items) {
    COREMB(composeLine(messageText(number), items));
}

}  // namespace

// The raised counts are kept apart from the house's own: written over them
// they stayed in the house, so that its rating's bedrooms depended on
// whether a calculation ran before it.
void requiredVentilation() {
    const RoomCounts held = heldRoomCounts();
    if (HRVDAT.HRVF326 == 0 && roomSum(held) <= 0 && !roomsCountedThroughRun()) {
        keepCountedRooms(held);
        return;
    }
    const RoomCounts raised = raisedRoomCounts(held, CALDAT.BSMTFL == 1);
    keepCountedRooms(raised);
    CALDAT.F326FL = roomCountFlow(raised);
    CALDAT.F326AC = CALDAT.F326FL * unitConstants().VCON * kSecondsPerHourInLitres / CALDAT.VolHse;
    RAWDAT.NROOMS() = static_cast<int16_t>(roomSum(raised));
}

CheckError ventilationRates() {
    RawdatRecord& r = RAWDAT;
    HrvdatRecord& h = HRVDAT;
    const UnitConstants u = unitConstants();
    const float f = u.VCON * kSecondsPerHourInLitres / (CALDAT.VolHse * u.FLOFAC);
    // The supply and exhaust fields of a house without central ventilation
    // are no central fans: the infiltration model and the design loads take
    // their continuous flows from these rates.
    const bool central = r.VNTTYP > kNoCentralVentilation;
    r.VNTACH = r.VNTFLO * f;
    h.HRVACS = central ? h.HRVSUP * f : 0.0f;
    h.HRVACE = central ? h.HRVEXH * f : 0.0f;
    const float supplementary = h.HRVSUP2 * f;
    const float second = r.GenDat(63) * f;
    if (r.NROOMS() <= 0 || h.HRVF326 == 0 || DEVICE.IODFLT(47) == 0) return 0;
    const float provided = std::max(second + h.HRVACS, h.HRVACE + supplementary);
    if (CALDAT.F326AC - provided <= 0.2f * f) {
        h.HRVPASS = 1;
        return 0;
    }
    h.HRVPASS = 0;
    const float k = u.metric ? 1.0f : float(CONDAT.CNVFAC(kLitresPerSecondToCfm));
    REPTCHC.MSGTXT.assign(composeLine(messageText(kCapacityMessage),
                                      {h.HRVSUP * k, h.HRVEXH * k, h.HRVSUP2 * k, r.GenDat(63) * k,
                                       CALDAT.F326FL * k}));
    trace("(A,2F10.3)", {"F326 fail ", CALDAT.F326AC, provided});
    int32_t answer = 0;
    ALERT(kCapacityAlert, -kAlertOk, answer);
    return 1;
}

CheckError fanPowersAndPreheater() {
    const HrvdatRecord& h = HRVDAT;
    const float m = h.HRVPRE == 0.0f ? 4.0f : 1.0f;
    const float rise = h.HRVPW2 - h.HRVPW1;
    if ((h.HRVPRE > 0.0f && rise < 0.15f * h.HRVPRE) || h.HRVPW2 > m * h.HRVPW1 + h.HRVPRE) {
        showMessage(kFanPowerMessage, {h.HRVPW1, h.HRVPW2, h.HRVPRE});
        return 1;
    }
    if (h.HRVPRE <= 0.0f) return 0;
    const float k = CONDAT.CPAIR * CONDAT.RHOAIR * h.HRVSUP / 1000.0f;
    const float setPoint = rise / std::max(k, 0.001f) + h.HRVT2;
    trace("(A,F8.2)", {"' CALCHK: Pre-heater Set-point='", setPoint});
    if (setPoint > 5.0f || setPoint < -20.0f) {
        showMessage(kSetPointMessage, {setPoint, setPoint * 1.8f + 32.0f});
        return 1;
    }
    if (setPoint > -1.0f) COREMB(messageText(kSetPointWarning));
    return 0;
}

CheckError lowTemperatureTerm() {
    HrvdatRecord& h = HRVDAT;
    const float value = h.heatExchangerValue;
    const float spread = PARM.TSIG(1);
    // Without a spread the January distribution has no slope: no term.
    if (value < 0.00001f || spread <= 0.0f) {
        h.ventilatorEffectiveness = 0.0f;
        h.ventilatorRate = CALDAT.F326AC;
    } else {
        const double x = value / 1500.0;
        const double a = 10.0 * x + 1.0;
        const double t1 = std::max(-a / x, -70.0);
        const double t0 = PARM.TMON(1);
        const double k = -3.396 / (std::sqrt(31.0) * spread);
        const double e1 = std::exp((-10.0 - t0) * k) + 1.0;
        const double e2 = std::exp((t1 - t0) * k) + 1.0;
        auto F = [&](double e) { return x * ((std::log(e - 1.0) * (1.0 - e) / e + std::log(e)) / k + t0 / e) + a / e; };
        const float effectiveness = float(1.0 / (F(e1) - F(e2) + 1.0 - 1.0 / e1) - 1.0);
        const float rate = (1.0f + effectiveness) * CALDAT.F326AC;
        h.ventilatorRate = rate;
        if (rate < 0.3f || rate < CALDAT.F326AC) {
            h.ventilatorEffectiveness = 0.0f;
            CALDAT.ventilatorFlow = 0.0f;
        } else {
            h.ventilatorEffectiveness = effectiveness;
            CALDAT.ventilatorFlow =
                (rate - CALDAT.F326AC) * RAWDAT.HSEVOL / (unitConstants().VCON * kSecondsPerHourInLitres);
        }
    }
    const bool powersFail = h.HRVPW2 <= h.HRVPW1 && h.HRVPRE > 0.0f && h.HRVEF1 <= h.HRVEF2;
    if (!powersFail && h.HRVT1 > h.HRVT2) return 0;
    int32_t answer = 0;
    ALERT(kRatingPointAlert, kAlertOkCancel, answer);
    return 1;
}

void centralVentilationFlows() {
    RawdatRecord& r = RAWDAT;
    HrvdatRecord& h = HRVDAT;
    // Without central ventilation there is no central flow, whatever the
    // flow fields hold: an exhaust-only house keeps its exhaust fan there,
    // which the scheduled fan already counts, and a supply the page greys.
    r.VNTFLO = r.VNTTYP > kNoCentralVentilation ? std::max<float>(h.HRVSUP, h.HRVEXH) : 0.0f;
    if (r.VNTTYP == kHeatRecovery) {
        RAWCHR.HRVFLG(1) = 'Y';
        h.HRVSUP = r.VNTFLO;
        h.HRVEXH = r.VNTFLO;
        if (h.HRVCLE < 0.1f) h.HRVCLE = 25.0f;
        return;
    }
    RAWCHR.HRVFLG(1) = 'N';
    h.HRVEF1 = 0.0f;
    h.HRVEF2 = 0.0f;
    h.HRVPRE = 0.0f;
    h.heatExchangerValue = 0.0f;
    h.ventilatorEffectiveness = 0.0f;
    h.ventilatorRate = 0.0f;
    CALDAT.ventilatorFlow = 0.0f;
}

}  // namespace ovt::air

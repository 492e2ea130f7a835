// The house's flow coefficient C and exponent E1: from a standard air-tightness
// type, or from the blower-door result (air changes at 50 Pa and the leakage
// area at the reference pressure of 10 or 4 Pa).
#include <cmath>
#include <string>

#include "core/calc/air/air_common.h"
#include "core/calc/air/calchk_steps.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/ctlchr.h"
#include "core/records/device.h"
#include "core/records/qem001.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt::air {

namespace {

constexpr int32_t kMissingAreaAlert = 1075;
constexpr int32_t kExponentAlert = 110;
constexpr int32_t kExponentMessage = 1160;
constexpr int32_t kQuickExponentOption = 152;
constexpr int32_t kQuickExponentValue = 243;
constexpr float kLeastArea = 0.00001f;
constexpr float kLeastInput = 0.01f;
// Leakage area (cm2) of one m3/s per Pa^(n - 0.5).
constexpr float kAreaPerCoefficient = 12699.1f;

// The leakage area's reference pressure (Pa), the factor from the 50 Pa rate
// to it, and the area per unit of rate and volume when no area is entered.
struct Reference {
    float pressure;
    float factor;
    float defaultArea;
};

Reference referenceOf(int32_t code) {
    if (code == 2) return {4.0f, 1.76376f, 0.316624f};
    return {10.0f, 1.1155f, 0.373398f};
}

void settleReferenceCode(int32_t row) {
    I2& code = RAWDAT.GenDes(58);
    if (row == 0 && code != 1 && code != 2) code = 1;
    if (code == 1 || code == 2) return;
    COREMB(composeLine("(A,I6,A,A2,I3)", {"debug-->RAWDAT.GenDes[58-1] is out of range (1 or 2) =", code,
                                          "  HSETYP =", RAWCHR.HSETYP, row}));
}

// Area per unit of rate and volume: the reference's, or in the interactive
// program the one of the quick-entry exponent when the model asks for it.
float areaFactor(const Reference& ref) {
    if (DEVICE.IODFLT(23) != kInteractiveProgram || QEM001.QemOpt(kQuickExponentOption) != 1) return ref.defaultArea;
    float n = QEM001.QemRel(kQuickExponentValue);
    if (n < 0.5f || n > 0.999f) n = 0.68f;
    return std::pow(ref.pressure, n - 0.5f) * std::sqrt(1.2040973f) * 11.57294f / (std::pow(50.0f, n) * 3.6f);
}

CheckError exponentOutOfRange(int32_t op) {
    RawdatRecord& r = RAWDAT;
    trace("(A,2F12.5)", {" CALCHK C, E1 out of range", CALDAT.C, CALDAT.E1});
    if (diagnosticsOn()) {
        COREMB(composeLine("(A,A2,I3,3E12.4)", {"' NatAir ERROR IN INPUTS --> HSETYP, GenDes(58), HSEVOL,  AIR50P, "
                                                "LEAKAR -==->'",
                                                RAWCHR.HSETYP, r.GenDes(58), r.HSEVOL, r.AIR50P, r.LEAKAR}));
    }
    REPTCHC.MSGTXT.assign(composeLine(messageText(kExponentMessage), {CALDAT.C, CALDAT.E1}));
    if (op == 1) {
        int32_t answer = 0;
        ALERT(kExponentAlert, -kAlertOk, answer);
    }
    return 1;
}

}  // namespace

CheckError airTightness(int32_t op) {
    RawdatRecord& r = RAWDAT;
    CaldatRecord& cal = CALDAT;
    const UnitConstants u = unitConstants();
    trace("(A,2F12.4)", {" CALCHK Air50p, LeakAR", r.AIR50P, r.LEAKAR});
    const int32_t row = air::houseTypeRow();
    settleReferenceCode(row);
    const Reference ref = referenceOf(r.GenDes(58));

    float area = r.LEAKAR;
    if (r.LEAKAR < kLeastArea) {
        if (r.GenDes(103) == 1 && row == 0) {
            int32_t answer = 0;
            ALERT(kMissingAreaAlert, kAlertOk, answer);
            return kMissingAreaAlert;
        }
        area = r.HSEVOL / u.VCON * u.CM2IN2 * r.AIR50P * areaFactor(ref);
    }
    cal.ELACAL = area;

    if (row == 0) {
        if (r.AIR50P < kLeastInput) r.AIR50P = kLeastInput;
        if (area < kLeastInput) area = kLeastInput;
        const float lnRatio = std::log(50.0f / ref.pressure);
        cal.E1 = std::log((r.HSEVOL * r.AIR50P / u.VCON * ref.factor) / (area / u.CM2IN2)) / lnRatio;
        cal.C = area / (std::pow(ref.pressure, cal.E1 - 0.5f) * u.CM2IN2 * kAreaPerCoefficient);
        if (cal.E1 > 1.0f || cal.E1 < 0.5f) return exponentOutOfRange(op);
        if (r.LEAKAR < 0.1f) r.LEAKAR = area;
        return 0;
    }
    cal.C = cal.VolHse / u.VCON * CONDAT.airTightnessRows(1, row);
    cal.E1 = CONDAT.airTightnessRows(2, row);
    r.AIR50P = CONDAT.airTightnessACH50(row);
    const float typeArea = std::pow(10.0f, cal.E1 - 0.5f) * cal.C * u.CM2IN2 * kAreaPerCoefficient;
    cal.ELACAL = typeArea;
    r.LEAKAR = typeArea;
    return 0;
}

}  // namespace ovt::air

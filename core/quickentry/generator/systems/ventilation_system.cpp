// Ventilation of a generated house by the choice QemOpt(14) (list 566: 1
// none, 2 heat-recovery ventilator, 3 balanced without heat recovery, 4
// exhaust only, 5 heat-recovery ventilator with extra exhaust) and the flows
// QemRel(102) (supply) and QemRel(103) (exhaust), L/s; then the duct and
// hot-water locations, which follow the basement.
#include <algorithm>

#include "core/calc/air/duct_locations.h"
#include "core/quickentry/generator/systems/systems_steps.h"
#include "core/records/caldat.h"
#include "core/records/hrvdat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt::generator::systems {
namespace {

constexpr int32_t kVentilationList = 566;
constexpr int32_t kNoSupplyFlowMessage = 1099;

constexpr int32_t kHeatRecovery = 2;
constexpr int32_t kBalanced = 3;
constexpr int32_t kExhaustOnly = 4;
constexpr int32_t kHeatRecoveryWithExhaust = 5;

constexpr float kHeatRecoveryFlow = 50.0f;  // L/s when none is entered
constexpr float kBalancedFlow = 50.0f;
constexpr float kFanPowerPerFlow = 2.0f;    // W per L/s of the extra exhaust
constexpr float kSmallestFanPower = 10.0f;  // W

// The default values are already the answer for a house without ventilation: no flows and type 1.
struct Flows {
    float a = 0;     // supply
    float b = 0;     // exhaust
    int16_t k = 1;   // ventilation type
};

// The fan power is 2 W per L/s but at least 10 W: 20 L/s gives 40 W, 3 L/s gives 10 W.
void writeExtraExhaust(float flow) {
    HRVDAT.HRVSUP2 = flow;
    HRVDAT.HRVSUPP = std::max(kFanPowerPerFlow * flow, kSmallestFanPower);
}

// Heat-recovery efficiencies at 0 and -25 °C: 55 and 10 points less when
// not entered.
void writeHeatRecovery(Flows& flows, int32_t v) {
    HrvdatRecord& h = HRVDAT;
    // The defaults are written back into the model, and the second depends on the first, so this
    // order matters. With neither entered the pair becomes 55 and 45; with 15 entered for the
    // first, the second is held at 10.
    if (rel(17) < 1.0f) rel(17) = 55.0f;
    if (rel(18) < 1.0f) rel(18) = std::max(rel(17) - 10.0f, 10.0f);
    h.HRVT1 = 0.0f;
    h.HRVEF1 = rel(17);
    h.HRVT2 = -25.0f;
    h.HRVEF2 = rel(18);
    flows.k = 2;
    // The caller has already put the entered supply flow into flows.a, so it is replaced only when
    // practically nothing was entered, and the user is told.
    if (rel(102) < 0.05f) {
        flows.a = kHeatRecoveryFlow;
        COREMB(messageText(kNoSupplyFlowMessage));
    }
    // Exhaust is made equal to supply. For choice 5 only the excess of the entered exhaust goes to
    // the extra fan: supply 50 and exhaust 70 leave 20 L/s, hence 40 W.
    flows.b = flows.a;
    if (v == kHeatRecoveryWithExhaust) writeExtraExhaust(std::max(rel(103) - flows.a, 0.0f));
}

void writeVentilator(const Flows& flows, int32_t v) {
    HrvdatRecord& h = HRVDAT;
    RawdatRecord& r = RAWDAT;
    // Exhaust only (choice 4) arrives here still at type 1, so it gets no ventilator power and the
    // letter N.
    if (flows.k < 2) {
        h.HRVPW1 = 0.0f;
        h.HRVPW2 = 0.0f;
        RAWCHR.letter54597.assign("N");
        return;
    }
    h.HRVPW1 = kDefaultVentilatorPower;
    h.HRVPW2 = kDefaultVentilatorPower;
    RAWCHR.letter54597.assign("Y");
    int32_t item = v;
    Chars<64> label{};
    GETTGL(kVentilationList, item, label);
    RAWCHR.HseId0(9).assign(label.view());
    RAWCHR.HseId0(10).assign("LV HRV mod");
    if (opt(101) == 1) {
        r.GenDes(42) = 3;
        r.GenDat(44) = rel(108);
        r.GenDat(45) = rel(110);
    } else {
        r.GenDes(42) = 1;
    }
}

void writeExhaustFan(const Flows& flows, int32_t v) {
    RawdatRecord& r = RAWDAT;
    if (opt(102) == 1) {
        r.GenDes(43) = 3;
        r.GenDat(46) = rel(109);
        r.GenDat(47) = rel(115);
    } else {
        r.GenDes(43) = 1;
    }
    // For choice 5 writeHeatRecovery has already stored the excess flow, which must not be
    // overwritten with the whole exhaust.
    if (v == kExhaustOnly) writeExtraExhaust(flows.b);
    r.GenDes(91) = 2;
}

Flows writeVentilationChoice() {
    RawdatRecord& r = RAWDAT;
    const int32_t v = opt(14);
    Flows flows;
    if (v < 2) {
        r.GenDes(42) = 7;
        r.GenDes(91) = 1;
        HRVDAT.HRVSUP2 = 0.0f;
        HRVDAT.HRVSUPP = 0.0f;
        return flows;
    }
    flows.a = rel(102);
    flows.b = rel(103);
    if (v == kBalanced) {
        flows.k = 3;
        // The default applies only when both flows are missing; 40 and 0 stay as entered.
        if (flows.a < 1.0f && flows.b < 1.0f) flows.a = flows.b = kBalancedFlow;
    } else if (v == kHeatRecovery || v == kHeatRecoveryWithExhaust) {
        writeHeatRecovery(flows, v);
    }
    writeVentilator(flows, v);
    if (v > kBalanced && flows.b > 0.1f) writeExhaustFan(flows, v);
    return flows;
}

}  // namespace

void writeVentilation() {
    RawdatRecord& r = RAWDAT;
    HrvdatRecord& h = HRVDAT;
    r.GenDat(63) = 0.0f;
    // Cleared before the choice is written, because choices 2 and 3 do not set it; clearing it
    // afterwards would erase the extra exhaust of choices 4 and 5.
    h.HRVSUP2 = 0.0f;
    const Flows flows = writeVentilationChoice();
    r.VNTTYP = flows.k;
    h.HRVSUP = flows.a;
    h.HRVEXH = flows.b;
    r.DHWTMP() = 55.0f;
    r.AIMHGT() = 10.0f;
    // The basement flag must be final by now; BuildWalkout, for one, sets it when it succeeds.
    const bool basement = CALDAT.BSMTFL != 0;
    r.nDHWtyp(7) = basement ? int16_t{2} : int16_t{1};
    r.nDHWtyp(8) = basement ? int16_t{2} : int16_t{1};
    h.DCTLOC(1) = h.DCTLOC(2) = ducts::locationOfFoundation(basement);
    if (basement) r.BSMFRC = 0.16525f;
}

}  // namespace ovt::generator::systems

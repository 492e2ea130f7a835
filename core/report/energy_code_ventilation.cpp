// The ventilation system of the energy-code report: the system with its
// heat-recovery ratings or its exhaust fan, the ventilation requirements,
// the required flow both houses are calculated with and where it comes
// from, and the supplied against the required flows.
#include <string>

#include "core/calc/air/required_flow.h"
#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/hrvdat.h"
#include "core/records/rawdat.h"
#include "core/report/energy_code_systems.h"
#include "core/report/report_lines.h"
#include "core/services/texts/text_store.h"

namespace ovt::report {
namespace {

enum Text : int32_t {
    kHeatRecovery = 1278,
    kExhaustOnly = 1279,
    kUnbalancedFlows = 1520,
    kBalancedFlows = 1521,
    kRequiredFlow = 1536,
};
constexpr int32_t kRequiredFlowSources = 1536;
constexpr int16_t kHeatRecoveryVentilator = 2, kExhaustVentilator = 3;
constexpr float kNoVentilation = 0.00001f;
constexpr int32_t kFrench = 1;

void writeSystem(const SystemsSection& s) {
    const int16_t type = RAWDAT.VNTTYP;
    writeVentilationSystemName(s);
    if (type == kHeatRecoveryVentilator) {
        writeNumbered(kHeatRecovery, heatRecoveryRatings(s, SystemsSection::scale()));
    } else if (type == kExhaustVentilator) {
        writeNumbered(kExhaustOnly, {HRVDAT.HRVV15()});
    }
}

// The flow the run calculates both houses with, and where it comes from.
void writeRequiredFlow(const SystemsSection& s) {
    const air::RequiredFlow required = air::requiredFlowOfHouse();
    writeNumbered(kRequiredFlow, {ECODEA.FLOWCF * required.litresPerSecond, s.flowLabel(),
                                  listItemText(kRequiredFlowSources, int32_t(required.source))});
}

}  // namespace

void writeVentilationSystem(const EnergyCodeSystems& e) {
    const SystemsSection& s = e.s;
    if (RAWDAT.VENTRT() > kNoVentilation) writeSystem(s);
    // The flow unit over the two columns lines up under their titles in the
    // English metric report only.
    const bool englishMetric = DEVICE.IODFLT(6) != kFrench && s.metric;
    writeRequirementLines(s, (englishMetric ? "  " : "") + s.flowLabel());
    writeRequiredFlow(s);
    writeFlowCheck(s, e.fans, {kBalancedFlows, kUnbalancedFlows});
}

}  // namespace ovt::report

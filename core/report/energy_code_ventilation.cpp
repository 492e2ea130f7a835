// The ventilation system of the energy-code report: the system with its
// heat-recovery ratings or its exhaust fan, the ventilation requirements and
// the supplied against the required flows.
#include <string>

#include "core/records/device.h"
#include "core/records/hrvdat.h"
#include "core/records/rawdat.h"
#include "core/report/energy_code_systems.h"
#include "core/report/report_lines.h"

namespace ovt::report {
namespace {

enum Text : int32_t {
    kHeatRecovery = 1278,
    kExhaustOnly = 1279,
    kUnbalancedFlows = 1520,
    kBalancedFlows = 1521,
};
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

}  // namespace

void writeVentilationSystem(const EnergyCodeSystems& e) {
    const SystemsSection& s = e.s;
    if (RAWDAT.VENTRT() > kNoVentilation) writeSystem(s);
    // The flow unit over the two columns lines up under their titles in the
    // English metric report only.
    const bool englishMetric = DEVICE.IODFLT(6) != kFrench && s.metric;
    writeRequirementLines(s, (englishMetric ? "  " : "") + s.flowLabel());
    writeFlowCheck(s, e.fans, {kBalancedFlows, kUnbalancedFlows});
}

}  // namespace ovt::report

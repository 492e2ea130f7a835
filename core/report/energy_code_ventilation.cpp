// The ventilation system of the energy-code report: the system with its
// heat-recovery ratings or its exhaust fan, the ventilation requirements,
// the required flow both houses are calculated with and where it comes
// from, with what each house was ventilated, and the supplied against the
// required flows.
#include <string>

#include "core/calc/air/required_flow.h"
#include "core/codes/energy_code/code_ventilation.h"
#include "core/codes/energy_code/location_column.h"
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
    kHousesFlows = 1537,
    kHouseVentilated = 1538,
    kNoCentralVentilator = 1539,
};
enum List : int32_t {
    kRequiredFlowSources = 1536,
    kHouses = 1537,
    kVentilations = 1538,
};
enum House : int32_t { kDesignHouse = 1, kReferenceHouse = 2 };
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

// The flow the run calculates both houses with, and where it comes from;
// then each house's share of it and with what each house moved it.
void writeRequiredFlow(const SystemsSection& s) {
    using energy_code::Ventilation;
    const air::RequiredFlow required = air::requiredFlowOfHouse();
    const float flow = ECODEA.FLOWCF * required.litresPerSecond;
    writeNumbered(kRequiredFlow, {flow, s.flowLabel(), listItemText(kRequiredFlowSources, int32_t(required.source))});
    writeNumbered(kHousesFlows, {0.5f * flow, s.flowLabel(), 0.5f * flow, s.flowLabel()});
    const Ventilation design = energy_code::designVentilation();
    writeNumbered(kHouseVentilated, {listItemText(kHouses, kDesignHouse), listItemText(kVentilations, int32_t(design))});
    if (design == Ventilation::kCodeFans) writeNumbered(kNoCentralVentilator, {});
    const int32_t city = RAWDAT.WTHRF;
    const Ventilation reference = energy_code::referenceVentilation(energy_code::houseColumn(city).LocCol, city);
    writeNumbered(kHouseVentilated,
                  {listItemText(kHouses, kReferenceHouse), listItemText(kVentilations, int32_t(reference))});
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

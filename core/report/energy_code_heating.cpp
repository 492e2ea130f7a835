// The heating system of the energy-code report: the heat pump, which as a
// gas or propane fuel-fired heat pump is the whole heating system, and
// otherwise the combustion (or electric) heating with its capacity, the
// undersizing warning, its efficiencies and fan; oil's combination system
// is a burner, named by its fuel's equipment list.
#include <string>

#include "core/records/caldat.h"
#include "core/records/heating_entries.h"
#include "core/records/heatpm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/report/energy_code_systems.h"
#include "core/report/report_lines.h"
#include "core/services/alerts/compose.h"
#include "core/services/texts/text_store.h"
#include "core/services/units/flue_used.h"

namespace ovt::report {
namespace {

enum Text : int32_t {
    kHeatingHeading = 1281,
    kEquipment = 1282,
    kEfficiency = 1283,
    kFan = 1284,
    kHeatPump = 1285,
    kHeatPumpAlone = 1289,
    kFiringRatesMetric = 1515,
    kFiringRatesImperial = 1516,
    kAuxiliaryPower = 1268,
    kEfficiencyTwoValues = 1258,
    kFlue = 1051,
    kUndersized = 10076,
};
enum List : int32_t { kFanTypes = 14, kHeatPumpTypes = 17 };
constexpr float kFiringRateGap = -0.1f;
constexpr float kNoAuxiliaryPower = 0.1f;
constexpr float kNoFlue = 0.05f;

// The heat pump is the heating system.
bool heatPumpSystem() { return isFuelFiredHeatPump(RAWDAT.SpcFuel(), RAWDAT.GenDes(323)); }

// Returns whether it wrote the heating heading.
bool writeHeatPump(const SystemsSection& s) {
    HeatpmRecord& h = HEATPM;
    const bool system = heatPumpSystem();
    if (RAWCHR.HTPUMP(1) != 'Y' && !system) return false;
    writeFormat("(1X)", {});
    writeNumbered(kHeatingHeading, {s.S});
    const std::string type = listItemText(kHeatPumpTypes, h.HPMV09() + 1);
    if (system) {
        writeNumbered(kHeatPump, {s.word10078, fuelName(RAWDAT.SpcFuel()), type, s.word10080, RAWCHR.HseId0(11),
                                  RAWCHR.HseId0(12)});
        writeNumbered(kHeatPumpAlone, {});
    } else {
        writeNumbered(kHeatPump, {s.word10078, fuelName(1), type, " ", RAWCHR.HseId0(11), RAWCHR.HseId0(12)});
    }
    writeHeatPumpRating(s);
    if (system) {
        writeCombinedUnitRating(s);
        writeNumbered(kFan, {listItemText(kFanTypes, h.HPFAN() + 1), h.QHPFAN});
    }
    return true;
}

void writeCombustionHeating(const SystemsSection& s, bool headingWritten) {
    RawdatRecord& r = RAWDAT;
    HeatpmRecord& h = HEATPM;
    writeFormat("(1X)", {});
    if (!headingWritten) writeNumbered(kHeatingHeading, {s.S});
    const float capacity = r.HTGCAP;
    const std::string capacityText = capacity > 0.0f ? composeLine("(F10.1)", {capacity}) : std::string(10, ' ');
    const bool undersized = capacity > 0.0f && CALDAT.DESHTL * s.powerFactor > capacity;
    const std::string warning = undersized ? messageText(kUndersized) : std::string(" ");
    const int32_t fuel = r.SpcFuel();
    const std::string label = s.label(18);
    writeNumbered(kEquipment, {RAWCHR.HTPUMP(1) == 'Y' ? s.word10079 : s.word10078, fuelName(fuel),
                               listItemText(equipmentList(fuel), r.GenDes(323)), RAWCHR.HseId0(7), RAWCHR.HseId0(8),
                               capacityText, s.label(18, 6), warning});
    if (r.GenDes(71) == 1 && r.GenDat(55) - r.GenDat(56) < kFiringRateGap) {
        writeNumbered(s.metric ? kFiringRatesMetric : kFiringRatesImperial, {r.GenDat(55), label, r.GenDat(56), label});
    }
    if (h.HPMV06() > kNoAuxiliaryPower) writeNumbered(kAuxiliaryPower, {h.HPMV06(), s.label(23)});
    // FUREFF is the heating efficiency the code's houses set.
    if (r.GenDes(85) == 2) writeNumbered(kEfficiencyTwoValues, {r.GenDat(67), r.FUREFF()});
    writeNumbered(kEfficiency, {r.FUREFF()});
    const int32_t fan = h.HPFAN() + 1;
    if (fan > 1) writeNumbered(kFan, {listItemText(kFanTypes, fan), h.QFFAN});
    const float flue = flueUsed(FlueOpening::Heating, s.metric);
    if (flue > kNoFlue) writeNumbered(kFlue, {flue, s.label(4)});
}

}  // namespace

void writeHeatingSystem(const EnergyCodeSystems& e) {
    const bool headingWritten = writeHeatPump(e.s);
    if (!heatPumpSystem()) writeCombustionHeating(e.s, headingWritten);
}

}  // namespace ovt::report

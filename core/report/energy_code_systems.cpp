// EcdRptSys: the systems sections of the energy-code report, in the order of
// writing: an empty line, then as the section flags ask the air tightness
// and fans (flag 9), the ventilation system (flag 10), and the heating
// system, radiant heating, supplementary heaters and other heating
// appliances (flag 11). It only reads the records.
#include <string>

#include "core/calc/air/required_flow.h"
#include "core/records/caldat.h"
#include "core/records/device.h"
#include "core/records/rawdat.h"
#include "core/report/energy_code_sections.h"
#include "core/report/energy_code_systems.h"
#include "core/report/report_lines.h"
#include "core/services/texts/text_store.h"

namespace ovt::report {
namespace {

enum Text : int32_t {
    kEnvelopeArea = 1266,
    kHouseTypeTightness = 1269,
    kMeasuredTightness = 1270,
    kHouseTypeLeakage = 1271,
    kLeakagePerArea = 1272,
};
enum List : int32_t {
    kHouseTypeTightnesses = 16,
};
constexpr float kFanUnitMetric = 5.0f;     // L/s
constexpr float kFanUnitImperial = 10.0f;  // cfm, rounded as the code states it
constexpr float kAreaGuard = 0.01f;        // keeps the leakage per area finite

}  // namespace

EnergyCodeSystems startEnergyCodeSystems(std::string_view mark) {
    EnergyCodeSystems e;
    e.s = startSystemsSection(mark);
    e.fanUnit = e.s.metric ? kFanUnitMetric : kFanUnitImperial;
    e.fans = air::roomSum(air::countedRooms());
    return e;
}

void writeAirTightness(const EnergyCodeSystems& e) {
    const SystemsSection& s = e.s;
    RawdatRecord& r = RAWDAT;
    writeNumbered(kEnvelopeArea, {s.S, CALDAT.Sarea, s.label(2)});
    const int32_t houseType = houseTypePosition();
    const std::string source = leakagePressureWord();
    if (houseType >= 1) {
        writeNumbered(kHouseTypeTightness, {listItemText(kHouseTypeTightnesses, houseType + 1)});
        writeNumbered(kHouseTypeLeakage, {source, r.LEAKAR, s.label(19, 3)});
    } else {
        writeNumbered(kMeasuredTightness, {r.AIR50P, source, r.LEAKAR, s.label(19, 3)});
    }
    writeNumbered(kLeakagePerArea, {s.M, source, r.LEAKAR / (CALDAT.Sarea + kAreaGuard), s.label(22)});
    writeExhaustDevices(s, e.fanUnit);
}

}  // namespace ovt::report

namespace ovt {

void EcdRptSys(std::string_view mark) {
    const report::EnergyCodeSystems e = report::startEnergyCodeSystems(mark);
    auto asked = [](int32_t k) { return DEVICE.RptFlag(k) == 1; };
    report::writeFormat("(1X)", {});
    if (asked(9)) report::writeAirTightness(e);
    if (asked(10)) report::writeVentilationSystem(e);
    if (!asked(11)) return;
    report::writeHeatingSystem(e);
    report::writeRadiantHeating(e.s, report::RadiantTitle::AtTheHead);
    report::writeSupplementaryHeaters(e.s);
    report::writeOtherAppliances(e.s);
}

}  // namespace ovt

void EcdRptSys(char* cc) { ovt::EcdRptSys(std::string_view(cc, 1)); }

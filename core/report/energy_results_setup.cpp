/*
 * Builds the state that the blocks of the energy section share: the unit system, its conversion
 * factors and the labels printed beside values. startEnergySection reads the records once, and the
 * member functions then follow metric or u when they format a cell, fetch a label or convert a
 * temperature.
 */
#include "core/report/energy_results_setup.h"

#include "core/records/condat.h"
#include "core/records/energy_code.h"
#include "core/records/parm.h"
#include "core/records/reptch.h"
#include "core/report/report_units.h"
#include "core/report/systems_section.h"
#include "core/services/alerts/compose.h"
#include "core/services/format/format.h"

namespace ovt::energy_results {
namespace {

enum Text : int32_t { kFirstSystem = 10078, kSecondSystem = 10079 };
enum Label : int32_t { kPowerLabel = 6, kEnergyLabel = 7, kVolumeLabel = 12, kFlowLabel = 20 };
constexpr int32_t kEnergyFactor = 12;  // MJ to million Btu
constexpr int32_t kPowerFactor = 14;   // W to Btu/h
// Powers of a metric report stay in watts; the metric power label of the
// unit tables is the kilowatt of the systems section.
constexpr std::string_view kWatts = "W";

}  // namespace

std::string EnergySection::label(int32_t n, std::size_t length) const {
    return report::reportUnitLabel(u, n, length);
}

std::string EnergySection::cell(float value) const {
    Chars<8> text = blanks<8>();
    // Both formats are 8 wide to match the text. Million Btu are small numbers that need the
    // decimals: 5000 MJ are about 4.739.
    format::writeInto(text, metric ? "(F8.0)" : "(F8.3)", {value});
    return std::string(text.view());
}

// For example, -20 degrees Celsius become -20 * 1.8 + 32 = -4 when not metric.
float EnergySection::temperature(float celsius) const { return metric ? celsius : celsius * 1.8f + 32.0f; }

std::string EnergySection::scale() { return std::string(1, REPTCHC.TSCALE(1)); }

EnergySection startEnergySection(std::string_view mark) {
    EnergySection s;
    s.secMark.assign(1, mark == "p" ? 's' : ' ');
    // Set metric and u before the calls below, because temperature reads metric and label reads u.
    // A UNTSYS other than 1 selects system 2.
    s.metric = ECODEA.UNTSYS == 1;
    s.u = s.metric ? 1 : 2;
    s.pwrFac = s.metric ? 1.0f : float(CONDAT.CNVFAC(kPowerFactor));
    s.enFac = s.metric ? 1.0f : float(CONDAT.CNVFAC(kEnergyFactor));
    s.dsgTemp = s.temperature(PARM.DSGHTT());
    s.t10078 = report::messageWord(kFirstSystem, 8);
    s.t10079 = report::messageWord(kSecondSystem, 10);
    s.lblPwr = s.metric ? std::string(kWatts) : s.label(kPowerLabel);
    s.lblEn = s.label(kEnergyLabel);
    s.lblVol = s.label(kVolumeLabel);
    s.lblFlow = std::string(trimmed(s.label(kFlowLabel)));
    return s;
}

}  // namespace ovt::energy_results

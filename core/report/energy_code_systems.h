// The working state of the energy-code report's systems sections
// (EcdRptSys), set at its entry and read by its blocks: the marks, units,
// labels and equipment words of the house report's systems section, the
// capacity of one fan unit and the house's fan count.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/report/systems_section.h"

namespace ovt::report {

struct EnergyCodeSystems {
    SystemsSection s;
    float fanUnit = 5.0f;  // capacity of one fan unit: 5 L/s, or 10 cfm
    int32_t fans = 0;      // the fans of the house, kinds 1..5 together
};

EnergyCodeSystems startEnergyCodeSystems(std::string_view mark);

// Envelope area, air tightness, leakage per envelope area and the fans
// counted for the ventilation capacity (flag 9).
void writeAirTightness(const EnergyCodeSystems& e);
// The ventilation system, its requirements and the flow check (flag 10).
void writeVentilationSystem(const EnergyCodeSystems& e);
// The heat pump and the combustion heating (flag 11).
void writeHeatingSystem(const EnergyCodeSystems& e);

}  // namespace ovt::report

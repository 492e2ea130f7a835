// The working state of one energy results section (RptNrg), set at its
// entry and read by its blocks: the section mark, the unit system with its
// factors and labels, the cell format and the names of the two hot-water
// systems.
//
// A cell is an 8-character text of one value written with the cell format
// ("(F8.0)" metric, "(F8.3)" otherwise); lines carry it before a unit label.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ovt::energy_results {

struct EnergySection {
    std::string secMark;     // "s" in the interactive report, else a blank
    bool metric = true;
    int32_t u = 1;           // unit system: 1 metric, 2 imperial or US
    float pwrFac = 1.0f;     // W, or Btu/h
    float enFac = 1.0f;      // MJ, or million Btu
    float dsgTemp = 0.0f;    // design heating temperature in the report's scale
    std::string t10078;      // name of the first hot-water system (8 characters)
    std::string t10079;      // name of the second (10)
    std::string lblPwr;      // power label: W, or the imperial power label
    std::string lblEn;       // energy label (8 characters)
    std::string lblVol;      // volume label (8 characters)
    std::string lblFlow;     // air-flow label, trimmed

    // Unit label n of the unit system in use, or its first `length` characters.
    std::string label(int32_t n, std::size_t length = 8) const;
    std::string cell(float value) const;
    // A temperature in degrees Celsius in the report's scale.
    float temperature(float celsius) const;
    static std::string scale();
};

EnergySection startEnergySection(std::string_view mark);

}  // namespace ovt::energy_results

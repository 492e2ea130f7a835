// The working state of one systems section (RptSys), set at its entry and
// read by its blocks: the marks of column 1, the unit set of the unit
// system in use, the three equipment words and the unit labels.
//
// M is the driver's line mark ("p" or a blank) and S the section's mark
// ("s" when M is "p"); each line that opens a block carries one of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ovt::report {

struct SystemsSection {
    std::string M;
    std::string S;
    bool metric = true;
    float energyFactor = 1.0f;  // MJ, or million Btu
    float powerFactor = 0.001f; // W to kW, or W to Btu/h
    std::string word10078;      // first equipment word (8 characters)
    std::string word10079;      // second equipment word (10)
    std::string word10080;      // third equipment word (10)
    float flowTolerance = 0.12f;

    // Unit label n of the unit system in use (8 characters), or its first
    // `length` characters.
    std::string label(int32_t n, std::size_t length = 8) const;
    // The air-flow label (label 20), trimmed.
    std::string flowLabel() const;
    // Temperature-scale letter that follows every printed temperature.
    static std::string scale();
};

SystemsSection startSystemsSection(std::string_view mark);

// Message `number` trimmed and cut to `length` characters, as the equipment
// and hot-water system words are printed.
std::string messageWord(int32_t number, std::size_t length);

// Air leakage and the exhaust devices (flag 9).
void writeAirLeakage(const SystemsSection& s);
// The ventilation system, its schedule, the requirements and rates (flag 10).
void writeVentilation(const SystemsSection& s);
// The space heating block (flag 11).
void writeSpaceHeating(const SystemsSection& s);

}  // namespace ovt::report

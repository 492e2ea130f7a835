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
#include <vector>

#include "core/services/format/format.h"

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
// The flues a tested house's check narrowed or closed, or held at the most
// of the leakage they can take, in the air-leakage block.
void writeNarrowedFlues(const SystemsSection& s);
// The ventilation system, its schedule, the requirements and rates (flag 10).
void writeVentilation(const SystemsSection& s);
// The space heating block (flag 11).
void writeSpaceHeating(const SystemsSection& s);

// The parts that the energy-code report's systems sections write as the
// house report does.

// The reference pressure of the house's equivalent leakage area (list 49,
// item GenDes(58)), cut to 6 characters and trimmed.
std::string leakagePressureWord();
// Position of the house-type letter among the first four letters of the
// house-type table, 0 when it is not there.
int32_t houseTypePosition();
// The exhaust devices counted for the ventilation capacity, each type at its
// fan units (the main bathroom's device counts two) times `unitFlow`, and
// the basement rooms.
void writeExhaustDevices(const SystemsSection& s, float unitFlow);
// The ventilation system's name and equipment texts; the ratings of a
// heat-recovery ventilator from its fan powers to its heat-exchanger value,
// with the temperature scale's letter `scale`, which the values only view
// and so must outlive them.
void writeVentilationSystemName(const SystemsSection& s);
std::vector<format::Value> heatRecoveryRatings(const SystemsSection& s, std::string_view scale);
// The requirement lines with the flow unit heading their two columns;
// false when the requirements take no line.
bool writeRequirementLines(const SystemsSection& s, const std::string& flowHeading);
// The required capacity, the supplied against the required flows and their
// balance; `lines` are the messages of a balanced and an unbalanced flow.
struct FlowLines {
    int32_t balanced = 0;
    int32_t unbalanced = 0;
};
void writeFlowCheck(const SystemsSection& s, int32_t exhaustDevices, FlowLines lines);
// Fuel name k (1..5), and the heating equipment list of a fuel.
std::string fuelName(int32_t k);
int32_t equipmentList(int32_t fuel);
// The heat pump's capacity, COP and cut-off, then an empty line; the rating
// of the combined unit of a combination system.
void writeHeatPumpRating(const SystemsSection& s);
void writeCombinedUnitRating(const SystemsSection& s);
// Radiant heating: the title line (1488) either heads the table or stands
// alone when there is no entry.
enum class RadiantTitle { AtTheHead, AloneWhenEmpty };
void writeRadiantHeating(const SystemsSection& s, RadiantTitle title);
// The supplementary heaters with their monthly use, and the other heating
// appliances.
void writeSupplementaryHeaters(const SystemsSection& s);
void writeOtherAppliances(const SystemsSection& s);

}  // namespace ovt::report

// The values of a calculated case that an export carries beside the row of
// the house in memory, in the arrays iExtra(1..23) and rExtra(1..75) that
// its row builder and range checks read: the case's energies, losses and
// efficiencies taken from the calculation records right after the case was
// calculated, and the floor areas and flows of its house, which count
// whatever the calculation gave.
#pragma once

#include <cstdint>
#include <span>

namespace ovt {

// rExtra(9..14), (20..24), (31..37), (43), (45), (48), (50), (53), (55),
// (57), (58) of the calculation in the records; (43) is the rounded rating
// GenDat(71) and (55) the door resistance CmpA(4, 0), which the upgrade
// export replaces by its own choices.
void takeCalculatedCase(std::span<float> rExtra);

// The loss through the windows of every zone and group and the doors of
// every zone, of the calculation in the records.
float windowAndDoorLoss();
// The heating system's energy (both heat-pump devices when the house has a
// heat pump) and its yearly efficiency in percent.
float heatingEnergy();
float heatingEfficiencyPercent();

// Where an export keeps the ventilation supply and exhaust flows and the
// two generation credits of a house in rExtra.
struct FlowAndCreditSlots {
    int supply, exhaust, firstCredit, secondCredit;
};
void takeFlowsAndCredits(std::span<float> rExtra, FlowAndCreditSlots slots);

// iExtra(20) and rExtra(64..69), (72), (73): the foundations' floor areas by
// kind, the ventilation supply and exhaust and the two generation credits.
void takeCaseHouse(std::span<int32_t> iExtra, std::span<float> rExtra);

}  // namespace ovt

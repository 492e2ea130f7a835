// The ventilation flow a house is required to supply by the F326 rule: 5 L/s
// for each room counted, the counts raised to the rule's least (three of the
// first kind, one each of the third and fourth, and the basement's rooms:
// three when a basement's are not given, one without a basement).
#pragma once

#include <array>
#include <cstdint>

namespace ovt::air {

struct RoomCounts {
    std::array<int16_t, 5> rooms{};  // ROOMCT(1..5)
    int16_t basement = 0;            // BSMRM
};

// The house's counts as it holds them, and their rooms (without the
// basement's).
RoomCounts heldRoomCounts();
int32_t roomSum(const RoomCounts& counts);
// The counts as the rule raises them.
RoomCounts raisedRoomCounts(RoomCounts held, bool hasBasement);
// The required flow of raised counts, L/s.
float roomCountFlow(const RoomCounts& raised);

// Where a required flow was taken from (the items of list 1536).
enum class RequiredFlowSource : int32_t { RoomCounts = 1, VentilationTargets = 2, LeastRoomCounts = 3 };

struct RequiredFlow {
    float litresPerSecond = 0.0f;
    RequiredFlowSource source = RequiredFlowSource::LeastRoomCounts;
};

// The required flow of a run that needs one whatever the house holds (the
// energy-code run): that of the house's room counts when it has any; else
// the resulting target of its Ventilation Targets when their kind is F-326;
// else that of the least counts the rule raises an empty count to (40 L/s
// with a basement, 30 without). Reads the house as the house data check
// left it (its basement flag).
RequiredFlow requiredFlowOfHouse();

}  // namespace ovt::air

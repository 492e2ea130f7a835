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

// The rooms the last house check counted for the required capacity: the
// house's counts raised to the rule's least when the capacity was asked
// for, else its counts as held. The house keeps its own counts as entered
// (its bedrooms are the rating's hot water); the capacity and the report's
// block of the rooms counted take these.
const RoomCounts& countedRooms();
void keepCountedRooms(const RoomCounts& counted);

// A calculation that asks for the capacity (the F326 check runs before it,
// or would but for a report pass) counts the rooms as that check does in
// every house check of its runs, which set the check's switch off: the
// capacity, the ventilator's term and the report's block follow the rooms
// the check counts, as for a house that holds counts. For the life of the
// object, when `asked`.
class RoomsCountedThroughRun {
public:
    explicit RoomsCountedThroughRun(bool asked);
    ~RoomsCountedThroughRun();
    RoomsCountedThroughRun(const RoomsCountedThroughRun&) = delete;
    RoomsCountedThroughRun& operator=(const RoomsCountedThroughRun&) = delete;

private:
    bool before_;
};
bool roomsCountedThroughRun();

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

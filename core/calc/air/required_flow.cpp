/*
 * Works out the ventilation flow a house must supply at 5 L/s per room. The counts are copied out
 * of RAWDAT, raised to the least on that copy and summed into a flow, so the house's own record is
 * only read. Two values shared by the whole program sit beside this: the counts last kept, and a
 * switch that a scope object sets and later puts back.
 */
#include "core/calc/air/required_flow.h"

#include <algorithm>
#include <numeric>

#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/qem001.h"
#include "core/records/rawdat.h"

namespace ovt::air {

namespace {

constexpr float kLitresPerSecondPerRoom = 5.0f;
constexpr int32_t kTargetKind = 98;       // QemOpt: 1 none, 2 F-326, 3 ACH, 4 capacity
constexpr int32_t kF326Target = 2;
constexpr int32_t kResultingTarget = 113; // QemRel: in L/s, or cfm in imperial units
constexpr int32_t kModelUnits = 6;        // QemOpt: 1 metric

RoomCounts counted;
bool countedThroughRun = false;

}  // namespace

const RoomCounts& countedRooms() { return counted; }

void keepCountedRooms(const RoomCounts& rooms) { counted = rooms; }

// The earlier value is saved even when nothing is asked, so nested objects unwind in order and an
// inner one with asked false leaves an outer true standing.
RoomsCountedThroughRun::RoomsCountedThroughRun(bool asked) : before_(countedThroughRun) {
    if (asked) countedThroughRun = true;
}

RoomsCountedThroughRun::~RoomsCountedThroughRun() { countedThroughRun = before_; }

bool roomsCountedThroughRun() { return countedThroughRun; }

RoomCounts heldRoomCounts() {
    RoomCounts held;
    for (std::size_t k = 1; k <= 5; ++k) held.rooms[k - 1] = RAWDAT.ROOMCT(k);
    held.basement = RAWDAT.BSMRM();
    return held;
}

int32_t roomSum(const RoomCounts& counts) { return std::accumulate(counts.rooms.begin(), counts.rooms.end(), 0); }

RoomCounts raisedRoomCounts(RoomCounts held, bool hasBasement) {
    held.rooms[0] = std::max<int16_t>(held.rooms[0], 3);
    held.rooms[2] = std::max<int16_t>(held.rooms[2], 1);
    held.rooms[3] = std::max<int16_t>(held.rooms[3], 1);
    // Without a basement a held basement count is overwritten, not just raised. An empty count
    // with a basement gives 3 + 1 + 1 + 3 = 8 rooms, or 40 L/s.
    if (!hasBasement) {
        held.basement = 1;
    } else if (held.basement < 1) {
        held.basement = 3;
    }
    return held;
}

float roomCountFlow(const RoomCounts& raised) {
    return kLitresPerSecondPerRoom * float(roomSum(raised) + raised.basement);
}

RequiredFlow requiredFlowOfHouse() {
    const RoomCounts held = heldRoomCounts();
    const bool basement = CALDAT.BSMTFL == 1;
    // The test uses the held counts because raised ones never sum to zero. Basement rooms alone do
    // not pass it.
    if (roomSum(held) > 0) return {roomCountFlow(raisedRoomCounts(held, basement)), RequiredFlowSource::RoomCounts};
    const Qem001Record& model = QEM001;
    const float target = model.QemRel(kResultingTarget);
    if (model.QemOpt(kTargetKind) == kF326Target && target > 0.0f) {
        // The target is stored in the model's units, so cfm is divided by the cfm in one L/s.
        const float perLitre = model.QemOpt(kModelUnits) == 1 ? 1.0f : float(CONDAT.CNVFAC(kLitresPerSecondToCfm));
        return {target / perLitre, RequiredFlowSource::VentilationTargets};
    }
    return {roomCountFlow(raisedRoomCounts(held, basement)), RequiredFlowSource::LeastRoomCounts};
}

}  // namespace ovt::air

// A house for the room tests: the house-check fixture (new house, shipped
// texts, scripted boxes, records put back) with the window tables of the
// window tests, and helpers that describe the entries of a room.
#pragma once

#include <memory>
#include <string_view>

#include "../../codes/house_check_fixture.h"
#include "core/records/roomdat.h"

namespace ovt::testing {

// No rooms: every room array the room routines read cleared.
void clearRooms();
// Entry c of section t (1..4) of room r: area, RSI, code "0000000000" (and
// a main wall the lintel code "000").
void roomEntry(int r, int t, int c, float area, float rsi);
// Window c of group g of room r: a double-glazed library window at its
// address, count x width x height, tilt.
void roomWindow(int r, int g, int c, std::string_view address, int count, float width, float height,
                float tilt = 181.1f);
// Door c of room r at its address: width, height, RSI.
void roomDoor(int r, int c, std::string_view address, float width, float height, float rsi);

class RoomTest : public HouseCheckTest {
protected:
    RoomTest();
    ~RoomTest() override;

private:
    std::unique_ptr<RoomdatcRecord> roomdatc_ = std::make_unique<RoomdatcRecord>(ROOMDATC);
};

}  // namespace ovt::testing

/*
 * Puts the global room records into a known empty state and fills in single entries for the tests.
 * A test clears first and then describes its ceilings, walls, windows and doors; the helpers write
 * straight into the records and raise the section counts themselves.
 */
#include "room_fixture.h"

#include <algorithm>

#include "../../codes/window_fixture.h"

namespace ovt::testing {

void clearRooms() {
    ROOMDAT.NROOMC = {};
    ROOMDAT.ROOMAR = {};
    ROOMDAT.ROOMRS = {};
    ROOMDAT.ROOMNA = {};
    ROOMDAT.ROOMIA = {};
    ROOMDAT.windowCount = {};
    ROOMDAT.windowValues = {};
    ROOMDAT.entryValues = {};
    ROOMDAT.sectionData = {};
    ROOMDAT.ROOMCS = {};
    ROOMDAT.ROOMKD = {};
    ROOMDAT.ROOMFN = {};
    ROOMDAT.ROOMFA = {};
    ROOMDAT.NROOM = 0;
    for (auto& code : ROOMDATC.roomCodes) code.assign("0000000000");
    for (auto& address : ROOMDATC.ROOMAD) address.assign("   ");
}

RoomTest::RoomTest() {
    WindowTest::setTables();
    clearRooms();
}

// The copy was made before the constructor body cleared the rooms, so it holds the earlier state.
RoomTest::~RoomTest() { ROOMDATC = *roomdatc_; }

void roomEntry(int r, int t, int c, float area, float rsi) {
    // The count only grows, so entries may be described in any order and rewritten without losing
    // later ones.
    ROOMDAT.NROOMC(r, t) = std::max<int>(ROOMDAT.NROOMC(r, t), c);
    ROOMDAT.ROOMAR(r, t, c) = area;
    ROOMDAT.ROOMRS(r, t, c) = rsi;
    ROOMDATC.roomCodes(r, t, c).assign("0000000000");
    if (t == 2) ROOMDATC.mainWallCodes(r, c).assign("000");  // lintels of no insulation, as a new wall entry
}

void roomWindow(int r, int g, int c, std::string_view address, int count, float width, float height,
                          float tilt) {
    ROOMDAT.NROOMC(r, g + 17) = std::max<int>(ROOMDAT.NROOMC(r, g + 17), c);
    ROOMDATC.ROOMAD(r, g, c).assign(address);
    ROOMDATC.ROOMWC(r, g, c).assign(kDoubleGlazedWindow);
    ROOMDAT.windowCount(r, g, c) = count;
    ROOMDAT.windowValues(r, g, 1, c) = tilt;
    ROOMDAT.windowValues(r, g, 3, c) = width;
    ROOMDAT.windowValues(r, g, 6, c) = height;
}

void roomDoor(int r, int c, std::string_view address, float width, float height, float rsi) {
    roomEntry(r, 3, c, width * height, rsi);
    // Doors keep their addresses in group 9 of the table the windows use.
    ROOMDATC.ROOMAD(r, 9, c).assign(address);
    ROOMDAT.entryValues(r, 3, 1, c) = width;
    ROOMDAT.entryValues(r, 3, 2, c) = height;
}

}  // namespace ovt::testing

// The room check: packing, placing windows and doors on the room's hosts,
// the room's window values, net areas with the opening limit, and the house
// tables it borrows put back whatever happens.
#include "core/calc/rooms/room_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "core/codes/window_values.h"
#include "core/records/bsmt96.h"
#include "core/records/summr1.h"
#include "room_fixture.h"

namespace ovt {
namespace {

using platform::kButtonCancel;
using platform::kButtonOk;
using testing::roomDoor;
using testing::roomEntry;
using testing::roomWindow;

// Not room 1, so that code which reads or writes the first room by mistake fails here.
constexpr int kRoom = 2;

class RoomCheck : public testing::RoomTest {
protected:
    int32_t check() {
        int32_t status = -99;
        ROOMCHK(kRoom, status);
        return status;
    }

    // Marks in the borrowed house tables, to see them put back.
    void markBorrowedTables() {
        // Distinct values that a check would not leave by chance, with OPNHGT marked at 180, the
        // most openings one wall may have.
        SUMMR1.WHSTYP(1, 1) = 7;
        SUMMR1.WHSENT(9, 2) = 11;
        SUMMR1.WGROUP(3, 4) = 2;
        ROOMDAT.OPNCNT(1, 1) = 3;
        ROOMDAT.OPNWAL(1, 1) = 123.0f;
        ROOMDAT.OPNWID(1) = 45.0f;
        ROOMDAT.OPNHGT(180) = 67.0f;
    }
    void expectBorrowedTablesBack() {
        EXPECT_EQ(SUMMR1.WHSTYP(1, 1), 7);
        EXPECT_EQ(SUMMR1.WHSENT(9, 2), 11);
        EXPECT_EQ(SUMMR1.WGROUP(3, 4), 2);
        EXPECT_EQ(ROOMDAT.OPNCNT(1, 1), 3);
        // This count is not marked, so it must read 0; a count left over from placing openings on
        // a second wall would show here.
        EXPECT_EQ(ROOMDAT.OPNCNT(1, 2), 0);
        EXPECT_FLOAT_EQ(ROOMDAT.OPNWAL(1, 1), 123.0f);
        EXPECT_FLOAT_EQ(ROOMDAT.OPNWID(1), 45.0f);
        EXPECT_FLOAT_EQ(ROOMDAT.OPNHGT(180), 67.0f);
    }

    // Two walls (10 m2 RSI 2, 20 m2 RSI 4), a 50 m2 ceiling, 15 m2 floor.
    static void walls() {
        roomEntry(kRoom, 2, 1, 10.0f, 2.0f);
        roomEntry(kRoom, 2, 2, 20.0f, 4.0f);
        roomEntry(kRoom, 1, 1, 50.0f, 5.0f);
        roomEntry(kRoom, 4, 1, 15.0f, 3.0f);
    }
};

TEST_F(RoomCheck, PacksPlacesAndTakesOpeningsOffTheirHosts) {
    // Entry 2 has to move into this place with its area, RSI, code and values. If the code stayed
    // behind, the moved ceiling would be read with the 9999999999 of the dropped one.
    roomEntry(kRoom, 1, 1, 0.0005f, 1.0f);  // too small: packed away with its code
    ROOMDATC.roomCodes(kRoom, 1, 1).assign("9999999999");
    roomEntry(kRoom, 1, 2, 50.0f, 5.0f);
    ROOMDATC.roomCodes(kRoom, 1, 2).assign("          ");  // blank: keeps its RSI
    ROOMDAT.entryValues(kRoom, 1, 1, 2) = 7.0f;
    roomEntry(kRoom, 2, 1, 10.0f, 2.0f);
    roomEntry(kRoom, 2, 2, 20.0f, 4.0f);
    roomEntry(kRoom, 4, 1, 15.0f, 3.0f);
    roomWindow(kRoom, 1, 1, "M1", 4, 1.0f, 1.5f);
    roomDoor(kRoom, 1, "M2", 0.9f, 2.0f, 0.5f);
    markBorrowedTables();

    EXPECT_EQ(check(), 0);
    auto& R = ROOMDAT;
    EXPECT_EQ(R.NROOMC(kRoom, 1), 1);
    EXPECT_FLOAT_EQ(R.ROOMAR(kRoom, 1, 1), 50.0f);
    EXPECT_FLOAT_EQ(R.ROOMRS(kRoom, 1, 1), 5.0f) << "the code moved with its entry";
    EXPECT_FLOAT_EQ(R.entryValues(kRoom, 1, 1, 1), 7.0f);
    // The second attribute keeps the number the entry had before packing, so data stored under the
    // old number can still be found.
    EXPECT_EQ(R.ROOMIA(kRoom, 1, 2, 1), 2);
    EXPECT_FLOAT_EQ(R.ROOMAR(kRoom, 1, 2), 0.0f);
    EXPECT_NEAR(R.sectionData(kRoom, 1, 1, 1), std::sqrt(50.0f), 1e-4f) << "ceiling length from its area";
    EXPECT_FLOAT_EQ(R.sectionAreaSum(kRoom, 1), 50.0f);
    EXPECT_FLOAT_EQ(R.sectionAreaSum(kRoom, 0), 15.0f);
    // The windows take 4 * 1.5 = 6 m2 off the 10 m2 wall and the door 1.8 m2 off the 20 m2 wall.
    // The host sum is 4 + 18.2 = 22.2 m2.
    EXPECT_NEAR(R.ROOMNA(kRoom, 2, 1), 4.0f, 1e-5f);
    EXPECT_NEAR(R.ROOMNA(kRoom, 2, 2), 18.2f, 1e-5f);
    EXPECT_NEAR(R.hostNetArea(kRoom, 2), 22.2f, 1e-4f);
    EXPECT_FLOAT_EQ(R.ROOMNA(kRoom, 4, 1), 15.0f);
    EXPECT_EQ(R.NROOMC(kRoom, 18), 1);
    EXPECT_FLOAT_EQ(R.ROOMAR(kRoom, 18, 1), 6.0f);
    const WindowValues v = WINPAR("200000", 1.0f, 1.5f, false);
    EXPECT_NEAR(R.ROOMRS(kRoom, 18, 1), v.rsi, 1e-5f);
    EXPECT_NEAR(R.ROOMWS(kRoom, 1, 1), v.shgc, 1e-6f);
    EXPECT_TRUE(boxes.shown().empty());
    expectBorrowedTablesBack();
}

TEST_F(RoomCheck, HostProblemsAnsweredOkAndCancel) {
    // The problem is the status when Cancel is answered: 142 for an unknown host letter, 75 for a
    // letter whose entry is missing or can't hold an opening, 638 for a wall window with the tilt
    // code that follows a ceiling.
    struct Case {
        const char* address;
        bool door;
        float tilt;
        int32_t problem;
        const char* line;
    };
    const Case cases[] = {
        {"X1", false, 181.1f, 142, "window  1: wall address X1 is not valid"},
        {"M9", false, 181.1f, 75, "window  1: no component at address M9"},
        {"D5", true, 0.0f, 75, "door  2: no component at address D5"},
        {"B3", true, 0.0f, 75, "door  2: no component at address B3"},
        {"M1", false, 183.1f, 638, "window  1: wall address M1 is not valid"},
    };
    for (const Case& c : cases) {
        for (const int32_t answer : {kButtonOk, kButtonCancel}) {
            SCOPED_TRACE(std::string(c.address) + (answer == kButtonOk ? " OK" : " Cancel"));
            // Counts and addresses are emptied on each pass, since an earlier case may have left a
            // window that would raise a problem of its own.
            ROOMDAT.NROOMC = {};
            ROOMDATC.ROOMAD = {};
            walls();
            foundation(3, 3, 1, 1);  // a slab holds no opening
            roomDoor(kRoom, 1, "M1", 0.9f, 2.0f, 0.5f);
            roomDoor(kRoom, 2, c.door ? c.address : "M1", 0.9f, 2.0f, 0.5f);
            if (!c.door) roomWindow(kRoom, 1, 1, c.address, 1, 1.0f, 1.0f, c.tilt);
            // After OK the check goes on, meets this door and returns its 142, so the status is
            // that of the last problem found. After Cancel this door is not reached and the first
            // problem's status stands.
            roomDoor(kRoom, 3, "X9", 0.9f, 2.0f, 0.5f);  // a second problem: doors come last
            markBorrowedTables();
            boxes.clear();
            boxes.script({answer});
            EXPECT_EQ(check(), answer == kButtonOk ? 142 : c.problem);
            ASSERT_EQ(boxes.shown().size(), answer == kButtonOk ? 2u : 1u) << "Cancel stops at once";
            EXPECT_NE(boxes.shown()[0].text.find(c.line), std::string::npos) << boxes.shown()[0].text;
            EXPECT_EQ(ROOMDAT.ROOMAR(kRoom, 18, 1), 0.0f) << "windows are not prepared after a problem";
            expectBorrowedTablesBack();
        }
    }
}

TEST_F(RoomCheck, OpeningsOnFoundationsAndCeilings) {
    struct Case {
        const char* what;
        int foundationType;
        const char* address;
        bool door;
        float tilt;
        int32_t status;
    };
    // Foundation types 2 and 4 have walls that take openings; type 3, a slab, has none and is
    // answered as a missing component.
    const Case cases[] = {
        {"door in a crawl-space wall", 4, "B1", true, 0.0f, 0},
        {"window in a basement wall", 2, "B1", false, 181.1f, 0},
        {"door in a slab", 3, "B1", true, 0.0f, 75},
        {"window following its ceiling's slope", 2, "C1", false, 183.1f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ROOMDAT.NROOMC = {};
        walls();
        foundation(1, c.foundationType, 1, 1);
        if (c.door) {
            roomDoor(kRoom, 1, c.address, 0.9f, 2.0f, 0.5f);
        } else {
            roomWindow(kRoom, 1, 1, c.address, 1, 1.0f, 1.0f, c.tilt);
        }
        boxes.clear();
        EXPECT_EQ(check(), c.status);
        EXPECT_EQ(boxes.shown().size(), c.status == 0 ? 0u : 1u);
        if (c.status == 0 && !c.door) {
            const bool onCeiling = c.address[0] == 'C';
            // The 1 m2 window comes off the ceiling only when the ceiling is its host. On the
            // basement wall it leaves both the ceiling and the room's own wall whole.
            EXPECT_FLOAT_EQ(ROOMDAT.ROOMNA(kRoom, 1, 1), onCeiling ? 49.0f : 50.0f);
            EXPECT_FLOAT_EQ(ROOMDAT.ROOMNA(kRoom, 2, 1), 10.0f);
        }
    }
}

TEST_F(RoomCheck, AtMost180OpeningsOnOneWall) {
    for (const int openings : {180, 181}) {
        SCOPED_TRACE(openings);
        ROOMDAT.NROOMC = {};
        roomEntry(kRoom, 2, 1, 100.0f, 2.0f);
        // With the door added below, the wall carries exactly 180 or 181 openings. They cover
        // about 9 of its 100 m2, so the count is the limit met and not the area.
        roomWindow(kRoom, 1, 1, "M1", openings - 1, 0.2f, 0.2f);
        roomDoor(kRoom, 1, "M1", 0.9f, 2.0f, 0.5f);
        markBorrowedTables();
        boxes.clear();
        EXPECT_EQ(check(), openings == 180 ? 0 : 492);
        EXPECT_EQ(boxes.shown().size(), openings == 180 ? 0u : 1u);
        expectBorrowedTablesBack();
    }
}

TEST_F(RoomCheck, OpeningsLargerThanTheirHost) {
    for (const int32_t answer : {kButtonOk, kButtonCancel}) {
        SCOPED_TRACE(answer == kButtonOk ? "OK" : "Cancel");
        ROOMDAT.NROOMC = {};
        roomEntry(kRoom, 2, 1, 1.0f, 2.0f);
        roomEntry(kRoom, 2, 2, 10.0f, 2.0f);
        // Two 1 m2 windows in a 1 m2 wall would leave -1 m2; the net area is held at 0, and the
        // status is 2 whichever button is pressed.
        roomWindow(kRoom, 1, 1, "M1", 2, 1.0f, 1.0f);
        boxes.clear();
        boxes.script({answer});
        EXPECT_EQ(check(), 2);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_NE(boxes.shown()[0].text.find("windows and doors are larger than its area"), std::string::npos);
        EXPECT_FLOAT_EQ(ROOMDAT.ROOMNA(kRoom, 2, 1), 0.0f);
    }
}

TEST_F(RoomCheck, SectionsWhoseNetAreaIsAlmostGone) {
    // 0.995 m2 of window in a 1 m2 wall leaves 0.005 m2: the check stops
    // with status 2 and no box.
    roomEntry(kRoom, 2, 1, 1.0f, 2.0f);
    // The window is still smaller than its wall, which is why the message about openings larger
    // than the area is not expected.
    roomWindow(kRoom, 1, 1, "M1", 1, 0.995f, 1.0f);
    markBorrowedTables();
    EXPECT_EQ(check(), 2);
    EXPECT_TRUE(boxes.shown().empty());
    expectBorrowedTablesBack();
}

// These tests call ROOMWIN without the room check around it. It takes the group by reference and
// turns it negative when window values are unusable, so prepare() hands the group back as the
// result.
class RoomWindows : public testing::RoomTest {
protected:
    int32_t prepare(int g, int units = 1) {
        int32_t group = g;
        ROOMWIN(kRoom, group, units, 1);
        return group;
    }
};

TEST_F(RoomWindows, TiltClasses) {
    ROOMDAT.ROOMCS(kRoom, 1) = 1.0f;  // a 45 degree ceiling
    const WindowValues vertical = WINPAR("200000", 1.0f, 1.0f, false);
    const WindowValues horizontal = WINPAR("200000", 1.0f, 1.0f, true);
    // Straight line between the horizontal value at 0 degrees and the vertical one at 90; a tilt
    // of 45 gives their mean.
    auto between = [&](float t) { return (vertical.rsi - horizontal.rsi) * t / 90.0f + horizontal.rsi; };
    struct Case {
        float tilt;
        const char* address;
        float rsi;
    };
    // Tilts within a degree of 0, 90 or 180 are to snap to horizontal or vertical, but 89 is
    // already interpolated. The codes 181 and 182 mean vertical and horizontal, and 183 takes the
    // host's slope: 45 degrees for C1, flat for C7, which has no slope set.
    const Case cases[] = {
        {90.5f, "M1", vertical.rsi},   {89.0f, "M1", between(89.0f)}, {0.5f, "C1", horizontal.rsi},
        {179.5f, "C1", horizontal.rsi}, {60.0f, "M1", between(60.0f)}, {181.0f, "M1", vertical.rsi},
        {182.0f, "C1", horizontal.rsi}, {183.0f, "C1", between(45.0f)}, {183.0f, "C7", horizontal.rsi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tilt);
        roomWindow(kRoom, 1, 1, c.address, 1, 1.0f, 1.0f, c.tilt);
        EXPECT_EQ(prepare(1), 1);
        EXPECT_NEAR(ROOMDAT.ROOMRS(kRoom, 18, 1), std::max(c.rsi, 0.1f), 1e-5f);
    }
    // Were the two values equal, the 89 degree case could not tell interpolation from snapping.
    EXPECT_NE(between(89.0f), vertical.rsi);
}

TEST_F(RoomWindows, PackingAndEmptyGroups) {
    // A window with a count of 0 is dropped and the next one moves into its place with its
    // address. The vacated place gets the code 000000 and no area, and 2 * 1 * 0.5 = 1 m2 remains.
    roomWindow(kRoom, 2, 1, "M1", 0, 1.0f, 1.0f);  // no windows
    roomWindow(kRoom, 2, 2, "M2", 2, 1.0f, 0.5f);
    EXPECT_EQ(prepare(2), 2);
    EXPECT_EQ(ROOMDAT.NROOMC(kRoom, 19), 1);
    EXPECT_FLOAT_EQ(ROOMDAT.ROOMAR(kRoom, 19, 1), 1.0f);
    EXPECT_EQ(std::string(ROOMDATC.ROOMAD(kRoom, 2, 1).view()), "M2 ");
    EXPECT_EQ(std::string(ROOMDATC.ROOMWC(kRoom, 2, 2).view()), "000000");
    EXPECT_FLOAT_EQ(ROOMDAT.ROOMAR(kRoom, 19, 2), 0.0f);

    // A zero width or height also drops a window. An emptied group is no error: its number comes
    // back unchanged with a count of 0.
    roomWindow(kRoom, 3, 1, "M1", 1, 0.0f, 1.0f);
    roomWindow(kRoom, 3, 2, "M1", 3, 1.0f, 0.0f);
    EXPECT_EQ(prepare(3), 3);
    EXPECT_EQ(ROOMDAT.NROOMC(kRoom, 20), 0) << "windows all of zero size";
}

TEST_F(RoomWindows, ImperialSizesAndUnusableValues) {
    // With units 0 the sizes are in feet, 1 m being 3.28 ft, and the resistance comes out in
    // imperial units, 5.678263 times the RSI.
    roomWindow(kRoom, 1, 1, "M1", 1, 1.0f / 0.3048f, 1.0f / 0.3048f);
    EXPECT_EQ(prepare(1, 0), 1);
    EXPECT_NEAR(ROOMDAT.ROOMRS(kRoom, 18, 1), WINPAR("200000", 1.0f, 1.0f, false).rsi * 5.678263f, 1e-3f);

    for (const int32_t answer : {kButtonOk, kButtonCancel}) {
        SCOPED_TRACE(answer == kButtonOk ? "OK" : "Cancel");
        roomWindow(kRoom, 1, 1, "M1", 1, 1.0f, 1.0f);
        roomWindow(kRoom, 1, 2, "M1", 1, 1.0f, 1.0f);
        ROOMDATC.ROOMWC(kRoom, 1, 1).assign("900000");  // no such glazing
        ROOMDATC.ROOMWC(kRoom, 1, 2).assign("900000");
        boxes.clear();
        boxes.script({answer});
        // The result counts the unusable windows reported: OK goes on to the second and gives -2,
        // Cancel stops at the first with -1.
        EXPECT_EQ(prepare(1), answer == kButtonOk ? -2 : -1);
        EXPECT_EQ(boxes.shown().size(), answer == kButtonOk ? 2u : 1u);
        EXPECT_NE(boxes.shown()[0].text.find("window   1, code 900000"), std::string::npos) << boxes.shown()[0].text;
    }
}

}  // namespace
}  // namespace ovt

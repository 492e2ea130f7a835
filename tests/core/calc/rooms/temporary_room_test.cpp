// The temporary room: every above-grade entry, window and door address of
// the house copied into room 1, what lies past the house's counts cleared.
#include "core/calc/rooms/temporary_room.h"

#include <gtest/gtest.h>

#include <string>

#include "core/records/caldat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/services/alerts/compose.h"
#include "room_fixture.h"

namespace ovt {
namespace {

class TemporaryRoom : public testing::RoomTest {};

// Record texts have a fixed width, so the padding is cut off before they are compared with plain
// literals.
std::string trimmedText(std::string_view chars) { return std::string(trimmed(chars)); }

// Room 1 is first filled with leftovers, then the house is entered with a different value in
// nearly every field, so a copy into the wrong section, entry or element fails. ROOMTMP must both
// copy the house and clear what its smaller counts no longer cover.
TEST_F(TemporaryRoom, CopiesTheHouseIntoRoomOne) {
    // What an earlier room 1 left: a fourth wall, a window past the house's.
    testing::roomEntry(1, 2, 4, 9.0f, 1.0f);
    // The house has one window in group 3, so this second one lies past its count and must be gone
    // afterwards.
    testing::roomWindow(1, 3, 2, "M4", 1, 1.0f, 1.0f);
    ROOMDAT.ROOMKD(1) = 1;
    ROOMDAT.ROOMFA(1) = 55.0f;

    entry(1, 1, 80.0f, 6.0f);
    RAWCHR.CmpCod(1, 1).assign("1234567890");
    RAWDAT.SectAD(1, 1, 1) = 8.0f;  // ceiling length
    RAWDAT.SectAD(1, 2, 1) = 10.0f;
    RAWDAT.RoofSlp(1) = 0.5f;
    RAWDAT.ceilingBlockB(1) = 0.25f;
    RAWDAT.CmpInt(1, 1, 1) = 4;
    RAWDAT.CmpInt(1, 3, 1) = 2;
    entry(2, 1, 40.0f, 2.5f);
    entry(2, 2, 30.0f, 2.0f);
    RAWCHR.LinCod(1, 2).assign("L12");
    RAWDAT.CmpRel(2, 1, 2) = 2.4f;
    RAWDAT.CmpRel(2, 2, 2) = 12.5f;
    door(1, "M2", 0.9f, 2.0f, 0.5f);
    entry(4, 1, 12.0f, 3.0f);
    RAWDAT.SectAD(2, 2, 1) = 3.5f;  // exposed floors read row 2
    window(3, 1, "M1", 2, 1.0f, 1.5f);
    RAWCHR.windowTexts(3, 1, 1).assign("kitchen");
    RAWDAT.NCOMP(5) = 2;
    RAWDAT.NCOMP(14) = 3;
    RAWDAT.NCOMP(15) = 1;

    ROOMTMP();
    auto& R = ROOMDAT;
    auto& C = ROOMDATC;
    EXPECT_EQ(R.NROOM, 1);
    EXPECT_EQ(trimmedText(C.ROOMNM(1).view()), "Room generated internally TEMP");
    // Pairs of section number and expected count. Sections 5, 14 and 15 have only their counts
    // entered, so these must come from NCOMP itself and not from counting filled entries. Section
    // 20 holds the single window of group 3.
    const int counts[][2] = {{1, 1}, {2, 2}, {3, 1}, {4, 1}, {5, 2}, {14, 3}, {15, 1}, {18, 0}, {20, 1}};
    for (const auto& c : counts) EXPECT_EQ(R.NROOMC(1, c[0]), c[1]) << "section " << c[0];
    EXPECT_FLOAT_EQ(R.ROOMAR(1, 1, 1), 80.0f);
    EXPECT_FLOAT_EQ(R.ROOMRS(1, 1, 1), 6.0f);
    EXPECT_EQ(trimmedText(C.roomCodes(1, 1, 1).view()), "1234567890");
    EXPECT_FLOAT_EQ(R.sectionData(1, 1, 1, 1), 8.0f);
    EXPECT_FLOAT_EQ(R.sectionData(1, 1, 2, 1), 10.0f);
    EXPECT_FLOAT_EQ(R.sectionData(1, 2, 2, 1), 3.5f);
    EXPECT_FLOAT_EQ(R.ROOMCS(1, 1), 0.5f);
    // Both ceiling blocks of the house end up in the one array ROOMCS, the second starting at
    // element 65.
    EXPECT_FLOAT_EQ(R.ROOMCS(1, 65), 0.25f);
    EXPECT_EQ(R.ROOMIA(1, 1, 1, 1), 4);
    EXPECT_EQ(R.ROOMIA(1, 1, 3, 1), 2);
    EXPECT_EQ(trimmedText(C.mainWallCodes(1, 2).view()), "L12");
    EXPECT_FLOAT_EQ(R.entryValues(1, 2, 1, 2), 2.4f);
    EXPECT_FLOAT_EQ(R.entryValues(1, 2, 2, 2), 12.5f);
    // Door addresses are kept under index 9, apart from the window addresses, which use the index
    // of their own group, here 3.
    EXPECT_EQ(trimmedText(C.ROOMAD(1, 9, 1).view()), "M2");
    EXPECT_FLOAT_EQ(R.entryValues(1, 3, 1, 1), 0.9f);
    EXPECT_EQ(trimmedText(C.ROOMAD(1, 3, 1).view()), "M1");
    EXPECT_EQ(trimmedText(C.ROOMWC(1, 3, 1).view()), "200000");
    EXPECT_EQ(R.windowCount(1, 3, 1), 2);
    EXPECT_FLOAT_EQ(R.windowValues(1, 3, 3, 1), 1.0f);
    EXPECT_FLOAT_EQ(R.windowValues(1, 3, 6, 1), 1.5f);
    // The area covers all the windows of the entry: 2 * 1.0 * 1.5 = 3.0.
    EXPECT_FLOAT_EQ(R.ROOMAR(1, 20, 1), 3.0f);
    EXPECT_EQ(trimmedText(C.windowText(1, 3, 1, 1).view()), "kitchen");
    // Past the house's counts nothing of the earlier room is left.
    EXPECT_FLOAT_EQ(R.ROOMAR(1, 2, 4), 0.0f);
    EXPECT_EQ(R.windowCount(1, 3, 2), 0);
    EXPECT_EQ(trimmedText(C.ROOMAD(1, 3, 2).view()), "");
    // The kind and floor area set before the run belong to the earlier room and have no
    // counterpart in the house, so they return to zero.
    EXPECT_EQ(R.ROOMKD(1), 0);
    EXPECT_FLOAT_EQ(R.ROOMFA(1), 0.0f);
}

}  // namespace
}  // namespace ovt

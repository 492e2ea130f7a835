// The gains rooms receive: people, kitchen and laundry gains by room kind,
// and the foundations' design loads shared among the rooms on them.
#include "core/calc/rooms/room_gains.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "../foundation/foundation_fixture.h"
#include "core/records/bsmt96.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"

namespace ovt {
namespace {

// Each gain has its own size, so a value in the wrong place shows at once. Two kitchens must read
// 470 / 2 = 235 each, and two rooms sharing the people gain 280 / 2 = 140 each.
constexpr float kPeople = 280.0f;
constexpr float kKitchen = 470.0f;
constexpr float kLaundry = 350.0f;

class RoomGains : public testing::FoundationTest {
protected:
    // Rooms of these kinds (1 kitchen, 2 living, 3 dining, 0 other).
    static void rooms(std::initializer_list<int> kinds) {
        // Room numbers start at 1, so the counter is raised before each write and ends as the room
        // count. Kinds past the list are left as they were, which is why a caller with shorter
        // lists clears ROOMKD first.
        int r = 0;
        for (int kind : kinds) ROOMDAT.ROOMKD(++r) = kind;
        ROOMDAT.NROOM = r;
    }
    // The default room kind of 0 also wipes a kind that an earlier call gave the same foundation.
    static void foundation(int k, int type, int roomKind = 0) {
        BSMT96.iFndatn(k, 1) = type;
        BSMT96.iFndatn(k, 5) = roomKind;
    }
};

// Kitchen rooms and kitchen basements split the appliance gain evenly, and room 1 takes it whole
// when there is no kitchen. The people gain goes to living rooms and living basements. Dining
// rooms get it only when there is no living room, and room 1 when there is neither.
TEST_F(RoomGains, KitchenPeopleAndLaundryByRoomKind) {
    struct Case {
        const char* what;
        std::initializer_list<int> kinds;
        int basementKind;   // room kind of basement 1 (type 2)
        int slabKind;       // room kind given to slab 2, which never counts
        std::initializer_list<float> appliances;  // ROOMAG of rooms 1..
        std::initializer_list<float> people;      // ROOMPG of rooms 1..
        float basementAppliance;
        float basementPeople;
    };
    // In the fourth case a living room and a living basement take 140 each and the dining room
    // gets nothing. In the last case slab 2 has the living kind but is passed over, so the two
    // dining rooms share 280 as 140 each.
    const Case cases[] = {
        {"two kitchens", {1, 1, 2}, 0, 0, {235, 235, 0}, {0, 0, 280}, 0, 0},
        {"no kitchen, no living or dining room", {0, 0}, 0, 1, {470, 0}, {280, 0}, 0, 0},
        {"kitchen room and kitchen basement", {1, 3}, 1, 0, {235, 0}, {0, 280}, 235, 0},
        {"living room and living basement", {2, 3}, 2, 0, {470, 0}, {140, 0}, 0, 140},
        {"two dining rooms, no living room", {3, 0, 3}, 0, 2, {470, 0, 0}, {140, 0, 140}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ROOMDAT.ROOMKD = {};
        // The three-room cases expect 0 here, which holds only if ROOMGAIN overwrites the old gain
        // instead of adding to it.
        ROOMDAT.ROOMAG(3) = 99.0f;  // left from an earlier run
        rooms(c.kinds);
        foundation(1, 2, c.basementKind);
        foundation(2, 3, c.slabKind);
        ROOMGAIN(false, kPeople, kKitchen, kLaundry);
        int r = 0;
        for (float a : c.appliances) EXPECT_FLOAT_EQ(ROOMDAT.ROOMAG(++r), a) << "room " << r;
        r = 0;
        for (float p : c.people) EXPECT_FLOAT_EQ(ROOMDAT.ROOMPG(++r), p) << "room " << r;
        EXPECT_FLOAT_EQ(BSMT96.rFndatn(1, 51), c.basementAppliance);
        EXPECT_FLOAT_EQ(BSMT96.rFndatn(1, 50), c.basementPeople);
        EXPECT_FLOAT_EQ(BSMT96.rFndatn(2, 51), 0.0f);
    }
}

// GenDes(128) chooses between a room (1) and a foundation (2), and GenDes(129) gives its number.
// Number 0, room 7 of a three-room house and the unknown choice 3 leave both watched places at 0.
// The cases run on the same records, so the zeros after a 350 also show that the previous laundry
// gain is removed.
TEST_F(RoomGains, LaundryGoesWhereTheHouseSays) {
    struct Case {
        int where;
        int which;
        float room2;
        float foundation3;
    };
    const Case cases[] = {{1, 2, 350, 0}, {2, 3, 0, 350}, {2, 0, 0, 0}, {1, 0, 0, 0}, {3, 2, 0, 0}, {1, 7, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.where << " " << c.which);
        // The kitchen in room 1 keeps the 470 away from room 2, whose appliance gain is then the
        // laundry alone.
        rooms({1, 0, 0});
        RAWDAT.GenDes(128) = static_cast<int16_t>(c.where);
        RAWDAT.GenDes(129) = static_cast<int16_t>(c.which);
        ROOMGAIN(false, kPeople, kKitchen, kLaundry);
        EXPECT_FLOAT_EQ(ROOMDAT.ROOMAG(2), c.room2);
        EXPECT_FLOAT_EQ(BSMT96.rFndatn(3, 51), c.foundation3);
    }
}

class FoundationShares : public RoomGains {
protected:
    // Rooms 1 and 2 (30 and 10 m2) on slab 1, room 3 (20 m2) on basement 2.
    void SetUp() override {
        rooms({0, 0, 0});
        foundation(1, 3);
        foundation(2, 7);
        const float areas[] = {30, 10, 20};
        const int on[] = {1, 1, 2};
        for (int r = 1; r <= 3; ++r) {
            ROOMDAT.ROOMFA(r) = areas[r - 1];
            ROOMDAT.ROOMFN(r) = on[r - 1];
            // Loads already in the rooms, so the tests can tell adding a share from replacing the
            // total.
            ROOMDAT.ROOMHL(r) = 1000.0f;
            ROOMDAT.ROOMHG(r) = 500.0f;
        }
        W(1, 1) = 400.0f;
        W(1, 2) = -100.0f;
        // For foundation 2 only the third value, 200, reaches the room above it, and as a loss.
        // The 900 and 300 are there to be noticed if they are shared by mistake.
        W(2, 1) = 900.0f;
        W(2, 2) = 300.0f;
        W(2, 3) = 200.0f;
    }
    FoundationDesignLoads W{};
};

// Slab 1 carries 30 + 10 = 40 m2, so room 1 takes 400 * 30 / 40 = 300 of the loss and -100 * 30 /
// 40 = -75 of the gain. Room 3 is alone on its basement and takes all 200.
TEST_F(FoundationShares, ByFloorArea) {
    int32_t status = 0;
    FNDROOM(W, false, status);
    EXPECT_EQ(status, 0);
    const float loss[] = {300, 100, 200};
    const float gain[] = {-75, -25, 0};
    for (int r = 1; r <= 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_FLOAT_EQ(ROOMDAT.ROOMFL(r), loss[r - 1]);
        EXPECT_FLOAT_EQ(ROOMDAT.ROOMFG(r), gain[r - 1]);
        EXPECT_FLOAT_EQ(ROOMDAT.ROOMHL(r), 1000.0f + loss[r - 1]);
        EXPECT_FLOAT_EQ(ROOMDAT.ROOMHG(r), 500.0f + gain[r - 1]);
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(FoundationShares, FoundationsWithoutRoomsCountIntoTheStatus) {
    foundation(4, 3);  // slab: 1554
    foundation(5, 5);  // crawl space: 1555
    foundation(6, 2);  // basement whose rooms carry a loss: 1556
    W(6, 3) = 50.0f;
    foundation(7, 2);  // basement whose rooms carry nothing
    W(7, 3) = 0.05f;
    BSMT96.rFndatn(4, 5) = 80.0f;
    // Starting from 5 shows that the count is added to the caller's status: three foundations
    // without rooms make it 8. The 0.05 of foundation 7 is small enough to count as no loss.
    int32_t status = 5;
    FNDROOM(W, false, status);
    EXPECT_EQ(status, 8);
    EXPECT_TRUE(shownBox("Slab foundation #  4 (floor area     80.00 m2)"));
    EXPECT_TRUE(shownBox("Crawl space foundation #  5"));
    EXPECT_TRUE(shownBox("Basement foundation #  6"));
    EXPECT_FALSE(shownBox("Basement foundation #  7"));
    // One foundation without a room holds back all sharing, even for rooms 1 to 3, whose own
    // foundations are in order.
    for (int r = 1; r <= 3; ++r) {
        EXPECT_FLOAT_EQ(ROOMDAT.ROOMHL(r), 1000.0f) << "nothing is shared";
        EXPECT_FLOAT_EQ(ROOMDAT.ROOMFL(r), 0.0f);
    }
}

TEST_F(FoundationShares, TemporaryRoomTakesEveryFoundationWhole) {
    foundation(4, 3);
    W(4, 1) = 50.0f;
    ROOMDAT.NROOM = 1;
    // The room names no foundation, yet with the flag set it takes them all, so slab 4 raises
    // neither a message nor the status.
    ROOMDAT.ROOMFN(1) = 0;
    int32_t status = 0;
    FNDROOM(W, true, status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_FLOAT_EQ(ROOMDAT.ROOMFL(1), 400.0f + 200.0f + 50.0f);
    EXPECT_FLOAT_EQ(ROOMDAT.ROOMFG(1), -100.0f);
    EXPECT_FLOAT_EQ(ROOMDAT.ROOMHL(1), 1650.0f);
}

}  // namespace
}  // namespace ovt

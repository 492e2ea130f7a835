// The room-by-room design loads end to end on a small house of Ottawa with
// the AIM-2 model of the air tests: losses, the design air change, gains
// with their orientation corrections, latent gains, the summary, the
// temporary room and the ways out that leave the house as it was.
#include "core/calc/rooms/room_by_room.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../air/aim2_fixture.h"
#include "core/calc/cooling/cooling.h"
#include "core/calc/rooms/room_summary.h"
#include "core/calc/rooms/window_gain_factor.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/hrvdat.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "core/services/alerts/compose.h"
#include "core/calc/format_problems.h"
#include "room_fixture.h"

namespace ovt {
namespace {

using testing::roomDoor;
using testing::roomEntry;
using testing::roomWindow;

constexpr int kJuly = 7;
// Indoor 21 and 24 against outdoor -25 and 30 give 46 K and 6 K. SetUp stores the same
// temperatures in the records, so both places have to change together.
constexpr float kHeatingDifference = 21.0f + 25.0f;
constexpr float kCoolingDifference = 30.0f - 24.0f;
constexpr float kHouseVolume = 400.0f;
constexpr float kAboveGradeShare = 0.75f;  // 100 m3 of the 400 below grade
// About 0.3286; times air changes per hour, volume and temperature difference it gives watts. An
// air change of 0.3 in 400 m3 at 46 K comes to about 1814 W.
constexpr float kAirRhoCp = 1005.0f * 1.177f / 3600.0f;

// A test starts from one described room under fixed design conditions, may alter the global
// records, then calls run() and reads the results from ROOMDAT, RAWDAT, aim and basement. Those
// globals outlive the test, so the copies held here are written back after it.
class RoomByRoom : public testing::Aim2Test {
protected:
    void SetUp() override {
        Aim2Test::SetUp();
        ECODEA.RSIMIN = 0.1f;
        RAWDAT.GenDat(10) = 21.0f;
        RAWDAT.GenDat(11) = 24.0f;
        RAWDAT.GenDat(2) = 100.0f;
        RAWDAT.GenDat(120) = 0.0f;
        RAWDAT.GenDes(96) = 1;
        RAWDAT.GenDes(12) = kJuly;
        RAWDAT.GenDes(128) = 0;
        RAWDAT.GenDes(257) = 2;
        RAWDAT.GenDes(258) = 1;
        RAWDAT.GenDes(259) = 0;
        PARM.DHDBT = -25.0f;
        PARM.DCDBT = 30.0f;
        PARM.DCWBT = 20.0f;
        PARM.TDIFM2(kJuly) = 10.0f;
        PARM.WLAT = 45.0f;
        HRVDAT.HRVCLE = 0.0f;
        BSMT96.iFndatn = {};
        BSMT96.rFndatn = {};
        // clearRooms() also zeroes NROOM, so the room count and the entries have to come after it.
        testing::clearRooms();
        ROOMDAT.NROOM = 1;
        room(1);
    }
    void TearDown() override {
        ROOMDATC = *roomdatc_;
        PARM = *parm_;
        ECODEA.RSIMIN = rsiMin_;
    }

    // Room r: ceilings C1 (50 m2, RSI 5, attribute 1) and C2 (10 m2, RSI 5,
    // a sunlit attic: 4); walls M1 (30 m2, RSI 2.5, orientation attribute
    // 3) with two 1 x 1.2 m windows of group 1, and M2 (20 m2, RSI 2,
    // attribute 7) with a 0.9 x 2 m door (RSI 0.5, attribute 5); an exposed
    // floor of 10 m2, RSI 3; 80 m2 of floor.
    static void room(int r) {
        roomEntry(r, 1, 1, 50.0f, 5.0f);
        roomEntry(r, 1, 2, 10.0f, 5.0f);
        roomEntry(r, 2, 1, 30.0f, 2.5f);
        roomEntry(r, 2, 2, 20.0f, 2.0f);
        roomEntry(r, 4, 1, 10.0f, 3.0f);
        // The windows take 2 * 1 * 1.2 = 2.4 m2 off M1 and the door 1.8 m2 off M2. The net walls
        // of 27.6 and 18.2 m2 recur as literals in the expected values.
        roomWindow(r, 1, 1, "M1", 2, 1.0f, 1.2f);
        roomDoor(r, 1, "M2", 0.9f, 2.0f, 0.5f);
        ROOMDAT.ROOMIA(r, 1, 1, 1) = 1;
        ROOMDAT.ROOMIA(r, 1, 1, 2) = 4;
        ROOMDAT.ROOMIA(r, 2, 1, 1) = 3;
        ROOMDAT.ROOMIA(r, 2, 1, 2) = 7;
        ROOMDAT.ROOMIA(r, 3, 1, 1) = 5;
        ROOMDAT.ROOMFA(r) = 80.0f;
        ROOMDATC.ROOMNM(r).assign("Room " + std::to_string(r));
    }

    int32_t run() {
        // A start value that no test expects, so a run that leaves the status unwritten cannot
        // pass as 0.
        int32_t status = -99;
        Room_By_Room(aim, basement, status);
        return status;
    }

    // The opaque losses of one room as described, W.
    static float opaqueLoss() {
        // Net area over RSI, part by part: 10 + 2 + 11.04 + 9.1 + 3.6 + 3.33 = 39.07 W/K, about
        // 1797 W at 46 K. Windows are left out because their RSI comes out of the run.
        return (50.0f / 5.0f + 10.0f / 5.0f + 27.6f / 2.5f + 18.2f / 2.0f + 1.8f / 0.5f + 10.0f / 3.0f) *
               kHeatingDifference;
    }

    Aim2Record aim{};
    BsmBalRecord basement{};

private:
    // Member initialisers run at construction, before SetUp writes to the records, so these copies
    // hold the state from before the test.
    std::unique_ptr<RoomdatcRecord> roomdatc_ = std::make_unique<RoomdatcRecord>(ROOMDATC);
    std::unique_ptr<ParmRecord> parm_ = std::make_unique<ParmRecord>(PARM);
    float rsiMin_ = ECODEA.RSIMIN;
};

TEST_F(RoomByRoom, DesignLossesOfARoomAndTheAirChange) {
    EXPECT_EQ(run(), 0);
    auto& R = ROOMDAT;
    // Windows of group g are kept in section g + 17, so 18 is group 1. The assertion below stops
    // the test before a zero RSI could become a divisor.
    const float windowRsi = R.ROOMRS(1, 18, 1);
    ASSERT_GT(windowRsi, 0.1f);
    EXPECT_NEAR(R.ROOMLD(1, 1, 2, 1), 27.6f / 2.5f * kHeatingDifference, 1e-2f);
    EXPECT_NEAR(R.ROOMWL(1, 1, 1, 1), 2.4f / windowRsi * kHeatingDifference, 1e-2f);
    const float loss = opaqueLoss() + 2.4f / windowRsi * kHeatingDifference;
    EXPECT_NEAR(R.ROOMHL(1), loss, 0.05f);
    EXPECT_NEAR(basement.QHOUSE, loss * 0.001f, 1e-4f);
    EXPECT_NEAR(aim.FurnaceCapacity, loss * 0.001f, 1e-4f);
    EXPECT_FLOAT_EQ(aim.Tout, -25.0f);
    EXPECT_FLOAT_EQ(aim.Tin, 21.0f);
    EXPECT_GT(aim.Qtotal, 0.3f);
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(121), aim.Qtotal);
    EXPECT_NEAR(R.VENTHL, aim.Qtotal * kHouseVolume * kAirRhoCp * kHeatingDifference, 0.05f);
    EXPECT_EQ(R.NROOM, 1);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(RoomByRoom, DesignAirChangeRaisedTo03) {
    // This brings the calculated air change under 0.3. The record aim keeps the calculated value,
    // while GenDat(121) and the ventilation loss use 0.3.
    CALDAT.C = 1.0e-5f;
    EXPECT_EQ(run(), 0);
    EXPECT_LT(aim.Qtotal, 0.3f);
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(121), 0.3f);
    EXPECT_NEAR(ROOMDAT.VENTHL, 0.3f * kHouseVolume * kAirRhoCp * kHeatingDifference, 0.05f);
}

TEST_F(RoomByRoom, GainsTakeTheOrientationOfTheirOwnEntry) {
    ASSERT_EQ(run(), 0);
    struct Case {
        const char* what;
        int t;
        int c;
        float net;
        float rsi;
        float dT;
    };
    // The last column is the 6 K cooling difference plus a correction for section and attribute;
    // wall M1 gives 27.6 / 2.5 * 6.6 = 72.9 W. M2 and C2 are both entry 2 of their section: with
    // the attribute of C2, M2 would give 9.1 * 21 = 191 W instead of 9.1 * 5.4 = 49 W.
    const Case cases[] = {
        {"ceiling", 1, 1, 50.0f, 5.0f, kCoolingDifference - 3.3f},
        {"sunlit attic ceiling", 1, 2, 10.0f, 5.0f, kCoolingDifference + 15.0f},
        {"wall facing SE (attribute 3)", 2, 1, 27.6f, 2.5f, kCoolingDifference + 0.6f},
        {"wall facing NW (attribute 7), not the attic ceiling 2", 2, 2, 18.2f, 2.0f, kCoolingDifference - 0.6f},
        {"door facing N (attribute 5)", 3, 1, 1.8f, 0.5f, kCoolingDifference - 3.8f},
        {"exposed floor", 4, 1, 10.0f, 3.0f, kCoolingDifference - 3.3f},
    };
    float sum = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(ROOMDAT.ROOMLD(1, 2, c.t, c.c), c.net / c.rsi * c.dT, 1e-3f);
        sum += c.net / c.rsi * c.dT;
    }
    float rsi = ROOMDAT.ROOMRS(1, 18, 1);
    // WGAINF gives the gain of one square metre, hence the factor 2.4. The window's tilt value
    // 181.1 counts as vertical, so 90 degrees is passed.
    const float window = WGAINF("200000", 1, 90.0f, rsi, ROOMDAT.ROOMWS(1, 1, 1)) * 2.4f;
    EXPECT_NEAR(ROOMDAT.ROOMWL(1, 2, 1, 1), window, 1e-2f);
    EXPECT_NEAR(ROOMDAT.ROOMHG(1), sum + window, 0.05f);
}

TEST_F(RoomByRoom, WideDailyRangeAndSlopedWindows) {
    // Going from 10 to 14.5 lowers each correction checked here by 2.8 K: the wall from 0.6 to
    // -2.2, the attic from 15 to 12.2, the floor from -3.3 to -6.1.
    PARM.TDIFM2(kJuly) = 14.5f;
    ROOMDAT.ROOMCS(1, 1) = 1.0f;  // C1 rises 45 degrees
    // Tilt 183 takes the slope of the host ceiling, so 45 degrees is expected below. The single
    // window has 1 m2, so its gain per square metre is its whole gain.
    roomWindow(1, 2, 1, "C1", 1, 1.0f, 1.0f, 183.0f);
    ASSERT_EQ(run(), 0);
    EXPECT_NEAR(ROOMDAT.ROOMLD(1, 2, 2, 1), 27.6f / 2.5f * (kCoolingDifference - 2.2f), 1e-3f);
    EXPECT_NEAR(ROOMDAT.ROOMLD(1, 2, 1, 2), 10.0f / 5.0f * (kCoolingDifference + 12.2f), 1e-3f);
    EXPECT_NEAR(ROOMDAT.ROOMLD(1, 2, 4, 1), 10.0f / 3.0f * (kCoolingDifference - 6.1f), 1e-3f);
    float rsi = ROOMDAT.ROOMRS(1, 19, 1);
    const float sloped = WGAINF("200000", 2, 45.0f, rsi, ROOMDAT.ROOMWS(1, 2, 1));
    EXPECT_NEAR(ROOMDAT.ROOMWL(1, 2, 2, 1), sloped, 1e-2f);
}

TEST_F(RoomByRoom, ATiltBeyondEveryCodeFollowsItsHostsSlope) {
    // As the code 183 does; a damaged or generated value far beyond the
    // codes is taken as a code, not converted past the integers.
    ROOMDAT.ROOMCS(1, 1) = 1.0f;  // C1 rises 45 degrees
    // Finite as a float but far beyond an int, where the conversion is undefined in C++.
    roomWindow(1, 2, 1, "C1", 1, 1.0f, 1.0f, 3.4e38f);
    ASSERT_EQ(run(), 0);
    float rsi = ROOMDAT.ROOMRS(1, 19, 1);
    const float sloped = WGAINF("200000", 2, 45.0f, rsi, ROOMDAT.ROOMWS(1, 2, 1));
    EXPECT_NEAR(ROOMDAT.ROOMWL(1, 2, 2, 1), sloped, 1e-2f);
}

TEST_F(RoomByRoom, LatentGainsOnlyAboveTheDryThreshold) {
    // The humid case has a latent part from the air change. In the dry case that part is held at 0
    // and 67 * 3 = 201 W remain, while the sensible gain is the same formula in both.
    for (const float wetBulb : {20.0f, 12.0f}) {
        SCOPED_TRACE(wetBulb);
        PARM.DCWBT = wetBulb;
        ASSERT_EQ(run(), 0);
        const float w = 1000.0f * WFRWB(wetBulb, 30.0f);
        const float dw = std::max(w - 9.3f, 0.0f);
        if (wetBulb == 12.0f) {
            EXPECT_EQ(dw, 0.0f) << "dry design air";
        }
        const float Qi = aim.Qtotal;  // no fans
        const float latent = kHouseVolume * Qi / 3.6f * dw * 2.9f + 67.0f * 3.0f;
        EXPECT_NEAR(RAWDAT.GenDat(115), latent, 0.05f);
        EXPECT_NEAR(RAWDAT.GenDat(114), Qi * kAirRhoCp * kHouseVolume * kCoolingDifference, 0.05f);
        EXPECT_FLOAT_EQ(ROOMDAT.VENTHG, RAWDAT.GenDat(114));
    }
}

TEST_F(RoomByRoom, SummaryOfTheRoom) {
    ASSERT_EQ(run(), 0);
    auto& R = ROOMDAT;
    // The only room takes the whole shared air change, but just 300 of the 400 m3 lie above grade.
    EXPECT_NEAR(R.ROOMVL(1), R.VENTHL * kAboveGradeShare, 0.05f);
    EXPECT_NEAR(R.TOTHL, R.ROOMHL(1) + R.VENTHL * kAboveGradeShare, 0.1f);
    EXPECT_FLOAT_EQ(R.ROOMPG(1), 210.0f);
    EXPECT_FLOAT_EQ(R.ROOMAG(1), 470.0f);
    EXPECT_NEAR(R.ROOMTG(1), 210.0f + 470.0f + R.ROOMHG(1) + R.VENTHG * kAboveGradeShare, 0.1f);
    EXPECT_NEAR(R.TOTHAF, R.TOTHL * 0.0253f, 1e-3f);
    EXPECT_FLOAT_EQ(R.TOTCLD, R.TOTHG + RAWDAT.GenDat(115));
    EXPECT_FLOAT_EQ(R.TOTCF2, R.TOTCAF);
    EXPECT_FLOAT_EQ(R.TOTFLA, 80.0f);
}

TEST_F(RoomByRoom, NoRoomsOneTemporaryRoomCarriesTheHouse) {
    // Room 1 still holds the entries from SetUp. With a count of zero the run writes its temporary
    // room over them, from the house components and the foundation set below, and leaves the count
    // at 0.
    ROOMDAT.NROOM = 0;
    RAWDAT.NCOMP = {};
    RAWDAT.NCOMP(1) = 1;
    CALDAT.ARENT(1, 1) = 60.0f;
    CALDAT.ELANET(1, 1) = 5.0f;
    RAWCHR.CmpCod(1, 1).assign("0000000000");
    RAWDAT.NCOMP(2) = 1;
    CALDAT.ARENT(2, 1) = 40.0f;
    CALDAT.ELANET(2, 1) = 2.0f;
    RAWCHR.CmpCod(2, 1).assign("0000000000");
    BSMT96.iFndatn(1, 1) = 3;  // a slab no room stands on
    BSMT96.rFndatn(1, 3) = 40.0f;
    BSMT96.rFndatn(1, 10) = 5.0f;

    EXPECT_EQ(run(), 0);
    EXPECT_EQ(ROOMDAT.NROOM, 0);
    EXPECT_EQ(std::string(trimmed(ROOMDATC.ROOMNM(1).view())), "Room generated internally TEMP");
    // The slab loses 46 * 5 = 230 W plus its value for the first month; ceiling and wall lose (12
    // + 20) * 46 = 1472 W.
    EXPECT_NEAR(ROOMDAT.ROOMFL(1), kHeatingDifference * 5.0f + ROOMDAT.FHLmon(1, 1, 1), 0.05f) << "the slab's loss";
    EXPECT_NEAR(ROOMDAT.ROOMHL(1), (60.0f / 5.0f + 40.0f / 2.0f) * kHeatingDifference + ROOMDAT.ROOMFL(1), 0.05f);
    EXPECT_TRUE(boxes.shown().empty()) << "no message 1554 for the temporary room";
    for (int t = 1; t <= 26; ++t) EXPECT_EQ(ROOMDAT.NROOMC(1, t), t <= 2 ? 1 : 0) << t;
    EXPECT_FLOAT_EQ(ROOMDAT.ROOMLD(1, 1, 1, 1), 60.0f / 5.0f * kHeatingDifference);
}

TEST_F(RoomByRoom, FoundationWithoutRoomsFailsAfterTheSummary) {
    // Room 1 stands on no foundation, and since the house has a room, no temporary one is made to
    // carry this slab.
    BSMT96.iFndatn(2, 1) = 3;
    BSMT96.rFndatn(2, 5) = 40.0f;
    EXPECT_EQ(run(), 1);
    EXPECT_TRUE(shownBox("Slab foundation #  2"));
    EXPECT_GT(ROOMDAT.TOTHL, ROOMDAT.ROOMHL(1));
}

TEST_F(RoomByRoom, ARoomOnASlabCarriesItsLossAndGain) {
    // The first run gives the loss and gain without a slab, the base from which the slab's share
    // in the second is told.
    ASSERT_EQ(run(), 0);
    const float loss = ROOMDAT.ROOMHL(1);
    const float gain = ROOMDAT.ROOMHG(1);
    ROOMDAT.ROOMFN(1) = 1;
    BSMT96.iFndatn(1, 1) = 3;
    BSMT96.rFndatn(1, 3) = 40.0f;
    BSMT96.rFndatn(1, 10) = 5.0f;
    ASSERT_EQ(run(), 0);
    // The monthly value is added to the loss in the first month but taken off the gain in July,
    // which is 6 * 5 = 30 W before it.
    const float slabLoss = kHeatingDifference * 5.0f + ROOMDAT.FHLmon(1, 1, 1);
    const float slabGain = kCoolingDifference * 5.0f - ROOMDAT.FHLmon(1, 1, kJuly);
    EXPECT_NEAR(ROOMDAT.ROOMFL(1), slabLoss, 0.01f);
    EXPECT_NEAR(ROOMDAT.ROOMFG(1), slabGain, 0.01f);
    EXPECT_NEAR(ROOMDAT.ROOMHL(1), loss + slabLoss, 0.05f);
    EXPECT_NEAR(ROOMDAT.ROOMHG(1), gain + slabGain, 0.05f) << "the gain keeps the slab's share";
}

TEST_F(RoomByRoom, FailedRoomCheckEndsTheRoomLoopAndTablesComeBack) {
    ROOMDAT.NROOM = 3;
    room(2);
    room(3);
    // X is no host letter, so the check of room 2 shows a box and the scripted Cancel ends the
    // loop. Rooms 2 and 3 are left with no loss, yet the run returns 0 and sums what was done.
    roomWindow(2, 3, 1, "X1", 1, 1.0f, 1.0f);
    ROOMDAT.ROOMHL(3) = 999.0f;  // left from an earlier run
    ROOMDATC.roomCodes(1, 2, 1).assign("1211230140");  // a library wall: its assembly is worked out
    ROOMDAT.entryValues(1, 2, 1, 1) = 2.4f;            // its height and perimeter
    ROOMDAT.entryValues(1, 2, 2, 1) = 12.5f;
    SUMMR1.BldAss(2, 2, 1) = 77.0f;
    SUMMR1.WHSTYP(1, 1) = 6;
    RAWCHR.LocCod(1, 1).assign("m1");
    boxes.script({platform::kButtonCancel});

    EXPECT_EQ(run(), 0);
    ASSERT_EQ(boxes.shown().size(), 1u) << boxes.shown().front().text;
    EXPECT_GT(ROOMDAT.ROOMHL(1), 0.0f);
    // A changed RSI shows that the assembly was worked out; without that, the put-back checks
    // below would prove little.
    EXPECT_NE(ROOMDAT.ROOMRS(1, 2, 1), 2.5f);
    EXPECT_EQ(ROOMDAT.ROOMHL(2), 0.0f);
    EXPECT_EQ(ROOMDAT.ROOMHL(3), 0.0f);
    EXPECT_NEAR(aim.FurnaceCapacity, ROOMDAT.ROOMHL(1) * 0.001f, 1e-4f) << "the rooms done so far";
    EXPECT_FLOAT_EQ(SUMMR1.BldAss(2, 2, 1), 77.0f);
    EXPECT_EQ(SUMMR1.WHSTYP(1, 1), 6);
    EXPECT_EQ(std::string(RAWCHR.LocCod(1, 1).view()), "m1 ");
}

TEST_F(RoomByRoom, FailedAirLeakageSetUpReturnsItsStatus) {
    // These settings drive the exponent to 1.05, out of range, so the run ends early. The marked
    // location code has to come back on this way out too.
    makeQuickBlowerDoor();
    makeTallChimney();
    RAWDAT.FF() = 239.8f;
    RAWDAT.HTGTYP() = 1;
    ROOMDAT.NROOM = 0;
    RAWCHR.LocCod(1, 1).assign("m1");
    EXPECT_EQ(run(), kAim2ExponentOutOfRange);
    EXPECT_EQ(ROOMDAT.NROOM, 0);
    EXPECT_EQ(std::string(RAWCHR.LocCod(1, 1).view()), "m1 ");
    EXPECT_TRUE(shownBox("n =  1.05"));
}

TEST_F(RoomByRoom, EveryTraceFitsItsFormat) {
    testing::collectFormatProblems();
    // Turns the traces on. The first run covers two rooms of different kinds on foundations of
    // types 3 and 5, the second the temporary room.
    DEVICE.IODFLT(42) = 1;
    ROOMDAT.NROOM = 2;
    room(2);
    ROOMDAT.ROOMKD(1) = 1;
    ROOMDAT.ROOMKD(2) = 2;
    ROOMDAT.ROOMFN(1) = 1;
    ROOMDAT.ROOMFN(2) = 2;
    BSMT96.iFndatn(1, 1) = 3;
    BSMT96.rFndatn(1, 3) = 40.0f;
    BSMT96.iFndatn(2, 1) = 5;
    BSMT96.rFndatn(2, 3) = 40.0f;
    BSMT96.rFndatn(2, 5) = 80.0f;
    BSMT96.iSpecExposed(2) = 2;
    BSMT96.iAttach(2, 1) = 1;
    BSMT96.rAttachLen(2, 1) = 10.0f;
    RAWDAT.GenDes(128) = 1;
    RAWDAT.GenDes(129) = 2;
    EXPECT_EQ(run(), 0);
    ROOMDAT.NROOM = 0;
    EXPECT_EQ(run(), 0);
    DEVICE.IODFLT(42) = 0;
    testing::routeFormatDiagnostics();
    for (const std::string& p : testing::formatProblems()) ADD_FAILURE() << p;
}

// These tests call ROOMSUM directly on room values set by hand, apart from the losses and gains of
// a full run.
class RoomSummary : public RoomByRoom {};

TEST_F(RoomSummary, CoolingAirFlowBySensibleShare) {
    // The share is 1000 / (1000 + latent). The divisor D is 11.5 at 0.79, 10.5 at 0.8 and 0.84,
    // and 9.5 from 0.85 up, so a room's 500 W need a flow of 36.2, 39.7 or 43.9.
    struct Case {
        float latent;
        float D;
    };
    // Total sensible gain 1000 W: shares 0.79, 0.8, 0.84, 0.85, 0.9, 1.
    const Case cases[] = {{265.8f, 11.5f}, {250.0f, 10.5f}, {190.4f, 10.5f},
                          {176.4f, 9.5f},  {111.1f, 9.5f},  {0.0f, 9.5f}};
    auto& R = ROOMDAT;
    R.NROOM = 2;
    R.VENTHL = 0.0f;
    R.VENTHG = 0.0f;
    for (int r = 1; r <= 2; ++r) {
        R.ROOMHL(r) = 1000.0f;
        R.ROOMHG(r) = 400.0f;
        R.ROOMPG(r) = 100.0f;
        R.ROOMAG(r) = 0.0f;
    }
    // This foundation brings its own 600 W: the total loss is 2 * 1000 + 600 = 2600 W, and its air
    // flow of 15.18 lands in field 41.
    BSMT96.iFndatn(1, 1) = 2;
    BSMT96.rFndatn(1, 52) = 600.0f;
    BSMT96.rFndatn(1, 53) = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latent);
        RAWDAT.GenDat(115) = c.latent;
        ROOMSUM();
        EXPECT_NEAR(R.ROOMCF(1), 500.0f / (1.2f * c.D), 1e-3f);
        EXPECT_NEAR(R.TOTCAF, 1000.0f / (1.2f * c.D), 1e-3f);
        EXPECT_FLOAT_EQ(R.TOTHL, 2600.0f);
        EXPECT_NEAR(R.ROOMHF(1), 1000.0f * 0.0253f, 1e-4f);
        EXPECT_NEAR(BSMT96.rFndatn(1, 41), 600.0f * 0.0253f, 1e-4f);
    }
}

TEST_F(RoomSummary, AirChangeSharedByLossesAndGains) {
    auto& R = ROOMDAT;
    R.NROOM = 2;
    R.VENTHL = 800.0f;
    R.VENTHG = 200.0f;
    // Only positive losses share, so room 1 takes all of 800 * 0.75 = 600 W. Gains share 100 to
    // 300, so room 2 takes 200 * 0.75 * 0.75 = 112.5 W.
    const float losses[] = {300.0f, -100.0f};
    const float gains[] = {100.0f, 300.0f};
    for (int r = 1; r <= 2; ++r) {
        R.ROOMHL(r) = losses[r - 1];
        R.ROOMHG(r) = gains[r - 1];
    }
    ROOMSUM();
    EXPECT_NEAR(R.ROOMVL(1), 800.0f * kAboveGradeShare, 1e-3f) << "negative losses take no share";
    EXPECT_FLOAT_EQ(R.ROOMVL(2), 0.0f);
    EXPECT_FLOAT_EQ(R.ROOMTL(2), 0.0f);
    EXPECT_NEAR(R.ROOMVG(2), 200.0f * kAboveGradeShare * 0.75f, 1e-3f);

    // Room 2 is still negative, so 0.05 W is all there is to share by.
    R.ROOMHL(1) = 0.05f;  // losses below 0.1 W take no air change
    ROOMSUM();
    EXPECT_FLOAT_EQ(R.ROOMVL(1), 0.0f);
}

}  // namespace
}  // namespace ovt

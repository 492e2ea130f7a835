// The foundations' design loads for the room-by-room loads: slabs over their
// exposed perimeter, open crawl spaces through the floor alone, closed and
// vented crawl spaces by their balance temperature (heated ones held at
// 15 C), and the class sums of the house record.
#include "core/calc/rooms/foundation_design_loads.h"

#include <gtest/gtest.h>

#include "core/calc/foundation/basement_design_load.h"

#include "../foundation/foundation_fixture.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"

namespace ovt {
namespace {

// Used both for GenDes(12) and for the cooling entry of the periodic losses, so the two agree.
constexpr int kDesignMonth = 7;
constexpr float kCondatRhoCp = 0.3285875f;

class FoundationDesignLoadsTest : public testing::FoundationTest {
protected:
    // The differences used throughout follow from these values: in heating 21 + 25 = 46 K to
    // outdoors and 21 - 8 = 13 K to the ground, in cooling 30 - 24 = 6 K and 24 - 8 = 16 K.
    void SetUp() override {
        CONDAT.RHOCP = kCondatRhoCp;
        RAWDAT.GenDat(10) = 21.0f;
        RAWDAT.GenDat(11) = 24.0f;
        RAWDAT.GenDes(96) = 1;
        RAWDAT.GenDes(12) = kDesignMonth;
        PARM.DHDBT = -25.0f;
        PARM.DCDBT = 30.0f;
        PARM.TGRND = 8.0f;
    }

    // Slab k: perimeter 40 m, edge 5 W/K, ground 30 W/K; periodic loss 10 W
    // in January, -20 W in July.
    static void slab(int k) {
        BSMT96.iFndatn(k, 1) = 3;
        BSMT96.rFndatn(k, 3) = 40.0f;
        BSMT96.rFndatn(k, 10) = 5.0f;
        BSMT96.rFndatn(k, 11) = 30.0f;
        ROOMDAT.FHLmon(1, k, 1) = 10.0f;
        ROOMDAT.FHLmon(1, k, kDesignMonth) = -20.0f;
    }

    // Crawl space k of `type`: 1 m high, perimeter 40 m, floor 100 m2 of
    // RSI 2 (50 W/K), wall entry 1 of 40 m2 and RSI 2 (20 W/K), ground 20
    // W/K; periodic loss 10 W in January, -20 W in July.
    static void crawlSpace(int k, int type) {
        BSMT96.iFndatn(k, 1) = type;
        // Points the crawl space at wall entry 1 whatever k is, so several of them would share one
        // wall.
        BSMT96.iFndatn(k, 10) = 1;
        BSMT96.rFndatn(k, 1) = 1.0f;
        BSMT96.rFndatn(k, 3) = 40.0f;
        BSMT96.rFndatn(k, 5) = 100.0f;
        BSMT96.rFndatn(k, 11) = 20.0f;
        BSMT96.rFndatn(k, 16) = 2.0f;
        CALDAT.ARENT(5, 1) = 40.0f;
        CALDAT.ELANET(5, 1) = 2.0f;
        ROOMDAT.FHLmon(1, k, 1) = 10.0f;
        ROOMDAT.FHLmon(1, k, kDesignMonth) = -20.0f;
    }

    // The balance temperature of a crawl space with these conductances.
    static float balance(float outdoorUA, float floorUA, float groundUA, float To, float Ti, float Qg) {
        return (outdoorUA * To + floorUA * Ti - Qg + 8.0f * groundUA) / (groundUA + floorUA + outdoorUA);
    }

    FoundationDesignLoads W{};
};

TEST_F(FoundationDesignLoadsTest, SlabOverItsExposedPerimeter) {
    struct Case {
        const char* what;
        int mode;
        float exposed;          // mode 1
        float attachedLength;   // mode 2
        float share;            // expected fe
        const char* message;    // a box expected, or ""
    };
    // The share is the exposed part of the 40 m perimeter: 30 / 40 when entered, (40 - 10) / 40
    // with attachments. An attached length of 50 m is held to a share of zero and reported.
    const Case cases[] = {
        {"all exposed", 0, 0.0f, 0.0f, 1.0f, ""},
        {"exposed perimeter entered", 1, 30.0f, 0.0f, 0.75f, ""},
        {"attachments", 2, 0.0f, 10.0f, 0.75f, ""},
        {"attachments longer than the perimeter", 2, 0.0f, 50.0f, 0.0f, "Slab, foundation #  1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Boxes accumulate, so one from an earlier case would spoil the check that none was shown.
        boxes.clear();
        slab(1);
        BSMT96.iSpecExposed(1) = c.mode;
        BSMT96.rSpecExposed(1, 1) = c.exposed;
        // Reset outside mode 2, because the foundation record is shared by the cases.
        BSMT96.iAttach(1, 2) = c.mode == 2 ? 1 : 0;
        BSMT96.rAttachLen(1, 2) = c.attachedLength;
        SLABDHL(1, W, false);
        // The share scales the edge, ground and periodic parts alike, in cooling as well as in
        // heating.
        EXPECT_NEAR(W(1, 1), ((21.0f + 25.0f) * 5.0f + (13.0f * 30.0f + 10.0f)) * c.share, 1e-3f);
        EXPECT_NEAR(W(1, 2), (6.0f * 5.0f - (16.0f * 30.0f - 20.0f)) * c.share, 1e-3f);
        EXPECT_EQ(shownBox(c.message), *c.message != '\0');
        if (*c.message == '\0') {
            EXPECT_TRUE(boxes.shown().empty());
        }
    }
}

TEST_F(FoundationDesignLoadsTest, RadiantSlabRaisesTheIndoorTemperature) {
    slab(1);
    RAWDAT.GenDes(62) = 2;
    RAWDAT.GenDat(329) = 15.0f;  // below 21: taken as 33
    const struct {
        float percent;
        float indoor;
    } cases[] = {{50.0f, 27.0f}, {0.01f, 21.0f}};
    // Half of the floor at 33 and half at 21 gives 21 + 0.5 * (33 - 21) = 27. A share of 0.01
    // percent counts as none; applied, it would add 0.0012 K * 35 W/K = 0.04 W, well over the
    // tolerance.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        RAWDAT.GenDat(331) = c.percent;
        SLABDHL(1, W, false);
        EXPECT_NEAR(W(1, 1), (c.indoor + 25.0f) * 5.0f + (c.indoor - 8.0f) * 30.0f + 10.0f, 1e-3f);
    }
}

TEST_F(FoundationDesignLoadsTest, OpenCrawlSpaceLosesThroughItsFloorAlone) {
    crawlSpace(1, 6);
    CRAWLDHL(1, W, false);
    const float UAf = 100.0f / 2.5f;  // the air below adds RSI 0.5
    // RSI 2 + 0.5 gives 40 W/K, so the load is 1840 W in heating and 240 W in cooling. The wall,
    // ground and periodic loss set by the helper must not enter.
    EXPECT_NEAR(W(1, 1), 46.0f * UAf, 1e-3f);
    EXPECT_NEAR(W(1, 2), 6.0f * UAf, 1e-3f);

    // A resistance this small is replaced by 0.1, and with the 0.5 of the air the floor has 0.6.
    BSMT96.rFndatn(1, 16) = 0.005f;  // no floor resistance: 0.1
    CRAWLDHL(1, W, false);
    EXPECT_NEAR(W(1, 1), 46.0f * 100.0f / 0.6f, 1e-2f);
}

TEST_F(FoundationDesignLoadsTest, ClosedAndHeatedCrawlSpaces) {
    // The air change conductance from floor area times height, about 3.3 W/K. The vented type
    // takes five times as much.
    const float UAv = 100.0f * 1.0f * kCondatRhoCp * 0.1f;
    struct Case {
        const char* what;
        int type;
        char heating;
        float designOutdoor;
    };
    const Case cases[] = {
        {"closed, unheated", 4, ' ', -25.0f},
        {"vented, unheated", 5, ' ', -25.0f},
        {"closed, heated to 15", 4, 'H', -25.0f},
        {"heated but already above 15", 4, 'H', 18.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        crawlSpace(1, c.type);
        RAWCHR.CSHEAT() = c.heating;
        // Set in each case since SetUp runs once for the whole test, and the last case needs a
        // mild outdoor temperature.
        PARM.DHDBT = c.designOutdoor;
        CRAWLDHL(1, W, false);
        const float outdoorUA = 20.0f + (c.type == 5 ? UAv * 5.0f : UAv);
        const float Teq = balance(outdoorUA, 50.0f, 20.0f, c.designOutdoor, 21.0f, 10.0f);
        // The heater runs only when the space would settle below 15 C. At -25 C it settles near
        // 6.6 C and is heated; at 18 C it settles near 17.4 C and is not.
        const bool heater = c.heating == 'H' && Teq < 15.0f;
        const float Tcs = heater ? 15.0f : Teq;
        // The heater covers the losses to ground and outdoors and the periodic loss, less what
        // comes down through the floor: 140 + 931 + 10 - 300, about 781 W.
        const float H = heater ? (15.0f - 8.0f) * 20.0f + (15.0f - c.designOutdoor) * outdoorUA + 10.0f -
                                     (21.0f - 15.0f) * 50.0f
                               : 0.0f;
        EXPECT_NEAR(BSMT96.rFndatn(1, 39), H, 1e-2f);
        EXPECT_NEAR(BSMT96.rFndatn(1, 43), (21.0f - Tcs) * 50.0f, 1e-2f);
        // The heating load holds both the heater and the floor loss, since the house supplies the
        // two.
        EXPECT_NEAR(W(1, 1), H + (21.0f - Tcs) * 50.0f, 1e-2f);
        // Cooling uses the plain balance even for a heated space. The closed space settles near
        // 22.3 C, below the 24 C indoors, so the result is negative, about -86 W.
        const float TeqCooling = balance(outdoorUA, 50.0f, 20.0f, 30.0f, 24.0f, -20.0f);
        EXPECT_NEAR(W(1, 2), -(24.0f - TeqCooling) * 50.0f, 1e-2f);
        EXPECT_FLOAT_EQ(BSMT96.rFndatn(1, 44), W(1, 2));
    }
}

TEST_F(FoundationDesignLoadsTest, CrawlSpaceWindowsAndAttachedWall) {
    crawlSpace(1, 4);
    RAWDAT.NCOMP(20) = 1;
    SUMMR1.WHSTYP(3, 1) = 5;
    SUMMR1.WHSENT(3, 1) = 1;
    CALDAT.ARENT(20, 1) = 2.0f;
    CALDAT.ELANET(20, 1) = 0.5f;
    // The window area is taken out of the wall before its conductance is formed, otherwise those 2
    // m2 would count twice.
    CRAWLDHL(1, W, false);
    const float UAv = 100.0f * kCondatRhoCp * 0.1f;
    // Windows 4 W/K; wall (40 - 2) / 2 = 19 W/K.
    const float Teq = balance(4.0f + 19.0f + UAv, 50.0f, 20.0f, -25.0f, 21.0f, 10.0f);
    EXPECT_NEAR(W(1, 1), (21.0f - Teq) * 50.0f, 1e-2f);
    EXPECT_TRUE(boxes.shown().empty());

    // Exposed 10 m of 40: 30 m2 of the wall is attached, and with 12 m2 of
    // windows nothing of it is left.
    BSMT96.iSpecExposed(1) = 1;
    BSMT96.rSpecExposed(1, 1) = 10.0f;
    CALDAT.ARENT(20, 1) = 12.0f;
    CRAWLDHL(1, W, false);
    EXPECT_TRUE(shownBox("Crawl space, foundation #  1: the windows and attachments exceed the wall"));
    // The windows alone leave 12 / 0.5 = 24 W/K to outdoors. The exposed share 10 / 40 = 0.25
    // scales the ground conductance and the periodic loss, but not the floor or the air change.
    const float TeqExposed = balance(24.0f + UAv, 50.0f, 20.0f * 0.25f, -25.0f, 21.0f, 10.0f * 0.25f);
    EXPECT_NEAR(W(1, 1), (21.0f - TeqExposed) * 50.0f, 1e-2f);
}

// With no areas set the conductances sum to zero and the balance would divide by zero. Taking the
// outdoor temperature avoids that, and the zero floor conductance makes both loads zero.
TEST_F(FoundationDesignLoadsTest, CrawlSpaceWithoutConductanceTakesTheOutdoorTemperature) {
    BSMT96.iFndatn(1, 1) = 4;
    CRAWLDHL(1, W, false);
    EXPECT_EQ(W(1, 1), 0.0f);
    EXPECT_EQ(W(1, 2), 0.0f);
    EXPECT_EQ(BSMT96.rFndatn(1, 43), 0.0f);
}

TEST_F(FoundationDesignLoadsTest, ClassSumsOfTheHouse) {
    slab(1);
    slab(2);
    crawlSpace(3, 6);
    // There is no basement here, so this must be overwritten with 0 and not added to or left
    // standing.
    RAWDAT.GenDat(106) = 999.0f;  // left from an earlier run
    FND_Design_Heat_Loss(W);
    const float slabLoss = 46.0f * 5.0f + 13.0f * 30.0f + 10.0f;
    const float slabGain = 6.0f * 5.0f - (16.0f * 30.0f - 20.0f);
    // Slabs go to 108 and 112, crawl spaces to 107 and 111, basements to 106 and 110, heating
    // first in each pair.
    EXPECT_NEAR(RAWDAT.GenDat(108), 2.0f * slabLoss, 1e-2f);
    EXPECT_NEAR(RAWDAT.GenDat(112), 2.0f * slabGain, 1e-2f);
    EXPECT_NEAR(RAWDAT.GenDat(107), 46.0f * 40.0f, 1e-2f);
    EXPECT_NEAR(RAWDAT.GenDat(111), 6.0f * 40.0f, 1e-2f);
    EXPECT_EQ(RAWDAT.GenDat(106), 0.0f);
    EXPECT_EQ(RAWDAT.GenDat(110), 0.0f);
}

TEST_F(FoundationDesignLoadsTest, EachBasementCountsOnceInItsClass) {
    for (int k : {1, 2}) {
        BSMT96.iFndatn(k, 1) = 2;
        BSMT96.rFndatn(k, 31) = 1.0f;
        // The losses differ, 100 and 200, so counting one basement twice and skipping the other
        // would change the sum.
        ROOMDAT.FHLmon(1, k, 1) = 100.0f * static_cast<float>(k);
    }
    FoundationDesignLoads alone{};
    BASEMENT2_Design_Heat_Loss_Gain(1, alone.v, 0);
    BASEMENT2_Design_Heat_Loss_Gain(2, alone.v, 0);
    // Without this difference the sums below could not tell the two basements apart.
    ASSERT_NE(alone(1, 1), alone(2, 1));
    FND_Design_Heat_Loss(W);
    EXPECT_NEAR(RAWDAT.GenDat(106), alone(1, 1) + alone(2, 1), 1e-2f);
    EXPECT_NEAR(RAWDAT.GenDat(110), alone(1, 2) + alone(2, 2), 1e-2f);
}

TEST_F(FoundationDesignLoadsTest, CrawlSpaceAttachmentsLongerThanItsPerimeter) {
    crawlSpace(1, 4);
    BSMT96.iSpecExposed(1) = 1;
    // A negative exposed length makes the attached one 40 + 5 = 45 m, more than the perimeter,
    // which is what the box reports.
    BSMT96.rSpecExposed(1, 1) = -5.0f;
    CRAWLDHL(1, W, false);
    EXPECT_TRUE(shownBox("Crawl space, foundation #  1: the attached length (     45.00 m)"));
}

}  // namespace
}  // namespace ovt

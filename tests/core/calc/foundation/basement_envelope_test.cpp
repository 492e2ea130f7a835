// Basement envelope conductances for the monthly balance and the design day:
// the component list, the design loss and gain, the pony-wall and wall
// warnings in both unit systems, the radiant split and the RSI write-back.
#include <gtest/gtest.h>

#include <string>

#include "basement_fixture.h"
#include "core/calc/foundation/basement_design_load.h"
#include "core/calc/foundation/basement_u_values.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/services/alerts/compose.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/records/roomdat.h"
#include "foundation_fixture.h"

namespace ovt {
namespace {

// The four values BasementU_Values returns through its reference arguments, in the order monthly()
// passes them. gWall and gFloor are the two parts of the below-grade conductance: in these tests
// they add up to 60, and gFloor stays 0 unless a radiant floor splits the loss.
struct Conductances {
    float uAll, uFloor, gWall, gFloor;
};

// Each test starts from fillBasement() and the design temperatures set here, changes single record
// entries, and then calls monthly() or design(). The temperatures give the differences used in the
// expected values: 21 + 20 = 41 K and 24 - 30 = -6 K to the outdoors, 21 - 8 = 13 K and 24 - 8 =
// 16 K to the ground.
class BasementEnvelopeTest : public testing::FoundationTest {
protected:
    void SetUp() override {
        testing::fillBasement();
        // The warnings print these unit texts after their areas, so the expected box texts depend
        // on both entries.
        REPTCHC.UNTLBL(1, 2).assign("m2");
        REPTCHC.UNTLBL(2, 2).assign("ft2");
        RAWDAT.GenDat(10) = 21.0f;
        RAWDAT.GenDat(11) = 24.0f;
        RAWDAT.GenDat(120) = 0.3f;
        RAWDAT.GenDes(96) = 1;
        RAWDAT.GenDes(12) = 7;
        PARM.DHDBT = -20.0f;
        PARM.DCDBT = 30.0f;
        PARM.TGRND = 8.0f;
        // These come on top of the steady ground loss: 13 x 60 + 100 = 880 in heating and 16 x 60
        // - 900 = 60 in cooling. Their last index equals GenDes(96) and GenDes(12).
        ROOMDAT.FHLmon(1, 1, 1) = 100.0f;
        ROOMDAT.FHLmon(1, 1, 7) = -900.0f;
        // The three entries add up to 60, the amount by which DesignLossAndGain expects entry 52
        // to exceed entry 46.
        BSMT96.rFndatn(1, 48) = 10.0f;
        BSMT96.rFndatn(1, 49) = 20.0f;
        BSMT96.rFndatn(1, 50) = 30.0f;
    }
    Conductances monthly() {
        Conductances c{};
        BasementU_Values(1, c.uAll, c.uFloor, c.gWall, c.gFloor, 0);
        return c;
    }
    void design() { BASEMENT2_Design_Heat_Loss_Gain(1, res, 0); }
    std::string name(int n) const { return std::string(trimmed(BSMT96C.surfaceNames(1, n).view())); }
    float value(int v, int n) const { return BSMT96.surfaceValues(1, v, n); }

    // The tests read the design loss at 0, the design gain at 24 and the heat from the floor above
    // at 48.
    float res[72] = {};
};

constexpr float uWall = 20.0f * 17.6f / 21.6f;  // Sag x (AG - openings) / AG
// Net area over RSI of the back door (1.5 / 1), both basement windows (3 / 0.5), the door lite
// (0.5 / 0.5) and the header (3 / 2), plus the wall: about 26.3 in all. A change to a component in
// fillBasement() has to be followed here.
constexpr float uAbove = 1.5f + 6.0f + 1.0f + 1.5f + uWall;
// GenDat(120) and foundation entry 53 are the first and last factors; the product is about 19.7.
constexpr float uAir = 0.3f * 0.328579f * 200.0f;

TEST_F(BasementEnvelopeTest, MonthlyConductances) {
    const Conductances c = monthly();
    EXPECT_NEAR(c.uAll, uAbove, 1e-4f);
    // 80 m2 over the substituted RSI of 0.1.
    EXPECT_FLOAT_EQ(c.uFloor, 800.0f);  // floor above without RSI: 0.1
    EXPECT_FLOAT_EQ(c.gWall, 60.0f);
    EXPECT_FLOAT_EQ(c.gFloor, 0.0f);
    // The conductance of the walkout's slab part joins the wall, which is
    // shared as a whole (the walkout's own walls are part of it).
    BSMT96.iFndatn(1, 4) = 2;
    // Entry 20 is what raises uAll by 3, while entries 18 and 28 replace the 80 m2 of floor above
    // by 5 x 2 = 10 m2.
    BSMT96.rFndatn(1, 20) = 3.0f;
    BSMT96.rFndatn(1, 28) = 2.0f;
    BSMT96.rFndatn(1, 30) = 1.0f;
    BSMT96.rFndatn(1, 18) = 5.0f;
    const Conductances walkout = monthly();
    EXPECT_NEAR(walkout.uAll, uAbove + 3.0f, 1e-4f);
    EXPECT_FLOAT_EQ(walkout.uFloor, 5.0f * 2.0f / 0.1f);
}

TEST_F(BasementEnvelopeTest, TheComponentListHoldsWhatWasCountedAndThreeClosingEntries) {
    design();
    // The closing entries follow the counted ones, so they sit at 6 to 8 here and move up when
    // pony walls are listed.
    ASSERT_EQ(BSMT96.surfaceCount(1), 5);
    const char* names[] = {"South bsmt", "South pony", "Door lite", "Back door", "Header",
                           "Floor above", "Above Grade", "Below Grade"};
    // Each row holds RSI, gross area and net area. The grade entries carry no RSI; "Below Grade"
    // adds the wall and the floor, 64.8 + 80 = 144.8.
    const float rows[8][3] = {{0.5f, 2, 2}, {0.5f, 1, 1}, {0.5f, 0.5f, 0.5f}, {1, 2, 1.5f}, {2, 3, 3},
                              {0.1f, 80, 80}, {0, 21.6f, 17.6f}, {0, 144.8f, 144.8f}};
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(name(n), names[n - 1]);
        for (int v = 1; v <= 3; ++v) EXPECT_NEAR(value(v, n), rows[n - 1][v - 1], 1e-4f) << n << " " << v;
    }
    // Heating slot: net / RSI x 41 K; cooling slot: x 6 K.
    const float heating[8] = {164, 82, 41, 61.5f, 61.5f, 0, uWall * 41, 13 * 60 + 100};
    // The grade entries are conductance times temperature difference instead of net / RSI. The
    // floor above gives 0 in both slots because no radiant entry warms it.
    const float cooling[8] = {24, 12, 6, 9, 9, 0, uWall * 6, 16 * 60 - 900};
    for (int n = 1; n <= 8; ++n) {
        EXPECT_NEAR(value(4, n), heating[n - 1], 1e-3f) << n;
        EXPECT_NEAR(value(5, n), cooling[n - 1], 1e-3f) << n;
    }
}

TEST_F(BasementEnvelopeTest, DesignLossAndGain) {
    design();
    auto r = [](int k) { return BSMT96.rFndatn(1, k).get(); };
    // About 46.0 x 41 + 880 = 2766 in all. Air leakage is part of this total but not of the
    // component list, which is why entry 39 is compared without it.
    const float QL = (uAbove + uAir) * 41 + 13 * 60 + 100;
    // A negative result is a gain: -157.8 + 60 = -97.8, stored with its sign turned as 97.8.
    const float QC = uAbove * (24 - 30) + 16 * 60 - 900;
    EXPECT_NEAR(res[0], QL, 1e-2f);
    EXPECT_NEAR(RAWDAT.GenDat(106), QL, 1e-2f);
    EXPECT_NEAR(r(47), 41 * uAir, 1e-3f);
    EXPECT_NEAR(r(39), QL - 41 * uAir, 1e-2f);
    EXPECT_NEAR(r(45), r(39), 1e-2f);  // the list accounts for the whole loss but the air
    EXPECT_NEAR(r(51), QL, 1e-2f);
    EXPECT_NEAR(res[24], -QC, 1e-3f);
    EXPECT_NEAR(r(40), -QC, 1e-3f);
    // This is the sum of the cooling slots: the wall, 60 for the five listed components and 60 for
    // the ground. The ground part adds here but reduces the gain in entry 40, so the two differ by
    // 120.
    EXPECT_NEAR(r(46), uWall * 6 + 60 + 60, 1e-3f);
    EXPECT_NEAR(r(52), 60 + r(46), 1e-3f);
    EXPECT_EQ(res[48], 0.0f);
    EXPECT_EQ(r(43), 0.0f);
    // A warm design day gives no gain.
    PARM.DCDBT = 20.0f;
    // With the -900 removed and 20 outdoors, both the envelope and the ground lose heat, so the
    // gain is held at 0 instead of going negative.
    ROOMDAT.FHLmon(1, 1, 7) = 0.0f;
    design();
    EXPECT_EQ(res[24], 0.0f);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(BasementEnvelopeTest, RadiantEntryFiveWarmsTheFloorAbove) {
    RAWDAT.GenDes(62) = 2;
    RAWDAT.radiantPanelShare(5) = 50.0f;
    RAWDAT.radiantPanelTemperature(5) = 15.0f;  // below 21: 33
    design();
    // The 15 degrees are replaced by 33, and half of the 12 K above 21 counts: 6 K x 800 = 4800.
    const float Qf = (21.0f + 12.0f * 0.5f - 21.0f) * 800.0f;
    EXPECT_NEAR(res[48], Qf, 1e-2f);
    EXPECT_NEAR(BSMT96.rFndatn(1, 43), Qf, 1e-2f);
    EXPECT_NEAR(value(4, 6), Qf, 1e-2f);
    // The heat from above is larger than the loss of about 2766, so the expected result is
    // negative; it is not cut off at 0.
    EXPECT_NEAR(res[0], (uAbove + uAir) * 41 + 13 * 60 + 100 - Qf, 1e-1f);
}

TEST_F(BasementEnvelopeTest, ARadiantFloorSplitsTheGroundLoss) {
    RAWDAT.GenDes(62) = 2;
    BSMT96.iFndatn(1, 11) = 7;
    PARM.PRMFLG(7, 4) = 1;  // wall: 0.006 added
    PARM.PRMFLG(7, 5) = 0;  // floor: 0.346 added
    // Area over RSI with the added resistance: Gw is about 32.3 and Gf about 94.6. They only set
    // the proportion in which the existing 60 is divided, about 15.3 to the wall and 44.7 to the
    // floor.
    const float Gw = 64.8f / (2.0f + 0.006f), Gf = 80.0f / (0.5f + 0.346f);
    struct Share {
        float percent;
        bool monthly, design;
    } const shares[] = {{50.0f, true, true}, {0.05f, false, true}, {0.005f, false, false}};
    // The middle share shows that the two routines switch at different limits: 0.05 percent
    // already splits the loss in the design routine but not yet in the monthly one.
    for (const Share& s : shares) {
        RAWDAT.radiantPanelShare(6) = s.percent;
        const Conductances c = monthly();
        EXPECT_NEAR(c.gFloor, s.monthly ? Gf * 60 / (Gw + Gf) : 0.0f, 1e-3f) << s.percent;
        EXPECT_NEAR(c.gWall + c.gFloor, 60.0f, 1e-3f);
        design();
        // At 50 percent the floor part sees 21 + 6 - 8 = 19 K instead of 13, so the entry is about
        // 199 + 850 + 100 = 1148 against 880 without the split.
        EXPECT_NEAR(value(4, 8), 13 * (s.design ? Gw * 60 / (Gw + Gf) : 60.0f) +
                                     (s.design ? (21 + (33 - 21) * 0.01f * s.percent - 8) * Gf * 60 / (Gw + Gf) : 0) + 100,
                    1e-2f)
            << s.percent;
    }
}

TEST_F(BasementEnvelopeTest, APonyWallTakesTheWholeWallAtItsExposedShare) {
    BSMT96.rFndatn(1, 24) = 0.8f;
    BSMT96.rFndatn(1, 56) = 5.0f;
    BSMT96.rFndatn(1, 20) = 3.0f;
    // Net area counts, not gross, so this wall gives 4 / 2 = 2.
    testing::addPonyWall(1, 1, 5.0f, 4.0f, 2.0f);  // 1 m2 of openings: 4 m2 net
    // These belong to foundation 2 and must not be counted; they also push the next wall of
    // foundation 1 to a two-digit number.
    for (int p = 2; p <= 11; ++p) testing::addPonyWall(p, 2, 5.0f, 5.0f, 2.0f);
    testing::addPonyWall(12, 1, 5.0f, 5.0f, 2.0f);
    const float uPony = 4.0f / 2.0f + 5.0f / 2.0f;
    // The main wall enters as 20 x 0.8 = 16 without the reduction for openings, and entry 20 adds
    // its 3.
    EXPECT_NEAR(monthly().uAll, 1.5f + 6.0f + 1.0f + 1.5f + uPony + 20.0f * 0.8f + 3.0f, 1e-4f);
    design();
    ASSERT_EQ(BSMT96.surfaceCount(1), 7);
    EXPECT_EQ(name(6), "Pony wall 1");
    // The number takes two places, so 12 follows the word without a space.
    EXPECT_EQ(name(7), "Pony wall12");
    EXPECT_NEAR(value(3, 6), 4.0f, 1e-5f);
    // Two pony walls after the five components move "Above Grade" from entry 7 to entry 9.
    EXPECT_NEAR(value(4, 9), 20.0f * 0.8f * 41, 1e-2f);  // "Above Grade": Sag x FAG, no walkout term
}

TEST_F(BasementEnvelopeTest, WarningsGiveTheAreasInTheHouseUnits) {
    // 6 - 0.5 leaves 5.5 m2 attached, so only 0.5 m2 is free for the 1 m2 window in the pony wall
    // and the warning appears.
    BSMT96.rFndatn(1, 35) = 6.0f;
    BSMT96.rFndatn(1, 56) = 0.5f;
    testing::addPonyWall(1, 1, 5.0f, 4.0f, 2.0f);
    monthly();
    ASSERT_EQ(boxes.shown().size(), 1u);
    const std::string& pony = boxes.shown()[0].text;
    EXPECT_NE(pony.find("Warning: Pony wall #  1 in foundation #  1 does not have sufficient area to account"),
              std::string::npos) << pony;
    EXPECT_NE(pony.find("Gross Pony wall area=      6.000 m2"), std::string::npos) << pony;
    EXPECT_NE(pony.find("Area of Windows, Doors in Pony wall=      1.000 m2"), std::string::npos) << pony;
    EXPECT_NE(pony.find("Attached area above grade=      5.500 m2     BasementU_Values"), std::string::npos) << pony;

    boxes.clear();
    // Without pony walls the check falls on the main wall, and the "I" below turns its areas to
    // ft2.
    RAWDAT.NCOMP(15) = 0;
    RAWCHR.IUNITS.assign("I");
    // Attached area is 21.6 - 2 = 19.6 m2, or 210.973 ft2, which leaves 2 m2 for the openings.
    BSMT96.rFndatn(1, 54) = 2.0f;  // 19.6 m2 attached: no room for 4 m2 of openings
    design();
    ASSERT_EQ(boxes.shown().size(), 1u);
    const std::string& wall = boxes.shown()[0].text;
    EXPECT_NE(wall.find("Warning: Foundation #  1 does not have sufficient area to account"), std::string::npos) << wall;
    EXPECT_NE(wall.find("Gross A/G wall area=    232.500 ft2"), std::string::npos) << wall;
    EXPECT_NE(wall.find("AreaNon of Windows, Doors=     43.056 ft2"), std::string::npos) << wall;
    EXPECT_NE(wall.find("Attached area above grade=    210.973 ft2     BASEMENT2_Design_Heat_Loss_Gain"),
              std::string::npos) << wall;
    EXPECT_NEAR(value(4, 7), 0.0f, 1e-6f);  // the wall share taken as 0
}

TEST_F(BasementEnvelopeTest, AListedComponentWithoutRsiIsShownAndTakenAsOne) {
    // The header is the fifth listed component. The box shows the RSI as found, 0.00, while the
    // list stores the 1 used in its place.
    CALDAT.SectRSI(14, 1) = 0.0f;
    design();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find(" Bsm1 zer div  4  5  1      0.00      3.00      3.00"), std::string::npos)
        << boxes.shown()[0].text;
    EXPECT_EQ(value(1, 5), 1.0f);
    EXPECT_NEAR(value(4, 5), 3.0f * 41, 1e-3f);
    EXPECT_NEAR(value(5, 5), 3.0f * 6, 1e-3f);
}

}  // namespace
}  // namespace ovt

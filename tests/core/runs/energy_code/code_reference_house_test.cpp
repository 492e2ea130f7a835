// The energy code's reference house and standard conditions (SETECD) on the
// reference house of the calculation tests, at a code city of energy-code
// tables set by the test, checked after its house check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "code_reference_fixture.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/coolcm.h"
#include "core/records/dirwth.h"
#include "core/records/energy_code.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "core/runs/energy_code/code_reference_house.h"

namespace ovt {
namespace {

using namespace testing::code_reference;
using testing::CodeReferenceHouse;
using testing::fixtureEfficiency;
using testing::kDesign;
using testing::kEast;
using testing::kReference;

// Both houses and pass 5 get the same conditions, so one list of expectations serves all three
// passes.
TEST_F(CodeReferenceHouse, StandardConditionsOfBothHouses) {
    for (const int32_t pass : {kDesign, kReference, 5}) {
        SCOPED_TRACE(pass);
        checkedCodeHouse();
        // These two start at values other than the expected 0 and 1, so the expectations below
        // prove that SETECD wrote them.
        FUELC01.FCCalc = 1;
        RAWDAT.GenDes(257) = 3;
        SETECD(pass);
        RawdatRecord& r = RAWDAT;
        EXPECT_FLOAT_EQ(r.TMAIN, 20.0f);
        EXPECT_FLOAT_EQ(r.TBSMNT, 20.0f);
        EXPECT_FLOAT_EQ(r.value47254, 3.5f);
        EXPECT_EQ(r.GenDes(22), 2) << "gas heating";
        EXPECT_EQ(RAWCHR.FUELCI(1), 'N');
        EXPECT_EQ(FUELC01.FCCalc, 0);
        EXPECT_EQ(r.GenDes(257), 1);
        EXPECT_FLOAT_EQ(r.OCCPCT(1), 0.001f);
        EXPECT_EQ(r.GenDes(32), 1);
        EXPECT_FLOAT_EQ(r.DHWUSE, 0.0f) << "no hot water in the comparison";
        // VolHse / 2.5 is the floor area at a storey height of 2.5 m. A house of 500 m3 has 200 m2
        // and gets 0.063 x 200 + 10.4 = 23.0.
        EXPECT_NEAR(r.BLFAC, 0.063f * CALDAT.VolHse / 2.5f + 10.4f, 1e-4f);
        EXPECT_FLOAT_EQ(r.ABSVL1, 0.00001f);
        EXPECT_FLOAT_EQ(r.ABSVL2(), 0.0002f);
        EXPECT_FLOAT_EQ(COOLCM.SAFAC, 0.00000001f);
        EXPECT_EQ(RAWCHR.AIRCON(1), 'N');
        EXPECT_EQ(COOLCM.ACTYPE, 4);
        EXPECT_FLOAT_EQ(r.WINCF(kEast, 1), 0.8f);
        EXPECT_FLOAT_EQ(r.OHDEP(1, 1), 0.0f);
        EXPECT_GT(r.CATUA(), 0.0f) << "the attic ceiling is rolled up";
        EXPECT_FALSE(energy_code::codeReferenceRefused());
    }
}

// Fuel 1 with heating type 1 leaves the switch at 1, where the gas-heated house of the test above
// gets 2.
TEST_F(CodeReferenceHouse, ElectricBaseboardsKeepTheirOwnHeatingSwitch) {
    checkedCodeHouse();
    RAWDAT.SpcFuel() = 1;
    RAWDAT.GenDes(323) = 1;
    SETECD(kDesign);
    EXPECT_EQ(RAWDAT.GenDes(22), 1);
}

TEST_F(CodeReferenceHouse, TheDesignHouseKeepsItsEnvelope) {
    checkedCodeHouse();
    // Read after the house check and before SETECD, so they are the values the design pass has to
    // leave alone.
    const float wall = CALDAT.ELANET(2, 1), ceiling = CALDAT.ELANET(1, 1);
    const float basementWall = BSMT96.wallInsulationRsi(1);
    SETECD(kDesign);
    EXPECT_FLOAT_EQ(CALDAT.ELANET(2, 1), wall);
    EXPECT_FLOAT_EQ(CALDAT.ELANET(1, 1), ceiling);
    EXPECT_FLOAT_EQ(BSMT96.wallInsulationRsi(1), basementWall);
    // The reference pass would put the set named by the code's tables here, kNamedSet.
    EXPECT_EQ(BSMT96.iFndatn(1, 11), 1) << "the design configuration stays";
}

TEST_F(CodeReferenceHouse, ReferenceEnvelopeAtTheRequirementOfEachKind) {
    struct Case {
        std::string name;
        std::function<void()> house;
        std::function<void()> expect;
    };
    const Case cases[] = {
        {"cathedral ceiling and framed wall", [] {},
         [] {
             EXPECT_FLOAT_EQ(CALDAT.ELANET(1, 1), kCathedral);
             EXPECT_FLOAT_EQ(CALDAT.ELANET(2, 1), kWall);
         }},
        {"radiant attic ceiling", [] { ECODEA.ECRES(1, 1) = 1; ECODEA.ECRES(3, 1) = 1; },
         [] { EXPECT_FLOAT_EQ(CALDAT.ELANET(1, 1), kAttic * 1.2f); }},
        {"massive wall keeps its design value", [] { ECODEA.ECRES(2, 1) = 0; },
         [] { EXPECT_FLOAT_EQ(CALDAT.ELANET(2, 1), 3.0f); }},
        {"exposed floor of kind 7",
         [] { RAWDAT.NCOMP(4) = 1; CALDAT.ARENT(4, 1) = 5.0f; CALDAT.ELANET(4, 1) = 1.0f; ECODEA.ECRES(4, 1) = 7; },
         [] { EXPECT_FLOAT_EQ(CALDAT.ELANET(4, 1), kOtherFloor); }},
        {"exposed floor whose kind is unset",
         [] { RAWDAT.NCOMP(4) = 1; CALDAT.ARENT(4, 1) = 5.0f; CALDAT.ELANET(4, 1) = 1.0f; ECODEA.ECRES(4, 1) = 0; },
         [] { EXPECT_FLOAT_EQ(CALDAT.ELANET(4, 1), 0.204f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        checkedCodeHouse();
        // Has to follow checkedCodeHouse, which writes the ceiling and wall kinds itself and would
        // undo the change.
        c.house();
        SETECD(kReference);
        c.expect();
        // Holds in every case, including the wall that keeps its design resistance.
        EXPECT_EQ(RAWCHR.CmpCod(2, 1).view(), "0000000000") << "main walls lose their codes";
        EXPECT_EQ(RAWDAT.GenDes(4), 1);
        EXPECT_EQ(RAWCHR.HSETYP(1), 'x');
    }
}

// The glazing kind picks the code's window rating T: kind 9 takes
// U = 2.05 - (T + 10) / 22 with 0.62, kind 8 U = 1.45 - T / 22 with 0.45.
TEST_F(CodeReferenceHouse, WindowsFromTheCodesRatingOfTheirKind) {
    struct Case {
        const char* code;
        float rsi, glazing;
    };
    // The two codes differ only in their fifth character. The first takes the rating -3, so U =
    // 2.05 - 7 / 22 = 1.732 and RSI 0.577; the second takes 11, so U = 1.45 - 0.5 = 0.95 and RSI
    // 1.053.
    for (const Case c : {Case{"200000", betterWindowRsi(), 0.62f}, Case{"200010", ordinaryWindowRsi(), 0.45f}}) {
        SCOPED_TRACE(c.code);
        checkedCodeHouse();
        RAWCHR.WndCod(kEast, 1).assign(c.code);
        SETECD(kReference);
        EXPECT_FLOAT_EQ(RAWDAT.WINSHG(kEast, 1), c.glazing);
        // Windows have one component row for each facing, at 17 plus the facing.
        EXPECT_FLOAT_EQ(CALDAT.ELANET(17 + kEast, 1), c.rsi);
    }
}

// Wall windows above 20 % of the floor area are cut to it, both sizes by
// one factor; at 20 % exactly they stay.
TEST_F(CodeReferenceHouse, WallWindowsWithinTwentyPercentOfTheFloor) {
    struct Case {
        float ratio, factor;
    };
    // The factor is a square root because it applies to both sides of a window: a share of 0.25
    // has to shrink to 0.2, which is 0.8 of the area and 0.894 of each side, so 1.2 becomes 1.073.
    for (const Case c : {Case{0.2f, 1.0f}, Case{0.25f, std::sqrt(0.8f)}}) {
        SCOPED_TRACE(c.ratio);
        checkedCodeHouse();
        const float windows = 10 * 1.44f;
        // Works back from the wanted share to a volume. For 0.25 the 14.4 m2 of windows need a
        // floor of 57.6 m2, hence 144 m3.
        CALDAT.VolHse = 2.5f * windows / c.ratio;
        SETECD(kReference);
        for (int g : {1, 3, 5, 7}) EXPECT_NEAR(RAWDAT.WndRel(g, 3, 1), 1.2f * c.factor, 1e-5f) << g;
    }
}

// Skylights above 2 % of the ceiling area are cut to it; below it they
// keep at most RSI 0.29411.
TEST_F(CodeReferenceHouse, SkylightsOfTheReferenceHouse) {
    struct Case {
        float ceiling, factor, rsi;
    };
    const float skylights = 2 * 1.44f;
    // Two skylights make 2.88 m2. Under 200 m2 of ceiling the limit is 4 m2 and they keep their
    // size; under 100 m2 it is 2 m2, so each side shrinks by 0.833, from 1.2 to 1.0.
    for (const Case c : {Case{200.0f, 1.0f, 0.29411f}, Case{100.0f, std::sqrt(0.02f / 0.0288f), betterWindowRsi()}}) {
        SCOPED_TRACE(c.ceiling);
        checkedCodeHouse();
        RAWCHR.LocCod(kEast, 1).assign("C1");
        // The house was checked with this window in a wall. The second check records it as a
        // skylight, which the next line makes sure of.
        ASSERT_EQ(checkHouse(), 0);
        ASSERT_EQ(SUMMR1.WHSTYP(kEast, 1), 1) << "a skylight";
        // Set after the second check, so the share SETECD sees is the one the case asks for.
        CALDAT.ARGROS(1) = c.ceiling;
        ASSERT_NEAR(skylights / c.ceiling, c.ceiling > 100.0f ? 0.0144f : 0.0288f, 1e-6f);
        SETECD(kReference);
        EXPECT_NEAR(RAWDAT.WndRel(kEast, 3, 1), 1.2f * c.factor, 1e-5f);
        EXPECT_FLOAT_EQ(CALDAT.ELANET(17 + kEast, 1), c.rsi);
        // Shows that the cap of 0.29411 belongs to skylights: a wall window in the same house gets
        // its full resistance of 0.577.
        EXPECT_FLOAT_EQ(CALDAT.ELANET(17 + 1, 1), betterWindowRsi()) << "a wall window is not capped";
        EXPECT_FLOAT_EQ(RAWDAT.WINCF(kEast, 1), 1.0f);
        EXPECT_FLOAT_EQ(RAWDAT.WINSHG(kEast, 1), 0.45f) << "a reference skylight";
    }
}

// The door of least resistance keeps its U within 1.2..2.6, every other
// door takes U 1.2; a door below RSI 0.01 is taken at 0.01, with a box.
TEST_F(CodeReferenceHouse, DoorsAtTheCodesU) {
    struct Case {
        std::string name;
        float first, second;
        float firstRsi, secondRsi;
        bool box;
    };
    // Traced by U = 1 / RSI: 0.3 gives 3.33, cut to 2.6; 0.5 gives 2.0, which stays; 1.5 gives
    // 0.67, raised to 1.2. The door of 0.005 is first taken as 0.01, so its U of 100 is cut to 2.6
    // as well.
    const Case cases[] = {
        {"second door least, U above 2.6", 0.5f, 0.3f, 1.0f / 1.2f, 1.0f / 2.6f, false},
        {"first door least, U within", 0.5f, 0.9f, 0.5f, 1.0f / 1.2f, false},
        {"least door better than U 1.2", 1.5f, 2.0f, 1.0f / 1.2f, 1.0f / 1.2f, false},
        {"equal doors: the first wins", 0.5f, 0.5f, 0.5f, 1.0f / 1.2f, false},
        {"a door without resistance", 0.005f, 0.9f, 1.0f / 2.6f, 1.0f / 1.2f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        checkedCodeHouse();
        // The second door is added after the house check, so its area, location, type and entry
        // fields are filled in by hand.
        RAWDAT.NCOMP(3) = 2;
        CALDAT.ARENT(3, 2) = 1.8f;
        RAWCHR.LocCod(9, 2).assign("M1");
        SUMMR1.WHSTYP(9, 2) = 2;
        SUMMR1.WHSENT(9, 2) = 1;
        CALDAT.ELANET(3, 1) = c.first;
        CALDAT.ELANET(3, 2) = c.second;
        // Boxes add up over the cases of this loop, so only the difference belongs to this one.
        const int boxes = shownWith("is less than 0.01");
        SETECD(kReference);
        EXPECT_NEAR(CALDAT.ELANET(3, 1), c.firstRsi, 1e-6f);
        EXPECT_NEAR(CALDAT.ELANET(3, 2), c.secondRsi, 1e-6f);
        EXPECT_EQ(shownWith("The insulation value of Door #  1 is less than 0.01") - boxes, c.box ? 1 : 0);
    }
}

// Each foundation type at the code's values, with the deductions of its
// tables and never below 0, under the configuration set of the code's name.
TEST_F(CodeReferenceHouse, FoundationsOfEachType) {
    struct Case {
        std::string name;
        int type;
        int switch4, switch5;
        std::function<void()> tables;
        float floor, wall, floorAbove;
    };
    // A value that no table or deduction yields, so finding it afterwards shows that SETECD left
    // the part alone.
    const float kept = 0.7f;
    // Basements take 0.173 off the floor and 0.346 off the wall with the first tables, giving
    // 0.827 and 1.654, but only 0.012 and 0.006 with the second, giving 1.488 and 2.494.
    // Crawl-space walls and floors above take the requirement of their recorded kind with no
    // deduction.
    const Case cases[] = {
        {"slab", 3, 0, 0, [] {}, kSlab - 0.173f, kept, kept},
        {"basement, first tables", 2, 0, 0, [] {}, kFloor1 - 0.173f, kWall1 - 0.346f, kept},
        {"basement, second tables", 2, 1, 1, [] {}, kFloor2 - 0.012f, kWall2 - 0.006f, kept},
        {"basement below its deductions",
         2, 0, 0,
         [] {
             // Every floor, fuel and placement is lowered, so the case does not depend on which
             // one SETECD picks. With 0.1 both deductions would go negative, and the result is
             // held at 0. setTables runs in SetUp and not for each case, so mind this when adding
             // a later case that reads the first tables.
             for (int fl = 1; fl <= 4; ++fl)
                 for (int fu = 1; fu <= 7; ++fu)
                     for (int p = 1; p <= 2; ++p) {
                         ECODEA.ecFnd1(kCity, fl, fu, p, 1) = 0.1f;
                         ECODEA.ecFnd1(kCity, fl, fu, p, 2) = 0.1f;
                     }
         },
         0.0f, 0.0f, kept},
        {"closed crawl space", 4, 0, 0, [] { ECODEA.ECRES(6, 2) = 11; }, kSlab - 0.173f, kCrawlWall, kept},
        {"open crawl space", 6, 0, 0, [] { ECODEA.ECRES(6, 2) = 3; ECODEA.ECRES(6, 3) = 6; }, kSlab - 0.173f, kWall,
         kFloor},
        {"crawl-space parts whose kind is unset keep their design values", 6, 0, 0, [] {}, kSlab - 0.173f, kept, kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        checkedCodeHouse();
        BSMT96.iFndatn(1, 1) = 1;
        BSMT96.iFndatn(2, 1) = c.type;
        // The design set is 3, and its switches 4 and 5 choose between the first and second
        // tables. Afterwards the foundation must be on kNamedSet.
        BSMT96.iFndatn(2, 11) = 3;
        PARM.PRMFLG(3, 4) = c.switch4;
        PARM.PRMFLG(3, 5) = c.switch5;
        BSMT96.floorRsi(2) = kept;
        BSMT96.wallInsulationRsi(2) = kept;
        BSMT96.floorAboveRsi(2) = kept;
        // Planted to show when the wall code is cleared: only if the wall was given a new value. A
        // wall of unset kind keeps both its resistance and its code.
        BSMT96C.FndCrwCode(2).assign("1234567890");
        c.tables();
        SETECD(kReference);
        EXPECT_FALSE(energy_code::codeReferenceRefused());
        EXPECT_EQ(BSMT96.iFndatn(2, 11), kNamedSet);
        EXPECT_NEAR(BSMT96.floorRsi(2), c.floor, 1e-6f);
        EXPECT_NEAR(BSMT96.wallInsulationRsi(2), c.wall, 1e-6f);
        EXPECT_NEAR(BSMT96.floorAboveRsi(2), c.floorAbove, 1e-6f);
        EXPECT_EQ(BSMT96C.FndCfgCode(2).view(), "00000");
        if (c.type >= 4) {
            EXPECT_EQ(BSMT96C.FndCrwCode(2).view(), c.wall == kept ? "1234567890" : "0000000000");
        }
    }
}

// At code city 2 a basement whose switch 3 is 1 takes the alternative
// tables and names.
TEST_F(CodeReferenceHouse, TheCityTwoRule) {
    // With the switch at 1 the floor is 3.0 - 0.173 = 2.827 and the wall 4.0 - 0.346 = 3.654; with
    // 0 the ordinary first tables give 0.827 and 1.654. The deductions are the same either way.
    for (const int switch3 : {1, 0}) {
        SCOPED_TRACE(switch3);
        checkedCodeHouse(2);
        PARM.PRMFLG(1, 3) = switch3;
        // Switches 4 and 5 at 0 select the first of each pair of tables; the second alternative
        // pair would give 0.5 more.
        PARM.PRMFLG(1, 4) = 0;
        PARM.PRMFLG(1, 5) = 0;
        SETECD(kReference);
        EXPECT_NEAR(BSMT96.floorRsi(1), (switch3 == 1 ? kAltFloor : kFloor1) - 0.173f, 1e-6f);
        EXPECT_NEAR(BSMT96.wallInsulationRsi(1), (switch3 == 1 ? kAltWall : kWall1) - 0.346f, 1e-6f);
        EXPECT_EQ(BSMT96C.FndBsmCode(1).view(), "0000000");
    }
}

// A foundation the code names no configuration set for refuses the
// reference house: the box, and the pass is known to be refused.
TEST_F(CodeReferenceHouse, AFoundationWithoutItsConfigurationSetRefusesTheReference) {
    checkedCodeHouse();
    // The tables still ask for ECTEST01, but now no set carries that name.
    PARMCH.PRMNAM(kNamedSet).assign("OTHER   ");
    // The wall and GenDes(4) start away from their reference values, so the test can tell how far
    // SETECD came before it refused: the wall is rebuilt, GenDes(4) is not yet set.
    CALDAT.ELANET(2, 1) = 2.5f;
    RAWDAT.GenDes(4) = 2;
    SETECD(kReference);
    EXPECT_TRUE(energy_code::codeReferenceRefused());
    EXPECT_EQ(shownWith("SETECD unable to match Foundation Code =ECTEST01"), 1);
    EXPECT_FLOAT_EQ(CALDAT.ELANET(2, 1), kWall) << "the components before the foundations are built";
    EXPECT_NE(RAWDAT.GenDes(4), 1) << "nothing after them";

    PARMCH.PRMNAM(kNamedSet).assign(kSetName);
    // The refusal describes the latest call only, so a caller has to ask before it runs another
    // pass.
    SETECD(kDesign);
    EXPECT_FALSE(energy_code::codeReferenceRefused()) << "each call answers for itself";
}

// A walkout keeps its values and its configuration set: its foundation is
// correlated again for the reference, as designed.
TEST_F(CodeReferenceHouse, WalkoutsStayAsDesigned) {
    checkedCodeHouse();
    BSMT96.iFndatn(1, 1) = 7;
    BSMT96.wallInsulationRsi(1) = 0.7f;
    const int32_t set = BSMT96.iFndatn(1, 11);
    // If the design were already on kNamedSet, the last expectation could not tell a kept set from
    // a replaced one.
    ASSERT_NE(set, kNamedSet);
    SETECD(kReference);
    // A walkout is announced by a box but not refused, unlike a foundation without its set.
    EXPECT_EQ(shownWith("SETECD does not yet handle Walkouts"), 1);
    EXPECT_FLOAT_EQ(BSMT96.wallInsulationRsi(1), 0.7f);
    EXPECT_EQ(BSMT96.iFndatn(1, 11), set);
}

// The floor headers at the walls' requirement; the basement wall at the
// code's RSI alone, whatever the design added outside, correlated again;
// the design heat loss that sizes the reference's heating without the
// design's codes or rooms, and the capacity sized whatever was entered.
TEST_F(CodeReferenceHouse, HeadersBasementWallCodesAndCapacityOfTheReference) {
    checkedCodeHouse();
    BSMT96.iFndatn(1, 2) = 1;  // entered by its parts, correlated
    // Floor headers are component type 14; they take the wall requirement of 3.0 in place of the
    // 0.5 entered below.
    constexpr int32_t kHeaders = 14;
    RAWDAT.NCOMP(kHeaders) = 1;
    CALDAT.ARENT(kHeaders, 1) = 4.0f;
    CALDAT.ELANET(kHeaders, 1) = 0.5f;
    RAWCHR.CmpCod(kHeaders, 1).assign("2345678901");
    BSMT96.addedWallRsi(1) = 1.3186f;
    BSMT96C.FndOptCh(1).assign("50");
    // Ceiling, wall and door codes are planted after the house check, so the zeros expected later
    // can only come from SETECD.
    for (int32_t t = 1; t <= 3; ++t) RAWCHR.CmpCod(t, 1).assign("1234567890");
    ROOMDAT.NROOM = 2;
    // A mark in the four correlation results: a value still at -1 afterwards would mean that the
    // foundation was not correlated again.
    for (int32_t k = 10; k <= 13; ++k) BSMT96.rFndatn(1, k) = -1.0f;
    SETECD(kReference);
    ASSERT_FALSE(energy_code::codeReferenceRefused());
    EXPECT_FLOAT_EQ(CALDAT.ELANET(kHeaders, 1), kWall);
    EXPECT_FLOAT_EQ(BSMT96.addedWallRsi(1), 0.0f);
    EXPECT_EQ(BSMT96C.FndOptCh(1).view(), "00");
    // The basement wall is also a component, in row 11 at the index the foundation holds, and its
    // resistance there never falls below RSIMIN.
    EXPECT_FLOAT_EQ(CALDAT.ELANET(11, BSMT96.iFndatn(1, 10)), std::max(BSMT96.wallInsulationRsi(1).get(), ECODEA.RSIMIN.get()));
    for (int32_t k = 10; k <= 13; ++k) EXPECT_NE(BSMT96.rFndatn(1, k), -1.0f) << "correlated again, result " << k;
    for (const int32_t t : {1, 2, 3, kHeaders}) EXPECT_EQ(RAWCHR.CmpCod(t, 1).view(), "0000000000") << t;
    EXPECT_EQ(ROOMDAT.NROOM, 0);
    EXPECT_EQ(RAWDAT.GenDes(71), 2);
}

// Log and library massive walls keep the resistance they are credited with.
TEST_F(CodeReferenceHouse, MassiveWalls) {
    struct Case {
        const char* code;
        float rsi;
    };
    // Not a resistance but a mark for walls that keep whatever the house check computed from their
    // code.
    constexpr float kDesignValue = -1.0f;
    // The credited value depends on more than the first three characters: 16B0000000 gets 2.0,
    // while 16B0001000 keeps its design value.
    for (const Case c : {Case{"16B0000000", 2.0f}, Case{"16C0000000", 2.0f}, Case{"16A0000000", 1.3f},
                         Case{"16E0000000", 1.3f}, Case{"16B0001000", kDesignValue},
                         Case{"1630000000", kDesignValue}}) {
        SCOPED_TRACE(c.code);
        checkedCodeHouse();
        RAWCHR.CmpCod(2, 1).assign(c.code);
        // Checked again so that the resistance follows the new code; only then is the design value
        // read.
        ASSERT_EQ(checkHouse(), 0);
        const float design = CALDAT.ELANET(2, 1);
        ECODEA.ECRES(2, 1) = 0;  // a wall the check exempted keeps its design value, unless credited
        SETECD(kReference);
        EXPECT_FLOAT_EQ(CALDAT.ELANET(2, 1), c.rsi == kDesignValue ? design : c.rsi);
        EXPECT_EQ(RAWCHR.CmpCod(2, 1).view(), "0000000000");
    }
}

// The same ratio of 2 at which the code check still passes a house: an envelope of 300 m2 gets a
// leakage area of 600 cm2.
TEST_F(CodeReferenceHouse, LeakageTwiceTheEnvelopeArea) {
    checkedCodeHouse();
    SETECD(kReference);
    EXPECT_FLOAT_EQ(RAWDAT.LEAKAR, 2.0f * CALDAT.Sarea);
}

// The reference house has the code's ventilation whatever the design
// house's: its ventilator's ratings, fan power, pre-heater and schedule and
// its supplementary exhaust fan do not reach the reference house.
TEST_F(CodeReferenceHouse, VentilationByTheCodesHeatRecoveryColumn) {
    for (const bool hrv : {false, true}) {
        SCOPED_TRACE(hrv);
        checkedCodeHouse();
        // Column 1 is the one read, because setTables puts every fuel case of a city on it.
        ECODEA.ecHRV(1, kCity) = hrv ? 1 : 0;
        // Everything set from here to SETECD differs from what the reference should have, so a
        // design value that slipped through would show.
        HRVDAT.HRVT1 = 5.0f;  // the design ventilator's first rating point
        HRVDAT.HRVPW1 = 40.0f;
        HRVDAT.HRVPW2 = 60.0f;
        HRVDAT.HRVPRE = 500.0f;
        RAWDAT.GenDes(42) = 3;  // between two outdoor temperatures
        RAWDAT.GenDes(91) = 2;
        HRVDAT.HRVSUP2 = 20.0f;
        HRVDAT.HRVSUPP = 40.0f;
        SETECD(kReference);
        EXPECT_EQ(RAWDAT.VNTTYP, hrv ? 2 : 3);
        // The two rating points, 65 % at 0 degrees and 55 % at -25, are checked only with heat
        // recovery. The fan powers, pre-heater, schedule and exhaust below are checked in both
        // cases.
        if (hrv) {
            EXPECT_FLOAT_EQ(HRVDAT.HRVT1, 0.0f);
            EXPECT_FLOAT_EQ(HRVDAT.HRVEF1, 65.0f);
            EXPECT_FLOAT_EQ(HRVDAT.HRVT2, -25.0f);
            EXPECT_FLOAT_EQ(HRVDAT.HRVEF2, 55.0f);
        }
        EXPECT_FLOAT_EQ(HRVDAT.HRVPW1, 125.0f);
        EXPECT_FLOAT_EQ(HRVDAT.HRVPW2, 125.0f);
        EXPECT_FLOAT_EQ(HRVDAT.HRVPRE, 0.0f);
        EXPECT_EQ(RAWDAT.GenDes(42), 1);
        EXPECT_FLOAT_EQ(RAWDAT.GenDat(257), 100.0f) << "all the time";
        EXPECT_EQ(RAWDAT.GenDes(91), 1);
        EXPECT_FLOAT_EQ(HRVDAT.HRVSUP2, 0.0f);
        EXPECT_FLOAT_EQ(HRVDAT.HRVSUPP, 0.0f);
    }
}

TEST_F(CodeReferenceHouse, HeatingEfficiencies) {
    struct Case {
        std::string name;
        int16_t fuel, type;
        std::function<void()> expect;
    };
    // Only electricity has a fixed figure; the others are looked up among the fixture's
    // efficiencies. The gas-fired heat pump takes two of them, one as Cop and one as GACOP, from
    // different rows.
    const Case cases[] = {
        {"electric: 100", 1, 3, [] { EXPECT_FLOAT_EQ(RAWDAT.FUREFF(), 100.0f); }},
        {"gas furnace", 2, 3, [] { EXPECT_FLOAT_EQ(RAWDAT.FUREFF(), fixtureEfficiency(1, 3, 1)); }},
        {"gas-fired heat pump", 2, 6,
         [] {
             EXPECT_FLOAT_EQ(HEATPM.Cop, fixtureEfficiency(1, 6, 1));
             EXPECT_FLOAT_EQ(HEATPM.GACOP, fixtureEfficiency(1, 4, 5));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        checkedCodeHouse();
        RAWDAT.SpcFuel() = c.fuel;
        RAWDAT.GenDes(323) = c.type;
        SETECD(kReference);
        c.expect();
    }
}

// A negative pass records a house and the positive one builds it, so the reference has to be built
// before it is recorded. In ecCmp the first index is the case, 1 for design and 2 for reference,
// and windows sit at 4 plus the facing. Walls are stored as resistance, doors and windows as U.
TEST_F(CodeReferenceHouse, PassesRecordTheirCase) {
    checkedCodeHouse();
    SETECD(-kDesign);
    EXPECT_FLOAT_EQ(ECODEA.ecCmp(1, 1, 2, 1), 3.0f);
    EXPECT_FLOAT_EQ(ECODEA.ecCmp(1, 1, 3, 1), 1.0f / CALDAT.ELANET(3, 1)) << "a door's U-value";
    SETECD(kReference);
    SETECD(-kReference);
    EXPECT_FLOAT_EQ(ECODEA.ecCmp(2, 1, 2, 1), kWall);
    EXPECT_FLOAT_EQ(ECODEA.ecCmp(2, 1, 4 + kEast, 1), 1.0f / betterWindowRsi());
    EXPECT_FLOAT_EQ(ECODEA.ecCmp(1, 1, 2, 1), 3.0f) << "the design case stays";
}

TEST_F(CodeReferenceHouse, PassesBelowThreeChangeNothing) {
    checkedCodeHouse();
    // Whole records are copied and compared byte by byte, so a change to any field fails the test
    // without naming it here.
    const RawdatRecord before = RAWDAT;
    const EcodeaRecord tables = ECODEA;
    // The negative values are tried as well: -5 does nothing, although pass 5 sets the standard
    // conditions.
    for (int32_t pass : {2, 1, 0, -1, -5}) SETECD(pass);
    EXPECT_EQ(std::memcmp(&before, &RAWDAT, sizeof before), 0);
    EXPECT_EQ(std::memcmp(&tables, &ECODEA, sizeof tables), 0);
}

}  // namespace
}  // namespace ovt

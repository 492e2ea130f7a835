// The rating's reference house and standard conditions (SETHERS) on the
// reference house of the calculation tests, checked after its house check.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "rating_fixture.h"
#include "core/codes/energy_code/rating_table.h"
#include "core/records/as_operated_flues.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/coolcm.h"
#include "core/records/heatpm.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "core/runs/energy_code/rating_reference_house.h"

namespace ovt {
namespace {

using testing::fixtureEfficiency;
using testing::kDesign;
using testing::kEast;
using testing::kReference;
using RatingReferenceHouse = testing::RatingTest;

void prepare(int32_t pass) { SETHERS(pass); }

float referenceRsi() {
    float rsi = 0.0f;
    HERSTAB(1, rsi);
    return rsi;
}

TEST_F(RatingReferenceHouse, StandardConditionsReplaceTheOperatingInputs) {
    ASSERT_EQ(checkHouse(), 0);
    RAWDAT.roomCounts(3) = 0;  // no bedrooms entered: three
    prepare(kDesign);
    RawdatRecord& r = RAWDAT;
    EXPECT_FLOAT_EQ(r.TMAIN, 20.0f);
    EXPECT_FLOAT_EQ(r.TBSMNT, 20.0f);
    EXPECT_FLOAT_EQ(COOLCM.COOLTS, 25.6f);
    EXPECT_FLOAT_EQ(CALDAT.EffMF, 1.0f);
    EXPECT_EQ(r.GenDes(257), 2);
    EXPECT_EQ(r.GenDes(258), 2);
    EXPECT_FLOAT_EQ(r.OCCPCT(1), 50.0f);
    EXPECT_FLOAT_EQ(r.OCCPCT(3), 0.0f);
    EXPECT_NEAR(r.DHWUSE, 227.12f, 0.01f) << "60 US gallons a day";
    EXPECT_NEAR(r.DHWOCC(), (227.1247f - 85.0f) / 35.0f, 1e-4f);
    const float floorArea = CALDAT.VolHse / 2.5f;
    EXPECT_NEAR(r.BLFAC, 0.063f * floorArea + 10.4f, 1e-4f);
    EXPECT_FLOAT_EQ(r.BLDAY, 0.0f);
    EXPECT_FLOAT_EQ(r.GenDat(12), 0.0f);
    EXPECT_FLOAT_EQ(r.GenDat(13), 0.0f);
    EXPECT_FLOAT_EQ(r.GenDat(4), 0.0f) << "every ceiling goes through the roll-up";
    EXPECT_GT(r.CATUA(), 0.0f);
    EXPECT_FLOAT_EQ(r.ABSVL1, 0.00001f);
    EXPECT_FLOAT_EQ(COOLCM.SAFAC, 0.00000001f);
    EXPECT_FLOAT_EQ(r.ABSVL2(), 0.0002f);
    for (int g : {1, 3, 5, 7}) {
        EXPECT_FLOAT_EQ(r.WndRel(g, 2, 1), 0.8f);
        EXPECT_FLOAT_EQ(r.OHDEP(g, 1), 0.0f);
        EXPECT_FLOAT_EQ(r.OHOFF(g, 1), 0.0f);
    }
    EXPECT_FLOAT_EQ(CALDAT.ELANET(2, 1), 3.0f) << "the design house keeps its envelope";
}

TEST_F(RatingReferenceHouse, FourBedroomsDrawSeventyGallons) {
    ASSERT_EQ(checkHouse(), 0);
    RAWDAT.roomCounts(3) = 4;
    prepare(kDesign);
    EXPECT_NEAR(RAWDAT.DHWUSE, 70.0f * 3.785412f, 0.01f);
}

// The summary table is rebuilt in place; the end uses and the fuel factors
// before it stay as they are.
TEST_F(RatingReferenceHouse, OnlyTheWindowAndDoorTableIsCleared) {
    ASSERT_EQ(checkHouse(), 0);
    for (int k = 1; k <= 22; ++k) SUMMR1.ENDUSE(k) = float(k);
    const auto factors = SUMMR1.FULCNV;
    prepare(kDesign);
    for (int k = 1; k <= 22; ++k) EXPECT_FLOAT_EQ(SUMMR1.ENDUSE(k), float(k)) << k;
    for (int f = 1; f <= 5; ++f) EXPECT_FLOAT_EQ(SUMMR1.FULCNV(f), factors(f)) << f;
    EXPECT_NEAR(SUMMR1.WSUM(1, 1, 1), 4 * 1.44f, 1e-4f) << "the south windows, above grade";
    EXPECT_FLOAT_EQ(SUMMR1.WSUM(1, 9, 2), CALDAT.RSITYP(3));
}

TEST_F(RatingReferenceHouse, SheathingOptionsCreditWallsAndTheirWindows) {
    ASSERT_EQ(checkHouse(), 0);
    const float wall = CALDAT.ELANET(2, 1), window = CALDAT.ELANET(17 + kEast, 1);
    ECODEA.ECOPT(1, 1) = 2;
    prepare(kDesign);
    EXPECT_NEAR(CALDAT.ELANET(2, 1), wall + 0.16f, 1e-5f);
    EXPECT_NEAR(CALDAT.ELANET(17 + kEast, 1), window + 0.16f, 1e-5f);
    EXPECT_FLOAT_EQ(RAWDAT.WINSHG(kEast, 1), 0.0f);
}

TEST_F(RatingReferenceHouse, ReferenceEnvelopeTakesTheTableResistance) {
    ASSERT_EQ(checkHouse(), 0);
    const float R = referenceRsi();
    prepare(kReference);
    EXPECT_FLOAT_EQ(CALDAT.ELANET(1, 1), R);
    EXPECT_FLOAT_EQ(CALDAT.ELANET(2, 1), R);
    EXPECT_NEAR(CALDAT.ELANET(3, 1), 0.8806f, 1e-4f);
    EXPECT_FLOAT_EQ(CALDAT.ELANET(3, 1), 1.0f / (CONDAT.CNVFAC(8) * 0.2f));
    // The basement at the reference RSI with no construction code.
    EXPECT_FLOAT_EQ(BSMT96.floorRsi(1), R);
    EXPECT_FLOAT_EQ(BSMT96.wallInsulationRsi(1), R);
    EXPECT_EQ(BSMT96C.FndCfgCode(1).view(), "00000");
    EXPECT_EQ(BSMT96C.FndBsmCode(1).view(), "0000000");
    EXPECT_EQ(BSMT96.iFndatn(1, 11), 1);
    EXPECT_EQ(RAWDAT.GenDes(4), 1);
    EXPECT_EQ(RAWCHR.HSETYP(1), 'x');
}

TEST_F(RatingReferenceHouse, RadiantCeilingsTakeATwentyPercentMore) {
    ASSERT_EQ(checkHouse(), 0);
    ECODEA.ECRES(3, 1) = 1;
    prepare(kReference);
    EXPECT_FLOAT_EQ(CALDAT.ELANET(1, 1), referenceRsi() * 1.2f);
}

// Class 9 glazing: U = 2.05 - 10/22, in single precision (1.59545, not the
// 1.5945 a slip of the pen gives).
TEST_F(RatingReferenceHouse, LibraryGlazingOfTheBetterClass) {
    ASSERT_EQ(checkHouse(), 0);
    prepare(kReference);
    const float u = 2.05f - 10.0f / 22.0f;
    EXPECT_NEAR(u, 1.59545f, 1e-5f);
    EXPECT_FLOAT_EQ(CALDAT.ELANET(17 + kEast, 1), 1.0f / u);
    EXPECT_FLOAT_EQ(RAWDAT.WINSHG(kEast, 1), 0.62f);
}

TEST_F(RatingReferenceHouse, HouseWindowCodesTakeTheirClassFromTheirType) {
    struct Case {
        int16_t type;
        float rsi, shgc;
    };
    for (const Case c : {Case{1, 1.0f / (2.05f - 10.0f / 22.0f), 0.62f}, Case{2, 1.0f / 1.45f, 0.45f}}) {
        SCOPED_TRACE(c.type);
        ASSERT_EQ(checkHouse(), 0);
        CALDAT.UWNUM = 1;
        CALDATC.UWCOD(1).assign("012345");
        CALDAT.UWTYP(1) = c.type;
        RAWCHR.WndCod(kEast, 1).assign("012345");
        energy_code::WindowRatios none;
        none.skylights = 1.0f;
        energy_code::setReferenceEnvelope(none, referenceRsi());
        EXPECT_FLOAT_EQ(CALDAT.ELANET(17 + kEast, 1), c.rsi);
        EXPECT_FLOAT_EQ(RAWDAT.WINSHG(kEast, 1), c.shgc);
        RAWCHR.WndCod(kEast, 1).assign("200000");
    }
}

// The floor area is the volume over 2.5 m: windows above 20 % of it are cut
// to 20 %, both dimensions by the same factor.
TEST_F(RatingReferenceHouse, WallWindowsAreCutToTwentyPercentOfTheFloor) {
    struct Case {
        float ratio, factor;
    };
    for (const Case c : {Case{0.2f, 1.0f}, Case{0.25f, std::sqrt(0.8f)}, Case{0.1f, 1.0f}}) {
        SCOPED_TRACE(c.ratio);
        testing::buildReferenceHouse();
        ASSERT_EQ(checkHouse(), 0);
        const float windows = 10 * 1.44f;
        energy_code::WindowRatios ratios;
        ratios.floorArea = windows / c.ratio;
        ratios.wallWindows = windows / ratios.floorArea;
        energy_code::setReferenceEnvelope(ratios, referenceRsi());
        for (int g : {1, 3, 5, 7}) {
            EXPECT_NEAR(RAWDAT.WndRel(g, 3, 1), 1.2f * c.factor, 1e-5f) << g;
            EXPECT_NEAR(RAWDAT.WINHT(g, 1), 1.2f * c.factor, 1e-5f) << g;
        }
        EXPECT_NEAR(CALDAT.ARENT(17 + kEast, 1), 2 * 1.44f * c.factor * c.factor, 1e-4f) << "listed again";
    }
}

TEST_F(RatingReferenceHouse, WindowRatiosOfTheHouse) {
    ASSERT_EQ(checkHouse(), 0);
    const energy_code::WindowRatios w = energy_code::windowRatios();
    EXPECT_FLOAT_EQ(w.floorArea, CALDAT.VolHse / 2.5f);
    EXPECT_NEAR(w.wallWindows, 10 * 1.44f / w.floorArea, 1e-5f);
    EXPECT_FLOAT_EQ(w.skylights, 0.0f);
}

// Skylights above 2 % of the ceiling are cut to 2 %; below it they keep at
// most RSI 0.29411, and a house without ceiling area has no skylight ratio.
TEST_F(RatingReferenceHouse, SkylightsOfTheReferenceHouse) {
    ASSERT_EQ(checkHouse(), 0);
    SUMMR1.WHSTYP(kEast, 1) = 1;
    const float skylights = 2 * 1.44f;
    CALDAT.ARGROS(1) = skylights / 0.04f;
    energy_code::WindowRatios w = energy_code::windowRatios();
    EXPECT_NEAR(w.skylights, 0.04f, 1e-6f);
    CALDAT.ARGROS(1) = 0.1f;
    EXPECT_FLOAT_EQ(energy_code::windowRatios().skylights, 0.0f);

    w.skylights = 0.01f;
    energy_code::setReferenceGlazing(w);
    EXPECT_FLOAT_EQ(CALDAT.ELANET(17 + kEast, 1), 0.29411f);
    EXPECT_FLOAT_EQ(CALDAT.ELANET(17 + 1, 1), 1.0f / (2.05f - 10.0f / 22.0f)) << "a wall window is not capped";
    w.skylights = 0.02f;
    energy_code::setReferenceGlazing(w);
    EXPECT_FLOAT_EQ(CALDAT.ELANET(17 + kEast, 1), 1.0f / (2.05f - 10.0f / 22.0f));
}

TEST_F(RatingReferenceHouse, LeakageAreaTwiceTheEnvelopeArea) {
    ASSERT_EQ(checkHouse(), 0);
    const float old = CALDAT.ELACAL, air50 = RAWDAT.AIR50P;
    ASSERT_GT(old, 0.0f);
    energy_code::setReferenceEquipment();
    const float leakage = 2.0f * CALDAT.Sarea;
    EXPECT_FLOAT_EQ(RAWDAT.LEAKAR, leakage);
    EXPECT_NEAR(RAWDAT.AIR50P, air50 * leakage / old, 1e-4f * air50);
}

TEST_F(RatingReferenceHouse, FoundationsOfEachKind) {
    ASSERT_EQ(checkHouse(), 0);
    const float R = 2.5f;
    struct Case {
        int kind;
        bool wall, floorAbove;
    };
    // Only a basement takes configuration set 1, a basement's: the other
    // kinds keep a set of their own kind (they all took set 1 while the
    // reference's foundations were not correlated again; a slab's or a crawl
    // space's floor correlated as a basement gave references of 10^8 MJ).
    constexpr int32_t kOwnSet = 40;
    for (const Case c : {Case{4, true, false}, Case{5, true, false}, Case{6, true, true}, Case{3, false, false}}) {
        SCOPED_TRACE(c.kind);
        BSMT96.iFndatn(2, 1) = c.kind;
        BSMT96.iFndatn(2, 11) = kOwnSet;
        BSMT96.wallInsulationRsi(2) = 0.5f;
        BSMT96.floorAboveRsi(2) = 0.5f;
        BSMT96C.FndCrwCode(2).assign("1234567890");
        energy_code::setReferenceFoundations(R);
        EXPECT_FLOAT_EQ(BSMT96.wallInsulationRsi(2), c.wall ? R : 0.5f);
        EXPECT_EQ(BSMT96C.FndCrwCode(2).view(), c.wall ? "0000000000" : "1234567890");
        EXPECT_FLOAT_EQ(BSMT96.floorAboveRsi(2), c.floorAbove ? R : 0.5f);
        EXPECT_EQ(BSMT96.iFndatn(2, 11), kOwnSet);
    }
    BSMT96.iFndatn(1, 11) = kOwnSet;
    energy_code::setReferenceFoundations(R);
    EXPECT_EQ(BSMT96.iFndatn(1, 11), 1) << "the basement";
    BSMT96.iFndatn(2, 1) = 7;
    BSMT96.iFndatn(2, 11) = kOwnSet;
    BSMT96.wallInsulationRsi(2) = 0.5f;
    energy_code::setReferenceFoundations(R);
    EXPECT_TRUE(shownBox("SETHERS does not yet handle Walkouts"));
    EXPECT_FLOAT_EQ(BSMT96.wallInsulationRsi(2), 0.5f) << "a walkout stays as entered";
    EXPECT_EQ(BSMT96.iFndatn(2, 11), kOwnSet);
}

// The reference basement's wall is the reference RSI alone, whatever the
// design added outside, and its below-grade loss is correlated again for
// it: the correlation the house check ran belonged to the design.
TEST_F(RatingReferenceHouse, TheReferenceBasementIsCorrelatedAtTheReferenceRsiAlone) {
    struct Design {
        const char* name;
        std::function<void()> change;
    };
    const Design designs[] = {
        {"as entered", [] {}},
        {"insulated outside too", [] {
             BSMT96.addedWallRsi(1) = 1.3186f;
             BSMT96C.FndOptCh(1).assign("50");
         }}};
    const float R = referenceRsi();
    std::array<float, 4> first{};
    for (const Design& d : designs) {
        SCOPED_TRACE(d.name);
        rateableHouse();
        BSMT96.iFndatn(1, 2) = 1;  // entered by its parts, correlated
        ASSERT_EQ(checkHouse(), 0);
        d.change();
        const int32_t e = BSMT96.iFndatn(1, 10);
        const std::array<float, 4> design{BSMT96.rFndatn(1, 10), BSMT96.rFndatn(1, 11), BSMT96.rFndatn(1, 12),
                                          BSMT96.rFndatn(1, 13)};
        prepare(kReference);
        EXPECT_FLOAT_EQ(BSMT96.addedWallRsi(1), 0.0f);
        EXPECT_EQ(BSMT96C.FndOptCh(1).view(), "00");
        EXPECT_FLOAT_EQ(CALDAT.ELANET(11, e), R) << "the wall below grade";
        const std::array<float, 4> reference{BSMT96.rFndatn(1, 10), BSMT96.rFndatn(1, 11), BSMT96.rFndatn(1, 12),
                                             BSMT96.rFndatn(1, 13)};
        EXPECT_NE(reference, design);
        if (first[0] == 0.0f) first = reference;
        EXPECT_EQ(reference, first);
    }
}

// The floor headers are at the reference RSI. The design heat loss, which
// sizes the reference's heating, takes no design code or room again, and
// the reference's capacity is sized whatever the design entered.
TEST_F(RatingReferenceHouse, HeadersCodesRoomsAndCapacityOfTheReference) {
    ASSERT_EQ(checkHouse(), 0);
    constexpr int32_t kHeaders = 14;
    RAWDAT.NCOMP(kHeaders) = 1;
    CALDAT.ARENT(kHeaders, 1) = 4.0f;
    CALDAT.ELANET(kHeaders, 1) = 0.5f;
    RAWCHR.CmpCod(kHeaders, 1).assign("2345678901");
    for (int32_t t = 1; t <= 3; ++t) RAWCHR.CmpCod(t, 1).assign("1234567890");
    ROOMDAT.NROOM = 2;
    ASSERT_EQ(RAWDAT.GenDes(71), 1) << "the capacity entered";
    const float R = referenceRsi();
    prepare(kReference);
    EXPECT_FLOAT_EQ(CALDAT.ELANET(kHeaders, 1), R);
    EXPECT_NEAR(CALDAT.RSITYP(kHeaders), R, 1e-5f * R);
    for (const int32_t t : {1, 2, 3, kHeaders}) EXPECT_EQ(RAWCHR.CmpCod(t, 1).view(), "0000000000") << t;
    EXPECT_EQ(ROOMDAT.NROOM, 0);
    EXPECT_EQ(RAWDAT.GenDes(71), 2);
}

// The reference's heating values come from the column of the region (a
// boiler's from the next one, but for oil's combination system), the
// design's type and its fuel. A gas, oil
// or propane furnace or boiler becomes the code's minimum equipment of its
// fuel, whatever its burner: the condensing gas or propane type, the
// sealed mid-efficiency oil type, without a pilot or a flue. A fuel-fired
// heat pump, electric heating and wood keep their equipment.
TEST_F(RatingReferenceHouse, ReferenceHeating) {
    struct Design {
        int16_t fuel, type, kind;
        float pilot, flue;
    };
    struct Reference {
        int16_t type;
        float pilot, flue;
    };
    struct Case {
        std::string name;
        Design design;
        std::function<void()> house;
        std::function<void()> expect;
        Reference equipment;
    };
    const Case cases[] = {
        {"gas furnace with a pilot", {2, 1, 1, 25.3f, 152.4f}, [] {},
         [] { EXPECT_FLOAT_EQ(RAWDAT.FUREFF(), fixtureEfficiency(1, 1, 1)); }, {5, 0, 0}},
        {"propane boiler, induced-draft fan", {4, 3, 2, 0, 101.6f}, [] {},
         [] { EXPECT_FLOAT_EQ(RAWDAT.FUREFF(), fixtureEfficiency(2, 3, 3)); }, {5, 0, 0}},
        {"oil boiler in a region of column 2", {3, 2, 2, 0, 127.0f},
         [] { ECODEA.ecRegion(std::size_t(RAWDAT.WTHREG)) = 1; },
         [] { EXPECT_FLOAT_EQ(RAWDAT.FUREFF(), fixtureEfficiency(3, 2, 2)); }, {4, 0, 0}},
        {"oil combination system", {3, 6, 1, 0, 0}, [] {},
         [] { EXPECT_FLOAT_EQ(RAWDAT.FUREFF(), fixtureEfficiency(1, 6, 2)); }, {4, 0, 0}},
        {"oil space heater: the combination system, though the boiler of its pair", {3, 6, 2, 0, 0}, [] {},
         [] { EXPECT_FLOAT_EQ(RAWDAT.FUREFF(), fixtureEfficiency(1, 6, 2)); }, {4, 0, 0}},
        {"electric: 100 without the table", {1, 3, 1, 0, 0}, [] {},
         [] { EXPECT_FLOAT_EQ(RAWDAT.FUREFF(), 100.0f); }, {3, 0, 0}},
        {"wood stove", {5, 1, 1, 0, 127.0f}, [] {},
         [] { EXPECT_FLOAT_EQ(RAWDAT.FUREFF(), fixtureEfficiency(1, 1, 4)); }, {1, 0, 127.0f}},
        {"gas-fired heat pump", {2, 6, 2, 0, 101.6f}, [] {},
         [] {
             EXPECT_FLOAT_EQ(HEATPM.Cop, fixtureEfficiency(2, 6, 1));
             EXPECT_FLOAT_EQ(HEATPM.GACOP, fixtureEfficiency(2, 4, 5));
         },
         {6, 0, 101.6f}},
        {"ground-source heat pump", {1, 1, 1, 0, 0}, [] { RAWCHR.HTPUMP.assign("Y"); HEATPM.HPSRC = 2; },
         [] { EXPECT_FLOAT_EQ(HEATPM.Cop, fixtureEfficiency(1, 3, 5)); }, {1, 0, 0}},
        {"air-source heat pump with a gas furnace", {2, 2, 1, 0, 127.0f},
         [] { RAWCHR.HTPUMP.assign("Y"); HEATPM.HPSRC = 0; },
         [] {
             EXPECT_FLOAT_EQ(HEATPM.Cop, fixtureEfficiency(1, 1, 5));
             EXPECT_FLOAT_EQ(RAWDAT.FUREFF(), fixtureEfficiency(1, 2, 1));
         },
         {5, 0, 0}},
        {"region outside the table: column 1", {2, 2, 1, 0, 127.0f}, [] { RAWDAT.WTHREG = 0; },
         [] { EXPECT_FLOAT_EQ(RAWDAT.FUREFF(), fixtureEfficiency(1, 2, 1)); }, {5, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::buildReferenceHouse();
        ASSERT_EQ(checkHouse(), 0);
        ECODEA.ecRegion = {};
        RAWDAT.SpcFuel() = c.design.fuel;
        RAWDAT.GenDes(323) = c.design.type;
        RAWDAT.GenDes(111) = c.design.kind;
        HEATPM.auxHeatingPower = c.design.pilot;
        RAWDAT.FF() = c.design.flue;
        // The design's flue as the check of its tested leakage narrowed it.
        AS_OPERATED_FLUES[FlueOpening::Heating] = {1, c.design.flue / 2.0f};
        c.house();
        energy_code::setReferenceEquipment();
        c.expect();
        EXPECT_EQ(RAWDAT.GenDes(323), c.equipment.type);
        EXPECT_EQ(RAWDAT.GenDes(111), c.design.kind);
        EXPECT_FLOAT_EQ(HEATPM.auxHeatingPower, c.equipment.pilot);
        EXPECT_FLOAT_EQ(RAWDAT.FF(), c.equipment.flue);
        // The minimum equipment's flue is its own; kept equipment keeps its
        // flue as narrowed.
        const bool replaced = c.equipment.type != c.design.type;
        EXPECT_FLOAT_EQ(flueInUse(FlueOpening::Heating), replaced ? c.equipment.flue : c.design.flue / 2.0f);
    }
}

TEST_F(RatingReferenceHouse, PassesRecordTheirCaseForTheReport) {
    ASSERT_EQ(checkHouse(), 0);
    prepare(-kDesign);
    EXPECT_FLOAT_EQ(ECODEA.ecCmp(1, 1, 2, 1), CALDAT.ELANET(2, 1));
    EXPECT_FLOAT_EQ(ECODEA.ecCmp(1, 2, 2, 1), CALDAT.ARNETH(2, 1));
    EXPECT_FLOAT_EQ(ECODEA.ecCmp(1, 1, 3, 1), 1.0f / CALDAT.ELANET(3, 1)) << "a door's U-value";
    EXPECT_FLOAT_EQ(ECODEA.ecCmp(1, 1, 4 + kEast, 1), 1.0f / CALDAT.ELANET(17 + kEast, 1));
    EXPECT_FLOAT_EQ(ECODEA.ecCmp(1, 2, 4 + kEast, 1), RAWDAT.WINSHG(kEast, 1));
    EXPECT_NEAR(ECODEA.ecCmp(1, 2, 3, kEast), 2 * 1.44f, 1e-4f) << "the group's window area";
    EXPECT_FLOAT_EQ(ECODEA.ecFndCmp(1, 1, 2), BSMT96.wallInsulationRsi(1) + BSMT96.addedWallRsi(1));

    prepare(kReference);
    prepare(-kReference);
    EXPECT_FLOAT_EQ(ECODEA.ecCmp(2, 1, 2, 1), referenceRsi());
    EXPECT_FLOAT_EQ(ECODEA.ecFndCmp(2, 1, 1), referenceRsi());
    EXPECT_FLOAT_EQ(ECODEA.ecCmp(1, 1, 2, 1), 3.0f) << "the design case stays";
}

TEST_F(RatingReferenceHouse, OtherPassesDoNothing) {
    ASSERT_EQ(checkHouse(), 0);
    const RawdatRecord before = RAWDAT;
    for (int32_t pass : {0, 1, 2, 5, -1}) prepare(pass);
    EXPECT_EQ(std::memcmp(&before, &RAWDAT, sizeof before), 0);
}

}  // namespace
}  // namespace ovt

// Space heating of a full build: heat pumps and their backups, the folding
// of paired fuel choices, the fuel-fired heat pump, efficiencies with their
// conversions, pilots, flues and fans.
#include <gtest/gtest.h>

#include <string>

#include "core/calc/equipment/equipment_functions.h"
#include "core/records/heatpm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/weather/weather.h"
#include "tests/core/quickentry/generator/systems_fixture.h"

namespace ovt::testing {
namespace {

using SpaceHeatingTest = SystemsTest;

// Builds the heating system for many fuel and equipment choices and compares it with expected
// records. The fuel goes in opt(10), the equipment in opt(11), the efficiency or COP in rel(11)
// and its kind in opt(44), where 1 is steady state and 2 seasonal or annual. After buildSystems
// the results are spread over RAWDAT, RAWCHR and HEATPM, while rel(11) and opt(44) may have been
// replaced by defaults. Every case therefore enters its inputs afresh, and the conversion tests
// get their expected values from SPCE03.
struct HeatingCase {
    const char* name;
    int32_t fuel, choice;
    float entered;          // QemRel(11), steady-state kind
    // Expected:
    char heatPump;          // HTPUMP
    int16_t fuelNumber;     // RAWDAT byte 47398 and HEATPM byte 448
    int16_t type;           // GenDes(323)
    // For gas, oil and propane this tells the two choices folded into one type apart: 1 for the
    // odd choice and 2 for the even one. The electric and wood cases expect 1.
    int16_t pair;           // GenDes(111)
    float flue, pilot;      // mm, MJ a day
    int16_t fan;            // HEATPM I2 480
    float cop;              // HEATPM Cop
    char fuelLetter;
};

// Gas, oil and propane choices fold in pairs, type = (choice + 1) / 2 in whole numbers, so gas
// choice 4 is type 2 and propane choice 11 is type 6. Electric and wood choices 1 to 3 are their
// own type here. Gas choice 13 would fold to 7, past the highest type, and takes type 4 instead.
const HeatingCase kHeatingCases[] = {
    {"electric baseboards", 1, 1, 100.0f, 'N', 1, 1, 1, 0.0f, 0.0f, 0, 100.0f, 'E'},
    {"electric furnace has a fan", 1, 2, 100.0f, 'N', 1, 2, 1, 0.0f, 0.0f, 1, 100.0f, 'E'},
    {"air-source heat pump, electric backup", 1, 5, 0.0f, 'Y', 1, 1, 1, 0.0f, 0.0f, 1, 2.0f, 'E'},
    {"air-source heat pump, gas backup folded to type 2", 1, 6, 0.0f, 'Y', 2, 2, 1, 127.0f, 0.0f, 1, 2.0f, 'G'},
    {"water-source heat pump", 1, 7, 0.0f, 'Y', 1, 1, 1, 0.0f, 0.0f, 1, 3.0f, 'E'},
    {"gas furnace type 1 with its pilot", 2, 1, 78.0f, 'N', 2, 1, 1, 152.4f, 25.3f, 1, 78.0f, 'G'},
    {"gas choice 4: second of pair 2", 2, 4, 80.0f, 'N', 2, 2, 2, 127.0f, 0.0f, 1, 80.0f, 'G'},
    {"gas choice 5: type 3", 2, 5, 90.0f, 'N', 2, 3, 1, 101.6f, 0.0f, 1, 90.0f, 'G'},
    {"condensing gas has no flue of the table", 2, 9, 94.0f, 'N', 2, 5, 1, 0.0f, 0.0f, 1, 94.0f, 'G'},
    {"gas choice past the highest type takes the default", 2, 13, 80.0f, 'N', 2, 4, 1, 0.0f, 0.0f, 1, 80.0f, 'G'},
    {"oil choice 3: type 2", 3, 3, 80.0f, 'N', 3, 2, 1, 127.0f, 0.0f, 1, 80.0f, 'O'},
    {"oil type 1", 3, 1, 80.0f, 'N', 3, 1, 1, 152.4f, 0.0f, 1, 80.0f, 'O'},
    {"propane type 1 with its pilot", 4, 2, 80.0f, 'N', 4, 1, 2, 152.4f, 25.3f, 1, 80.0f, 'P'},
    {"propane fuel-fired heat pump", 4, 11, 0.0f, 'Y', 4, 6, 1, 101.6f, 0.0f, 1, 1.95f, 'P'},
    {"wood stove type 1, no fan", 5, 1, 70.0f, 'N', 5, 1, 1, 127.0f, 0.0f, 0, 70.0f, 'W'},
    {"wood furnace type 3 has a fan", 5, 3, 50.0f, 'N', 5, 3, 1, 203.2f, 0.0f, 1, 50.0f, 'W'},
    {"a fuel out of range is electric baseboards", 9, 4, 100.0f, 'N', 1, 1, 1, 0.0f, 0.0f, 0, 100.0f, 'E'},
};

TEST_F(SpaceHeatingTest, EquipmentByFuelAndChoice) {
    for (const HeatingCase& c : kHeatingCases) {
        SCOPED_TRACE(c.name);
        // A heat pump case fills fields that a plain furnace may leave alone, so the record is
        // emptied to keep one case from deciding the next.
        HEATPM = HeatpmRecord{};
        // With -1 put in first, an expected flue of 0 shows that the build really wrote the 0.
        RAWDAT.FF() = -1.0f;
        opt(10) = c.fuel;
        opt(11) = c.choice;
        opt(44) = 1;
        rel(11) = c.entered;
        ASSERT_EQ(buildSystems(), 1);
        EXPECT_EQ(RAWCHR.HTPUMP(1), c.heatPump);
        EXPECT_EQ(RAWDAT.HTGTYP(), c.fuelNumber);
        // For a heat pump this is the fuel of its backup, not the fuel chosen: the gas backup case
        // enters fuel 1 and expects 2.
        EXPECT_EQ(HEATPM.BKTYPE, c.fuelNumber);
        EXPECT_EQ(RAWDAT.GenDes(323), c.type);
        EXPECT_EQ(RAWDAT.GenDes(111), c.pair);
        EXPECT_FLOAT_EQ(RAWDAT.FF(), c.flue);
        EXPECT_FLOAT_EQ(HEATPM.auxHeatingPower, c.pilot);
        EXPECT_EQ(HEATPM.FURFANY, c.fan);
        // This field holds two kinds of number: a ratio such as 2.0 for a heat pump, and the
        // efficiency in percent, such as 78, for other equipment.
        EXPECT_FLOAT_EQ(HEATPM.Cop, c.cop);
        EXPECT_EQ(RAWCHR.letter54591(1), c.fuelLetter);
        EXPECT_EQ(RAWCHR.HseId0(7).view(), chars<30>("SPHMan").view());
        EXPECT_EQ(RAWCHR.HseId0(8).view(), chars<30>("Model 80").view());
    }
}

TEST_F(SpaceHeatingTest, AirSourceHeatPumpUnit) {
    opt(10) = 1;
    opt(11) = 5;
    rel(11) = 2.8f;
    ASSERT_EQ(buildSystems(), 1);
    const HeatpmRecord& p = HEATPM;
    EXPECT_EQ(p.HPKIND, 1);
    EXPECT_EQ(p.HPSRC, 0);
    EXPECT_EQ(p.Cuttyp, 1);
    EXPECT_FLOAT_EQ(p.HPcap, 7.5f);
    EXPECT_FLOAT_EQ(p.QHPFAN, 350.0f);  // 7.5 x 46.7 = 350.25
    EXPECT_FLOAT_EQ(p.HPSTBY, 60.0f);
    EXPECT_FLOAT_EQ(p.TCUTOF, 0.0f);
    EXPECT_FLOAT_EQ(p.Cop, 2.8f);
    // The rating is kept here beside the working COP. The two agree for a steady-state entry and
    // part when a seasonal rating is converted.
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(80), 2.8f);
    EXPECT_EQ(RAWDAT.GenDes(92), 1);
    EXPECT_EQ(RAWCHR.HseId0(11).view(), chars<30>("HPMan").view());
    EXPECT_EQ(RAWCHR.HseId0(12).view(), chars<30>("HPMod").view());
    // The electric backup takes its default efficiency; the entered COP
    // stays in the model.
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(67), 100.0f);
    EXPECT_FLOAT_EQ(rel(11), 2.8f);
}

TEST_F(SpaceHeatingTest, SeasonalHeatPumpRatingIsConvertedForTheClimateClass) {
    opt(10) = 1;
    opt(11) = 5;
    opt(44) = 2;
    rel(11) = 7.0f;  // a seasonal rating
    ASSERT_EQ(buildSystems(), 1);
    int32_t zone = 0;
    HPZONE(zone);
    // The expected COP depends on the climate zone, so it is worked out with the same HPZONE and
    // SPCE03 calls rather than written as a number. SPCE03 converts in place: the rating goes in
    // through realVal[0] and the COP comes out there.
    int32_t intVal[9] = {1, zone};
    float realVal[4] = {7.0f};
    SPCE03(4, intVal, realVal);
    EXPECT_FLOAT_EQ(HEATPM.Cop, realVal[0]);
    // Without this check the comparison above would also pass if the conversion left the rating of
    // 7 unchanged.
    EXPECT_NE(HEATPM.Cop, 7.0f);
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(80), 7.0f) << "the rating as entered";
    EXPECT_EQ(RAWDAT.GenDes(92), 2);
    // The seasonal kind entered belongs to the heat pump, so it must not carry over to the
    // electric backup.
    EXPECT_EQ(RAWDAT.GenDes(85), 1) << "the backup's efficiency is steady-state";
}

// The default COP of a water-source heat pump is a COP: with a seasonal
// kind chosen and no rating entered it is not converted as a rating.
TEST_F(SpaceHeatingTest, WaterSourceDefaultCopIsNotConverted) {
    opt(10) = 1;
    opt(11) = 7;
    opt(44) = 2;
    // A rating of 0 counts as not entered and calls for the default of 3.0.
    rel(11) = 0.0f;
    ASSERT_EQ(buildSystems(), 1);
    const HeatpmRecord& p = HEATPM;
    EXPECT_FLOAT_EQ(p.Cop, 3.0f);
    EXPECT_FLOAT_EQ(rel(11), 3.0f);
    // The kind is set back to 1 together with the default, so that the 3.0 written to rel(11) is
    // not read as a seasonal rating by a later build.
    EXPECT_EQ(opt(44), 1);
    EXPECT_EQ(p.HPSRC, 1);
    EXPECT_EQ(p.Cuttyp, 3);
    EXPECT_FLOAT_EQ(p.HPSTBY, 0.0f);
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(15), 10.0f);
    EXPECT_EQ(RAWDAT.GenDes(59), 1);
    EXPECT_EQ(RAWDAT.GenDes(167), 1);
    EXPECT_EQ(RAWCHR.HseId0(11).view(), chars<30>("WHPMan").view());
}

TEST_F(SpaceHeatingTest, FuelFiredHeatPumpTakesItsDefaultsOutsideItsRange) {
    struct Case {
        float entered, cop;
    };
    // Entries of 0.9 and 3.6 lie below and above the accepted range and are replaced by 1.95,
    // while 1.4 lies inside it and is kept.
    for (const Case c : {Case{0.9f, 1.95f}, Case{3.6f, 1.95f}, Case{1.4f, 1.4f}}) {
        SCOPED_TRACE(c.entered);
        opt(10) = 2;
        opt(11) = 11;
        opt(44) = 2;
        rel(11) = c.entered;
        ASSERT_EQ(buildSystems(), 1);
        const HeatpmRecord& p = HEATPM;
        EXPECT_FLOAT_EQ(p.Cop, c.cop);
        EXPECT_FLOAT_EQ(rel(11), c.cop);
        // The kind changes to steady state only when the default replaces the entry; an accepted
        // 1.4 keeps the kind 2 that was entered with it.
        EXPECT_EQ(opt(44), c.cop == c.entered ? 2 : 1);
        EXPECT_FLOAT_EQ(p.GACOP, 0.931f);
        EXPECT_FLOAT_EQ(p.GAELEC, 4.6f);
        EXPECT_FLOAT_EQ(p.GACAP, 14.6f);
        EXPECT_FLOAT_EQ(p.HPcap, 7.4f);
        EXPECT_FLOAT_EQ(p.TCUTOF, 3.0f);
        EXPECT_FLOAT_EQ(p.QFFAN, 345.0f);
        EXPECT_FLOAT_EQ(p.QHPFAN, 345.0f);
        EXPECT_EQ(p.HPKIND, 2);
        EXPECT_EQ(p.Cuttyp, 2);
        EXPECT_EQ(RAWCHR.HseId0(11).view(), chars<30>("GHPman").view());
    }
}

// Radiant panels: six panel temperatures, and 90 percent of the heat in the
// panel the choice and the house place.
TEST_F(SpaceHeatingTest, RadiantPanels) {
    struct Case {
        const char* name;
        int32_t choice, foundation;
        float flat, sloped;
        bool panels[6];
    };
    // Panel 1 is the flat ceiling, 2 the sloped one, 3 the floor over a crawl space, 4 the floor
    // on a slab and 5 the floor over a basement or walkout. With both ceilings present each gets
    // the full 90, so the share is not divided by their areas of 50 and 20.
    const Case cases[] = {
        {"floor over a basement", 3, 1, 0, 0, {false, false, false, false, true, false}},
        {"floor over a walkout", 3, 5, 0, 0, {false, false, false, false, true, false}},
        {"floor on a slab", 3, 10, 0, 0, {false, false, false, true, false, false}},
        {"floor over a crawl space", 3, 8, 0, 0, {false, false, true, false, false, false}},
        {"flat and sloped ceilings", 4, 1, 50, 20, {true, true, false, false, false, false}},
        {"sloped ceiling only", 4, 1, 0, 20, {false, true, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Shares from the previous case are cleared so that a panel expected at 0 cannot keep an
        // earlier 90.
        RAWDAT.radiantValues = {};
        opt(10) = 1;
        opt(11) = c.choice;
        opt(7) = c.foundation;
        rel(57) = c.flat;
        rel(58) = c.sloped;
        ASSERT_EQ(buildSystems(), 1);
        EXPECT_EQ(RAWDAT.GenDes(62), 2);
        // The temperatures are expected for all six panels, including those without a share: 31
        // for the two ceilings and 33 for the rest.
        const float temperatures[6] = {31, 31, 33, 33, 33, 33};
        for (int j = 1; j <= 6; ++j) {
            EXPECT_FLOAT_EQ(RAWDAT.radiantPanelTemperature(j), temperatures[j - 1]) << j;
            EXPECT_FLOAT_EQ(RAWDAT.radiantPanelShare(j), c.panels[j - 1] ? 90.0f : 0.0f) << j;
        }
    }
}

TEST_F(SpaceHeatingTest, EfficiencyOutOfRangeTakesTheDefaultOfTheTable) {
    struct Case {
        int32_t fuel, choice;
        float entered, expected;
    };
    // The entries fail on either side of the range: 0 and 0.5 are too low and 101 is too high. The
    // default then depends on fuel and folded type, so propane choice 7 becomes type (7 + 1) / 2 =
    // 4 and takes 82.
    const Case cases[] = {
        {3, 3, 0.0f, 71.0f},    // oil type 2 (its flue is 127.0, above)
        {2, 1, 101.0f, 78.0f},  // gas type 1
        {4, 7, 0.5f, 82.0f},    // propane type 4
        {5, 5, 0.0f, 60.0f},    // wood type 5
        {1, 1, 0.0f, 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        opt(10) = c.fuel;
        opt(11) = c.choice;
        // The annual kind is entered on purpose, so that the check for kind 1 below proves that
        // the default brought its own kind with it.
        opt(44) = 2;
        rel(11) = c.entered;
        ASSERT_EQ(buildSystems(), 1);
        EXPECT_FLOAT_EQ(rel(11), c.expected);
        EXPECT_FLOAT_EQ(RAWDAT.GenDat(67), c.expected);
        EXPECT_EQ(RAWDAT.GenDes(85), 1) << "the default is a steady-state efficiency";
    }
}

// An annual efficiency stays as entered in the house, with its kind; a
// new-houses rating file takes it converted to steady state, for the
// fuel's highest type and the parity of the choice.
TEST_F(SpaceHeatingTest, AnnualEfficiencyOfAFurnace) {
    // Gives the steady-state value of an annual 70 percent for a fuel, type and variant by calling
    // SPCE03 directly, so the test can compare the build with the type it should pass and with one
    // it should not.
    auto converted = [](int32_t fuel, int32_t type, int32_t variant) {
        int32_t intVal[9] = {fuel, type, variant, 1};
        float realVal[4] = {70.0f};
        SPCE03(3, intVal, realVal);
        return realVal[0];
    };
    struct Case {
        int32_t choice;
        int32_t ownType, variant;  // what GenDes(323) and GenDes(111) would pass
    };
    // Choices 1 and 2 both fold to oil type 1 and differ only in the variant, which shows whether
    // the parity of the choice reaches the conversion.
    for (const Case c : {Case{1, 1, 1}, Case{2, 1, 2}}) {
        SCOPED_TRACE(c.choice);
        opt(10) = 3;  // oil
        opt(11) = c.choice;
        opt(44) = 2;
        rel(11) = 70.0f;
        // With notNH at 1 the house keeps the annual value and its kind 2, without conversion.
        state.notNH = 1;
        ASSERT_EQ(buildSystems(), 1);
        EXPECT_EQ(RAWDAT.GenDes(85), 2);
        EXPECT_FLOAT_EQ(RAWDAT.GenDat(67), 70.0f);

        // The second build runs on the same entries with only this switch changed, so the
        // difference in GenDat(67) comes from the conversion.
        state.notNH = 0;
        ASSERT_EQ(buildSystems(), 1);
        const float expected = converted(3, 6, c.variant);
        EXPECT_FLOAT_EQ(RAWDAT.GenDat(67), expected);
        // The converted value goes to the house record alone. If it replaced the entry, another
        // build would convert it a second time.
        EXPECT_FLOAT_EQ(rel(11), 70.0f);
        // Choice 1 shows that the conversion changes the 70 at all. Choice 2 shows that its type
        // matters: the value for the highest type, 6, differs from the value for the furnace's own
        // type 1, so passing the own type would fail.
        if (c.choice == 1) {
            EXPECT_NE(expected, 70.0f);
        } else {
            EXPECT_NE(expected, converted(3, c.ownType, c.variant));
        }
    }
}

}  // namespace
}  // namespace ovt::testing

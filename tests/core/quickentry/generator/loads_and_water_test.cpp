// Occupants and base loads, and hot water, of a full build.
#include <gtest/gtest.h>

#include <cmath>

#include "core/calc/base_loads.h"
#include "core/records/condat.h"
#include "core/records/hrvdat.h"
#include "core/records/rawdat.h"
#include "tests/core/quickentry/generator/systems_fixture.h"

namespace ovt::testing {
namespace {

using GeneratedOccupantLoadsTest = SystemsTest;

// The occupants' own part x of the daily base load, kWh.
float occupantPart(float n) { return ((1.5837f * n + 0.9801f) * 7 + (0.7442f * n + 1.6892f) * 5) * 0.03279f; }
using GeneratedHotWaterTest = SystemsTest;

// Generates the systems of a house for chosen occupants, appliances and water heaters and checks
// the loads and hot water written to RAWDAT. Inputs go in through opt and rel, buildSystems runs
// the generator and returns 1 on success, and expected loads are worked out again here from
// occupantPart and ARCBAS. The generator writes defaults back into rel, so a loop that wants a
// default must clear the entry before each build.
TEST_F(GeneratedOccupantLoadsTest, AdultsAndChildrenByOccupants) {
    struct Case {
        int32_t n;
        int16_t adults, children;
    };
    // Up to two occupants are all adults. From three on, the cases agree with a third of the
    // occupants, rounded down, plus one: 8 gives 2 + 1 = 3 adults and leaves 5 children.
    const Case cases[] = {{0, 0, 0}, {2, 2, 0}, {3, 2, 1}, {5, 2, 3}, {6, 3, 3}, {7, 3, 4}, {8, 3, 5}, {10, 4, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        opt(24) = c.n;
        ASSERT_EQ(buildSystems(), 1);
        RawdatRecord& r = RAWDAT;
        EXPECT_EQ(r.GenDes(32), c.n);
        EXPECT_EQ(r.GenDes(257), c.adults);
        EXPECT_EQ(r.GenDes(258), c.children);
        // A child weighs half as much as an adult, 0.008 against 0.016, and each group is scaled
        // by its own OCCPCT value.
        EXPECT_FLOAT_EQ(r.BLFAC, c.adults * r.OCCPCT(1) * 0.016f + c.children * r.OCCPCT(2) * 0.008f);
        // The fixed 85 remains with no occupants at all; five occupants give 35 x 5 + 85 = 260.
        EXPECT_FLOAT_EQ(RAWDAT.DHWUSE, 35.0f * c.n + 85.0f);
        EXPECT_FLOAT_EQ(RAWDAT.DHWOCC(), float(c.n));
    }
}

// The default base load for the occupants, split 3 : 14 : 3 with the extra
// part of the occupants' own use.
TEST_F(GeneratedOccupantLoadsTest, DefaultBaseLoadAndItsParts) {
    opt(24) = 4;
    // Choice 1 asks for the default load and choice 2 keeps the load entered in rel(3).
    opt(25) = 1;
    ASSERT_EQ(buildSystems(), 1);
    const float load = ARCBAS(4, 2, 2);
    EXPECT_FLOAT_EQ(rel(3), load);
    RawdatRecord& r = RAWDAT;
    EXPECT_FLOAT_EQ(r.BLDAY, load);
    const float x = occupantPart(4);
    // For four occupants x is about 2.444, so the extra part comes to about 4.0 kWh.
    EXPECT_FLOAT_EQ(r.BLXTRA, x + 1.556f);
    // The split 3 : 14 : 3 has 20 parts, hence the 0.05. With an extra part of 4, a load of 24
    // would give y = 1 and shares of 3, 14 and 3.
    const float y = (load - (x + 1.556f)) * 0.05f;
    EXPECT_FLOAT_EQ(r.GenDat(12), 3 * y);
    EXPECT_FLOAT_EQ(r.GenDat(13), 14 * y);
    EXPECT_EQ(r.APLFUL(1), 1);
    EXPECT_EQ(r.APLFUL(2), 1);
    EXPECT_FLOAT_EQ(HRVDAT.HRVFTB(1, 1), 1.2f);
}

// An entered base load too small for the extra part leaves it 0 and
// shares the whole load.
TEST_F(GeneratedOccupantLoadsTest, SmallEnteredLoadHasNoExtraPart) {
    opt(24) = 2;
    opt(25) = 2;
    // For two occupants the extra part would be about 1.473 + 1.556 = 3.03 kWh, more than the
    // whole load of 2. It is therefore dropped and y becomes 2 x 0.05 = 0.1.
    rel(3) = 2.0f;
    ASSERT_EQ(buildSystems(), 1);
    EXPECT_FLOAT_EQ(rel(3), 2.0f) << "an entered load stays";
    EXPECT_FLOAT_EQ(RAWDAT.BLXTRA, 0.0f);
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(12), 3 * 0.1f);
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(13), 14 * 0.1f);
}

// A fuel-fired stove takes its share out of the base load by the occupant
// equivalent: the occupants for a default load, none for an entered load of
// 11 kWh or less, and ((load - 11) / 8.5)^3 + 1 above.
TEST_F(GeneratedOccupantLoadsTest, FuelFiredStoveByOccupantEquivalent) {
    struct Case {
        const char* name;
        int32_t defaultLoad;
        float entered;
        float q;
    };
    const Case cases[] = {
        {"default load of 3 occupants", 1, 0.0f, 3.0f},
        {"entered load of 11 kWh", 2, 11.0f, 0.0f},
        {"entered load of 28 kWh", 2, 28.0f, 9.0f},  // (17 / 8.5)^3 + 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opt(24) = 3;
        opt(25) = c.defaultLoad;
        opt(46) = 1;
        opt(55) = 2;
        rel(3) = c.entered;
        ASSERT_EQ(buildSystems(), 1);
        RawdatRecord& r = RAWDAT;
        const float load = c.defaultLoad == 1 ? ARCBAS(3, 2, 2) : c.entered;
        const float x = occupantPart(3);
        // Entered load of 28 with three occupants: x is about 1.958, so y = (28 - 3.514) x 0.05 =
        // 1.224. The stove takes w = 0.4838 x 9 = 4.354, which leaves a daily load of 23.646.
        float y = (load - (x + 1.556f)) * 0.05f;
        if (y < 0) y = 0.05f * load;
        float w = 0.4838f * c.q;
        // A stove share larger than the 14 parts it is taken from is dropped whole rather than cut
        // down, so that part of the load cannot turn negative.
        if (w > 14 * y) w = 0;
        EXPECT_FLOAT_EQ(r.GenDat(13), 14 * y - w);
        EXPECT_FLOAT_EQ(r.BLDAY, load - w);
        // A default load is written back reduced by the stove, but a load the user entered stays
        // as typed and only the house record is reduced.
        EXPECT_FLOAT_EQ(rel(3), c.defaultLoad == 1 ? load - w : c.entered);
        // The factor 3.6 turns the kWh taken out of the electric load into the MJ recorded for the
        // stove.
        EXPECT_FLOAT_EQ(r.APLMJD(1), 3.6f * w);
        EXPECT_EQ(r.applianceSettings(2, 1), 1);
        EXPECT_EQ(r.APLFUL(1), 4) << "QemOpt(55) = 2";
        EXPECT_EQ(r.APLFUL(2), 1);
    }
}

TEST_F(GeneratedOccupantLoadsTest, FuelFiredDryerRebuildsTheLoad) {
    opt(24) = 4;
    opt(25) = 1;
    opt(47) = 1;
    ASSERT_EQ(buildSystems(), 1);
    RawdatRecord& r = RAWDAT;
    const float x = occupantPart(4);
    // The dryer takes 92.5 percent of x out of the extra part. With x about 2.444, some 2.261 kWh
    // move to the dryer, or 8.14 MJ, and the extra part falls to about 1.739.
    EXPECT_FLOAT_EQ(r.BLXTRA, 0.075f * x + 1.556f);
    EXPECT_EQ(r.applianceSettings(2, 2), 7);
    EXPECT_FLOAT_EQ(r.APLMJD(2), 3.6f * 0.925f * x);
    // GenDat(12) counts twice because it stands for both of the equal 3-part shares. The total is
    // added up again from its parts, as the extra part has shrunk.
    EXPECT_FLOAT_EQ(r.BLDAY, 2 * r.GenDat(12) + r.GenDat(13) + r.BLXTRA);
    EXPECT_FLOAT_EQ(rel(3), r.BLDAY);
    EXPECT_EQ(r.APLFUL(2), 2) << "QemOpt(55) is not 2";
}

// Each fuel and equipment: its tank, the energy factor of the equipment
// table for that tank, and the pilot and flue the table marks.
TEST_F(GeneratedHotWaterTest, SystemByFuelAndEquipment) {
    struct Case {
        const char* name;
        int32_t fuel, equipment;
        int16_t tankCode;
        float litres, factor, pilot, flue;
    };
    // The factor falls with the size of the tank: 189.3 litres give 0.879 x (1 - 0.0652), about
    // 0.822. Tankless equipment has a volume of 0 and keeps the full factor. Flues are in
    // millimetres, so 76.2 is 3 in.
    const Case cases[] = {
        {"electric tank", 1, 2, 4, 189.3f, 0.879f * (1 - 189.3f * 0.0003443f), 0, 0},
        {"electric tankless", 1, 4, 4, 0.0f, 0.936f, 0, 0},
        {"gas tank with a flue", 2, 2, 3, 151.4f, 0.63f * (1 - 151.4f * 0.0007936f), 0, 76.2f},
        {"gas tank with pilot and flue", 2, 3, 3, 151.4f, 0.63f * (1 - 151.4f * 0.0007936f), 17.7f, 76.2f},
        {"gas tankless", 2, 4, 3, 0.0f, 0.72f, 0, 0},
        {"propane with a 1 in flue", 4, 10, 3, 151.4f, 0.63f * (1 - 151.4f * 0.0005732f), 17.7f, 25.4f},
        {"gas equipment 11 has neither", 2, 11, 3, 151.4f, 0.86f, 0, 0},
        {"oil", 3, 2, 3, 151.4f, 0.568f * (1 - 151.4f * 0.0004401f), 0, 101.6f},
        {"wood", 5, 2, 7, 0.0f, 0.3f, 0, 127.0f},
        {"sixth fuel", 6, 2, 7, 0.0f, 0.0f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opt(12) = c.fuel;
        opt(13) = c.equipment;
        // The build writes the factor it finds back into this entry. Left in place, it would be
        // taken as an entered factor in the next case instead of being looked up.
        rel(12) = 0.0f;
        ASSERT_EQ(buildSystems(), 1);
        RawdatRecord& r = RAWDAT;
        EXPECT_EQ(r.NDHW(), 1);
        EXPECT_EQ(r.DHWFUL(1), c.fuel);
        EXPECT_EQ(r.DHWEQP(1), c.equipment);
        EXPECT_EQ(r.nDHWtyp(5), c.tankCode);
        EXPECT_FLOAT_EQ(r.DHWVOL(1), c.litres);
        EXPECT_FLOAT_EQ(rel(12), c.factor);
        EXPECT_FLOAT_EQ(r.DHWEF(1), c.factor);
        EXPECT_EQ(r.GenDes(56), 1);
        EXPECT_FLOAT_EQ(r.DHWPIL(1), c.pilot);
        EXPECT_FLOAT_EQ(r.DHWFLU(1), c.flue);
        // Fuel 7 with equipment 1 marks an empty slot, the same pair the first slot gets when the
        // house has no hot water.
        EXPECT_EQ(r.DHWFUL(2), 7) << "no second system";
        EXPECT_EQ(r.DHWEQP(2), 1);
    }
}

TEST_F(GeneratedHotWaterTest, EnteredFactorIsKept) {
    opt(12) = 2;
    opt(13) = 5;
    rel(12) = 0.82f;
    ASSERT_EQ(buildSystems(), 1);
    EXPECT_FLOAT_EQ(RAWDAT.DHWEF(1), 0.82f);
    // The value 2 records an entered factor, where the table cases above expect 1.
    EXPECT_EQ(RAWDAT.GenDes(56), 2);
}

TEST_F(GeneratedHotWaterTest, NoSystem) {
    // Two ways lead to no system: equipment 1 under a valid fuel, and fuel 9, which the table of
    // fuels above does not reach, even with equipment 3.
    for (const int32_t fuel : {2, 9}) {
        opt(12) = fuel;
        opt(13) = fuel == 2 ? 1 : 3;
        ASSERT_EQ(buildSystems(), 1);
        RawdatRecord& r = RAWDAT;
        EXPECT_EQ(r.NDHW(), 0) << fuel;
        EXPECT_EQ(r.DHWFUL(1), 7);
        EXPECT_EQ(r.DHWEQP(1), 1);
    }
}

}  // namespace
}  // namespace ovt::testing
